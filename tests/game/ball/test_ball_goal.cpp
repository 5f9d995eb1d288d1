// Goal detection, restarts when the ball leaves the pitch, taking the ball in hands.
#include "game/SimFixture.h"
#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Puts the ball back at pos before each CheckGoal, so every call samples the same place whatever
// the one before did to the ball. Each call adds one result to m_uGoalHistory.
void RunGoalTests(SimWorld& w, Vec3 pos, int times)
{
    for (int i = 0; i < times; ++i)
    {
        w.ball.m_vPos = pos;
        w.ball.CheckGoal();
    }
}
} // namespace

TEST(BallGoal, GoalVolumeBounds)
{
    struct Case
    {
        Vec3 pos;
        bool inside;
    };
    // Pairs one unit apart pin the limits: x must be beyond the goal line at 135168 and below
    // 140544, z may reach 10585 and y may reach 6749. The negative entries show that the other
    // goal mirrors this one.
    const Case cases[] = {
        {{135169, 0, 0}, true},    {{135168, 0, 0}, false},    {{140543, 0, 0}, true},
        {{140544, 0, 0}, false},   {{137000, 0, 10585}, true}, {{137000, 0, 10586}, false},
        {{137000, 6749, 0}, true}, {{137000, 6750, 0}, false}, {{-135169, 0, -10585}, true},
        {{-140544, 0, 0}, false},
    };
    for (const Case& c : cases)
    {
        auto w = MakeWorld();
        RunGoalTests(*w, c.pos, 1);
        // Bit 0 of the history holds the newest test.
        EXPECT_EQ(w->ball.m_uGoalHistory & 1, c.inside ? 1u : 0u) << c.pos.x << " " << c.pos.z;
    }
}

TEST(BallGoal, AGoalNeedsFourTestsInsideAfterOneOutside)
{
    auto w = MakeWorld();
    w->Context().m_pLastToucher = &w->A(9);
    const Vec3 inGoal{137000, 1000, 0};
    RunGoalTests(*w, Vec3{0, 0, 0}, 1);
    // The history now ends in 0111. The fourth inside test makes it 01111, the pattern that counts
    // as a goal.
    RunGoalTests(*w, inGoal, 3);
    EXPECT_EQ(w->Context().m_nState, MATCH_PLAY);
    RunGoalTests(*w, inGoal, 1);
    EXPECT_EQ(w->Context().m_nState, MATCH_GOAL);
    // Team A (side 1) attacks +x: it scored, Team B kicks off.
    EXPECT_EQ(w->manager.m_aTeams[0].m_nGoals, 1);
    EXPECT_EQ(w->Context().m_pRestartTeam, &w->manager.m_aTeams[1]);
    // The scorer is stored by the index of his team, taken from the last toucher.
    EXPECT_EQ(w->manager.m_aTeams[0].m_aGoals[0].uScorerTeam, 0);
}

TEST(BallGoal, ABallRestingInTheNetScoresOnce)
{
    auto w = MakeWorld();
    // The ball is in the net from the first tick. A new world's history holds no inside tests yet,
    // so the four it needs can follow at once.
    w->ball.m_vPos = Vec3{-138000, 0, 2000};
    int goals = 0;
    for (int tick = 0; tick < 30; ++tick)
    {
        w->ball.Update();
        if (w->Context().m_nState == MATCH_GOAL)
        {
            ++goals;
            // Play is resumed by hand, which leaves the history as the one thing that can stop a
            // second goal: it never sees the ball outside again.
            w->Context().m_nState = MATCH_PLAY;
        }
    }
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(w->manager.m_aTeams[1].m_nGoals, 1);
}

TEST(BallGoal, NoGoalOutsideOpenPlayAndNoneLater)
{
    auto w = MakeWorld();
    w->Context().m_nState = MATCH_FULLTIME;
    const Vec3 inGoal{137000, 1000, 0};
    // Tests outside open play score nothing but still enter the history. When play resumes the run
    // inside is already longer than four, so the ten tests that follow cannot form the scoring
    // pattern.
    RunGoalTests(*w, inGoal, 4);
    w->Context().m_nState = MATCH_PLAY;
    RunGoalTests(*w, inGoal, 10);
    EXPECT_EQ(w->manager.m_aTeams[0].m_nGoals, 0);
}

TEST(BallGoal, OwnGoalRecordsTheScorersTeam)
{
    auto w = MakeWorld();
    w->Context().m_pLastToucher = &w->B(4); // Team B defends +x
    RunGoalTests(*w, Vec3{0, 0, 0}, 1);
    RunGoalTests(*w, Vec3{136000, 0, 0}, 4);
    // The goal counts for the side attacking that end, while the record under it names Team B as
    // the team of the player who touched the ball last.
    EXPECT_EQ(w->manager.m_aTeams[0].m_nGoals, 1);
    EXPECT_EQ(w->manager.m_aTeams[0].m_aGoals[0].uScorerTeam, 1);
}

TEST(BallGoal, RestartPositionsWhenTheBallLeavesThePitch)
{
    struct Case
    {
        bool teamA; // the last toucher's team
        Vec3 pos;
        int state;
        bool restartA; // the team that restarts
        int x, z;
    };
    // A ball over the end line gives a goal kick to the defenders if the attackers touched it
    // last, and otherwise a corner to the attackers. The goal kick keeps the ball's z, the corner
    // takes z's sign, and the throw-in keeps x and moves z back to the line at 86016.
    const Case cases[] = {
        // Team A attacks +x, Team B attacks -x.
        {true, {137000, 0, 20000}, MATCH_GOALKICK, false, 120064, 20000},
        {true, {-137000, 0, 30000}, MATCH_CORNER, false, -134656, 85504},
        {true, {-137000, 0, -30000}, MATCH_CORNER, false, -134656, -85504},
        {false, {-137000, 0, -5000 - 20000}, MATCH_GOALKICK, true, -120064, -25000},
        {false, {137000, 0, 40000}, MATCH_CORNER, true, 134656, 85504},
        {true, {5000, 0, 90000}, MATCH_THROWIN, false, 5000, 86016},
        {false, {-7000, 0, -90000}, MATCH_THROWIN, true, -7000, -86016},
        {true, {137000, 8000, 0}, MATCH_GOALKICK, false, 120064, 0}, // over the bar
    };
    for (const Case& c : cases)
    {
        auto w = MakeWorld();
        w->Context().m_pLastToucher = c.teamA ? &w->A(5) : &w->B(5);
        w->ball.m_vPos = c.pos;
        w->ball.CheckOutOfPlay();
        EXPECT_EQ(w->Context().m_nState, c.state) << c.pos.x << " " << c.pos.z;
        EXPECT_EQ(w->Context().m_pRestartTeam, &w->manager.m_aTeams[c.restartA ? 0 : 1]);
        EXPECT_EQ(w->Context().m_nRestartX, c.x);
        EXPECT_EQ(w->Context().m_nRestartZ, c.z);
    }
}

TEST(BallGoal, BallsStillInPlay)
{
    const Vec3 cases[] = {
        {136000, 600, 30000}, // over the line at height 600 but within 136192
        {137000, 100, 0},     // in the goal
        {0, 0, 86016},        // on the touchline
    };
    for (const Vec3& pos : cases)
    {
        auto w = MakeWorld();
        w->Context().m_pLastToucher = &w->A(5);
        w->ball.m_vPos = pos;
        w->ball.CheckOutOfPlay();
        // A ball exactly on the touchline at 86016 is still in play; it has to pass the line to be
        // out.
        EXPECT_EQ(w->Context().m_nState, MATCH_PLAY) << pos.x << " " << pos.z;
    }
}

TEST(BallGoal, ShootoutMissIsMarkedUnlessAlreadySet)
{
    auto w = MakeWorld();
    w->Context().m_nPeriod = 5;
    // Kick 13 uses slot 3, since the results are kept in ten slots that are used again from the
    // eleventh kick on. In a slot 1 is a goal, -1 a miss and 0 still open.
    w->Context().m_nShootoutKicks = 13;
    w->Context().m_pLastToucher = &w->A(5);
    w->ball.m_vPos = Vec3{137000, 0, 30000};
    w->ball.CheckOutOfPlay();
    EXPECT_EQ(w->Context().m_anShootout[3], -1);
    w->Context().m_anShootout[3] = 1;
    // The same ball out of play a second time must not turn the recorded goal into a miss.
    w->ball.CheckOutOfPlay();
    EXPECT_EQ(w->Context().m_anShootout[3], 1);
    // A ball pushed over the keeper's own line changes nothing.
    w->Context().m_pLastToucher = &w->B(0);
    w->Context().m_anShootout[3] = 0;
    w->ball.CheckOutOfPlay();
    EXPECT_EQ(w->Context().m_anShootout[3], 0);
    EXPECT_EQ(w->Context().m_nState, MATCH_PLAY);
}

TEST(BallGoal, AShootoutKickScoresOnceWhenTheBallComesOutAndGoesInAgain)
{
    auto w = MakeWorld();
    w->Context().m_nPeriod = 5;
    w->Context().m_nShootoutKicks = 4;
    w->Context().m_anShootout[4] = 0;
    w->Context().m_pLastToucher = &w->A(9);
    const Vec3 inGoal{137000, 1000, 0};
    // Each round is one test outside and four inside, the full pattern for a goal. The history
    // alone would therefore count two, and it is the kick already being decided that stops the
    // second.
    for (int round = 0; round < 2; ++round)
    {
        RunGoalTests(*w, Vec3{130000, 1000, 0}, 1);
        RunGoalTests(*w, inGoal, 4);
    }
    EXPECT_EQ(w->manager.m_aTeams[0].m_nGoals, 1);
    EXPECT_EQ(w->manager.m_aTeams[0].m_nShootoutFirstGoal, 1);
    EXPECT_EQ(w->Context().m_anShootout[4], 1);
    // A shootout goal is recorded without a change to MATCH_GOAL, so no kick-off follows.
    EXPECT_EQ(w->Context().m_nState, MATCH_PLAY);
    // The next kick scores again.
    w->Context().m_nShootoutKicks = 5;
    w->Context().m_anShootout[5] = 0;
    RunGoalTests(*w, Vec3{130000, 1000, 0}, 1);
    RunGoalTests(*w, inGoal, 4);
    EXPECT_EQ(w->manager.m_aTeams[0].m_nGoals, 2);
}

TEST(BallGoal, KeeperCatchOutsideTheAreasConcedesAFreeKick)
{
    struct Case
    {
        Vec3 pos;
        bool held;
    };
    // The centre spot is outside both penalty areas. At either end the keeper may hold the ball,
    // even at x = 100000, the end his own team attacks.
    const Case cases[] = {{{0, 0, 0}, false}, {{-100000, 0, 0}, true}, {{100000, 0, 0}, true}};
    for (const Case& c : cases)
    {
        auto w = MakeWorld();
        Player& keeper = w->A(0);
        keeper.TakeBall();
        keeper.SetAnimation(101);
        w->ball.m_vPos = c.pos;
        w->ball.TakeInHands();
        EXPECT_EQ(w->ball.m_bHeld, c.held ? 1 : 0) << c.pos.x;
        EXPECT_EQ(w->Context().m_nState, c.held ? MATCH_PLAY : MATCH_FREEKICK);
    }
}

TEST(BallGoal, GoalLinePointInterpolates)
{
    const Vec3 from{130000, 1000, 0}, to{140000, 2000, 1000};
    Vec3 out;
    GoalLinePoint(&from, &to, &out);
    EXPECT_EQ(out.x, 135168);
    // The line at 135168 lies 5168 of the 10000 units along the way, so y is 1000 + 516 = 1516 and
    // z is 516, with the fraction dropped.
    EXPECT_EQ(out.y, 1000 + 1000 * 5168 / 10000);
    EXPECT_EQ(out.z, 1000 * 5168 / 10000);
}

TEST(BallGoal, BackOfTheNetTurnsTheBallBack)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    b.m_vPrevPos = Vec3{140000, 1000, 0};
    // The step goes from 140000 to 141000 and so passes the back of the goal, whose last inside x
    // is 140543.
    b.m_vPos = Vec3{141000, 1000, 0};
    b.m_vVel = Vec3{1000, 0, 0};
    // Bit 0 says that the ball was inside the goal at the last test, so it meets the net from
    // within.
    b.m_uGoalHistory = 1;
    EXPECT_EQ(b.CollideGoalFrame(0), 1);
    ASSERT_GE(b.m_nPathLength, 2);
    EXPECT_LT(b.m_aPath[1].x, b.m_aPath[0].x);
    // The net sends the ball back with 3/10 of its speed: 1000 becomes -300.
    EXPECT_EQ(b.m_aPath[1].x - b.m_aPath[0].x, -300);
}

namespace
{
// One tick of movement as the collision code sees it. The velocity is given apart from the two
// positions because after a rebound it need not equal their difference.
struct Step
{
    Vec3 prev, pos, vel;
};

// Sets position, previous position and velocity and nothing else, so a path left by an earlier
// case stays until a collision builds a new one.
void Play(CBall& b, const Step& s)
{
    b.m_vPrevPos = s.prev;
    b.m_vPos = s.pos;
    b.m_vVel = s.vel;
}

// The new path's opening velocity, read from entries 0 and 1. The path must hold at least two
// entries.
Vec3 FirstStep(const CBall& b)
{
    return Vec3{b.m_aPath[1].x - b.m_aPath[0].x, b.m_aPath[1].y - b.m_aPath[0].y,
                b.m_aPath[1].z - b.m_aPath[0].z};
}
} // namespace

TEST(BallGoal, CrossbarTurnsTheBallBy64AndTakesAQuarterOfItsSpeed)
{
    // Crossing the line at P = (135168, 7315, 0): b = (6292 - 7315) << 6 = 64 / 65536 of
    // a turn in the vertical plane, then 3/4 of the speed.
    auto w = MakeWorld();
    CBall& b = w->ball;
    // 6292 - 7315 is -1023, and shifted by 6 that is -65472, which wraps in 16 bits to 64: a
    // slight turn upward.
    Play(b, {{134000, 7315, 0}, {136000, 7315, 0}, {2000, 0, 0}});
    b.CollideGoal();
    ASSERT_GE(b.m_nPathLength, 2);
    // The step has 136000 - 135168 = 832 units left after the line. They are turned but not
    // slowed, so the path starts about 832 beyond the crossing point.
    EXPECT_EQ(b.m_aPath[0].x, 135996);
    EXPECT_EQ(b.m_aPath[0].y, 7318);
    EXPECT_EQ(b.m_aPath[0].z, 0);
    const Vec3 step = FirstStep(b);
    // Exact arithmetic would give 1500 and 9; the expected 1494 and 4 include the loss from
    // whole-number rounding.
    EXPECT_EQ(step.x, 1494);
    EXPECT_EQ(step.y, 4);
    EXPECT_EQ(step.z, 0);
    EXPECT_EQ(b.GetMode(), 9);
    EXPECT_EQ(b.m_vPrevPos.x, 134000) << "the step's own start is kept";

    // Lower down the bar turns it further: at P.y = 6300, b = -8 << 6 = -512.
    Play(b, {{134000, 6300, 0}, {136000, 6300, 0}, {2000, 0, 0}});
    b.CollideGoal();
    const double turn = -512 * 2 * 3.14159265358979 / 65536;
    const Vec3 low = FirstStep(b);
    // The turn is now downward, about -74 a tick in y, and the tolerance of 12 covers the
    // rounding.
    EXPECT_NEAR(low.x, 0.75 * 2000 * std::cos(turn), 12);
    EXPECT_NEAR(low.y, 0.75 * 2000 * std::sin(turn), 12);
    // Above the bar nothing turns the ball.
    Play(b, {{134000, 7400, 0}, {136000, 7400, 0}, {2000, 0, 0}});
    // Clearing the length first makes an untouched ball visible: it stays 0 if no new path is
    // built.
    b.m_nPathLength = 0;
    b.CollideGoal();
    EXPECT_EQ(b.m_nPathLength, 0);
}

TEST(BallGoal, PostTurnsTheBallByItsDistanceFromThePostAndTakesAQuarterOfItsSpeed)
{
    struct Case
    {
        int z;     // where the ball meets the goal line
        int angle; // the turn, 65536 to a full turn
    } cases[] = {
        // d = 560 inside the post: a = (-6 << 15) / 566 = -347, negated in the goal mouth.
        {10026, 347},
        {-10026, 347},
        // d = 86, nearly square on: a = (-480 << 15) / 566 = -27789, negated; the ball
        // comes back out.
        {10500, 27789},
    };
    for (const Case& c : cases)
    {
        auto w = MakeWorld();
        CBall& b = w->ball;
        Play(b, {{134000, 1000, c.z}, {136000, 1000, c.z}, {2000, 0, 0}});
        b.CollideGoal();
        ASSERT_GE(b.m_nPathLength, 2) << c.z;
        // An angle of 27789 is about 153 degrees, so its cosine is negative and the x step comes
        // to about -1330, back toward the pitch.
        const double t = c.angle * 2 * 3.14159265358979 / 65536;
        const Vec3 step = FirstStep(b);
        EXPECT_NEAR(step.x, 0.75 * 2000 * std::cos(t), 16) << c.z;
        EXPECT_NEAR(step.z, 0.75 * 2000 * std::sin(t), 16) << c.z;
        // The path starts where the 832 units left after the goal line end once they are turned by
        // the same angle.
        EXPECT_NEAR(b.m_aPath[0].x, 135168 + 832 * std::cos(t), 8) << c.z;
        EXPECT_NEAR(b.m_aPath[0].z, c.z + 832 * std::sin(t), 8) << c.z;
        EXPECT_EQ(b.GetMode(), 9) << c.z;
    }
}

TEST(BallGoal, SideNetsAndRoofTurnTheBall)
{
    struct Case
    {
        const char* what;
        Step step;
        // A side net restarts the path from the previous position with the z speed pointing back.
        // The roof starts it at the new x, one unit off the net at 6750: 6749 from below, 6751
        // from above. Half of the vertical speed is turned round, so 100 gives 50 and 15 gives 8.
        // From above, 3/4 of the x speed stays, 500 to 375, but near the front edge or when almost
        // still the ball gets 256 along x so that it leaves the roof.
        Vec3 start, first; // the new path's first entry and first step
    } cases[] = {
        {"side net",
         {{138000, 1000, 10000}, {138500, 1000, 11000}, {500, 0, 1000}},
         {138000, 1000, 10000},
         {500, 0, -1000}},
        // A post's rebound can leave the ball crossing the side net with its speed already
        // turned back: it still goes back to the side it came from (sent on along the speed
        // it crossed the net again every tick from the same point, for ever).
        {"side net after the post",
         {{132225, 3432, 10265}, {135200, 3440, 10833}, {1027, 199, -2114}},
         {132225, 3432, 10265},
         {2975, 199, -2114}},
        {"side net from outside",
         {{138000, 1000, -11000}, {138500, 1000, -10000}, {500, 0, 1000}},
         {138000, 1000, -11000},
         {500, 0, -1000}},
        {"roof from below",
         {{138000, 6700, 0}, {138500, 6800, 0}, {500, 100, 0}},
         {138500, 6749, 0},
         {500, -50, 0}},
        {"roof from above",
         {{138000, 6800, 0}, {138500, 6700, 0}, {500, -100, 0}},
         {138500, 6751, 0},
         {375, 50, 0}},
        {"roof from above at its front edge",
         {{135100, 6800, 0}, {135300, 6700, 0}, {200, -100, 0}},
         {135300, 6751, 0},
         {-256, 50, 0}},
        {"roof from above at the other goal",
         {{-135100, 6800, 0}, {-135300, 6700, 0}, {-200, -100, 0}},
         {-135300, 6751, 0},
         {256, 50, 0}},
        // Lying all but still on the roof just behind the line, the ball used to bounce
        // there for ever and the period could never end.
        {"roof from above, nearly still",
         {{135600, 6760, 0}, {135610, 6745, 0}, {10, -15, 0}},
         {135610, 6751, 0},
         {256, 8, 0}},
        {"roof from above, nearly still at the other goal",
         {{-135600, 6760, 0}, {-135610, 6745, 0}, {-10, -15, 0}},
         {-135610, 6751, 0},
         {-256, 8, 0}},
    };
    for (const Case& c : cases)
    {
        auto w = MakeWorld();
        CBall& b = w->ball;
        Play(b, c.step);
        b.m_nRollRate = 99;
        // The argument names the goal: 0 for the one at +x and 1 for the one at -x.
        EXPECT_EQ(b.CollideGoalFrame(c.step.pos.x <= 0 ? 1 : 0), 1) << c.what;
        // FirstStep reads entry 1, so a shorter path has to end the test here.
        ASSERT_GE(b.m_nPathLength, 2) << c.what;
        EXPECT_EQ(b.m_aPath[0].x, c.start.x) << c.what;
        EXPECT_EQ(b.m_aPath[0].y, c.start.y) << c.what;
        EXPECT_EQ(b.m_aPath[0].z, c.start.z) << c.what;
        const Vec3 first = FirstStep(b);
        EXPECT_EQ(first.x, c.first.x) << c.what;
        EXPECT_EQ(first.y, c.first.y) << c.what;
        EXPECT_EQ(first.z, c.first.z) << c.what;
    }
}
