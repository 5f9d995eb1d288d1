// Kicks, flight models and path queries of the ball.
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/SimFixture.h"
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Returns the index of the first entry after the start whose height is 0 or less, which is the
// tick of the landing. Entry 0 is skipped because a ball kicked from the ground starts at height
// 0. A path that never comes down gives m_nPathLength, and a path with no second entry gives 1.
int AirTicks(const CBall& ball)
{
    int i = 1;
    while (i < ball.m_nPathLength && ball.m_aPath[i].y > 0)
        ++i;
    return i;
}
} // namespace

TEST(BallFlight, LobAirTimeFollowsItsLimitedDistance)
{
    struct Case
    {
        int distance, ticks;
    };
    // The two short distances share 22 ticks and the two long ones share 59, so beyond either end
    // of its range a lob flies for the time of the limit and not of the real distance.
    const Case cases[] = {{10000, 22}, {20999, 22}, {140000, 59}, {250000, 59}};
    for (const Case& c : cases)
    {
        auto w = MakeWorld();
        w->Context().m_pLastToucher = &w->A(5);
        w->ball.m_vPos = Vec3{-120000, 0, 0};
        w->ball.KickTo(KICK_LOB, -120000 + c.distance, 0, 0);
        // Three readings of one landing have to agree: the index the kick stored as its target,
        // the first listed bounce, and the heights in the path itself.
        EXPECT_EQ(w->ball.m_nTargetIndex, c.ticks) << c.distance;
        EXPECT_EQ(w->ball.m_aBounce[0], c.ticks) << c.distance;
        EXPECT_EQ(AirTicks(w->ball), c.ticks) << c.distance;
    }
}

TEST(BallFlight, LobRollsOnAtItsLandingSpeedTruncatedOnce)
{
    // Along a diagonal the landing speed's square root has a fraction; K is
    // sqrt(vx^2 + vz^2) * 27 / 32 truncated once. Some target shows the difference from
    // truncating the root first.
    int differing = 0;
    // Three telling targets end the search early. The bound of 200000 ends it when fewer turn up,
    // and the check after the loop fails if there were none.
    for (int d = 21000; d < 200000 && differing < 3; d += 997)
    {
        auto w = MakeWorld();
        w->Context().m_pLastToucher = &w->A(5);
        CBall& b = w->ball;
        b.m_vPos = Vec3{-100000, 0, -60000};
        b.KickTo(KICK_LOB, -100000 + d, -60000 + d * 3 / 5, 0);
        const int land = b.m_nTargetIndex;
        ASSERT_GT(land, 0);
        // The first rolling step is read from entry land + 1, so the path has to go on past the
        // landing.
        ASSERT_LT(land + 1, b.m_nPathLength);
        // The last step through the air gives the landing speed. Its height is left out because K
        // is made from x and z alone.
        const Vec3 v = {b.m_aPath[land].x - b.m_aPath[land - 1].x, 0,
                        b.m_aPath[land].z - b.m_aPath[land - 1].z};
        const double root = std::sqrt(double(v.x) * v.x + double(v.z) * v.z);
        const int once = int(root * 27 / 32);
        // The two orders part when the lost fraction carries over a whole number: a root of 13.5
        // gives 364 / 32 = 11 when truncated once, but 13 * 27 / 32 = 10 when the root is
        // truncated first.
        const int first = int(root) * 27 / 32;
        Vec3 dir = {d, 0, d * 3 / 5};
        Vec3NormalizeInPlace(dir);
        // The length is measured again after normalizing, since whole-number components need not
        // give back the exact nominal length.
        const int length = Vec3Length(dir);
        EXPECT_EQ(b.m_aPath[land + 1].x, b.m_aPath[land].x + int(int64_t(dir.x) * once / length))
            << d;
        EXPECT_EQ(b.m_aPath[land + 1].z, b.m_aPath[land].z + int(int64_t(dir.z) * once / length))
            << d;
        // A target counts when the difference survives the last division and changes the x step.
        // Scaling K by dir.x / length, which is below 1 here, can bring both values back to the
        // same whole number.
        differing +=
            once != first && int64_t(dir.x) * once / length != int64_t(dir.x) * first / length ? 1
                                                                                               : 0;
    }
    EXPECT_GT(differing, 0) << "no target told the two truncations apart";
}

TEST(BallFlight, HeaderRisesAt180ATickFromAnIncomingMinus100)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    // The height keeps the ground out of the first step, so that step shows the header's own
    // speed.
    b.m_vPos = Vec3{0, 4000, 0};
    b.m_vVel = Vec3{0, -100, 0};
    b.Header(0x4000);
    ASSERT_GE(b.m_nPathLength, 2);
    EXPECT_EQ(b.m_aPath[1].y - b.m_aPath[0].y, 180);
    EXPECT_EQ(b.m_aPath[1].x - b.m_aPath[0].x, 112);
    EXPECT_EQ(b.GetMode(), BALL_FREE_FLIGHT);
}

TEST(BallFlight, NoPathExceeds300Entries)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    // The fixed seed makes the sequence repeatable, so the n printed by a failure leads back to
    // the same inputs. The ball is shared by the whole loop, so each kick also starts from the
    // state the one before left behind.
    GameSrand(12345);
    for (int n = 0; n < 400; ++n)
    {
        b.m_vPos = Vec3{RandomSigned(130000), RandomUpTo(8000), RandomSigned(80000)};
        const int x = RandomSigned(400000), z = RandomSigned(400000);
        // Seven kinds of path builder take turns; 400 rounds give each of them at least 57 random
        // inputs.
        switch (n % 7)
        {
        case 0:
            b.KickTo(n % kKickKinds, x, z, RandomUpTo(0x1FFFF));
            break;
        case 1:
            b.BuildGroundPass(x, z);
            break;
        case 2:
            b.BuildClearance(RandomUpTo(300), RandomSigned(40));
            break;
        case 3:
        {
            const Vec3 v{RandomSigned(5000), RandomSigned(3000), RandomSigned(5000)};
            b.PredictPath(nullptr, &v);
            break;
        }
        case 4:
        {
            const Vec3 v{RandomSigned(5000), RandomSigned(3000), RandomSigned(5000)};
            b.Launch(nullptr, &v, n & 1);
            break;
        }
        case 5:
        {
            KickRollMsg m;
            m.bHasTarget = n & 1;
            m.nX = x;
            m.nZ = z;
            m.nTicks = RandomUpTo(600);
            // The tail packs two numbers into one word: the upper 16 bits are drawn up to 400 and
            // the lower 16 up to 200.
            m.uTail = static_cast<uint32_t>(RandomUpTo(400)) << 16 | RandomUpTo(200);
            b.KickRoll(&m);
            break;
        }
        default:
        {
            // KickCurve reads the mode the ball already has to choose how it bounces. Since 7 and
            // 9 share no factor, the rounds that come here go through all the values 0 to 8.
            b.m_nMode = n % 9;
            KickCurveMsg m;
            m.nX = x;
            m.nZ = z;
            m.nTicks = RandomUpTo(400);
            m.nHeight1 = RandomUpTo(40000);
            m.nHeight2 = RandomUpTo(40000);
            m.nCurve = RandomUpTo(0xFFFF);
            b.KickCurve(&m);
            break;
        }
        }
        ASSERT_GE(b.m_nPathLength, 0) << n;
        // The length may equal kBallPathSize, which is a full path with its last entry at index
        // 299.
        ASSERT_LE(b.m_nPathLength, kBallPathSize) << n;
    }
}

TEST(BallCurve, GroundKindBouncesSmallerAndRollsOutWithAConstantSlowing)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    b.m_vPos = Vec3{0, 0, 0};
    // The mode has to be set before KickCurve, which takes its bounce and roll-out rules from it.
    // The test with KICK_CURL sends the same message and gets other segments.
    b.m_nMode = KICK_PASS;
    KickCurveMsg m;
    m.nX = 40000;
    m.nTicks = 40;
    m.nHeight1 = m.nHeight2 = 2000;
    b.KickCurve(&m);
    // Segments of 40, 25, 21 and 18 ticks, each to a target pos + (hx, hz): 40000, then
    // 15625, 10375 and 6889 on; the heights 2000, 781, 457, 267 end the chain at 156.
    const int ends[] = {40, 65, 86, 104};
    // Running sums of the hops: 40000 + 15625 = 55625, + 10375 = 66000, + 6889 = 72889. The tick
    // indexes add up in the same way, 40 + 25 = 65 and so on.
    const int xs[] = {40000, 55625, 66000, 72889};
    for (int s = 0; s < 4; ++s)
    {
        EXPECT_EQ(b.m_aBounce[s], ends[s]) << s;
        EXPECT_EQ(b.m_aPath[ends[s]].x, xs[s]) << s;
        EXPECT_EQ(b.m_aPath[ends[s]].y, 0) << s;
        EXPECT_EQ(b.m_aPath[ends[s]].z, 0) << s;
    }
    // An entry of -1 closes the list of bounces.
    EXPECT_EQ(b.m_aBounce[4], -1);
    EXPECT_GT(b.m_aPath[ends[0] / 2].y, 1000) << "the first arc peaks near 3/4 of 2000";
    EXPECT_LT(b.m_aPath[ends[0] / 2].y, 1600);
    // The roll-out loses 1792 >> 8 = 7 of its speed every tick, from the last step of
    // the flight, until the speed is below 5.
    int step = b.m_aPath[104].x - b.m_aPath[103].x;
    ASSERT_GT(step, 7);
    int i = 105;
    // The first rolled step repeats the last step of the flight and the slowing starts with the
    // one after. A last step of 30 would roll 30, 23, 16 and 9, and stop before 2.
    for (int k = 1; i < b.m_nPathLength; ++k, ++i)
    {
        EXPECT_EQ(b.m_aPath[i].x - b.m_aPath[i - 1].x, step) << i;
        EXPECT_EQ(b.m_aPath[i].y, 0) << i;
        step = (b.m_aPath[104].x - b.m_aPath[103].x) - 7 * k;
    }
    // Here step holds the step that would have come next. Squaring it accepts a small value of
    // either sign, from -4 to 4.
    EXPECT_LT(step * step, 25) << "the roll stops once the speed is below 5";
    EXPECT_EQ(b.m_vVel.x, 0);
    // The kick has only built the path. Entry 0 is where the ball already stands, so following it
    // goes on from entry 1.
    EXPECT_EQ(b.m_nPathIndex, 1);
    EXPECT_EQ(b.m_vPos.x, 0) << "the ball stands on the path's first entry";
}

TEST(BallCurve, OtherKindsRollOutByFriction)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    b.m_vPos = Vec3{0, 0, 0};
    b.m_nMode = KICK_CURL;
    b.m_nDribbleStep = 1000;
    KickCurveMsg m;
    m.nX = 40000;
    m.nTicks = 40;
    m.nHeight1 = m.nHeight2 = 2000;
    b.KickCurve(&m);
    // 40 ticks, then 40 * 128 >> 8 = 20 at 85/256 of the heights and the hop, then
    // (20 * 140 >> 8) + 3 = 13 at 95/256: 664 * 95 >> 8 = 246 ends the chain.
    EXPECT_EQ(b.m_aBounce[0], 40);
    EXPECT_EQ(b.m_aBounce[1], 60);
    // The second hop is 40000 * 85 >> 8 = 13281 long, which puts the bounce at x = 53281.
    EXPECT_EQ(b.m_aPath[60].x, 40000 + (40000 * 85 >> 8));
    EXPECT_EQ(b.m_aBounce[2], -1);
    const int end = 60;
    int vx = b.m_aPath[end].x - b.m_aPath[end - 1].x;
    int i = end + 1;
    for (; i < b.m_nPathLength; ++i)
    {
        EXPECT_EQ(b.m_aPath[i].x - b.m_aPath[i - 1].x, vx) << i;
        // Friction keeps 240/256 of the speed, truncated every tick: 1000 becomes 937, then 878.
        // The roll ends once the next step would be below 64.
        vx = vx * 240 >> 8;
    }
    EXPECT_LT(std::abs(vx), 64);
    // 1000 doubles to 2000, and one tick takes that to 2000 * 230 >> 8 = 1796, so a value below
    // 2000 shows that the slowing was applied.
    EXPECT_LT(b.m_nDribbleStep, 2000) << "doubled, then 230/256 a tick";
}

TEST(BallCurve, ASegmentPastThePathIsNotWrittenAndNotListed)
{
    // Its bounce would name an entry the path does not have, so it is ended there.
    auto w = MakeWorld();
    CBall& b = w->ball;
    b.m_vPos = Vec3{0, 0, 0};
    b.m_nMode = KICK_CURL;
    KickCurveMsg m;
    m.nX = 40000;
    // The segment would end on entry 300, one past the last index. With no first segment there is
    // nothing to roll out from either, so the path stays empty.
    m.nTicks = 300;
    m.nHeight1 = m.nHeight2 = 2000;
    b.KickCurve(&m);
    EXPECT_EQ(b.m_nPathLength, 0);
    EXPECT_EQ(b.m_aBounce[0], -1);

    m.nTicks = 250; // the second segment, 125 ticks, would end past entry 299
    b.KickCurve(&m);
    EXPECT_EQ(b.m_aBounce[0], 250);
    EXPECT_EQ(b.m_aBounce[1], -1);
    // The first segment fills entries 0 to 250, which is 251 of them; a longer path must contain
    // roll-out.
    EXPECT_GT(b.m_nPathLength, 251) << "the roll-out follows the first segment";
    EXPECT_LE(b.m_nPathLength, kBallPathSize);
}

TEST(BallCurve, ACurvedKickBendsToTheSideOfItsAngle)
{
    for (int sign : {1, -1})
    {
        auto w = MakeWorld();
        CBall& b = w->ball;
        b.m_vPos = Vec3{0, 0, 0};
        b.m_nMode = KICK_CURL;
        KickCurveMsg m;
        m.nX = 40000;
        m.nTicks = 30;
        m.nHeight1 = m.nHeight2 = 1000;
        // Angles are 16 bits to a full turn, so the mask turns -0x1000 into 0xF000, the same bend
        // to the other side.
        m.nCurve = (sign * 0x1000) & 0xFFFF;
        b.KickCurve(&m);
        EXPECT_EQ(b.m_aPath[30].x, 40000);
        EXPECT_EQ(b.m_aPath[30].z, 0);
        // Multiplying by sign folds both bends into one check. Entry 15 is halfway through the 30
        // ticks, where the curve stands well off the straight line.
        EXPECT_GT(sign * b.m_aPath[15].z, 1000) << sign;
        // The ball leaves the target on the curve's far side, not straight on.
        EXPECT_LT(sign * b.m_aPath[45].z, 0) << sign;
    }
}

TEST(BallFlight, LongPathIsCutAt300AndLogged)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    b.m_vPos = Vec3{0, 0, 0};
    // BuildClearance takes power and angle but no target, so the target fields are filled in
    // before the call.
    b.m_nKickTargetX = 100000;
    b.m_nKickTargetZ = 0;
    b.BuildClearance(20000, 0); // flat and fast: rolls far past 300 ticks
    EXPECT_EQ(b.m_nPathLength, kBallPathSize);
    // The counter goes up once for the cut path, not once for every tick that did not fit.
    EXPECT_EQ(b.m_nPathOverflows, 1);
}

TEST(BallFlight, PredictPathOfABallAtRestIsOneEntry)
{
    auto w = MakeWorld();
    const Vec3 still{};
    w->ball.m_vPos = Vec3{500, 0, 700};
    w->ball.PredictPath(nullptr, &still);
    EXPECT_EQ(w->ball.m_nPathLength, 1);
    EXPECT_EQ(w->ball.m_aPath[0].x, 500);
}

TEST(BallFlight, AnOverFastLaunchFliesAsOneAtTheTopSpeed)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    const Vec3 top{65536, -65536, -65536};
    b.m_vPos = Vec3{0, 2000, 0};
    b.Launch(nullptr, &top, true);
    // The path is copied because the second launch writes over m_aPath.
    const std::vector<Vec3> expected(b.m_aPath, b.m_aPath + b.m_nPathLength);
    // INT32_MIN has no positive counterpart in 32 bits, so the limit must hold without negating
    // the speed first.
    const Vec3 huge{1 << 24, INT32_MIN, -(1 << 30)};
    b.m_vPos = Vec3{0, 2000, 0};
    b.Launch(nullptr, &huge, true);
    // The lengths must match before the loop, which uses the second path's length to index the
    // copy.
    ASSERT_EQ(b.m_nPathLength, int(expected.size()));
    for (int i = 0; i < b.m_nPathLength; ++i)
    {
        EXPECT_EQ(b.m_aPath[i].x, expected[size_t(i)].x) << i;
        EXPECT_EQ(b.m_aPath[i].y, expected[size_t(i)].y) << i;
        EXPECT_EQ(b.m_aPath[i].z, expected[size_t(i)].z) << i;
    }

    // A punch at full power toward a point: the speed grows with the power without bound.
    b.m_vPos = Vec3{0, 2000, 0};
    b.KickTo(KICK_HEADER, 100000, 0, 0x1FFFF);
    for (int i = 0; i < b.m_nPathLength; ++i)
    {
        EXPECT_GE(b.m_aPath[i].y, 0) << i;
        // At most 300 steps of at most 65536 each bound the distance, so a larger value would mean
        // that the speed limit failed or a sum overflowed.
        EXPECT_LE(std::abs(b.m_aPath[i].x), 300 * 65536) << i;
    }
}

TEST(BallFlight, DrivenClearanceBouncesOnItsFirstTick)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    b.m_vPos = Vec3{0, 0, 0};
    b.m_nKickTargetX = 100000;
    b.m_nKickTargetZ = 0;
    const int power = 50;
    b.BuildClearance(power, -20);
    // Turns -20 degrees into 65536 units to a turn, which gives -3640; the negative angle drives
    // the ball into the ground.
    const int a = -20 * 65536 / 360;
    const int g = static_cast<int>(std::sqrt(static_cast<double>((power + 60) * 7000)));
    // With power 50, g is sqrt(110 * 7000) = 877. The cosine has 12 fraction bits, so v comes to
    // about 3708, and the bounce leaves 25/32 of it, about 2896, for the first entry.
    const int v = ((FixCos(a) * 3 * g) >> 12) * 3 >> 1;
    EXPECT_EQ(b.m_aPath[0].y, 0);
    EXPECT_EQ(b.m_aBounce[0], 0);
    EXPECT_NEAR(b.m_aPath[0].x, v * 25 / 32, 1);
    EXPECT_GT(b.m_aPath[1].y, 0);
}

TEST(BallFlight, KickRollTowardTheBallItselfStillWritesNEntries)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    b.m_vPos = Vec3{3000, 0, -4000};
    KickRollMsg m;
    m.bHasTarget = 1;
    m.nX = 3000;
    m.nZ = -4000;
    m.nTicks = 12;
    // The way to the target has length zero, so there is no direction to roll in. The call returns
    // -1 but still writes the 12 entries, all at the ball's place.
    EXPECT_EQ(b.KickRoll(&m), -1);
    EXPECT_EQ(b.m_nPathLength, 12);
    EXPECT_EQ(b.m_aPath[11].x, 3000);
    EXPECT_EQ(b.GetMode(), BALL_ROLLED);
    const int count = b.m_nKickCount;
    m.nType = 7;
    b.KickRoll(&m);
    EXPECT_EQ(b.m_nKickCount, count + 1);
    EXPECT_EQ(b.m_nPathLength, 12);
}

TEST(BallFlight, KickRollOfABallInTheAirDropsFirstInFreeFlight)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    b.m_vPos = Vec3{0, 4000, 0};
    KickRollMsg m;
    m.bHasTarget = 1;
    m.nX = 20000;
    m.nTicks = 20;
    const int count = b.m_nKickCount;
    b.KickRoll(&m);
    EXPECT_EQ(b.GetMode(), 9) << "the drop's path builder leaves the ball in free flight";
    EXPECT_EQ(b.m_nKickCount, count + 2) << "the roll and its drop";
    EXPECT_EQ(b.m_nPathLength, 20);
    // The two paths are merged: x comes from the roll toward the target while y stays as the drop
    // left it.
    EXPECT_GT(b.m_aPath[0].y, 0) << "the roll keeps the drop's heights";
    EXPECT_LT(b.m_aPath[12].y, b.m_aPath[0].y);
    EXPECT_GT(b.m_aPath[19].x, b.m_aPath[0].x);
    // On the ground there is no drop, and the roll is mode 13.
    b.m_vPos = Vec3{0, 256, 0};
    b.KickRoll(&m);
    EXPECT_EQ(b.GetMode(), BALL_ROLLED);
}

TEST(BallFlight, KickRollWithZeroTicksWritesNothing)
{
    auto w = MakeWorld();
    KickRollMsg m;
    m.bHasTarget = 1;
    m.nX = 9000;
    m.nTicks = 0;
    w->ball.KickRoll(&m);
    // An empty path is a valid result, so m_nPathLength has to be checked before an entry is read.
    EXPECT_EQ(w->ball.m_nPathLength, 0);
}

TEST(BallFlight, PredictedPositionAndBouncePoints)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    Vec3 out{};
    b.m_vPos = Vec3{10, 20, 30};
    // Without a path the answer is index 0 and the ball's present position.
    EXPECT_EQ(b.GetPredictedPos(5, &out), 0);
    EXPECT_EQ(out.x, 10);
    const Vec3 v{100, 300, 0};
    b.PredictPath(nullptr, &v);
    const int last = b.m_nPathLength - 1;
    // A tick past the end is limited to the last entry, and the returned index tells which entry
    // was used.
    EXPECT_EQ(b.GetPredictedPos(1000, &out), last);
    EXPECT_EQ(out.x, b.m_aPath[last].x);
    out = Vec3{1, 2, 3};
    // An index outside the bounce list returns -1 and leaves out as it was.
    EXPECT_EQ(b.GetBouncePoint(10, &out), -1);
    EXPECT_EQ(out.x, 1);
    // A slot inside the list that holds no bounce behaves differently: out receives the ball's
    // position.
    b.m_aBounce[2] = -1;
    b.GetBouncePoint(2, &out);
    EXPECT_EQ(out.x, b.m_vPos.x);
}

TEST(BallFlight, HeldBallStaysAtTheHoldersFeetTurningWithHim)
{
    auto w = MakeWorld();
    Player& holder = w->A(5);
    holder.TakeBall();
    holder.SetAnimation(44);
    holder.m_Pos = Vec3{1000, 0, 2000};
    w->ball.m_bHeld = 1;
    struct Case
    {
        uint16_t angle;
        int dx, dz;
    };
    // Angle 0 faces -z, 0x4000 faces +x and 0x8000 faces +z; the ball lies 1536 in front of the
    // holder.
    const Case cases[] = {{0x0000, 0, -1536}, {0x4000, 1536, 0}, {0x8000, 0, 1536}};
    for (const Case& c : cases)
    {
        holder.m_uAngle = c.angle;
        EXPECT_EQ(w->ball.Update(), 1);
        EXPECT_NEAR(w->ball.m_vPos.x, 1000 + c.dx, 1) << c.angle;
        EXPECT_NEAR(w->ball.m_vPos.z, 2000 + c.dz, 1) << c.angle;
        EXPECT_EQ(w->ball.GetMode(), BALL_HELD);
    }
}

TEST(BallFlight, HolderWithoutAHoldRowDropsTheBall)
{
    auto w = MakeWorld();
    Player& holder = w->A(5);
    holder.TakeBall();
    holder.SetAnimation(0);
    w->ball.m_bHeld = 1;
    w->ball.Update();
    EXPECT_EQ(w->ball.m_bHeld, 0);
}

TEST(BallFlight, RestingBallStaysLowBallDrops)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    // Height 40 is low enough to rest and 60 is not, so the limit lies between them. Update
    // returns 0 when the ball stays and 1 when it starts to drop.
    b.m_vPos = Vec3{0, 40, 0};
    EXPECT_EQ(b.Update(), 0);
    EXPECT_EQ(b.GetMode(), BALL_AT_REST);
    b.m_vPos = Vec3{0, 60, 0};
    EXPECT_EQ(b.Update(), 1);
    EXPECT_LE(b.m_vPos.y, 60);
    EXPECT_EQ(b.GetMode(), BALL_FREE_FLIGHT);
}

TEST(BallFlight, GroundPassHeadsForTheGivenPoint)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    w->Context().m_pLastToucher = &w->A(5);
    b.m_vPos = Vec3{0, 0, 0};
    b.KickTo(KICK_PASS, 100000, 0, 0);
    ASSERT_GT(b.m_nPathLength, 10);
    const Vec3& end = b.m_aPath[b.m_nPathLength - 1];
    // Only a lower bound is set, as the pass may roll on or stop short of the point it was aimed
    // at.
    EXPECT_GT(end.x, 50000);
    EXPECT_EQ(end.z, 0);
    EXPECT_EQ(b.m_nTargetIndex, b.m_aBounce[0]);
    EXPECT_NEAR(b.m_nKickHeading, 0x4000, 1); // facing +x
}

TEST(BallFlight, KickDuringASetPieceRestartsPlayFromSubStep4)
{
    for (int subStep : {3, 4})
    {
        auto w = MakeWorld();
        w->Context().m_nState = MATCH_FREEKICK;
        w->Context().m_nSubStep = subStep;
        w->ball.KickTo(KICK_PASS, 20000, 0, 0);
        EXPECT_EQ(w->Context().m_nState, subStep >= 4 ? MATCH_PLAY : MATCH_FREEKICK);
    }
}

TEST(BallFlight, FollowingThePathSetsVelocityAndRoll)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    const Vec3 v{200, 0, 0};
    b.PredictPath(nullptr, &v);
    b.Update();
    b.Update();
    // After the second update the velocity is the step from entry 0 to entry 1. The roll rate
    // follows from it: a step of 200 gives 3000.
    EXPECT_EQ(b.m_vVel.x, b.m_aPath[1].x - b.m_aPath[0].x);
    EXPECT_EQ(b.m_nRollRate, 15 * b.m_vVel.x);
    EXPECT_NEAR(b.m_nHeading, 0x4000, 1);
}

TEST(BallCurve, SegmentEndsOnItsControlPoints)
{
    BallCurveSegment s;
    const Vec3 p0{0, 0, 0}, p1{1000, 5000, 0}, p2{9000, 5000, 0}, p3{10000, 0, 0};
    for (int n : {1, 4, 5, 22})
    {
        Vec3 path[kBallPathSize];
        s.Init(p0, p1, p2, p3, n);
        // Fill writes both ends of the segment, so n ticks take n + 1 entries, and it returns the
        // index of the last one.
        EXPECT_EQ(s.Fill(path, 3, kBallPathSize), 3 + n);
        EXPECT_EQ(path[3].x, 0);
        EXPECT_EQ(path[3 + n].x, 10000);
        for (int i = 4; i <= 3 + n; ++i)
            EXPECT_GE(path[i].x, path[i - 1].x) << n;
    }
    Vec3 path[kBallPathSize];
    s.Init(p0, p1, p2, p3, 10);
    // The last entry would be 290 + 10 = 300, outside the path, so Fill returns its start index to
    // say that no segment was added.
    EXPECT_EQ(s.Fill(path, 290, kBallPathSize), 290);
}
