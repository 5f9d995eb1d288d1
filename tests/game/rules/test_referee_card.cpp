// The referee's card: where he stands, when the card goes up, and that he never moves.
#include "app/Random.h"
#include "game/PlayFixture.h"
#include "game/player/Player.h"
#include "game/rules/PlayerState_Referee_RaiseCard.h"
#include <gtest/gtest.h>

namespace
{
// Plays the card scene without the match loop: a test stands the referee up through
// SetRefereeActive, then drives him alone with Tick and reads his state, position and clip. The
// booked player is placed first, since the referee's spot and the ball's are measured from him.
// With no booked player the centre spot takes his place.
struct RefereeCard : ::testing::Test
{
    PlayWorld g;
    Player& ref = g.w->manager.m_Referee;

    void Tick()
    {
        // The state updates before the command runs, so the tick in which the command enters the
        // card state is not one of its sixty updates.
        if (ref.m_pState && !ref.m_pState->IsFinished())
            ref.m_pState->Update();
        ref.m_pCommand->Execute();
        ref.Move();
        ref.AdvanceAnimation();
    }
};
} // namespace

TEST_F(RefereeCard, HeStandsInFrontOfTheBookedPlayerFacingHimWithTheBallBeyond)
{
    Player& booked = g.A(4);
    PlayWorld::Place(booked, 20000, 10000, 4); // facing +x
    g.w->manager.SetRefereeActive(true, &booked, 1, &g.B(3));
    Tick();
    ASSERT_EQ(ref.m_pState->GetId(), STATE_REFEREE_RAISECARD);
    EXPECT_EQ(ref.m_Pos.x, 20000 + 12000);
    EXPECT_EQ(ref.m_Pos.z, 10000);
    // Of the 16 directions 4 is +x, so 12, half a turn on, looks back along -x at the player.
    EXPECT_EQ(ref.m_uDir, 12);
    EXPECT_EQ(g.Ball().m_vPos.x, 20000 + 12000 + 15000);
    EXPECT_EQ(g.Ball().m_vPos.z, 10000);
}

TEST_F(RefereeCard, WithoutABookedPlayerHeStandsOffTheCentreSpotFacingIt)
{
    GameSrand(7);
    g.w->manager.SetRefereeActive(true, nullptr, 1, nullptr);
    Tick();
    const int d = Length2D(ref.m_Pos.x, ref.m_Pos.z);
    EXPECT_NEAR(d, 12000, 2);
    EXPECT_EQ(int(ref.m_uDir), GetDirection16(-ref.m_Pos.x, -ref.m_Pos.z));
}

TEST_F(RefereeCard, TheCardGoesUpAfterSixtyTicksWithOneBooAndCaption)
{
    Player& booked = g.A(4);
    PlayWorld::Place(booked, 0, 0, 8);
    g.w->manager.SetRefereeActive(true, &booked, 0, nullptr);
    g.Context().m_nCaption = -1;
    int captions = 0;
    int raisedAt = -1;
    for (int t = 1; t <= 200; ++t)
    {
        Tick();
        if (raisedAt < 0 && ref.m_nActionId == PlayerState_Referee_RaiseCard::kRaiseCardAction)
            raisedAt = t;
        if (g.Context().m_nCaption == PlayerState_Referee_RaiseCard::kCardCaption)
        {
            ++captions;
            EXPECT_EQ(t, raisedAt + 1);
            // Put back to -1 so that a second caption would be counted too.
            g.Context().m_nCaption = -1;
        }
        EXPECT_EQ(ref.m_nSpeed, 0);
        // The OR is zero only when all three components are.
        EXPECT_EQ(ref.m_Vel.x | ref.m_Vel.y | ref.m_Vel.z, 0);
    }
    // Entered on the first tick, 60 updates standing.
    EXPECT_EQ(raisedAt, 61);
    EXPECT_EQ(captions, 1);
    // The state never ends by itself: the command waits until the referee is stood down.
    EXPECT_FALSE(ref.m_pCommand->IsFinished());
    g.w->manager.SetRefereeActive(false, nullptr, 0, nullptr);
    EXPECT_EQ(ref.m_pCommand->GetId(), COMMAND_WAIT);
}
