// The goalkeeper's distribution: carrying the ball to his spot, the computer's receiver
// and release, the human's aim and release, and the command that hands him back.
#include "game/KeeperFixture.h"

#include "app/CKeyInput.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/keeper/KeeperActions.h"
#include "game/keeper/KickOutOrder.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
class KeeperKickOut : public ::testing::Test
{
protected:
    Player& K() { return s.Keeper(); }
    const PlayerState_GK_KickOut& State() { return K().m_StateGK_KickOut; }

    // The keeper with the ball in his hands, sent to a spot right where he stands.
    void Start(int action, int wait = 0)
    {
        s.LayPath(K().m_Pos);
        K().TakeBall();
        s.Ball().TakeInHands();
        KickOutOrder order;
        order.nSpotX = K().m_Pos.x;
        order.nSpotZ = K().m_Pos.z;
        order.nWait = wait;
        order.nAction = action;
        K().ChangeState(STATE_GK_KICKOUT, &order);
    }

    // Ticks until the state reaches the phase; the ticks it took.
    int RunTo(int phase, int limit = 200)
    {
        int ticks = 0;
        while (State().GetPhase() != phase && !K().IsStateDone() && ticks < limit)
        {
            s.StateTick();
            ++ticks;
        }
        return ticks;
    }

    void MakeHuman()
    {
        controller.SetTeam(s.team);
        K().AttachInput(&controller);
    }

    Player& Mate(int slot, const Vec3& at)
    {
        Player& p = s.w->B(slot);
        p.m_nControl = 2;
        p.m_Pos = at;
        return p;
    }

    KeeperSim s;
    CKeyInput keys{nullptr};
    CInputController controller{0, 1, &keys};
};
} // namespace

TEST_F(KeeperKickOut, AHumanWhoNeverKicksKicksOutAfterNinetyTicks)
{
    MakeHuman();
    Start(KEEPER_THROW);
    RunTo(KICKOUT_CHOOSE);
    ASSERT_EQ(State().GetPhase(), KICKOUT_CHOOSE);
    EXPECT_EQ(K().m_uAngle, kAngleMinusX); // straight at the goal his side attacks
    const int ticks = RunTo(KICKOUT_RELEASE);
    EXPECT_EQ(ticks, 91); // aims for 90 ticks, releases on the next
    EXPECT_EQ(State().GetAction(), KEEPER_KICK_OUT);
    EXPECT_EQ(K().m_nActionId, KEEPER_KICK_OUT);
}

TEST_F(KeeperKickOut, TheHumanAimsWithinAConeAtBothEnds)
{
    struct End
    {
        int team, facing, up, down;
    };
    // He starts facing the goal his side attacks; up turns him towards -z at both ends,
    // until just short of the cone's edge, and down the other way.
    const End ends[] = {
        {1, kAngleMinusX, 0xE000 - 512, 0xA000 + 512},
        {0, kAnglePlusX, 0x2000 + 512, 0x6000 - 512},
    };
    for (const End& e : ends)
    {
        s = KeeperSim(e.team);
        keys.m_nKeys = 0;
        MakeHuman();
        Start(KEEPER_KICK_OUT);
        RunTo(KICKOUT_CHOOSE);
        EXPECT_EQ(K().m_uAngle, e.facing) << e.team;
        keys.m_nKeys = kKeyUp;
        for (int t = 0; t < 30; ++t)
            s.StateTick();
        EXPECT_EQ(K().m_uAngle, e.up) << e.team;
        keys.m_nKeys = kKey8;
        for (int t = 0; t < 60; ++t)
            s.StateTick();
        EXPECT_EQ(K().m_uAngle, e.down) << e.team;
    }
}

TEST_F(KeeperKickOut, AShortThrowIsPushedOutToItsLeastLength)
{
    MakeHuman();
    Start(KEEPER_KICK_OUT);
    RunTo(KICKOUT_CHOOSE);
    CAimControl& aim = *controller.m_pAim;
    aim.m_bOrderReady = 1;
    aim.m_nOrderCode = 0x200000;
    aim.m_uPower = 60;
    RunTo(KICKOUT_RELEASE);
    ASSERT_EQ(State().GetPhase(), KICKOUT_RELEASE);
    const Vec3& t = State().GetTarget();
    EXPECT_NEAR(Length2D(t.x - K().m_Pos.x, t.z - K().m_Pos.z), 51200, 2);
    EXPECT_TRUE(State().GetAction() == KEEPER_THROW ||
                State().GetAction() == KEEPER_THROW_MIRRORED);
}

TEST_F(KeeperKickOut, WithNobodyToFindTheKickOutGoesToTheCentreSpot)
{
    Start(KEEPER_KICK_OUT);
    RunTo(KICKOUT_FACE);
    EXPECT_EQ(State().GetReceiver(), nullptr);
    EXPECT_EQ(State().GetTarget().x, 0);
    EXPECT_EQ(State().GetTarget().z, 0);
    // A throw without a receiver goes to his own half's line.
    KeeperSim fresh;
    s.w.swap(fresh.w);
    IsolateKeeper(s.w->manager);
    Start(KEEPER_THROW);
    RunTo(KICKOUT_FACE);
    EXPECT_EQ(State().GetTarget().x, 51200);
}

TEST_F(KeeperKickOut, TheKickOutFindsTheMateNearestItsPointAndSkipsTheBackLine)
{
    // Slot 4 stands nearest the kick-out's point: he is found behind a back four, and
    // stays back in a back five.
    FormationRecord& formation =
        s.w->controller.m_aFormations[s.w->manager.m_aTeams[1].m_nFormation];
    formation.m_acName[0] = '4';
    Player& back = Mate(4, Vec3{-9000, 0, 2000});
    Player& far = Mate(8, Vec3{-20000, 0, 9000});
    Mate(7, Vec3{-30000, 0, 0}); // beyond the halfway band
    GameSrand(11);
    Start(KEEPER_KICK_OUT);
    RunTo(KICKOUT_FACE);
    EXPECT_EQ(State().GetReceiver(), &back);
    formation.m_acName[0] = '5';
    GameSrand(11);
    Start(KEEPER_KICK_OUT);
    RunTo(KICKOUT_FACE);
    EXPECT_EQ(State().GetReceiver(), &far);
    EXPECT_EQ(State().GetTarget().z, far.m_Pos.z);
    EXPECT_LE(State().GetTarget().x, -30 * 256); // just beyond the halfway line
    EXPECT_GE(State().GetTarget().x, -50 * 256);
}

TEST_F(KeeperKickOut, TheThrowGoesToTheFreestMateAtThrowingDistance)
{
    const Vec3 k = K().m_Pos;
    Player& free = Mate(5, Vec3{k.x - 50000, 0, 20000});
    Mate(6, Vec3{k.x - 45000, 0, -20000});
    Mate(9, Vec3{k.x - 10000, 0, 0}); // too near for a throw
    Player& marker = s.w->A(4);
    marker.m_nControl = 2;
    marker.m_Pos = Vec3{k.x - 45000, 0, -21000};
    Start(KEEPER_THROW);
    RunTo(KICKOUT_FACE);
    EXPECT_EQ(State().GetReceiver(), &free);
    EXPECT_EQ(State().GetTarget().x, 67584);
}

TEST_F(KeeperKickOut, AtTheReleaseATargetOffHisFacingGoesStraightAheadAsFar)
{
    // Nobody to find: the kick-out goes to the centre spot. He stands all round it and,
    // as he starts his kick, faces off it by `off`: within 8192 the ball goes there.
    for (const int team : {1, 0})
        for (int heading = 0; heading < 0x10000; heading += 0x1000)
            for (const int off : {-0x1800, 0x1800, -0x2800, 0x2800})
            {
                s = KeeperSim(team);
                Vec3 from;
                GetAngleVector(&from, 60000, static_cast<uint16_t>(heading + 0x8000));
                K().m_Pos = Vec3{from.x, 0, from.z};
                Start(KEEPER_KICK_OUT);
                RunTo(KICKOUT_RELEASE);
                ASSERT_EQ(State().GetPhase(), KICKOUT_RELEASE);
                K().SetAngle(static_cast<uint16_t>(heading + off));
                const int kicks = s.Ball().m_nKickCount;
                for (int t = 0; t < 40 && s.Ball().m_nKickCount == kicks; ++t)
                    s.StateTick();
                ASSERT_NE(s.Ball().m_nKickCount, kicks);
                const Vec3& p = K().m_Pos;
                const Vec3& to = State().GetTarget();
                if (std::abs(off) < 0x2000)
                {
                    EXPECT_EQ(to.x, 0) << team << " " << std::hex << heading << " " << off;
                    EXPECT_EQ(to.z, 0) << team << " " << std::hex << heading << " " << off;
                    continue;
                }
                const int along =
                    static_cast<int16_t>(HeadingOf(to.x - p.x, to.z - p.z) - K().m_uAngle);
                EXPECT_LE(std::abs(along), 64) << team << " " << std::hex << heading << " " << off;
                EXPECT_NEAR(Length2D(to.x - p.x, to.z - p.z), Length2D(p.x, p.z), 64);
            }
}

TEST_F(KeeperKickOut, TheComputerReleasesBeforeTheStateEndsAndHandsOver)
{
    // Every clip at the fewest frames the states may have.
    s.w = MakeWorld(0);
    IsolateKeeper(s.w->manager);
    Player& mate = Mate(5, Vec3{K().m_Pos.x - 50000, 0, 8000});
    Start(KEEPER_THROW, 4);
    const int kicks = s.Ball().m_nKickCount;
    bool releasedBeforeEnd = false;
    for (int t = 0; t < 200 && !K().IsStateDone(); ++t)
    {
        s.StateTick();
        releasedBeforeEnd = s.Ball().m_nKickCount != kicks;
    }
    EXPECT_TRUE(K().IsStateDone());
    EXPECT_TRUE(releasedBeforeEnd);
    EXPECT_FALSE(K().IsBallHolder());
    EXPECT_EQ(s.w->Context().m_apPassTarget[1], &mate);
    EXPECT_EQ(s.Ball().m_nMode, KICK_LOB);
}

TEST_F(KeeperKickOut, TheCommandDrawsAnOrderAndHandsBackToTheDecisionMaker)
{
    s.LayPath(K().m_Pos);
    K().TakeBall();
    s.Ball().TakeInHands();
    K().SetCommand(COMMAND_GK_KICKOUT, nullptr);
    EXPECT_EQ(K().m_nStateId, STATE_GK_KICKOUT);
    for (int t = 0; t < 400 && K().GetCommandId() == COMMAND_GK_KICKOUT; ++t)
        s.Tick();
    EXPECT_EQ(K().GetCommandId(), COMMAND_GK_WAIT);
    EXPECT_FALSE(K().IsBallHolder());
}
