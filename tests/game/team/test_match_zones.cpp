// Formation zones, the tactics slide, the last-line column, grid marks and the free-cell
// search, on a 4-4-2 with known zones.
#include "game/FormationFixture.h"
#include "game/MatchFixture.h"

#include <gtest/gtest.h>

namespace
{
// Only Team A gets the known formation. Team B is used for the mirrored view and as the opponents
// who form the last line.
class MatchZones : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World = MakeMatch();
        m_World->controller.m_aFormations[3] = Make442();
        m_World->A().LoadFormation(3);
    }

    Team& A() { return m_World->A(); }
    Player& P(int slot) { return A().m_aPlayers[slot]; }

    BuiltPack m_Pack;
    std::unique_ptr<MatchWorld> m_World;
};

TEST_F(MatchZones, FourFourTwoLinesAndBounds)
{
    // The name has four groups, and the unused last one is written as 0.
    EXPECT_STREQ(A().m_szFormation, "4-4-2-0");
    EXPECT_EQ(A().m_nFormation, 3);
    EXPECT_EQ(P(0).m_nLine, 0);
    EXPECT_EQ(P(0).m_aZone[0], -16);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(P(s).m_nLine, 1) << s;
    for (int s = 5; s <= 8; ++s)
        EXPECT_EQ(P(s).m_nLine, 2) << s;
    EXPECT_EQ(P(9).m_nLine, 3);
    EXPECT_EQ(P(10).m_nLine, 3);
    EXPECT_EQ(P(1).m_nZoneFront, -2);
    EXPECT_EQ(P(1).m_nZoneBack, -13);
    EXPECT_EQ(P(9).m_nZoneFront, 12);
    EXPECT_EQ(P(9).m_nZoneBack, 2);
    EXPECT_EQ(P(5).m_nZoneFront, 6);
    EXPECT_EQ(P(5).m_nZoneBack, -7); // (14 * 2 / 3) - 16
    EXPECT_EQ(A().m_nAttackLevel, 8);
    EXPECT_EQ(A().m_nDefenceLevel, -8);
}

// In attack the slide runs from column -16 to the attack level 8, in defence from the defence
// level -8 to column 16. Each span is 24 columns, and the ball's place in it moves a player
// between his back and front columns.
TEST_F(MatchZones, TacticsSlideBetweenTheBounds)
{
    A().m_nPhase = 1;
    A().UpdateTactics(8);
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        EXPECT_EQ(P(s).m_nTacticColumn, P(s).m_nZoneFront) << s;
        EXPECT_EQ(P(s).m_nTacticRow, P(s).m_aZone[1]) << s;
    }
    A().UpdateTactics(-16);
    for (int s = 1; s < kTeamPlayers; ++s)
        EXPECT_EQ(P(s).m_nTacticColumn, P(s).m_nZoneBack) << s;
    // For slot 1 this is 11 * 16 / 24 = 7 in whole numbers, so he stands at -13 + 7 = -6.
    A().UpdateTactics(0); // back + (front - back) * 16 / 24
    EXPECT_EQ(P(1).m_nTacticColumn, -13 + 11 * 16 / 24);

    A().m_nPhase = -1;
    A().UpdateTactics(-8);
    EXPECT_EQ(P(1).m_nTacticColumn, P(1).m_nZoneBack);
    EXPECT_EQ(P(9).m_nTacticColumn, P(9).m_nZoneBack - 3) << "a defending attacker drops back";
    EXPECT_EQ(P(9).m_nTacticRow, P(9).m_aZone[1]);
    // In defence these rows shrink to three quarters. The shift rounds down, so row 6 gives 4 but
    // row -6 gives -5. The attacker in slot 9 keeps his full row.
    EXPECT_EQ(P(4).m_nTacticRow, (3 * 6) >> 2);
    EXPECT_EQ(P(1).m_nTacticRow, (3 * -6) >> 2);
    A().UpdateTactics(16);
    EXPECT_EQ(P(1).m_nTacticColumn, P(1).m_nZoneFront);
}

TEST_F(MatchZones, LevelsOutsideTheirRangeDoNotBreakTheSlide)
{
    // These levels make both spans zero columns long, which a plain division would not survive.
    // The bounds below are wide on purpose: 3 is the defending attacker's drop and 40 is slack.
    A().m_nAttackLevel = -16;
    A().m_nDefenceLevel = 16;
    A().m_nPhase = 1;
    A().UpdateTactics(0);
    A().m_nPhase = -1;
    A().UpdateTactics(0);
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        EXPECT_GE(P(s).m_nTacticColumn, P(s).m_nZoneBack - 3 - 40);
        EXPECT_LE(P(s).m_nTacticColumn, P(s).m_nZoneFront + 40);
    }
    FormationRecord bad = Make442();
    bad.m_nAttackLevel = -100;
    m_World->controller.m_aFormations[5] = bad;
    A().LoadFormation(5);
    // Loading limits the level to -15, which leaves a span of one column above -16.
    EXPECT_EQ(A().m_nAttackLevel, -15);
}

// A column is 8192 units wide and the nearest one is taken, so -4097, just past half a cell, is
// already -1. Team B sees columns negated and directions turned by 8 of 16 steps: 10 + 8 = 18
// wraps to 2.
TEST_F(MatchZones, ColumnsAndDirectionsInTheTeamFrame)
{
    Team& b = m_World->B();
    EXPECT_EQ(A().ColumnOf(0), 0);
    EXPECT_EQ(A().ColumnOf(8192 * 5), 5);
    EXPECT_EQ(b.ColumnOf(8192 * 5), -5);
    EXPECT_EQ(A().ColumnOf(-4097), -1);
    EXPECT_EQ(A().ColumnToX(3), 3 << 13);
    EXPECT_EQ(b.ColumnToX(3), -(3 << 13));
    EXPECT_EQ(b.DirToTeamFrame(4), 12);
    EXPECT_EQ(b.DirToTeamFrame(10), 2);
    EXPECT_EQ(A().DirToTeamFrame(10), 10);
    P(3).m_Pos = Vec3{-8192 * 7, 0, 8192 * 4};
    A().UpdateZones();
    EXPECT_EQ(P(3).m_nCellColumn, -7);
    EXPECT_EQ(P(3).m_nCellRow, 4);
}

TEST_F(MatchZones, LastLineFollowsTheRearmostOpponent)
{
    m_World->controller.StartMatch(1); // practice: the line starts at the far goal line
    EXPECT_EQ(A().ComputeLastLineColumn(), A().ColumnOf(135168));
    m_World->controller.StartMatch(0);
    m_World->ball.PlaceAt(0, 0, 0);
    Team& b = m_World->B();
    for (int s = 1; s < kTeamPlayers; ++s)
        b.m_aPlayers[s].m_Pos.x = -8192 * 3;
    // Team B defends the +x end, so its rearmost man is the one with the largest x.
    b.m_aPlayers[7].m_Pos.x = 8192 * 9;
    b.m_aPlayers[0].m_Pos.x = 8192 * 15; // the keeper does not count
    EXPECT_EQ(A().ComputeLastLineColumn(), 9);
    // The others stand at -3, behind the ball at 0 as Team A attacks, so the line moves to the
    // ball.
    b.m_aPlayers[7].m_nControl = 0;
    EXPECT_EQ(A().ComputeLastLineColumn(), 0) << "the ball, when every defender is behind it";
    for (int s = 1; s < kTeamPlayers; ++s)
        A().m_aPlayers[s].m_Pos.x = -8192 * 2;
    EXPECT_EQ(b.ComputeLastLineColumn(), 2) << "seen from Team B's side";
}

// The cell at (5, 0) allows three columns and two rows either way. In attack the last line at 6
// cuts this at column 7; in defence column 8 is allowed again.
TEST_F(MatchZones, CellInZoneStopsOneBeyondTheLastLine)
{
    A().m_nPhase = 1;
    P(9).m_nTacticColumn = 5;
    P(9).m_nTacticRow = 0;
    A().m_nLastLineColumn = 6;
    EXPECT_TRUE(A().IsCellInZone(9, 7, 0));
    EXPECT_FALSE(A().IsCellInZone(9, 8, 0));
    EXPECT_FALSE(A().IsCellInZone(9, 5, 3));
    EXPECT_TRUE(A().IsCellInZone(9, 2, -2));
    A().m_nPhase = -1;
    EXPECT_TRUE(A().IsCellInZone(9, 8, 0));
    EXPECT_FALSE(A().IsCellInZone(9, 9, 0));
}

TEST_F(MatchZones, MarkAreaBoxesDirectionsAndClipping)
{
    // Counts marked cells of any value, so overlapping marks count once.
    auto count = [&]()
    {
        int n = 0;
        for (auto& column : A().m_aZoneGrid)
            for (uint8_t cell : column)
                n += cell != 0;
        return n;
    };
    A().MarkArea(0, 0, 1, 2, kNoDirection, false);
    EXPECT_EQ(count(), 9);
    EXPECT_EQ(A().ZoneCell(1, 1), 2);
    A().MarkArea(0, 0, 1, 1, kNoDirection, false);
    EXPECT_EQ(A().ZoneCell(0, 0), 3) << "marks are ORed";
    // A mark of 0 clears instead of being ORed in, and the tests use it to wipe the area between
    // cases.
    A().MarkArea(0, 0, 5, 0, kNoDirection, false);
    EXPECT_EQ(count(), 0);

    // A direction keeps only the half on that side, including the centre line: 3 columns by 5 rows
    // make 15 cells.
    A().MarkArea(0, 0, 2, 1, 4, false); // toward +x: columns 0..2, rows -2..2
    EXPECT_EQ(count(), 15);
    EXPECT_NE(A().ZoneCell(2, -2), 0);
    EXPECT_EQ(A().ZoneCell(-1, 0), 0);
    A().MarkArea(0, 0, 8, 0, kNoDirection, false);

    // Stretching keeps the whole box and adds one row in the direction: 3 columns by 4 rows make
    // 12.
    A().MarkArea(0, 0, 1, 1, 8, true); // stretched toward +z: rows -1..2
    EXPECT_EQ(count(), 12);
    EXPECT_NE(A().ZoneCell(1, 2), 0);
    A().MarkArea(0, 0, 8, 0, kNoDirection, false);

    // Only columns 14 to 16 and rows 8 to 10 are on the grid, so 9 of the 25 cells remain.
    A().MarkArea(16, 10, 2, 1, kNoDirection, false);
    EXPECT_EQ(count(), 9) << "clipped at the corner";
}

TEST_F(MatchZones, FreeCellSearchWalksTheRings)
{
    m_World->manager.SetMatchState(MATCH_PLAY, &A(), -1, -1);
    A().m_nPhase = 1;
    // With the last line at the far end, no cell is refused for being beyond it.
    A().m_nLastLineColumn = 16;
    EXPECT_EQ(A().PlaceInFreeCell(6, 2, 1, false), 1);
    EXPECT_EQ(P(6).m_nOrderColumn, 2);
    EXPECT_EQ(P(6).m_nOrderRow, 1);
    // (4, 3) is the far corner of radius 2 around (2, 1). The mark is the team index plus 1, so it
    // tells which team claimed the cell.
    EXPECT_EQ(A().ZoneCell(4, 3), A().m_nIndex + 1) << "an order claims radius 2 when attacking";

    A().MarkArea(0, 0, 8, 0, kNoDirection, false);
    A().MarkArea(0, 0, 1, 1, kNoDirection, false); // the cell and its ring 1
    EXPECT_EQ(A().PlaceInFreeCell(7, 0, 0, false), 1);
    EXPECT_EQ(P(7).m_nOrderColumn, 0);
    EXPECT_EQ(P(7).m_nOrderRow, -2) << "ring 2 starts straight toward -z";

    A().MarkArea(0, 0, 8, 0, kNoDirection, false);
    A().MarkArea(0, 0, 1, 1, kNoDirection, false);
    A().ZoneCell(0, -2) = 1; // the ring walks on toward +x
    EXPECT_EQ(A().PlaceInFreeCell(7, 0, 0, false), 1);
    EXPECT_EQ(P(7).m_nOrderColumn, 1);
    EXPECT_EQ(P(7).m_nOrderRow, -2);

    // With no free cell the call returns 0, yet it still writes an order cell that the player can
    // use.
    for (auto& column : A().m_aZoneGrid)
        for (uint8_t& cell : column)
            cell = 1;
    P(8).m_nTacticColumn = 3;
    P(8).m_nTacticRow = 4;
    EXPECT_EQ(A().PlaceInFreeCell(8, 40, 0, false), 0);
    EXPECT_EQ(P(8).m_nOrderColumn, 3) << "off the grid falls back to the tactical cell";
    EXPECT_EQ(P(8).m_nOrderRow, 4);
}

TEST_F(MatchZones, GeometryHelpers)
{
    Player& p = P(4);
    p.m_Pos = Vec3{0, 0, 0};
    p.m_uDir = 4; // facing +x: the right-hand side is +z
    const Vec3 right{100, 0, 5000};
    const Vec3 left{100, 0, -5000};
    EXPECT_TRUE(Team::IsPointToRight(&p, &right));
    EXPECT_FALSE(Team::IsPointToRight(&p, &left));
    // Directions run from 0 to 15. For 16 there is no right-hand side, so the point that was to
    // the right before now gives false.
    p.m_uDir = 16;
    EXPECT_FALSE(Team::IsPointToRight(&p, &right));
    p.m_nCellColumn = 11;
    p.m_nCellRow = -6;
    EXPECT_TRUE(Team::IsInShootingZone(&p));
    p.m_nCellColumn = 10;
    EXPECT_FALSE(Team::IsInShootingZone(&p));

    p.m_Pos = Vec3{0, 0, 0};
    p.m_Vel = Vec3{0, 0, 0};
    Vec3 out;
    A().GoalSidePoint(&p, 40, &out);
    // With no velocity the point lies 40 * 256 = 10240 units from the player, straight along x.
    EXPECT_EQ(out.x, -40 * 256) << "toward the goal Team A defends";
    EXPECT_EQ(out.z, 0);
    // The exact coordinate inside the cell is left open, so the call is repeated. Each result must
    // map back to column 3 in the team's own frame.
    for (int i = 0; i < 50; ++i)
    {
        const int x = A().CellToCoord(3);
        EXPECT_EQ(A().ColumnOf(x), 3) << x;
        const int xb = m_World->B().CellToCoord(3);
        EXPECT_EQ(m_World->B().ColumnOf(xb), 3) << xb;
    }
}
} // namespace
