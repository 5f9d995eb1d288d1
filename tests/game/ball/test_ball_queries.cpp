// Kick table, hold table, placing and the path queries of the ball.
#include "game/SimFixture.h"
#include "game/ball/BallKickTable.h"
#include "game/player/BallHoldTable.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// A straight path along +x from x0, one entry per step, with the given heights.
void StraightPath(CBall& b, int x0, int step, std::initializer_list<int> heights)
{
    int i = 0;
    for (int y : heights)
    {
        b.m_aPath[i] = Vec3{x0 + step * i, y, 0};
        ++i;
    }
    // After the loop i equals the number of heights given, so it serves as the path length. The
    // bounce table and the target index are left alone; a test that depends on them sets them
    // itself.
    b.m_nPathLength = i;
    b.m_nPathIndex = 0;
}
} // namespace

TEST(BallKickTable, TicksAndHeightFollowTheRowAndTheCap)
{
    struct Case
    {
        int kind, distance, ticks;
    };
    // KICK_CURL is capped at 122880: D = 480, N = 14 + (34 * 480 >> 8) = 77.
    // KICK_HEADER does not use the table.
    const Case cases[] = {{KICK_CURL, 200000, 77}, {KICK_CURL, 25600, 14 + (34 * 100 >> 8)}};
    for (const Case& c : cases)
    {
        auto w = MakeWorld();
        // Starting at -100000 keeps the target of the longest kick at x = 100000. For the second
        // case D = 25600 >> 8 = 100, so N = 14 + (3400 >> 8) = 27.
        w->ball.m_vPos = Vec3{-100000, 0, 0};
        w->ball.KickTo(c.kind, -100000 + c.distance, 0, 0);
        EXPECT_EQ(w->ball.m_aBounce[0], c.ticks) << c.distance;
        EXPECT_EQ(w->ball.GetMode(), c.kind);
        // The stored target is the requested one even when the distance exceeds the cap: 100000,
        // not -100000 + 122880 = 22880.
        EXPECT_EQ(w->ball.m_nKickTargetX, -100000 + c.distance);
    }
}

TEST(BallKickTable, EveryCurvedKindTakesItsTicksAndHeightFromItsRow)
{
    // A keeper's kick (squad slot 0) sends the long kinds on the curved flight too, so
    // the first arc shows the row's tick count N and control height H.
    for (int kind : {KICK_LOB, KICK_LOFTED, KICK_CURL, KICK_CROSS})
        for (int distance : {12800, 51200, 100000})
        {
            auto w = MakeWorld();
            w->Context().m_pLastToucher = &w->A(0);
            w->ball.m_vPos = Vec3{-100000, 0, 0};
            w->ball.KickTo(kind, -100000 + distance, 0, 0);
            const int* row = kKickTable[kind];
            // Distances are worked in units of 256 and q is the scaled square: 51200 gives d = 200
            // and q = 40000 >> 8 = 156. The formulas below apply no cap, so a distance added to
            // the list must not exceed the row's cap, which is 122880 for KICK_CURL.
            const int d = distance >> 8, q = d * d >> 8;
            // row[8], row[9] and row[10] are the square, linear and constant terms of the tick
            // count, which is at least 2. row[5] to row[7] do the same for the height, with the
            // constant scaled by 256.
            const int n = std::max(2, row[10] + ((((row[8] * q) >> 4) + row[9] * d) >> 8));
            const int h = ((row[5] * q) >> 4) + row[6] * d + row[7] * 256;
            EXPECT_EQ(w->ball.m_aBounce[0], n) << kind << " over " << distance;
            EXPECT_EQ(w->ball.m_aPath[n].x, -100000 + distance) << kind << " over " << distance;
            EXPECT_EQ(w->ball.GetMode(), kind);
            // Both control points at H: the arc's middle is at 3/4 of it.
            EXPECT_NEAR(w->ball.m_aPath[n / 2].y, h * 3 / 4, h / 10 + 8) << kind << " " << distance;
        }
}

TEST(BallKickTable, GroundKindsAimAtThreeQuartersAndMarkTheNearestEntry)
{
    for (int kind : {KICK_PASS, KICK_ONE_TWO, KICK_SOFT_SHOT})
    {
        auto w = MakeWorld();
        w->ball.m_vPos = Vec3{-100000, 0, 0};
        w->ball.KickTo(kind, -60000, 0, 0);
        EXPECT_EQ(w->ball.GetMode(), kind);
        EXPECT_EQ(w->ball.m_nKickTargetX, -60000);
        // For the ground kinds the first bounce entry holds the index of the path entry nearest
        // the target, and the target index repeats it. It is used as a subscript below, so a
        // negative value has to end the test.
        const int at = w->ball.m_aBounce[0];
        ASSERT_GE(at, 0) << kind;
        EXPECT_EQ(w->ball.m_nTargetIndex, at);
        for (int i = 0; i < w->ball.m_nPathLength; ++i)
            EXPECT_LE(std::abs(w->ball.m_aPath[at].x + 60000),
                      std::abs(w->ball.m_aPath[i].x + 60000))
                << kind << " entry " << i;
    }
}

TEST(BallKickTable, AShotRaisesTheKickersMorale)
{
    auto w = MakeWorld();
    w->manager.m_aTeams[0].m_nMorale = 100;
    w->Context().m_pLastToucher = &w->A(4);
    w->ball.KickTo(KICK_SHOT, 50000, 0, 60);
    EXPECT_EQ(w->manager.m_aTeams[0].m_nMorale, kMoraleMax);
    EXPECT_GT(w->ball.m_nPathLength, 1);
}

TEST(BallHold, RowsAndTheirLastRecord)
{
    const HoldFrame* f = FindHoldFrame(44, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->z, -1536);
    EXPECT_EQ(FindHoldFrame(45, 12), FindHoldFrame(44, 12)); // one shared table
    // A frame past the end of a row yields the row's last record, so 100 gives the same pointer as
    // 12.
    EXPECT_EQ(FindHoldFrame(44, 100), FindHoldFrame(44, 12));
    const HoldFrame* top = FindHoldFrame(110, 30);
    EXPECT_EQ(top->x, 60);
    EXPECT_EQ(top->y, 3484);
    EXPECT_EQ(FindHoldFrame(110, 0)->y, 3104);
    EXPECT_EQ(FindHoldFrame(104, 1)->y, -512);
    // An action without a row yields null, so the pointer needs a check before it is read.
    EXPECT_EQ(FindHoldFrame(0, 0), nullptr);
    // The table ends with a marker entry whose action is kHoldTableEnd. The loop stops on it, so
    // the marker is not among the 25.
    int rows = 0;
    for (const HoldRow* r = GetBallHoldTable(); r->nAction != kHoldTableEnd; ++r)
        ++rows;
    EXPECT_EQ(rows, 25);
}

TEST(BallPlace, DribbleTouchSpinsTheBall)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    b.m_vPos = Vec3{0, 300, 0};
    b.m_nPathLength = 5;
    // The ball moves 1024 along x, and 1024 * 500 >> 8 gives a step of 2000. With 1 as the last
    // argument that step also becomes the spin. Placing the ball puts it on the ground and
    // discards its path.
    b.PlaceAt(1024, 0, 1);
    EXPECT_EQ(b.m_vPos.y, 0);
    EXPECT_EQ(b.m_nPathLength, 0);
    EXPECT_EQ(b.m_nDribbleStep, 1024 * 500 >> 8);
    EXPECT_EQ(b.m_nSpin, b.m_nDribbleStep);
    // With 0 as the last argument the spin is cleared, although the ball again moves by 1024.
    b.PlaceAt(0, 0, 0);
    EXPECT_EQ(b.m_nSpin, 0);
}

TEST(BallQueries, CatchPointIsTheFirstDescentBelow5120)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    StraightPath(b, 0, 100, {0, 4000, 7000, 6000, 5120, 3000, 0});
    BallPathPoint p;
    // Entry 1 at 4000 is under the limit but still climbing, so it does not count. The fall
    // reaches 5120 at entry 4, and the point returned is the entry before it, still at 6000.
    b.FindCatchPoint(&p);
    EXPECT_EQ(p.nIndex, 3);
    EXPECT_EQ(p.y, 6000);
}

TEST(BallQueries, GoalLineCrossing)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    StraightPath(b, 133000, 1000, {0, 0, 0, 0, 0});
    BallPathPoint p;
    // The entries lie at x = 133000, 134000 and so on. Entry 2 at 135000 is just short of the
    // line, so entry 3 is the first beyond it. Side 1 is the other goal line, which this path
    // never reaches.
    b.FindGoalLineCrossing(0, &p);
    EXPECT_EQ(p.nIndex, 3); // 136000 > 135168
    BallPathPoint none;
    b.FindGoalLineCrossing(1, &none);
    EXPECT_EQ(none.nIndex, -1);
    b.m_nPathIndex = 4; // already beyond the line
    BallPathPoint late;
    b.FindGoalLineCrossing(0, &late);
    EXPECT_EQ(late.nIndex, -1);
}

TEST(BallQueries, HighPointBeforeTheBounce)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    StraightPath(b, 0, 100, {0, 2000, 4000, 3000, 0, 0});
    // StraightPath sets no bounces, so the landing at entry 4 has to be marked by hand. Before it
    // the heights peak at 4000 in entry 2.
    b.m_aBounce[0] = 4;
    BallPathPoint p;
    b.FindHighPointBeforeBounce(&p);
    EXPECT_EQ(p.nIndex, 2);
}

TEST(BallQueries, NextLandingPoint)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    StraightPath(b, 0, 100, {0, 100, 0, 50, 0, 0});
    b.m_aBounce[0] = 2;
    b.m_aBounce[1] = 4;
    b.m_aBounce[2] = -1;
    Vec3 out;
    int index = 0;
    // A bounce at the current index no longer counts as the next one: standing on 2, the answer is
    // 4.
    b.m_nPathIndex = 2;
    b.GetNextLandingPoint(&out, &index);
    EXPECT_EQ(index, 4);
    // The -1 ends the bounce list. With no bounce left after entry 4, the last path entry, 6 - 1 =
    // 5, stands in for the landing.
    b.m_nPathIndex = 4;
    b.GetNextLandingPoint(&out, &index);
    EXPECT_EQ(index, 5);
}

TEST(BallQueries, PassedAndNearestIndex)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    StraightPath(b, 0, 1000, {0, 0, 0, 0, 0, 0});
    // Entries lie 1000 apart, so x = 2500 falls between entries 2 and 3, and the answer is the
    // last one already passed. The offset in z does not change that.
    EXPECT_EQ(b.FindPassedIndex(2500, 300), 2);
    EXPECT_EQ(b.FindPassedIndex(-500, 0), 0);  // behind the start
    EXPECT_EQ(b.FindPassedIndex(90000, 0), 5); // never passed
    EXPECT_EQ(b.FindNearestIndex(3200, -400), 3);
    EXPECT_EQ(b.m_nTargetIndex, 3);
    // The marker 77 shows that a point too far from the path leaves the target index unchanged.
    // The return value is then 0, which by itself cannot be told from a match at entry 0.
    b.m_nTargetIndex = 77;
    EXPECT_EQ(b.FindNearestIndex(90000, 0), 0);
    EXPECT_EQ(b.m_nTargetIndex, 77);
}

TEST(BallQueries, InterceptPointOnTheLineThroughThePlayer)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    Player& p = w->A(5); // side flag 1
    // A path travelling along -x: a = AngleAtan2(x0 - xL, zL - z0) = atan2(+, 0) = 0x4000,
    // so the line is x < px.
    for (int i = 0; i < 20; ++i)
        b.m_aPath[i] = Vec3{20000 - 1000 * i, 0, 500};
    b.m_nPathLength = 20;
    p.m_Pos = Vec3{9600, 0, 0};
    BallPathPoint out;
    EXPECT_EQ(b.FindInterceptPoint(&p, &out), 1);
    EXPECT_EQ(out.nIndex, 10); // x = 10000 is nearer than 9000
    // One entry gives the path no direction, so there is no line to test against; the call returns
    // 0 and the index is -1.
    b.m_nPathLength = 1;
    BallPathPoint none;
    EXPECT_EQ(b.FindInterceptPoint(&p, &none), 0);
    EXPECT_EQ(none.nIndex, -1);
}

TEST(BallQueries, KeeperAreaPoint)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    Player& keeper = w->A(0); // side 1 defends -x
    for (int i = 0; i < 10; ++i)
        b.m_aPath[i] = Vec3{-80000 - 3000 * i, i < 5 ? 1000 : 0, 0};
    b.m_nPathLength = 10;
    // The point is both input and output: its index says where on the path the search begins.
    BallPathPoint io;
    io.nIndex = 9;
    b.FindKeeperAreaPoint(&keeper, &io);
    EXPECT_EQ(io.nIndex, 9); // x = -107000, on the ground, in the area
    io.nIndex = 4;
    // The marker value shows that a failed search leaves the point as it was.
    io.x = 123;
    b.FindKeeperAreaPoint(&keeper, &io);
    EXPECT_EQ(io.x, 123); // nothing low enough back there, no descent ahead in the area
}

TEST(BallQueries, DefendingTeam)
{
    // With neither a toucher nor a holder, team 1 counts as defending. After that it is the team
    // opposing the last toucher or the holder.
    auto w = MakeWorld();
    EXPECT_EQ(w->ball.GetDefendingTeam(), &w->manager.m_aTeams[1]);
    w->Context().m_pLastToucher = &w->B(3);
    EXPECT_EQ(w->ball.GetDefendingTeam(), &w->manager.m_aTeams[0]);
    w->A(2).TakeBall();
    EXPECT_EQ(w->ball.GetDefendingTeam(), &w->manager.m_aTeams[1]);
}

TEST(BallFrame, PostAndBarDeflections)
{
    struct Case
    {
        Vec3 prev, pos;
        bool deflected;
    };
    const Case cases[] = {
        {{134000, 1000, 10400}, {136000, 1000, 10400}, true}, // 186 from the post
        {{134000, 1000, 0}, {136000, 1000, 0}, false},        // the middle of the goal
        {{134000, 7000, 0}, {136000, 7000, 0}, true},         // the crossbar
        {{134000, 9000, 0}, {136000, 9000, 0}, false},        // over the bar
    };
    for (const Case& c : cases)
    {
        auto w = MakeWorld();
        CBall& b = w->ball;
        b.m_vPrevPos = c.prev;
        b.m_vPos = c.pos;
        b.m_vVel = Vec3{2000, 0, 0};
        // A rebound raises the kick count, so comparing it before and after the call tells a
        // deflection from a miss.
        const int kicks = b.m_nKickCount;
        b.CollideGoal();
        EXPECT_EQ(b.m_nKickCount != kicks, c.deflected) << c.pos.y << " " << c.pos.z;
        if (c.deflected)
        {
            EXPECT_EQ(b.m_vPrevPos.x, c.prev.x);
            EXPECT_EQ(b.GetMode(), BALL_FREE_FLIGHT);
        }
    }
}

TEST(BallFrame, BoardsBounceTheBallBack)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    b.m_vPrevPos = Vec3{0, 500, -96000};
    b.m_vPos = Vec3{400, 500, -97600};
    EXPECT_EQ(b.CollideBoards(), 1);
    // Entries 0 and 1 are both read next, so a shorter path has to stop the test. A growing z
    // means that the ball is heading back from the -z boards.
    ASSERT_GE(b.m_nPathLength, 2);
    EXPECT_GT(b.m_aPath[1].z, b.m_aPath[0].z);
    // The +z boards stand only beside the goal ends.
    b.m_vPrevPos = Vec3{0, 500, 96000};
    b.m_vPos = Vec3{400, 500, 97600};
    EXPECT_EQ(b.CollideBoards(), 0);
}
