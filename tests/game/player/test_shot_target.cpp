// Where shots and the kick-off pass go: the aimed shot, the penalty's height, aim and
// spread, and the kick-off lead, each the mirror image of itself for the side attacking -x.
#include "app/Random.h"
#include "game/HumanFixture.h"
#include "game/team/Team.h"
#include <gtest/gtest.h>

namespace
{
// Side flag `side` for Team A (Team B the other) and p at (x, z) facing the goal it attacks.
void Attack(PlayWorld& g, Player& p, int side, int x, int z)
{
    g.w->manager.m_aTeams[0].m_nSide = side;
    g.w->manager.m_aTeams[1].m_nSide = 1 - side;
    PlayWorld::Place(p, side == 1 ? x : -x, side == 1 ? z : -z, side == 1 ? 4 : 12);
}

// The point for the side-0 taker turned half round: the side-1 taker's point.
Vec3 Turned(const Vec3& v)
{
    return Vec3{-v.x, v.y, -v.z};
}

// Equal up to one step of a heading over the shot's length.
void ExpectSamePoint(const Vec3& a, const Vec3& b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, 64) << what;
    EXPECT_NEAR(a.z, b.z, 64) << what;
}
} // namespace

TEST(ShotTarget, AnAimedShotIsTheSameShotAtEitherEnd)
{
    for (int marker : {-10, -4, 3, 10})
    {
        Vec3 points[2];
        for (int side = 0; side < 2; ++side)
        {
            HumanWorld g;
            g.Context().m_nState = MATCH_PLAY;
            Attack(g, g.P(), side, 100000, 20000);
            g.P().m_pInfo->Bytes()[22] = 60;
            g.aim.m_nAimMarker = marker;
            int power = 50;
            g.P().ComputeShotTarget(&power, &points[side]);
            EXPECT_EQ(g.aim.m_bShotAimed, 0);
        }
        ExpectSamePoint(Turned(points[0]), points[1], "marker");
    }
}

TEST(ShotTarget, APenaltyIsTheSameKickAtEitherEndAndItsHeightIsTheStoredChoice)
{
    struct Case
    {
        int16_t aim;
        int minPower, maxPower;
    };
    // Power 60 comes in: the high row (0) gives 77..87, the low row (2) 51..61.
    const Case cases[] = {{0, 77, 87}, {2, 77, 87}, {512, 51, 61}, {514, 51, 61}};
    for (const Case& k : cases)
        for (uint32_t seed = 1; seed <= 16; ++seed)
        {
            Vec3 points[2];
            int powers[2];
            for (int side = 0; side < 2; ++side)
            {
                PlayWorld g;
                g.Context().m_nState = MATCH_PENALTY;
                Player& p = g.A(9);
                Attack(g, p, side, kPenaltySpotX - 8192, -4096);
                g.PlaceBall(side == 1 ? kPenaltySpotX : -kPenaltySpotX, 0, 0);
                p.m_pTeam->m_nSetPieceAim = k.aim;
                GameSrand(seed);
                powers[side] = 60;
                p.ComputeShotTarget(&powers[side], &points[side]);
            }
            ExpectSamePoint(Turned(points[0]), points[1], "penalty");
            EXPECT_EQ(powers[0], powers[1]) << seed;
            EXPECT_GE(powers[1], k.minPower) << k.aim << " seed " << seed;
            EXPECT_LE(powers[1], k.maxPower) << k.aim << " seed " << seed;
        }
}

TEST(PassTarget, TheKickoffPassLeadsTheMateTowardTheGoalAttacked)
{
    for (int state : {MATCH_KICKOFF, MATCH_GOAL})
        for (int side = 0; side < 2; ++side)
        {
            PlayWorld g;
            g.Context().m_nState = state;
            Attack(g, g.A(10), side, -1000, 0);
            Attack(g, g.A(9), side, -1000, 3000);
            Vec3 point;
            Player* receiver = nullptr;
            ASSERT_TRUE(g.A(10).FindPassTarget(-1, PASS_SHORT, 50, &point, &receiver));
            EXPECT_EQ(receiver, &g.A(9));
            EXPECT_EQ(point.x, g.A(9).m_Pos.x + (side == 1 ? 1024 : -1024)) << side;
            EXPECT_EQ(point.z, g.A(9).m_Pos.z);
        }
}
