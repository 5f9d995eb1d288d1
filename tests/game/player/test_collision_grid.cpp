// Player collision grid: who is compared and how far each side of a pair moves.
#include "game/PitchGeometry.h"
#include "game/SimFixture.h"
#include "game/player/PlayerCollisionGrid.h"
#include <gtest/gtest.h>

namespace
{
// A match with both teams spread out in two lines, so that the players a test moves together are
// the only ones close enough to collide.
struct GridWorld
{
    std::unique_ptr<SimWorld> w = MakeWorld();
    PlayerCollisionGrid grid;

    GridWorld()
    {
        grid.m_Links = w->links;
        // Everybody far apart, each in his own cell.
        for (int t = 0; t < 2; ++t)
            for (int j = 0; j < kTeamPlayers; ++j)
                Place(t == 0 ? w->A(j) : w->B(j), -120000 + 20000 * j, t == 0 ? -60000 : 60000);
    }

    // Sets position and cell together. Tests must move players through this: writing the position
    // alone would leave the old cell behind, and the grid would look for him there.
    void Place(Player& p, int x, int z)
    {
        p.m_Pos = Vec3{x, 0, z};
        // The team AI keeps the cell in the team's own frame.
        const int sign = p.m_pTeam->m_nSide == 0 ? -1 : 1;
        // Side 0 stores its cell negated, side 1 as it is, so players of opposite sides on one
        // spot hold opposite cell values.
        p.m_nCellColumn = static_cast<int8_t>(sign * CellOf(x));
        p.m_nCellRow = static_cast<int8_t>(sign * CellOf(z));
    }
};
} // namespace

TEST(CollisionGrid, EqualTeamMatesSplitTheOverlap)
{
    GridWorld g;
    g.Place(g.w->A(3), 10000, 1000);
    g.Place(g.w->A(4), 11000, 1000);
    // The players stand 1000 apart and need 2000, so each gives up half of the missing 1000.
    // Update returns 1 for this pair and 0 when nobody overlaps.
    EXPECT_EQ(g.grid.Update(), 1);
    EXPECT_EQ(g.w->A(3).m_Pos.x, 9500);
    EXPECT_EQ(g.w->A(4).m_Pos.x, 11500);
    EXPECT_EQ(g.w->A(3).m_bChallenged, 0);
}

TEST(CollisionGrid, PlayersAt2000OrMoreAreLeftAlone)
{
    GridWorld g;
    g.Place(g.w->A(3), 10000, 1000);
    // Exactly 2000 apart is the boundary and already counts as clear.
    g.Place(g.w->A(4), 12000, 1000);
    EXPECT_EQ(g.grid.Update(), 0);
    EXPECT_EQ(g.w->A(3).m_Pos.x, 10000);
    EXPECT_EQ(g.w->A(4).m_Pos.x, 12000);
}

TEST(CollisionGrid, HolderIsNeverPushedByATeamMate)
{
    GridWorld g;
    g.Place(g.w->A(3), 10000, 1000);
    g.Place(g.w->A(4), 11000, 1000);
    g.w->A(4).TakeBall();
    g.grid.Update();
    EXPECT_EQ(g.w->A(4).m_Pos.x, 11000);
    // The team mate takes the whole overlap of 1000, ending 2000 from the holder.
    EXPECT_EQ(g.w->A(3).m_Pos.x, 10000 - 1000);
}

TEST(CollisionGrid, HolderYieldsOnlyToAStrongerOpponent)
{
    struct Case
    {
        int holder, opponent;
        int holderBack;
    };
    // Against a weaker opponent the holder stays at 10000 and the opponent goes to 12000. Against
    // the stronger one he gives way by 200, to 9800, and the opponent ends at 11800.
    const Case cases[] = {{60, 50, 0}, {60, 70, 20 * 1000 / 100}};
    for (const Case& c : cases)
    {
        GridWorld g;
        Player& holder = g.w->A(3);
        Player& opp = g.w->B(3);
        // Byte 25 is the strength that decides how the pair shares the overlap.
        holder.m_pInfo->Bytes()[25] = static_cast<uint8_t>(c.holder);
        opp.m_pInfo->Bytes()[25] = static_cast<uint8_t>(c.opponent);
        holder.TakeBall();
        g.Place(holder, 10000, 1000);
        g.Place(opp, 11000, 1000);
        holder.m_uDir = 4; // facing +x, toward the opponent
        // Called directly, so the cells play no part; the last argument is 1 for opponents and 0
        // for team mates.
        g.grid.Separate(&holder, &opp, 1);
        EXPECT_EQ(holder.m_Pos.x, 10000 - c.holderBack) << c.opponent;
        // The opponent then takes the whole remaining overlap.
        EXPECT_EQ(opp.m_Pos.x - holder.m_Pos.x, 2000) << c.opponent;
        EXPECT_EQ(holder.m_bChallenged, 2);
        EXPECT_EQ(opp.m_pChallenger, &holder);
    }
}

TEST(CollisionGrid, SameSpotSeparatesAlongTheFirstPlayersFacing)
{
    GridWorld g;
    Player& a = g.w->A(3);
    Player& b = g.w->A(4);
    g.Place(a, 10000, 1000);
    g.Place(b, 10000, 1000);
    a.m_uDir = 8; // +z
    // With no distance between them there is no line to push along, so a's facing supplies it: he
    // goes back 1000 and b forward 1000.
    g.grid.Separate(&a, &b, 0);
    EXPECT_EQ(a.m_Pos.z, 1000 - 1000);
    EXPECT_EQ(b.m_Pos.z, 1000 + 1000);
    EXPECT_EQ(a.m_Pos.x, 10000);
}

TEST(CollisionGrid, ZeroStrengthsSplitEvenly)
{
    GridWorld g;
    Player& a = g.w->A(3);
    Player& b = g.w->A(4);
    // A share taken as a ratio of the two strengths would divide by zero here; the pair must still
    // part by 500 each.
    a.m_pInfo->Bytes()[25] = 0;
    b.m_pInfo->Bytes()[25] = 0;
    g.Place(a, 10000, 1000);
    g.Place(b, 11000, 1000);
    g.grid.Separate(&a, &b, 0);
    EXPECT_EQ(a.m_Pos.x, 9500);
    EXPECT_EQ(b.m_Pos.x, 11500);
}

TEST(CollisionGrid, NothingMovesDuringTheIntro)
{
    GridWorld g;
    g.Place(g.w->A(3), 10000, 1000);
    g.Place(g.w->A(4), 10500, 1000);
    g.w->Context().m_nState = MATCH_INTRO;
    // Stale content, to show that Update clears the cells even in a state where it moves nobody.
    g.grid.m_aCells[3][3] = 0x01020304;
    g.grid.Update();
    EXPECT_EQ(g.w->A(3).m_Pos.x, 10000);
    EXPECT_EQ(g.grid.m_aCells[3][3], 0u);
}

TEST(CollisionGrid, KeepersAndPlayersOffThePitchTakeNoPart)
{
    GridWorld g;
    g.Place(g.w->A(0), 10000, 1000);
    // He stands 500 from both the keeper and the inactive opponent, so he would be pushed if
    // either took part.
    g.Place(g.w->A(3), 10500, 1000);
    g.Place(g.w->B(5), 11000, 1000);
    g.w->B(5).SetActive(false);
    g.grid.Update();
    EXPECT_EQ(g.w->A(0).m_Pos.x, 10000);
    EXPECT_EQ(g.w->A(3).m_Pos.x, 10500);
}

TEST(CollisionGrid, OpponentsMarkEachOtherChallenged)
{
    GridWorld g;
    Player& a = g.w->A(3);
    Player& b = g.w->B(3);
    g.Place(a, 10000, 1000);
    g.Place(b, 10800, 1000);
    a.m_uDir = 0;
    b.m_uDir = 0;
    g.grid.Update();
    EXPECT_EQ(a.m_bChallenged, 2);
    EXPECT_EQ(b.m_bChallenged, 2);
    EXPECT_EQ(a.m_pChallenger, &b);
    // b lies at +x (direction 4) from a who faces 0: a positive difference.
    EXPECT_EQ(a.m_bChallengeSide, 0);
    // Seen from b, a lies at -x, direction 12, which wraps to -4 of the sixteen directions: a
    // negative difference, hence the other side.
    EXPECT_EQ(b.m_bChallengeSide, 1);
}

TEST(CollisionGrid, ACellKeepsTwoPlayersOfATeamTheSecondPlaceGoingToTheLatest)
{
    GridWorld g;
    // Neighbours exactly 2000 apart don't push each other, so all three stay in the cell.
    for (int j : {3, 4, 5})
        g.Place(g.w->A(j), 5000 + 2000 * (j - 3), 1000); // one cell, 2000 apart
    g.grid.Update();
    // The offsets turn signed pitch cells into array indices.
    const int c = CellOf(5000) + 16, r = CellOf(1000) + 10;
    const uint32_t cell = g.grid.m_aCells[c][r];
    // Each place is one byte holding a player's index. Player 4 took the second place first and
    // was overwritten by 5.
    EXPECT_EQ(cell & 0xFF, 3u);
    EXPECT_EQ((cell >> 8) & 0xFF, 5u);
}

TEST(CollisionGrid, AKeeperHoldingTheBallLeavesTheSecondPlacesFree)
{
    for (int t = 0; t < 2; ++t)
    {
        GridWorld g;
        Team& side = *(t == 0 ? g.w->A(0) : g.w->B(0)).m_pTeam;
        side.m_aPlayers[0].TakeBall();
        for (int j : {3, 4})
            g.Place(side.m_aPlayers[j], 5000 + 2000 * (j - 3), 1000);
        g.grid.Update();
        const int c = CellOf(5000) + 16, r = CellOf(1000) + 10;
        // Team 0 uses the low 16 bits of a cell and team 1 the high 16, so the shift lets the same
        // checks serve both.
        const uint32_t cell = g.grid.m_aCells[c][r] >> (16 * t);
        EXPECT_EQ(cell & 0xFF, 3u) << "team " << t;
        EXPECT_EQ((cell >> 8) & 0xFF, 4u) << "team " << t;
    }
}
