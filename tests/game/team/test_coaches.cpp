// The three coaches: when they plan, and the orders they write: the loose-ball chase, the
// press, the support and forward runs, the set pieces (wall, penalty area, corner) and the
// goal reaction.
#include "app/Random.h"
#include "game/FormationFixture.h"
#include "game/MatchFixture.h"
#include "game/PitchGeometry.h"
#include "game/team/CoachTools.h"
#include "game/team/OrderCode.h"
#include "game/team/PlayCoach.h"
#include "game/team/SetPieceCoach.h"
#include "game/team/SituationCoach.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Each test starts from the same open-play position, with both teams in formation 3 and the ball
// at the centre. It then changes what it needs, runs one coach directly and reads the orders left
// in m_nNewOrder. After moving the ball or players by hand a test calls Refresh, or Hold which
// ends with it, so that the coach does not plan from old columns.
struct Coaches : ::testing::Test
{
    std::unique_ptr<MatchWorld> w = MakeMatch();

    void SetUp() override
    {
        // A fixed seed makes the random choices the same in each run.
        GameSrand(5);
        // The record must be in place before the two LoadFormation(3) calls below read that index.
        w->controller.m_aFormations[3] = Make442();
        A().LoadFormation(3);
        B().LoadFormation(3);
        w->manager.ResetForKickoff();
        C().m_nState = MATCH_PLAY;
        C().m_nPrevState = MATCH_PLAY;
        C().m_nStateTicks = 500;
        w->ball.PlaceAt(0, 0, 0);
        Refresh();
    }
    MatchContext& C() { return w->Context(); }
    Team& A() { return w->A(); }
    Team& B() { return w->B(); }
    // Recomputes what is derived from positions. The last-line columns depend on the opponents and
    // the ball, so everything has to be moved before this runs.
    void Refresh()
    {
        A().UpdateZones();
        B().UpdateZones();
        w->manager.UpdatePlay();
        A().m_nLastLineColumn = static_cast<int16_t>(A().ComputeLastLineColumn());
        B().m_nLastLineColumn = static_cast<int16_t>(B().ComputeLastLineColumn());
    }
    // The phases are a pair, 1 for the attacking team and -1 for the defending one, and must be
    // set together. This does not give the ball to anyone.
    void Possession(Team& t)
    {
        t.m_nPhase = 1;
        t.m_pOpponent->m_nPhase = -1;
    }
    // The ball is put 800 units to the +x side of the player, whatever dir is, and only then
    // taken. Refresh comes last so that the columns match the new positions.
    void Hold(Player& p, int x, int z, int dir)
    {
        p.m_Pos = Vec3{x, 0, z};
        p.m_uDir = static_cast<uint16_t>(dir);
        w->ball.PlaceAt(x + 800, z, 0);
        p.TakeBall();
        Refresh();
    }
    // Slots come out in ascending order, so a result can be compared with a whole list.
    std::vector<int> WithOrder(Team& t, int order)
    {
        std::vector<int> slots;
        for (int s = 0; s < 11; ++s)
            if (t.m_aPlayers[s].m_nNewOrder == order)
                slots.push_back(s);
        return slots;
    }
};

// t counts from 0, so the expected 20 and 3 are the 21st and the fourth call of Update. The 30
// rounds leave room after the later of the two.
TEST_F(Coaches, ADefendingTeamPlansInTheThirdTickAnAttackingOneTwentyTicksAfterTheKickoff)
{
    Possession(A());
    A().m_nKickoffTicks = 0;
    C().m_bReplan = 1;
    int planned[2] = {-1, -1};
    for (int t = 0; t < 30; ++t)
    {
        A().Update();
        B().Update();
        // The request lasts for one tick only. Each team has to carry it in its own m_bReplan
        // until it plans.
        C().m_bReplan = 0;
        // A flag back at 0 is taken as the plan having run. The -1 guard keeps the first such
        // tick.
        for (int k = 0; k < 2; ++k)
            if (planned[k] < 0 && w->manager.m_aTeams[k].m_bReplan == 0)
                planned[k] = t;
    }
    EXPECT_EQ(planned[0], 20);
    EXPECT_EQ(planned[1], 3);
}

TEST_F(Coaches, TheNearestOutfieldPlayerChasesTheLooseBallUnlessHeIsKicking)
{
    w->ball.PlaceAt(-6000, -3000, 0);
    Refresh();
    Possession(A());
    A().m_pPlayCoach->Run();
    const std::vector<int> chasers = WithOrder(A(), ORDER_CHASE);
    ASSERT_EQ(chasers.size(), 1u);
    Player& first = A().m_aPlayers[chasers[0]];
    EXPECT_EQ(first.m_bOrderChanged, 1);
    // A player who is shooting cannot chase. The second run must pick another man and also take
    // the order from the first, or two chasers would be counted.
    first.m_nStateId = STATE_SHOOT;
    A().m_pPlayCoach->Run();
    const std::vector<int> next = WithOrder(A(), ORDER_CHASE);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_NE(next[0], chasers[0]);
}

TEST_F(Coaches, TheHolderIsPressedAndMarkedGoalSide)
{
    Player& holder = B().m_aPlayers[9];
    // x = -30000 is in the half Team A defends. Divided by 8192 it is -3.66, which rounds to
    // column -4, so the presser's cell may lie in columns -5 to -3.
    Hold(holder, -30000, 0, 12);
    Possession(B());
    A().m_pPlayCoach->Run();
    const std::vector<int> pressers = WithOrder(A(), ORDER_PRESS);
    ASSERT_EQ(pressers.size(), 1u);
    const Player& presser = A().m_aPlayers[pressers[0]];
    EXPECT_LE(std::abs(presser.m_nOrderColumn - A().ColumnOf(holder.m_Pos.x)), 1);
    const std::vector<int> markers = WithOrder(A(), ORDER_MARK);
    EXPECT_FALSE(markers.empty()) << "the ball is in this team's half: runners are marked";
    for (int s : markers)
        EXPECT_NE(A().m_aPlayers[s].m_pNewOrderPlayer, nullptr);
}

TEST_F(Coaches, SupportAndForwardRunsGoAheadOfTheBall)
{
    // The attackers have pushed up; the midfielder on the ball at the halfway line.
    for (int s : {9, 10})
        A().m_aPlayers[s].m_Pos = Vec3{7 * kCellSize, 0, (s == 9 ? -2 : 2) * kCellSize};
    Player& holder = A().m_aPlayers[6];
    // Hold refreshes the columns, so the two attackers must already stand in their new places.
    Hold(holder, 0, -kCellSize, 4);
    Possession(A());
    A().m_pPlayCoach->Run();
    EXPECT_EQ(holder.m_nNewOrder, ORDER_BALL);
    const int ball = A().m_nBallColumn;
    const std::vector<int> forward = WithOrder(A(), ORDER_FORWARD);
    ASSERT_EQ(forward.size(), 2u);
    for (int s : forward)
    {
        const Player& p = A().m_aPlayers[s];
        EXPECT_GE(p.m_nOrderColumn, ball + 2) << s;
        EXPECT_LE(p.m_nOrderColumn, A().m_nLastLineColumn + 1) << s << " stays level";
    }
    for (int s : WithOrder(A(), ORDER_SUPPORT))
        EXPECT_GT(A().m_aPlayers[s].m_nOrderColumn, ball) << s;
}

TEST_F(Coaches, AForwardRunNearTheGoalLineStaysAheadOfTheBall)
{
    // The expected columns fit the larger of the front column and ball + 2, capped at 16. The
    // front column is 15 in play and 14 at a free kick: with the ball at 13 both give 15, at 14
    // both give 16, and at 15 the sum 17 is cut to 16.
    struct Case
    {
        int state, ballColumn, lastLine, column;
    };
    // The front column gives way when the ball lies beyond it. The last line stands at the
    // far end, so that no cell is pulled back onside.
    const Case cases[] = {
        {MATCH_PLAY, 5, 16, 15},      {MATCH_PLAY, 13, 16, 15},     {MATCH_PLAY, 14, 16, 16},
        {MATCH_PLAY, 15, 16, 16},     {MATCH_PLAY, 16, 16, 16},     {MATCH_FREEKICK, 5, 16, 14},
        {MATCH_FREEKICK, 13, 16, 15}, {MATCH_FREEKICK, 14, 16, 16},
    };
    for (const Case& k : cases)
    {
        // Orders and grid marks from the previous case must go: an old runner would be counted
        // again, and an old claim could push the new one to another cell.
        for (Player& p : A().m_aPlayers)
            p.m_nNewOrder = ORDER_HOLD;
        std::memset(A().m_aZoneGrid, 0, sizeof A().m_aZoneGrid);
        C().m_nState = k.state;
        // The columns are written directly. A Refresh here would replace them with values from the
        // real positions.
        A().m_nBallColumn = k.ballColumn;
        A().m_nLastLineColumn = static_cast<int16_t>(k.lastLine);
        SendForwardRuns(A(), 1, true);
        const std::vector<int> runners = WithOrder(A(), ORDER_FORWARD);
        ASSERT_EQ(runners.size(), 1u) << k.ballColumn << " " << k.lastLine;
        EXPECT_EQ(A().m_aPlayers[runners[0]].m_nOrderColumn, k.column)
            << k.state << " " << k.ballColumn << " " << k.lastLine;
    }
}

TEST_F(Coaches, AtACornerFivePlayersGoIntoTheBox)
{
    C().m_nState = MATCH_CORNER;
    C().m_nSubStep = 4;
    C().m_pRestartTeam = &A();
    C().m_nRestartX = kGoalLineX;
    C().m_nRestartZ = kTouchLineZ;
    Possession(A());
    A().m_pSetPieceCoach->Run();
    const std::vector<int> runners = WithOrder(A(), ORDER_FORWARD);
    ASSERT_EQ(runners.size(), 5u);
    for (int s : runners)
    {
        // Columns from 11 and rows -6 to 6 are the same bounds that IsInShootingZone accepts.
        const Player& p = A().m_aPlayers[s];
        EXPECT_GE(p.m_nOrderColumn, 11) << s;
        EXPECT_LE(std::abs(p.m_nOrderRow), 6) << s;
    }
}

TEST_F(Coaches, AFreeKickWallIsBuiltFromSlotTenDownward)
{
    C().m_nState = MATCH_FREEKICK;
    C().m_nSubStep = 4;
    C().m_pRestartTeam = &A();
    // The ball lies in the +x half, which Team B defends, so Team B builds the wall.
    C().m_nRestartX = 60000;
    C().m_nRestartZ = 0;
    C().m_nWallSize = 4;
    Possession(A());
    B().m_pSetPieceCoach->Run();
    EXPECT_EQ(WithOrder(B(), ORDER_WALL), (std::vector<int>{7, 8, 9, 10}));
    // A player with m_nControl 0 is passed over and the count goes one slot further down: 10, 8,
    // 7, 6. Slot 9 must also lose the wall order from the first run.
    B().m_aPlayers[9].m_nControl = 0;
    B().m_pSetPieceCoach->Run();
    EXPECT_EQ(WithOrder(B(), ORDER_WALL), (std::vector<int>{6, 7, 8, 10}));
}

TEST_F(Coaches, AtAPenaltyOnlyTheTakerIsGivenACellInTheArea)
{
    C().m_nState = MATCH_PENALTY;
    C().m_nSubStep = 4;
    C().m_pRestartTeam = &A();
    C().m_pRestartTaker = &A().m_aPlayers[10];
    C().m_nRestartX = kPenaltySpotX;
    C().m_nRestartZ = 0;
    Possession(A());
    A().m_pSetPieceCoach->Run();
    B().m_pSetPieceCoach->Run();
    EXPECT_EQ(A().m_aPlayers[10].m_nNewOrder, ORDER_TAKE_RESTART);
    // The same area is seen from two sides: columns from 11 up for Team A, from -11 down for Team
    // B. Slot 0 is left out, and slot 10 is Team A's taker.
    for (int s = 1; s < 10; ++s)
    {
        const Player& a = A().m_aPlayers[s];
        EXPECT_FALSE(a.m_nOrderColumn >= 11 && std::abs(a.m_nOrderRow) <= 6) << "A" << s;
        const Player& b = B().m_aPlayers[s];
        EXPECT_FALSE(b.m_nOrderColumn <= -11 && std::abs(b.m_nOrderRow) <= 6) << "B" << s;
    }
}

TEST_F(Coaches, AScorerWhoseRecordLeftTheLineupIsTakenAsSlotTen)
{
    A().m_nGoals = 1;
    A().m_aGoals[0] = GoalRecord{15, 0, 60000, 255};
    // 90000 / 8192 rounds to column 11, far enough forward for him to join the scorer. Slot 2
    // stays in his formation place and only stands.
    A().m_aPlayers[9].m_Pos = Vec3{90000, 0, 0};
    C().m_nState = MATCH_GOAL;
    C().m_nSubStep = 0;
    C().m_pRestartTeam = &B();
    A().m_pSituationCoach->Run();
    B().m_pSituationCoach->Run();
    EXPECT_EQ(C().m_pScorer, &A().m_aPlayers[10]);
    EXPECT_EQ(A().m_aPlayers[10].m_nNewOrder, ORDER_CELEBRATE);
    // Either shot is accepted, so the test does not depend on which one is picked.
    EXPECT_TRUE(C().m_nCameraShot == EMOTION_KISS || C().m_nCameraShot == EMOTION_KNEES);
    EXPECT_EQ(A().m_aPlayers[9].m_nNewOrder, ORDER_JOIN) << "he stands in the attacking part";
    EXPECT_EQ(A().m_aPlayers[2].m_nNewOrder, ORDER_STAND);
    EXPECT_EQ(B().m_aPlayers[0].m_nNewOrder, ORDER_CONCEDED_KEEPER);
    EXPECT_EQ(B().m_aPlayers[5].m_nNewOrder, ORDER_CONCEDED);
}

// The player is at column -1 and the ball at column 0, so a cell at -6 needs no crossing of the
// ball and a cell at 4 does. A refusal for that reason also sets m_bOrderSteady.
TEST_F(Coaches, AnOrderIsNotChangedWhileTheBallLandsBetweenHimAndHisCell)
{
    Player& p = A().m_aPlayers[6];
    p.m_Pos = Vec3{-10000, 0, 0};
    p.m_nOrderRow = 0;
    w->ball.PlaceAt(0, 0, 0);
    Refresh();
    p.m_nOrderColumn = -6; // on his side of the ball
    EXPECT_EQ(A().m_pPlayCoach->MayChangeOrder(&p), 1);
    p.m_nOrderColumn = 4; // beyond the ball
    EXPECT_EQ(A().m_pPlayCoach->MayChangeOrder(&p), 0);
    EXPECT_EQ(p.m_bOrderSteady, 1);
    // The cell is back on his side, so the refusal at tick 41 comes from the steady flag alone.
    // Tick 40 is a multiple of 20, lets him change and clears the flag.
    p.m_nOrderColumn = -6;
    C().m_nTick = 41;
    EXPECT_EQ(A().m_pPlayCoach->MayChangeOrder(&p), 0) << "a steady player waits for tick 20n";
    C().m_nTick = 40;
    EXPECT_EQ(A().m_pPlayCoach->MayChangeOrder(&p), 1);
    EXPECT_EQ(p.m_bOrderSteady, 0);
    // The delay refuses even at tick 40, and each refused call counts it down by one.
    p.m_nDecisionDelay = 2;
    EXPECT_EQ(A().m_pPlayCoach->MayChangeOrder(&p), 0);
    EXPECT_EQ(p.m_nDecisionDelay, 1);
}
} // namespace
