// Which footballer the human's controller drives: the switch key, the switches that follow
// passes and ball winners, the nearest-to-ball check, the pass handed on, and the
// controller of a player who left the pitch.
#include "app/CKeyInput.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchFixture.h"
#include "game/human/CInputController.h"
#include "game/player/PlayerState_RunTo.h"
#include <gtest/gtest.h>

namespace
{
struct ControlWorld
{
    BuiltPack pack;
    std::unique_ptr<MatchWorld> w = MakeMatch(0);
    CInputController& controller = *w->inputs.GetController(0);

    ControlWorld()
    {
        w->LoadTeams(3, 120);
        w->controller.StartMatch(0);
        MatchContext& c = w->Context();
        c.m_nState = MATCH_PLAY;
        c.m_nSubStep = 0;
        // Team A along z = 0 from its own half, Team B far off on the other wing.
        for (int s = 0; s < 11; ++s)
        {
            Set(A(s), -50000 + s * 5000, 0);
            Set(B(s), 60000, 80000 - s * 2000);
        }
        w->ball.PlaceAt(0, 30000, 0);
        Refresh();
    }
    Team& TA() { return w->A(); }
    Player& A(int s) { return w->A().m_aPlayers[s]; }
    Player& B(int s) { return w->B().m_aPlayers[s]; }
    Player* Driven() { return controller.GetPlayer(); }

    static void Set(Player& p, int x, int z)
    {
        p.m_Pos = Vec3{x, 0, z};
        p.m_Vel = Vec3{0, 0, 0};
    }
    void Refresh()
    {
        const Vec3& b = w->ball.m_vPos;
        for (Team& t : w->manager.m_aTeams)
            for (Player& p : t.m_aPlayers)
            {
                p.m_nBallDist = Vec3Length(Vec3{b.x - p.m_Pos.x, 0, b.z - p.m_Pos.z});
                p.m_uWantDir =
                    static_cast<uint16_t>(GetDirection16(b.x - p.m_Pos.x, b.z - p.m_Pos.z));
            }
    }
};
} // namespace

TEST(HumanControl, TheSwitchKeyPicksThePassTargetTheHolderOrTheNearestToTheBall)
{
    struct Case
    {
        int passTarget, holder, picked;
    };
    // The ball at (0, 30000): A10 at x = 0 is nearest, but he is the one switched from.
    const Case cases[] = {{4, -1, 4}, {-1, 6, 6}, {-1, -1, 9}};
    for (const Case& c : cases)
    {
        ControlWorld g;
        ASSERT_EQ(g.Driven(), &g.A(10));
        if (c.passTarget >= 0)
            g.A(c.passTarget).BecomePassTarget();
        if (c.holder >= 0)
            g.A(c.holder).TakeBall();
        g.TA().m_uSwitchRequest = 1;
        g.TA().SelectControlledPlayer();
        EXPECT_EQ(g.Driven(), &g.A(c.picked)) << c.picked;
        EXPECT_EQ(g.A(c.picked).m_nControl, 1);
        EXPECT_EQ(g.A(10).m_nControl, 2);
        EXPECT_EQ(g.A(10).m_pInput, nullptr);
    }
}

TEST(HumanControl, AfterASwitchByKeyNoNearestSwitchUntilTheHolderChanges)
{
    ControlWorld g;
    g.Set(g.A(10), 60000, 0);
    g.Set(g.B(9), 20000, 0);
    g.w->ball.PlaceAt(20000, 0, 0);
    g.B(9).TakeBall();
    g.Refresh();
    g.TA().FollowBall(); // sees the new holder
    g.TA().m_bManualSwitch = 1;
    g.TA().UpdateControl();
    EXPECT_EQ(g.Driven(), &g.A(10));
    g.B(8).TakeBall(); // the holder changes: the nearest team-mate takes over
    g.TA().UpdateControl();
    EXPECT_NE(g.Driven(), &g.A(10));
    EXPECT_EQ(g.TA().m_bManualSwitch, 0);
}

TEST(HumanControl, AComputerTeamMateWhoReceivesThePassIsTakenOverAtOnce)
{
    ControlWorld g;
    g.A(6).TakeBall();
    g.TA().UpdateControl();
    EXPECT_EQ(g.Driven(), &g.A(6));
    EXPECT_EQ(g.A(6).GetCommandId(), COMMAND_WAIT); // a waiting player keeps his command
}

TEST(HumanControl, TheNearestCheckWaitsForAClearMarginUnlessTheOtherIsGoalSide)
{
    struct Case
    {
        int humanX, mateX; // along z = 0, the ball held by B9 at x = 20000
        bool switches;
    };
    const Case cases[] = {
        {40000, 36000, false}, // 20000 against 16000: not 4800 more
        {40000, 34000, true},  // 20000 against 14000
        {25000, 16000, true},  // goal-side team-mate, human beyond the ball: any margin
        {25000, 24000, false}, // not goal-side, not nearer
    };
    for (const Case& c : cases)
    {
        ControlWorld g;
        g.Set(g.A(10), c.humanX, 0);
        g.Set(g.A(9), c.mateX, 0);
        g.Set(g.B(9), 20000, 0);
        g.w->ball.PlaceAt(20000, 0, 0);
        g.B(9).TakeBall();
        g.Refresh();
        g.TA().UpdateControl();
        EXPECT_EQ(g.Driven() == &g.A(9), c.switches) << c.humanX << " " << c.mateX;
    }
}

TEST(HumanControl, ChangingPlayerEndsAPressAndTurnsARunIntoTheHumansCommand)
{
    ControlWorld g;
    Player& old = g.A(10);
    const RunToParam run{RUN_PLAIN, 0, 1, Vec3{10000, 0, 0}, 0};
    old.SetCommand(COMMAND_PRESS, nullptr);
    old.ChangeState(STATE_RUNTO, &run);
    ASSERT_FALSE(old.IsStateDone());
    Player& next = g.A(8);
    next.SetCommand(COMMAND_RUNTO, &run);
    EXPECT_EQ(g.TA().ChangeControlledPlayer(&next, 0), 1);
    EXPECT_TRUE(old.IsStateDone());
    EXPECT_EQ(next.GetCommandId(), COMMAND_INPUTHANDLE);
    EXPECT_EQ(next.m_nTargetColumn, -16);
    EXPECT_EQ(next.m_nTargetRow, -10);
    EXPECT_EQ(g.w->keys.m_nFireKey, -1);
    // A player fetching the ball keeps doing so.
    Player& fetcher = g.A(5);
    fetcher.SetCommand(COMMAND_GETBALL, nullptr);
    g.TA().ChangeControlledPlayer(&fetcher, 0);
    EXPECT_EQ(fetcher.GetCommandId(), COMMAND_GETBALL);
}

TEST(HumanControl, ControllerIndexesAndDeviceBitsAreCheckedAndNobodyOffThePitchIsBound)
{
    ControlWorld g;
    for (int index : {-1, 1, 16, 40})
        EXPECT_EQ(g.TA().ChangeControlledPlayer(&g.A(8), index), 0) << index;
    g.A(8).m_nControl = 0;
    EXPECT_EQ(g.TA().ChangeControlledPlayer(&g.A(8), 0), 0);
    EXPECT_EQ(g.Driven(), &g.A(10));
    // A device number beyond the request mask flags nothing.
    g.controller.m_nDevice = 40;
    g.Set(g.A(10), 60000, 0);
    g.Set(g.B(9), 20000, 0);
    g.w->ball.PlaceAt(20000, 0, 0);
    g.B(9).TakeBall();
    g.Refresh();
    g.TA().FollowBall();
    g.TA().CheckNearestToBall();
    EXPECT_EQ(g.TA().m_uSwitchRequest, 0u);
}

TEST(HumanControl, APassToTheSwitchingHumanGoesToTheComputerMateNearestTheBall)
{
    ControlWorld g;
    g.A(10).BecomePassTarget();
    g.w->ball.PlaceAt(-30000, 2000, 0);
    g.Refresh();
    g.TA().m_uSwitchRequest = 1;
    g.TA().RedirectPass();
    EXPECT_EQ(g.w->Context().m_apPassTarget[0], &g.A(4)); // at x = -30000
}

TEST(HumanControl, AControllerWhosePlayerLeftThePitchGetsOneStillOnIt)
{
    ControlWorld g;
    // As a substitution or a sending-off leaves it: the player is off, the controller not.
    g.A(10).m_nControl = 0;
    g.TA().UpdateControl();
    Player* now = g.Driven();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, &g.A(10));
    EXPECT_NE(now->m_nControl, 0);
    EXPECT_EQ(now->m_pInput, &g.controller);
    EXPECT_EQ(g.A(10).m_pInput, nullptr);
    // Handed to the computer behind the controller's back: bound again properly.
    now->m_nControl = 2;
    g.TA().UpdateControl();
    ASSERT_NE(g.Driven(), nullptr);
    EXPECT_EQ(g.Driven()->m_nControl, 1);
    EXPECT_EQ(g.Driven()->m_pInput, &g.controller);
}
