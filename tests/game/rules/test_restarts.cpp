// The restarts: throw-in, corner, goal kick, free kick with its wall, offside and
// penalty, set up by the team manager and taken through the THROWIN and PLACEMENT
// commands. The handler cases tick the team manager alone (no team AI, no players), the
// take cases tick the whole match.
#include "game/MatchFixture.h"

#include "app/FixedMath.h"
#include "app/KeyBits.h"
#include "app/Random.h"
#include "app/ShellGlobals.h"
#include "game/AiGeometry.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "match/CMatchCamera.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace
{
class Restarts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameSrand(7);
        m_World = MakeMatch();
        m_World->LoadTeams(0, 1);
        m_World->controller.StartMatch(0);
        C().m_nPeriod = 1;
        M().SetMatchState(MATCH_PLAY, &A(), -1, -1);
    }

    MatchContext& C() { return m_World->Context(); }
    TeamManager& M() { return m_World->manager; }
    Team& A() { return m_World->A(); } // side 1: attacks +x
    Team& B() { return m_World->B(); }

    // Ticks the team manager alone until the handler reaches the sub-step (false after
    // the tick limit, or when the state changed).
    bool SetUpTo(int subStep, int state)
    {
        for (int t = 0; t < 2000; ++t)
        {
            M().Update();
            if (C().m_nState != state)
                return false;
            if (C().m_nSubStep == subStep)
                return true;
        }
        return false;
    }

    // The restart set up and its kick command handed out.
    Player* Restart(int state, Team& team, int x, int z)
    {
        M().SetMatchState(state, &team, x, z);
        EXPECT_TRUE(SetUpTo(11, state)) << state << " " << x << "," << z;
        return C().m_pRestartTaker;
    }

    BuiltPack m_Pack;
    std::unique_ptr<MatchWorld> m_World;
};

TEST_F(Restarts, ThrowInPointsOnTheTouchline)
{
    const struct
    {
        int x, z;
        int wantX, wantZ, wantDir;
    } cases[] = {
        {134768, 86016, 133632, 87552, 0},     // 400 from the corner flag: pulled in
        {-140000, -86016, -133632, -87552, 8}, // beyond the goal line at -z
        {-50000, -86016, -50000, -87552, 8},
        {1000, 0, 1000, -87552, 8}, // z = 0 is the touchline at negative z, facing +z
    };
    for (const auto& k : cases)
    {
        SetUp();
        Player* taker = Restart(MATCH_THROWIN, A(), k.x, k.z);
        ASSERT_NE(taker, nullptr);
        EXPECT_EQ(taker->GetCommandId(), COMMAND_THROWIN);
        taker->UpdateCommand(); // the command enters the state
        EXPECT_EQ(taker->m_nStateId, STATE_THROWIN);
        EXPECT_EQ(taker->m_Pos.x, k.wantX) << k.x;
        EXPECT_EQ(taker->m_Pos.z, k.wantZ) << k.z;
        EXPECT_EQ(taker->m_uDir, k.wantDir) << k.z;
        EXPECT_EQ(C().m_pHolder, taker);
        EXPECT_EQ(C().m_pBall->m_bHeld, 1);
    }
}

TEST_F(Restarts, ThrowInWithNobodyFreeGoesToTheNearestOutfieldPlayer)
{
    for (Player& p : A().m_aPlayers)
    {
        p.m_nNewOrder = 0; // nobody answers the taker search
        p.m_Pos = Vec3{-60000, 0, 0};
    }
    A().m_aPlayers[6].m_Pos = Vec3{-20000, 0, 60000};
    A().m_aPlayers[3].m_Pos = Vec3{-30000, 0, 50000};
    A().m_aPlayers[0].m_Pos = Vec3{-20000, 0, 80000}; // the keeper never throws
    for (Player& p : A().m_aPlayers)
        p.m_OrderPoint = p.m_Pos;
    Player* taker = Restart(MATCH_THROWIN, A(), -20000, 86016);
    EXPECT_EQ(taker, &A().m_aPlayers[6]);
}

TEST_F(Restarts, GoalKickPointsAndReplayOffer)
{
    const struct
    {
        int z;
        int wantZ;
        bool replay;
    } cases[] = {{30000, 22784, false},
                 {20000, 22784, true},
                 {-20000, -22784, true},
                 {-60000, -22784, false},
                 {0, -22784, true}};
    for (const auto& k : cases)
    {
        SetUp();
        // Team A defends -x: its goal kick is taken from its own goal-kick spot.
        M().SetMatchState(MATCH_GOALKICK, &A(), -kGoalKickSpotX, k.z);
        bool offered = false;
        for (int t = 0; t < 2000 && C().m_nSubStep != 11; ++t)
        {
            M().Update();
            offered = offered || C().m_nSubStep == 1;
        }
        EXPECT_EQ(offered, k.replay) << k.z;
        Player* keeper = C().m_pRestartTaker;
        ASSERT_EQ(keeper, &A().m_aPlayers[0]);
        EXPECT_EQ(C().m_nRestartZ, k.wantZ);
        EXPECT_EQ(C().m_pBall->m_vPos.x, -kGoalKickSpotX);
        EXPECT_EQ(C().m_pBall->m_vPos.z, k.wantZ);
        EXPECT_EQ(keeper->m_Pos.x, -kGoalKickSpotX - 5120);
        EXPECT_EQ(keeper->GetCommandId(), COMMAND_PLACEMENT);
    }
}

// Distances and directions in units of 256 from the goal Team A attacks (x = 520).
TEST_F(Restarts, WallSizeByDistanceAndAngle)
{
    const struct
    {
        int dx, dz; // from the goal to the ball
        int wall;
    } cases[] = {
        {-300, 0, 5},   // straight in front
        {0, 300, 3},    // from the side, on the goal line
        {-212, 212, 4}, // at an angle
        {-400, 0, 3},   // further out
        {-318, 0, 5},   // the near band's edge
        {-319, 0, 3},   //
        {-468, 0, 3},   // the far band's edge
        {-469, 0, 0},   //
        {-500, 0, 0},   // too far for a wall
        {-560, 0, 0},   // the own half: never a wall
    };
    for (const auto& k : cases)
    {
        SetUp();
        const int x = (520 + k.dx) * 256;
        const int z = k.dz * 256;
        Restart(MATCH_FREEKICK, A(), x, z);
        EXPECT_EQ(C().m_nWallSize, k.wall) << k.dx << "," << k.dz;
        if (k.wall == 0)
            continue;
        // Player 10 stands 96 x 256 toward the goal, facing the ball; the others beside
        // him, left and right in turn, facing the same way.
        const Player& head = B().m_aPlayers[10];
        Vec3 w;
        SetVectorLength(&w, 96, -k.dx, -k.dz);
        EXPECT_EQ(head.m_Pos.x, x + w.x * 256);
        EXPECT_EQ(head.m_Pos.z, z + w.z * 256);
        EXPECT_EQ(head.m_uDir, GetDirection16(-w.x, -w.z));
        for (int i = 0; i < k.wall - 1; ++i)
        {
            const Player& p = B().m_aPlayers[9 - i];
            const int apart =
                Vec3Length(Vec3{p.m_Pos.x - head.m_Pos.x, 0, p.m_Pos.z - head.m_Pos.z});
            EXPECT_NEAR(apart, ((i >> 1) * 3 + 3) * 512, 2) << i;
            EXPECT_EQ(p.m_uDir, head.m_uDir);
        }
    }
}

TEST_F(Restarts, FreeKickInTheOwnAreaIsTakenByTheGoalkeeper)
{
    Player* taker = Restart(MATCH_FREEKICK, A(), -120000, 5000);
    EXPECT_EQ(taker, &A().m_aPlayers[0]);
    EXPECT_EQ(C().m_nWallSize, 0);
    EXPECT_EQ(A().m_anStatistics[STAT_FREE_KICKS], 1);
    Player* outfield = Restart(MATCH_OFFSIDE, B(), 0, 5000);
    ASSERT_NE(outfield, nullptr);
    EXPECT_GE(outfield->m_nIndex, 1);
    EXPECT_LE(outfield->m_nIndex, 4) << "an offside free kick goes to a defender or midfielder";
}

// The booked player's sending-off leaves his team with six: the match ends there and the
// set-up writes nothing after it.
TEST_F(Restarts, SendingOffBelowSevenEndsTheSetUpAtOnce)
{
    for (int state : {MATCH_FREEKICK, MATCH_PENALTY})
    {
        SetUp();
        for (int s = 7; s < kTeamPlayers; ++s)
            B().m_aPlayers[s].m_nControl = 0;
        B().GiveRedCard(3);
        B().m_nCardSlot = 3;
        M().SetMatchState(state, &A(), 60000, 0);
        EXPECT_FALSE(SetUpTo(4, state));
        EXPECT_EQ(C().m_nState, MATCH_PERIODEND) << state;
        EXPECT_EQ(C().m_pRestartTaker, nullptr);
        EXPECT_EQ(A().m_anStatistics[STAT_FREE_KICKS], 0);
        EXPECT_EQ(B().m_aPlayers[3].m_nControl, 0);
    }
}

TEST_F(Restarts, PenaltySetUp)
{
    Player* taker = Restart(MATCH_PENALTY, A(), 100000, 1000);
    ASSERT_EQ(taker, A().GetActivePlayer(10));
    EXPECT_EQ(C().m_pBall->m_vPos.x, kPenaltySpotX);
    EXPECT_EQ(C().m_pBall->m_vPos.z, 0);
    EXPECT_EQ(A().m_aPlayers[0].m_Pos.x, -kPenaltyKeeperLineX);
    EXPECT_EQ(B().m_aPlayers[0].m_Pos.x, kPenaltyKeeperLineX);
    EXPECT_EQ(A().m_aPlayers[0].m_uDir, 4);
    EXPECT_EQ(B().m_aPlayers[0].m_uDir, 11) << "a quarter turn short of facing the kicker";
    EXPECT_EQ(C().m_nCaption, 18);
    EXPECT_EQ(taker->GetCommandId(), COMMAND_PLACEMENT);
}

// Kicks 0, 1, 2, 3 ... alternate between the teams, each team's kickers cycling through
// its slots from 10 down.
TEST_F(Restarts, ATakerWhoLosesTheBallWithoutAKickLeavesItInPlay)
{
    struct Case
    {
        int state, x, z;
    };
    const Case cases[] = {{MATCH_FREEKICK, 40000, 10000},
                          {MATCH_OFFSIDE, -30000, -5000},
                          {MATCH_CORNER, 134656, 85504},
                          {MATCH_PENALTY, 0, 0}};
    for (const Case& k : cases)
    {
        Player* taker = Restart(k.state, A(), k.x, k.z);
        ASSERT_NE(taker, nullptr) << k.state;
        M().Update();
        EXPECT_EQ(C().m_nState, k.state) << "he still has it";
        taker->LoseBall();
        M().Update();
        EXPECT_EQ(C().m_nState, MATCH_PLAY) << k.state;
    }
}

TEST_F(Restarts, ShootoutKickerOrder)
{
    C().m_nPeriod = 5;
    const int wantSlots[] = {10, 10, 9, 9, 8, 8, 7, 7, 6, 6, 5, 5};
    for (int k = 0; k < 12; ++k)
    {
        M().SetMatchState(MATCH_PLAY, &A(), -1, -1);
        C().m_nShootoutKicks = k;
        Team& kicking = k % 2 == 0 ? A() : B();
        Player* taker = Restart(MATCH_PENALTY, kicking, -1, -1);
        ASSERT_NE(taker, nullptr);
        EXPECT_EQ(taker->m_pTeam, &kicking);
        EXPECT_EQ(taker->m_nIndex, wantSlots[k]) << k;
        EXPECT_EQ(C().m_nCaption, 19);
        // The other team's keeper stays in goal, the kicking team's stands in its row.
        EXPECT_EQ(kicking.m_pOpponent->m_aPlayers[0].m_Pos.z, 0);
        EXPECT_EQ(std::abs(kicking.m_pOpponent->m_aPlayers[0].m_Pos.x), kShootoutKeeperLineX);
        EXPECT_EQ(std::abs(kicking.m_aPlayers[0].m_Pos.x), 2560);
    }
}

// The kicks themselves, with the whole match ticking.
class RestartKicks : public Restarts
{
protected:
    // Frames until play resumes: the ticks it took, -1 when it never did.
    int Take(int maxTicks)
    {
        for (int t = 1; t <= maxTicks; ++t)
        {
            m_World->Frame();
            if (C().m_nState == MATCH_PLAY)
                return t;
        }
        return -1;
    }
};

TEST_F(RestartKicks, TheThrowLeavesTheHands19TicksAfterItStarts)
{
    Player* taker = Restart(MATCH_THROWIN, A(), 20000, 86016);
    ASSERT_NE(taker, nullptr);
    int throwStart = -1;
    int release = -1;
    for (int t = 0; t < 400 && release < 0; ++t)
    {
        m_World->Frame();
        if (throwStart < 0 && taker->m_nActionId == 93)
            throwStart = t;
        if (throwStart >= 0 && C().m_pBall->m_bHeld == 0)
            release = t;
    }
    ASSERT_GE(throwStart, 0);
    EXPECT_EQ(release - throwStart, 19);
    EXPECT_EQ(C().m_nState, MATCH_PLAY) << "the throw resumes play";
    EXPECT_NE(C().m_pHolder, taker);
    EXPECT_LT(C().m_pBall->m_vPos.z, 87552) << "thrown into the pitch";
}

TEST_F(RestartKicks, FreeKickTakerStandsBehindTheBallOffTheLineToGoal)
{
    const int x = 60000;
    const int z = 20000;
    Player* taker = Restart(MATCH_FREEKICK, A(), x, z);
    ASSERT_NE(taker, nullptr);
    m_World->Frame();
    ASSERT_EQ(taker->m_nStateId, STATE_PLACEMENT);
    const Vec3 d{taker->m_Pos.x - x, 0, taker->m_Pos.z - z};
    EXPECT_NEAR(Vec3Length(d), 8192, 16);
    // 30 degrees off the line from the goal's centre through the ball.
    const int toGoal = HeadingOf(0x21000 - x, -z);
    const int back = HeadingOf(-d.x, -d.z);
    EXPECT_NEAR(std::abs(int16_t(uint16_t(back - toGoal))), 5461, 64);
    EXPECT_GT(Take(200), 50) << "the computer waits 50 ticks before it kicks";
}

TEST_F(RestartKicks, ComputerPenaltyAimsAtOneOfSixSpots)
{
    const std::set<int> spots{0, 1, 2, 512, 513, 514};
    std::set<int> seen;
    for (int seed = 1; seed <= 12; ++seed)
    {
        SetUp();
        GameSrand(seed);
        A().m_nSetPieceAim = -1;
        Player* taker = Restart(MATCH_PENALTY, A(), 100000, 0);
        ASSERT_NE(taker, nullptr);
        for (int t = 0; t < 200 && taker->GetCommandId() == COMMAND_PLACEMENT; ++t)
            m_World->Frame();
        EXPECT_EQ(taker->GetCommandId(), COMMAND_SHOOT);
        EXPECT_TRUE(spots.count(A().m_nSetPieceAim)) << A().m_nSetPieceAim;
        seen.insert(A().m_nSetPieceAim);
    }
    EXPECT_GE(seen.size(), 3u);
}

// A free kick with no team-mate to pass to and no shot: the decision comes back empty
// every time, and after its tries the taker plays a long ball toward the goal.
TEST_F(RestartKicks, PlacementWithNothingToChooseEndsInALongBall)
{
    for (int s = 1; s < kTeamPlayers; ++s)
        if (s != 5)
            A().m_aPlayers[s].m_nControl = 0;
    Player* taker = Restart(MATCH_FREEKICK, A(), -20000, 0);
    ASSERT_EQ(taker, &A().m_aPlayers[5]);
    for (int t = 0; t < 200 && taker->GetCommandId() == COMMAND_PLACEMENT; ++t)
        m_World->Frame();
    EXPECT_EQ(taker->GetCommandId(), COMMAND_LONGPASS);
    EXPECT_GT(Take(200), 0) << "and play resumes";
}

// Seeded computer matches: every restart is taken and play resumes within a few hundred
// ticks; throw-ins, corners, goal kicks and free kicks all happen. At least two matches, and
// more (a few at most) until a throw-in and a goal kick have been seen.
TEST(RestartMatches, EveryRestartResumesPlay)
{
    BuiltPack pack;
    int seen[9] = {};
    int played = 0;
    for (int seed : {3, 11, 5, 7, 13, 17})
    {
        if (played >= 2 && seen[MATCH_THROWIN] > 0 && seen[MATCH_GOALKICK] > 0)
            break;
        ++played;
        GameSrand(seed);
        auto w = MakeMatch();
        w->LoadTeams(seed, seed + 40);
        w->controller.StartMatch(0);
        int state = -1;
        int since = 0;
        for (long t = 0; t < 30000 && w->Context().m_nState != MATCH_FULLTIME; ++t)
        {
            w->Frame();
            const int s = w->Context().m_nState;
            if (s != state)
            {
                if (s >= MATCH_THROWIN && s <= MATCH_PENALTY)
                    seen[s] += 1;
                state = s;
                since = 0;
            }
            if (s >= MATCH_THROWIN && s <= MATCH_PENALTY)
            {
                ASSERT_LT(++since, 1200) << "seed " << seed << " state " << s << " tick " << t;
            }
        }
        EXPECT_EQ(w->Context().m_nState, MATCH_FULLTIME) << seed;
    }
    EXPECT_GT(seen[MATCH_THROWIN], 0);
    EXPECT_GT(seen[MATCH_GOALKICK], 0);
}
// A match with the human on Team A, played on until Team A's restart at (x, z) waits
// for its taker's kick.
std::unique_ptr<MatchWorld> HumanRestart(int state, int x, int z)
{
    GameSrand(5);
    auto w = MakeMatch(0);
    w->LoadTeams(0, 1);
    w->controller.StartMatch(0);
    MatchContext& c = w->Context();
    c.m_nPeriod = 1;
    w->manager.SetMatchState(MATCH_PLAY, &w->A(), -1, -1);
    w->manager.SetMatchState(state, &w->A(), x, z);
    for (int t = 0; t < 400 && c.m_nSubStep != 11; ++t)
        w->Frame();
    return w;
}

// A human throws when he presses the key, however long that takes; meanwhile the camera
// shows the throw-in view and the team-mate it looks at is the hinted receiver.
TEST(HumanRestarts, ThrowInWaitsForTheKey)
{
    BuiltPack pack;
    auto w = HumanRestart(MATCH_THROWIN, 20000, 86016);
    MatchContext& c = w->Context();
    Player* taker = c.m_pRestartTaker;
    ASSERT_NE(taker, nullptr);
    ASSERT_NE(taker->m_pInput, nullptr) << "the human takes his team's throw-in";
    for (int t = 0; t < 300; ++t)
        w->Frame();
    EXPECT_EQ(c.m_nState, MATCH_THROWIN);
    EXPECT_EQ(taker->m_nStateId, STATE_THROWIN);
    EXPECT_EQ(taker->m_nActionId, 92) << "still holding the ball above his head";
    EXPECT_EQ(w->camera.m_nType, CAMERA_THROWIN);
    ASSERT_NE(c.m_pPassHint, nullptr);
    EXPECT_EQ(c.m_pPassHint->m_pTeam, taker->m_pTeam);
    g_nKeyBits = kKeyHash;
    w->Frame();
    g_nKeyBits = 0;
    EXPECT_EQ(taker->m_nActionId, 93);
    for (int t = 0; t < 30 && c.m_nState != MATCH_PLAY; ++t)
        w->Frame();
    EXPECT_EQ(c.m_nState, MATCH_PLAY);
    EXPECT_NE(w->camera.m_nType, CAMERA_THROWIN) << "the broadcast view is back";
}
// A human's corner: the aim turns with the pad but never out of the corner's quadrant,
// nor more than 8192 either way; a shot order is ignored, a short pass ends the placement.
TEST(HumanRestarts, CornerAimKeepsToItsQuadrant)
{
    BuiltPack pack;
    auto w = HumanRestart(MATCH_CORNER, 130000, 80000);
    MatchContext& c = w->Context();
    Player* taker = c.m_pRestartTaker;
    ASSERT_NE(taker, nullptr);
    ASSERT_NE(taker->m_pInput, nullptr);
    w->Frame();
    ASSERT_EQ(taker->m_nStateId, STATE_PLACEMENT);
    const PlayerState_Placement& state = taker->m_StatePlacement;
    EXPECT_EQ(state.GetAim(), 0xF000);
    g_nKeyBits = kKeyRight;
    for (int t = 0; t < 40; ++t)
        w->Frame();
    EXPECT_EQ(state.GetAim(), 65023) << "the quadrant's edge";
    g_nKeyBits = kKeyLeft;
    for (int t = 0; t < 120; ++t)
        w->Frame();
    g_nKeyBits = 0;
    EXPECT_EQ(state.GetAim(), 0xF000 - 8192);
    CAimControl& aim = *taker->m_pInput->m_pAim;
    aim.m_nOrderCode = kKickCodeShot;
    aim.m_uPower = 50;
    aim.m_bOrderReady = 1;
    w->Frame();
    EXPECT_EQ(taker->m_nStateId, STATE_PLACEMENT) << "no shot from a corner";
    aim.m_nOrderCode = kKickCodeShortPass;
    aim.m_bOrderReady = 1;
    w->Frame();
    w->Frame();
    EXPECT_NE(taker->GetCommandId(), COMMAND_PLACEMENT);
}
} // namespace
