// The computer ball holder's choice: the weighted draw, the families and their weights,
// the shot and its window, the skill move and the blocked lanes.
#include "app/Random.h"
#include "game/PlayFixture.h"
#include "game/team/Team.h"
#include <gtest/gtest.h>

namespace
{
// Checks how a team weighs and draws the ball holder's options, on a pitch where each test places
// the players itself. The fixture gives the first team's slot 7 the ball in his own half; a test
// then moves players, refreshes what is derived from their places and calls one step of the choice
// directly. Random steps are repeated over many draws or seeds and their share or count is
// compared with a band. The last two tests build a new world for each trial, so that nothing
// carries over between ends or seeds.
struct BallChoice : ::testing::Test
{
    PlayWorld world;
    // These references point into world, so world has to be declared, and thus built, before them.
    Team& team = world.w->manager.m_aTeams[0];
    Team& other = world.w->manager.m_aTeams[1];
    Player& p = world.A(7);

    void SetUp() override
    {
        // The fixed seed makes the shares measured over thousands of draws come out the same in
        // each run.
        GameSrand(3);
        Hold(p, -20000, 0, 4);
    }
    MatchContext& C() { return world.Context(); }
    // Place comes before GiveBall, which lays the ball 800 ahead of the player in the direction he
    // faces.
    void Hold(Player& h, int x, int z, int dir)
    {
        PlayWorld::Place(h, x, z, dir);
        world.GiveBall(h);
        Refresh();
    }
    // Has to follow a Place made in a test: Place moves the player but leaves his ball distance,
    // the zones and the last line columns as they were. The world's own Refresh covers just the
    // distance and direction to the ball.
    void Refresh()
    {
        world.Refresh();
        team.UpdateZones();
        other.UpdateZones();
        team.m_nLastLineColumn = static_cast<int16_t>(team.ComputeLastLineColumn());
        other.m_nLastLineColumn = static_cast<int16_t>(other.ComputeLastLineColumn());
    }
    static BallDecision Weighted(int kind, int x, int z, int weight)
    {
        BallDecision d;
        d.nKind = kind;
        d.x = x;
        d.z = z;
        d.nWeight = weight;
        return d;
    }
};

TEST_F(BallChoice, TheDrawFollowsTheWeightsAndRefusesAllZeros)
{
    BallDecision zeros[3] = {};
    // With a total weight of 0 there is nothing to draw and the result is -1, which must not be
    // used as an index.
    EXPECT_EQ(Team::WeightedPick(zeros, 3), -1);
    BallDecision one[3] = {{}, Weighted(DECISION_PASS, 0, 0, 1), {}};
    EXPECT_EQ(Team::WeightedPick(one, 3), 1);
    BallDecision three[3] = {
        Weighted(DECISION_PASS, 0, 0, 100), {}, Weighted(DECISION_PASS, 0, 0, 300)};
    // The weights 100, 0 and 300 add up to 400, so index 2 should come up in 300 / 400 = 0.75 of
    // the draws. The tolerance of 0.03 allows 120 of the 4000 either way.
    int picked[3] = {};
    for (int i = 0; i < 4000; ++i)
        picked[Team::WeightedPick(three, 3)] += 1;
    EXPECT_EQ(picked[1], 0);
    EXPECT_NEAR(picked[2] / 4000.0, 0.75, 0.03);
}

TEST_F(BallChoice, PassOnlyLeavesTheLongPassTheTeamMatePassAndTheShot)
{
    // Team-mates spread ahead, the opponents far away.
    for (int s = 8; s <= 10; ++s)
        PlayWorld::Place(world.A(s), 10000 + (s - 8) * 15000, (s - 9) * 20000, 4);
    // The three now stand at x = 10000, 25000 and 40000 with z = -20000, 0 and 20000, all ahead of
    // the holder at x = -20000.
    Refresh();
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        GameSrand(seed);
        const BallDecision d = team.ChooseBallAction(&p, true);
        EXPECT_TRUE(d.nKind == DECISION_LONG_PASS || d.nKind == DECISION_PASS ||
                    d.nKind == DECISION_SHOT || (d.nKind == DECISION_HOLD && d.nWeight == 0))
            << d.nKind;
    }
    // Nobody to pass to and out of the shooting zone: a hold of weight 0.
    for (int s = 1; s <= 10; ++s)
        if (s != 7)
            PlayWorld::Place(world.A(s), -100000, 84000, 4);
    // Slot 0 needs no move, as PlayWorld already parks it at the same point, -100000, 84000.
    Refresh();
    const BallDecision none = team.ChooseBallAction(&p, true);
    EXPECT_EQ(none.nKind, DECISION_HOLD);
    EXPECT_EQ(none.nWeight, 0);
}

TEST_F(BallChoice, TheSituationMultipliesTheWeights)
{
    // Deep in his own half a long pass straight forward: x 16 x 256 (x 16 x 4 on easy).
    Hold(p, -60000, 0, 4);
    // Starting from 1, the weight ends as the bare product of the multipliers: 4096 at difficulty
    // 1 and 64 at difficulty 0.
    BallDecision longPass = Weighted(DECISION_LONG_PASS, 20000, 0, 1);
    C().m_nDifficulty = 1;
    team.AdjustWeights(&p, &longPass, 1);
    EXPECT_EQ(longPass.nWeight, 16 * 256);
    // AdjustWeights changes the weight in place, so it is put back before the next call.
    longPass.nWeight = 1;
    // The difficulty stays 0 from here to the end of the test.
    C().m_nDifficulty = 0;
    team.AdjustWeights(&p, &longPass, 1);
    EXPECT_EQ(longPass.nWeight, 16 * 4);
    // Diagonally forward from midfield: x 4, then halved; straight across: x 2, halved.
    Hold(p, 0, 0, 4);
    longPass = Weighted(DECISION_LONG_PASS, 40000, 40000, 1);
    // Starting from 8 leaves room to halve without rounding down to 0: 8 * 4 / 2 = 16 here and 8 *
    // 2 / 2 = 8 for the pass straight across.
    longPass.nWeight = 8;
    team.AdjustWeights(&p, &longPass, 1);
    EXPECT_EQ(longPass.nWeight, 8 * 4 / 2);
    longPass = Weighted(DECISION_LONG_PASS, 0, 40000, 8);
    team.AdjustWeights(&p, &longPass, 1);
    EXPECT_EQ(longPass.nWeight, 8 * 2 / 2);
    // Straight back to a team-mate just after the kick-off: x 1024.
    BallDecision back = Weighted(DECISION_PASS, -20000, 0, 3);
    C().m_nPrevState = MATCH_KICKOFF;
    // Five ticks after the kick-off the bonus still holds, 3 * 1024 = 3072; at ten it is gone and
    // the weight stays 3. The limit lies between the two.
    C().m_nStateTicks = 5;
    team.AdjustWeights(&p, &back, 1);
    EXPECT_EQ(back.nWeight, 3 * 1024);
    back.nWeight = 3;
    C().m_nStateTicks = 10;
    team.AdjustWeights(&p, &back, 1);
    EXPECT_EQ(back.nWeight, 3);
    // The dribble toward the edge of the area (candidate 0) forward: x 16 x 256.
    BallDecision dribble[2] = {Weighted(DECISION_DRIBBLE, 40000, 0, 5),
                               Weighted(DECISION_DRIBBLE, 40000, 0, 5)};
    // Both candidates are the same on purpose: the factor 256 goes to index 1 as well as index 0,
    // giving 5 * 16 * 256 = 20480 each.
    team.AdjustWeights(&p, dribble, 2);
    EXPECT_EQ(dribble[0].nWeight, 5 * 16 * 256);
    EXPECT_EQ(dribble[1].nWeight, 5 * 16 * 256);
}

TEST_F(BallChoice, ACentralHolderCloseToGoalShootsUnlessHeHasHeldTheBallLong)
{
    Hold(p, 110000, 5000, 4);
    PlayWorld::Place(world.B(0), 130000, 0, 12);
    Refresh();
    C().m_nHolderTicks = 3;
    EXPECT_EQ(team.ShotOption(&p).nWeight, 500);
    // Held for 15 ticks the window decides: this one is tight enough to keep the shot.
    C().m_nHolderTicks = 15;
    int lo = 0, hi = 0;
    // The width may be at most 2 * 50432 = 100864, in the angle units of the window.
    team.ShotWindow(&p, &lo, &hi);
    EXPECT_LE(hi - lo, 2 * 0xC500);
    // The holder ticks are low again, as in the first check, so the weight of 0 comes from the
    // distance and not from a long hold.
    Hold(p, 40000, 0, 4);
    C().m_nHolderTicks = 3;
    EXPECT_EQ(team.ShotOption(&p).nWeight, 0) << "out of the shooting zone";
}

TEST_F(BallChoice, AShotFromAWindowBeyondTheGoalMouthIsTakenOnceInTen)
{
    // Wide in the zone, turned back toward his own goal, on hard: the window opens wide.
    C().m_nDifficulty = 2;
    Hold(p, 95000, 45000, 12);
    // Byte 22 widens the window as it grows, as the spread test below shows, and 99 is the highest
    // value that still makes a difference.
    p.m_pInfo->Bytes()[22] = 99;
    p.m_pInfo->Bytes()[45] = 1;
    PlayWorld::Place(world.B(0), 130000, 0, 12);
    Refresh();
    // The two assertions pin down the band under test: the window passes 0x5900 (22784) on at
    // least one side but stays within 0xC500 (50432) on both. If the geometry or the spread
    // changes, the test stops here and not at a puzzling count.
    int lo = 0, hi = 0;
    team.ShotWindow(&p, &lo, &hi);
    ASSERT_TRUE(lo < -0x5900 || hi > 0x5900) << lo << ".." << hi;
    ASSERT_FALSE(lo < -0xC500 || hi > 0xC500) << lo << ".." << hi;
    // ShotOption draws anew on each call, so the share of kept shots can be counted: about 400 of
    // 4000, with 320 to 480 accepted.
    int kept = 0;
    for (int i = 0; i < 4000; ++i)
        kept += team.ShotOption(&p).nWeight > 0 ? 1 : 0;
    EXPECT_NEAR(kept / 4000.0, 0.1, 0.02);
    // Beyond the keeper he always shoots.
    PlayWorld::Place(world.B(0), 60000, 0, 12);
    // The keeper at x = 60000 is now 35000 behind the holder at 95000, and the one-in-ten draw no
    // longer applies.
    Refresh();
    EXPECT_EQ(team.ShotOption(&p).nWeight, 500);
}

TEST_F(BallChoice, TheShotSpreadReadsItsTableWithinRangeForAnyAttribute)
{
    Hold(p, 95000, 20000, 4);
    PlayWorld::Place(world.B(0), 130000, 0, 12);
    Refresh();
    C().m_nDifficulty = 2;
    int widths[3] = {};
    const int attributes[3] = {40, 99, 255};
    // Nothing but byte 22 differs between the three passes, so a change in width can come from it
    // alone.
    for (int i = 0; i < 3; ++i)
    {
        p.m_pInfo->Bytes()[22] = static_cast<uint8_t>(attributes[i]);
        p.m_pInfo->Bytes()[45] = 1;
        int lo = 0, hi = 0;
        team.ShotWindow(&p, &lo, &hi);
        widths[i] = hi - lo;
    }
    // The strict growth from 40 to 99 shows that the byte counts at all; without it, the equality
    // for 255 would also hold for a spread that ignored the byte.
    EXPECT_GT(widths[1], widths[0]);
    EXPECT_EQ(widths[2], widths[1]) << "a byte above 99 reads the last row";
}

TEST_F(BallChoice, SkillMovesNeedTheDifficultyTheSkillAndTheBallOnTheGround)
{
    Hold(p, 20000, 0, 4);
    BallDecision ahead = Weighted(DECISION_DRIBBLE, p.m_Pos.x + 20000, p.m_Pos.z, 5);
    p.m_pInfo->Bytes()[22] = 99;
    C().m_nDifficulty = 0;
    // Fifty tries, so that a move allowed now and then would still show up.
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(team.TrySkillMove(&p, &ahead));
    C().m_nDifficulty = 2;
    // This has to succeed before the next lines can read the weight, raised from 5 to 30, and the
    // flag that the call writes into the candidate.
    ASSERT_TRUE(team.TrySkillMove(&p, &ahead)) << "straight ahead, skilled, on hard";
    EXPECT_EQ(ahead.nWeight, 30);
    EXPECT_TRUE(ahead.uFlag == 1 || ahead.uFlag == 2);
    // Equal steps of 20000 in x and z make a diagonal of 45 degrees, which gets flag 3 where
    // straight ahead gets 1 or 2.
    BallDecision half = Weighted(DECISION_DRIBBLE, p.m_Pos.x + 20000, p.m_Pos.z + 20000, 5);
    EXPECT_TRUE(team.TrySkillMove(&p, &half));
    EXPECT_EQ(half.uFlag, 3);
    BallDecision back = Weighted(DECISION_DRIBBLE, p.m_Pos.x - 20000, p.m_Pos.z, 5);
    EXPECT_FALSE(team.TrySkillMove(&p, &back));
    // The height is set directly because PlaceBall would also clear the ball's held flag.
    world.w->ball.m_vPos.y = 1024;
    EXPECT_FALSE(team.TrySkillMove(&p, &ahead)) << "the ball in the air";
    world.w->ball.m_vPos.y = 0;
    Hold(p, -20000, 0, 4);
    // The target moves with the holder to keep the same 20000 straight ahead, so his own half is
    // what differs from the move that succeeded.
    ahead.x = p.m_Pos.x + 20000;
    EXPECT_FALSE(team.TrySkillMove(&p, &ahead)) << "in his own half";
}

TEST_F(BallChoice, AnOpponentInTheWayBlocksTheLane)
{
    Player& o = world.B(5);
    PlayWorld::Place(o, p.m_Pos.x + 10000, p.m_Pos.z, 12);
    Refresh();
    team.ChooseBallAction(&p, false); // builds the nearby list
    EXPECT_TRUE(team.IsLaneBlocked(&p, p.m_Pos.x + 40000, p.m_Pos.z, 0x10000));
    EXPECT_FALSE(team.IsLaneBlocked(&p, p.m_Pos.x, p.m_Pos.z + 40000, 0x10000));
    // The last argument is the reach: the opponent 10000 away is within 10240, and at 12000 below
    // he is not.
    EXPECT_TRUE(team.IsLaneBlocked(&p, p.m_Pos.x + 40000, p.m_Pos.z, 10240));
    PlayWorld::Place(o, p.m_Pos.x + 12000, p.m_Pos.z, 12);
    Refresh();
    // The lane test reads the nearby list, so the list must be built again after the opponent has
    // moved.
    team.ChooseBallAction(&p, false);
    EXPECT_FALSE(team.IsLaneBlocked(&p, p.m_Pos.x + 40000, p.m_Pos.z, 10240)) << "beyond the range";
}

TEST_F(BallChoice, AFreeRunCutsInFromEitherWingAndNeverRunsAlongTheTouchLine)
{
    // No opponent is left ahead of the holder at x = 20000: slot 0, not moved here, is parked at x
    // = -1000, behind him too.
    for (int s = 1; s < kTeamPlayers; ++s)
        PlayWorld::Place(other.m_aPlayers[s], -120000, 0, 4);
    // From z = -60000 a run to 40000 is free, but one to -50433 is not although it heads inward:
    // the run has to end nearer the middle. From z = 0 there is no wing to cut in from.
    struct Case
    {
        int z, targetZ;
        bool free;
    } cases[] = {{-60000, 0, true},     {60000, 0, true},        {-60000, -70000, false},
                 {60000, 70000, false}, {0, 30000, false},       {-60000, 40000, true},
                 {60000, -40000, true}, {-60000, -50433, false}, {60000, 50433, false}};
    for (const Case& c : cases)
    {
        Hold(p, 20000, c.z, 4);
        BallDecision d = Weighted(DECISION_DRIBBLE, 30000, c.targetZ, 5);
        team.MarkFreeRun(&p, &d);
        // MarkFreeRun gives its answer in nParam, where 1 means a free run.
        EXPECT_EQ(d.nParam == 1, c.free) << c.z << " -> " << c.targetZ;
    }
}

TEST_F(BallChoice, BothTeamsDribbleDownTheWingOnTheirOwnSide)
{
    // Column 9 on the left wing of either team, no opponent near.
    for (int t = 0; t < 2; ++t)
    {
        Team& side = world.w->manager.m_aTeams[t];
        Player& h = side.m_aPlayers[7];
        const int s = t == 0 ? 1 : -1;
        // The two holders are half a turn apart: 73728, -57344 for the first team and -73728,
        // 57344 for the second, each on the same wing as seen from his own side.
        Hold(h, s * 9 * 8192, s * -7 * 8192, t == 0 ? 4 : 12);
        int wing = 0;
        for (uint32_t seed = 1; seed <= 60; ++seed)
        {
            GameSrand(seed);
            // Called for the nearby list it builds; its own decision is not used.
            side.ChooseBallAction(&h, false);
            const BallDecision d = side.DribbleOptions(&h);
            // A wing run is free, ends wider than the starting row of 57344 and gains more than
            // 26000 toward the goal attacked.
            if (d.nParam == 1 && std::abs(d.z) > 60000 && s * d.x > 100000)
                ++wing;
        }
        EXPECT_GT(wing, 0) << "team " << t;
        // The ball is let go before the next pass gives it to the other team's slot 7.
        world.A(7).LoseBall();
        h.LoseBall();
    }
}
} // namespace

TEST(BallChoiceEnds, TheSituationWeightsReadTheSameAtBothEnds)
{
    enum Receiver
    {
        NONE,
        RUNNING_FORWARD, // at run speed, facing the goal his team attacks
        RUNNING_BACK,
        SLOW,
    };
    // Positions are written for a team attacking +x; for the other end both x and z change sign.
    struct Case
    {
        int kind, index;   // the candidate's family and its place in the list
        int x, z;          // the holder, in the frame of the end his team attacks
        int dx, dz;        // the candidate's point from him
        Receiver receiver; // slot 9 at the point, for a pass to feet
        int weight;        // from 1
    };
    // The weights are written as factors to show their source. A diagonal pass to feet gets 4 * 4,
    // and 2 more if the receiver runs forward. From z = 50000 a diagonal dribble outward gets 4 *
    // 2 = 8 and one inward 4 / 2 = 2. A diagonal pass back gets 16 from the corner at x = 100000
    // but stays at 1 from x = 60000.
    const Case cases[] = {
        {DECISION_PASS_TO_FEET, 0, 0, 0, 20000, -20000, RUNNING_FORWARD, 4 * 4 * 2},
        {DECISION_PASS_TO_FEET, 0, 0, 0, 20000, 20000, RUNNING_BACK, 4 * 4},
        {DECISION_PASS_TO_FEET, 0, 0, 0, 0, 20000, SLOW, 2 * 2 / 2},
        {DECISION_PASS_TO_FEET, 0, 0, 0, 20000, 0, RUNNING_FORWARD, 16 * 2},
        // A dribble off the list's first two by the holder's row.
        {DECISION_DRIBBLE, 2, 0, 50000, 20000, 20000, NONE, 4 * 2},
        {DECISION_DRIBBLE, 2, 0, 50000, 20000, -20000, NONE, 4 / 2},
        {DECISION_DRIBBLE, 2, 0, 50000, 0, 20000, NONE, 2 * 2}, // toward the touch line
        {DECISION_DRIBBLE, 2, 0, -50000, 0, -20000, NONE, 2 * 2},
        {DECISION_DRIBBLE, 2, 0, -50000, 20000, -20000, NONE, 4 * 2},
        {DECISION_DRIBBLE, 2, 0, -50000, 0, 20000, NONE, 2 / 2},
        {DECISION_DRIBBLE, 0, 0, -60000, 0, 20000, NONE, 2 * 256},
        // In the corners of the end he attacks, from column 12 and row 7 on.
        {DECISION_LONG_PASS, 0, 100000, 65000, 0, -30000, NONE, 2 * 256},
        {DECISION_LONG_PASS, 0, 100000, -65000, 0, 30000, NONE, 2 * 256},
        {DECISION_LONG_PASS, 0, 110000, -65000, 0, -30000, NONE, 2 / 2},
        {DECISION_PASS, 0, 100000, 65000, -20000, -20000, NONE, 16},
        {DECISION_PASS, 0, 100000, -65000, -20000, 20000, NONE, 16},
        {DECISION_PASS, 0, 60000, -65000, -20000, 20000, NONE, 1},
    };
    for (const Case& c : cases)
    {
        int weight[2] = {};
        for (int end = 0; end < 2; ++end)
        {
            PlayWorld world;
            const int turn = end == 0 ? 1 : -1;
            // PlayWorld sets the first team to attack +x, so for the second end the sides are
            // swapped before anything is placed or any zone worked out.
            if (end == 1)
            {
                world.w->manager.m_aTeams[0].m_nSide = 0;
                world.w->manager.m_aTeams[1].m_nSide = 1;
            }
            Team& team = world.w->manager.m_aTeams[0];
            Player& p = world.A(7);
            PlayWorld::Place(p, turn * c.x, turn * c.z, end == 0 ? 4 : 12);
            world.GiveBall(p);
            const int px = turn * (c.x + c.dx);
            const int pz = turn * (c.z + c.dz);
            if (c.receiver != NONE)
            {
                Player& r = world.A(9);
                const int forward = end == 0 ? 4 : 12;
                // Directions run from 0 to 15, so adding 8 turns him round: 4 becomes 12, and 12
                // becomes 20 & 15 = 4.
                PlayWorld::Place(r, px, pz,
                                 c.receiver == RUNNING_BACK ? (forward + 8) & 15 : forward);
                // Set after Place, which resets the speed to 0. One unit below run speed already
                // counts as slow, which tests the limit itself.
                r.m_nSpeed =
                    c.receiver == SLOW ? r.m_Motion.m_nSpeedRun - 1 : r.m_Motion.m_nSpeedRun;
            }
            world.Refresh();
            team.UpdateZones();
            world.w->manager.m_aTeams[1].UpdateZones();
            // The list has three places because the index matters: a dribble at 0 or 1 gets a
            // factor that one at 2 does not. The unused places keep weight 0.
            BallDecision d[3] = {};
            d[c.index].nKind = c.kind;
            d[c.index].x = px;
            d[c.index].z = pz;
            // Names slot 9 as the receiver, the player placed at the point above.
            d[c.index].nParam = 9;
            d[c.index].nWeight = 1;
            team.AdjustWeights(&p, d, 3);
            weight[end] = d[c.index].nWeight;
        }
        EXPECT_EQ(weight[0], c.weight)
            << c.kind << " " << c.x << " " << c.z << " " << c.dx << " " << c.dz;
        EXPECT_EQ(weight[1], c.weight) << "the other end: " << c.kind << " " << c.x << " " << c.z
                                       << " " << c.dx << " " << c.dz;
    }
}

TEST(BallChoiceFirstTouch, AReceiverPlansHisFirstTouchOnceAlwaysForALoftedBall)
{
    struct Case
    {
        int kind, difficulty, slot;
        int lo, hi; // of 200 receivers, how many plan it
    };
    // The bands for KICK_PASS are centred on 70 and 100 of 200, a chance of about 35% at
    // difficulty 0 and 50% at difficulty 2. Lofted balls and crosses leave no room for chance.
    const Case cases[] = {
        {KICK_LOFTED, 0, 9, 200, 200}, {KICK_CROSS, 1, 9, 200, 200}, {KICK_PASS, 0, 9, 54, 86},
        {KICK_PASS, 2, 9, 84, 116},    {KICK_LOFTED, 2, 0, 0, 0}, // never the keeper
    };
    for (const Case& c : cases)
    {
        int planned = 0;
        for (uint32_t seed = 1; seed <= 200; ++seed)
        {
            PlayWorld world;
            // Seeded after the world is built, so that nothing drawn while building it could shift
            // the sequence.
            GameSrand(seed);
            Team& team = world.w->manager.m_aTeams[0];
            world.Context().m_nDifficulty = c.difficulty;
            Player& p = world.A(c.slot);
            PlayWorld::Place(p, 20000, 0, 12);
            world.PlaceBall(-20000, 0, 0);
            // The ball is aimed at the exact spot where the receiver stands, facing it.
            world.Ball().KickTo(c.kind, 20000, 0, 60);
            world.Refresh();
            p.SetCommand(COMMAND_GETBALL, nullptr);
            // The kind -99 is a marker: if it is still there after ThinkPlayer, no ball decision
            // was made.
            team.m_LastBallDecision.nKind = -99;
            team.ThinkPlayer(&p, 0);
            const bool decided = team.m_LastBallDecision.nKind != -99;
            planned += decided ? 1 : 0;
            // Once only.
            team.m_LastBallDecision.nKind = -99;
            // This holds for receivers who planned nothing as well: a chance that failed is not
            // drawn again on the next think.
            team.ThinkPlayer(&p, 0);
            EXPECT_EQ(team.m_LastBallDecision.nKind, -99);
        }
        EXPECT_GE(planned, c.lo) << c.kind << " " << c.difficulty << " " << c.slot;
        EXPECT_LE(planned, c.hi) << c.kind << " " << c.difficulty << " " << c.slot;
    }
}
