// The team's formation zones on the pitch grid, the tactics slide, the grid marks and
// the free-cell search, and the small geometric helpers of the team AI.
#include "app/FixedMath.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"
#include <algorithm>
#include <iterator>

namespace
{
// Levels within -15..15 keep both divisors of the tactics slide, 16 + attack and 16 - defence, at
// 1 or more.
constexpr int kLevelLimit = 15;
constexpr int kDefendedGoalX = 133120;
constexpr int kFreeCellRingsInPlay = 8;
constexpr int kFreeCellRings = 16;

int ClampLevel(int level)
{
    return std::clamp(level, -kLevelLimit, kLevelLimit);
}
} // namespace

// UpdateZones passes z through here as well as x, so rows are mirrored for the side in the same
// way as columns.
int Team::ColumnOf(int x) const
{
    return CellOf(MirrorX(x));
}

int Team::ColumnToX(int column) const
{
    // A cell is 8192 units wide, so column 3 becomes 24576 for side 1 and -24576 for the other
    // side.
    return m_nSide == 1 ? column << 13 : -(column << 13);
}

int Team::DirToTeamFrame(int direction) const
{
    // The other side sees a direction turned by half of the 16 sectors; the mask wraps negative
    // results, so 3 gives -5 & 15 = 11.
    return m_nSide == 1 ? direction : (direction - 8) & 15;
}

void Team::LoadFormation(int index)
{
    DebugPrint("Load Formation Info:%d\n", index);
    const CMatchController* controller = m_pContext && m_pContext->m_pManager
                                             ? m_pContext->m_pManager->m_Links.m_pController
                                             : nullptr;
    // Without a controller there are no records to read, and the formation already loaded stays as
    // it is.
    if (!controller)
        return;
    if (index < 0 || index >= kFormationCount)
        index = 0;
    std::fill(std::begin(m_szFormation), std::end(m_szFormation), '\0');
    m_nAttackLevel = 0;
    m_nDefenceLevel = 0;
    m_nFormation = static_cast<uint8_t>(index);
    const FormationRecord& r = *controller->GetFormationRecord(index);

    // The keeper gets just a home cell; UpdateTactics and the other zone loops start at slot 1, so
    // its front and back columns are not needed there.
    Player& keeper = m_aPlayers[0];
    keeper.m_aZone[0] = -16;
    keeper.m_aZone[1] = 0;
    keeper.m_nLine = 0;

    const int defenders = r.m_acName[0] - '0';
    const int outfieldBack = defenders + r.m_acName[1] - '0';
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& p = m_aPlayers[s];
        std::copy(std::begin(r.m_aanZones[s - 1]), std::end(r.m_aanZones[s - 1]), p.m_aZone);
        const int c = p.m_aZone[0];
        if (s <= defenders)
        {
            p.m_nLine = 1;
            p.m_nZoneFront = static_cast<int8_t>(c + 8);
            p.m_nZoneBack = static_cast<int8_t>((c + 16) / 2 - 16);
        }
        else if (s > outfieldBack)
        {
            p.m_nLine = 3;
            p.m_nZoneFront = static_cast<int8_t>(c + 4);
            p.m_nZoneBack = static_cast<int8_t>((c + 16) * 3 / 4 - 16);
        }
        else
        {
            p.m_nLine = 2;
            p.m_nZoneFront = static_cast<int8_t>(c + 8);
            p.m_nZoneBack = static_cast<int8_t>((c + 16) * 2 / 3 - 16);
        }
    }
    m_nAttackLevel = static_cast<int8_t>(ClampLevel(r.m_nAttackLevel));
    m_nDefenceLevel = static_cast<int8_t>(ClampLevel(r.m_nDefenceLevel));
    // Four name characters, three dashes and the terminator fill the eight bytes exactly, so
    // m_szFormation must hold at least eight.
    const char name[8] = {r.m_acName[0], '-', r.m_acName[1], '-',
                          r.m_acName[2], '-', r.m_acName[3], '\0'};
    std::copy(std::begin(name), std::end(name), m_szFormation);
}

// Caches each player's cell in the team frame. FindPlayerForCell and IsInShootingZone read these
// cells instead of the positions, so this has to run after the players move.
void Team::UpdateZones()
{
    for (Player& p : m_aPlayers)
    {
        p.m_nCellColumn = static_cast<int8_t>(ColumnOf(p.m_Pos.x));
        p.m_nCellRow = static_cast<int8_t>(ColumnOf(p.m_Pos.z));
    }
}

void Team::UpdateTactics(int ballColumn)
{
    // The levels may have been written from outside; the slide divides by 16 + level.
    const int attack = ClampLevel(m_nAttackLevel);
    const int defence = ClampLevel(m_nDefenceLevel);
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& p = m_aPlayers[s];
        const int front = p.m_nZoneFront;
        const int back = p.m_nZoneBack;
        const int home = p.m_aZone[1];
        if (m_nPhase == 1)
        {
            // The slide runs from back at ball column -16 to front at the attack level, and a ball
            // further on changes nothing. With back -12, front 0 and attack 0, a ball in column -8
            // gives -12 + 12 * 8 / 16 = -6.
            const int v = std::min(ballColumn, attack);
            p.m_nTacticColumn =
                static_cast<int8_t>(back + (front - back) * (v + 16) / (attack + 16));
            p.m_nTacticRow = static_cast<int8_t>(home);
            continue;
        }
        // Outside phase 1 the slot stays at back until the ball passes the defence level, then
        // moves up to reach front at column 16. With back -12, front 0 and defence 0, a ball in
        // column 8 gives 0 - 12 * 8 / 16 = -6.
        const int v = std::max(ballColumn, defence);
        int column = front - (front - back) * (16 - v) / (16 - defence);
        if (p.m_nLine == 3)
        {
            column -= 3;
            p.m_nTacticRow = static_cast<int8_t>(home);
        }
        else
            p.m_nTacticRow = static_cast<int8_t>((3 * home) >> 2);
        p.m_nTacticColumn = static_cast<int8_t>(column);
    }
}

int Team::ComputeLastLineColumn() const
{
    int a = kGoalLineX;
    const TeamManager* manager = m_pContext ? m_pContext->m_pManager : nullptr;
    if (manager && manager->GetMatchMode() == MODE_NORMAL && m_pContext->m_pBall)
    {
        Vec3 landing{};
        m_pContext->m_pBall->GetLandingPoint(&landing);
        a = landing.x;
    }
    // Starting at slot 1 keeps the opposing keeper out of the line. Opponents whose m_nControl is
    // 0 do not count either.
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        const Player& p = m_pOpponent->m_aPlayers[s];
        if (p.m_nControl == 0)
            continue;
        a = m_nSide == 1 ? std::max(a, p.m_Pos.x) : std::min(a, p.m_Pos.x);
    }
    // Converted to the team frame, so that it can be compared directly with tactic and order
    // columns for either side.
    return ColumnOf(a);
}

// Marks or clears a box of cells around a centre. Without a direction it is the full square; with
// one, the box either grows by a cell towards that direction or keeps just the half facing it.
void Team::MarkArea(int column, int row, int radius, int value, int direction, bool stretch)
{
    int low[2] = {-radius, -radius};
    int high[2] = {radius, radius};
    if (direction != kNoDirection)
    {
        // The 16-way direction is halved to one of eight cell steps, so an odd direction shares
        // the step of the even one below it.
        const int* step = kCellSteps[(direction >> 1) & 7];
        for (int axis = 0; axis < 2; ++axis)
        {
            if (stretch)
            {
                // With radius 2 and a step of 1, the axis covers -2..3; a step of 0 leaves it at
                // -2..2.
                const int s = step[axis] * (radius + 1);
                low[axis] = std::min(-radius, s);
                high[axis] = std::max(radius, s);
            }
            else
            {
                // With radius 2, a step of 1 raises the low end to 0 and covers 0..2, a step of -1
                // covers -2..0, and a step of 0 leaves -2..2.
                const int s = step[axis] * radius;
                if (s > -radius)
                    low[axis] += s;
                if (s < radius)
                    high[axis] += s;
            }
        }
    }
    // Clipping to the grid keeps ZoneCell within its range; a box wholly outside leaves an empty
    // loop.
    const int c0 = std::max(column + low[0], -kCellColumnMax);
    const int c1 = std::min(column + high[0], kCellColumnMax);
    const int r0 = std::max(row + low[1], -kCellRowMax);
    const int r1 = std::min(row + high[1], kCellRowMax);
    for (int c = c0; c <= c1; ++c)
        for (int r = r0; r <= r1; ++r)
        {
            uint8_t& cell = ZoneCell(c, r);
            // Marks are combined by OR, so values 1 and 2 on the same cell leave 3. A value of 0
            // wipes the marks of both.
            cell = value == 0 ? 0 : static_cast<uint8_t>(cell | value);
        }
}

// The zone's extents are counted from the current tactic cell, not from home, so the zone slides
// with UpdateTactics, which must have run first.
bool Team::IsCellInZone(int slot, int column, int row) const
{
    const Player& p = m_aPlayers[slot];
    const int tc = p.m_nTacticColumn;
    const int tr = p.m_nTacticRow;
    if (column < tc - p.m_aZone[2] || column > tc + p.m_aZone[3])
        return false;
    if (row < tr - p.m_aZone[4] || row > tr + p.m_aZone[5])
        return false;
    // Outside phase -1 a cell may lie at most one column beyond the last line, even if the zone
    // reaches further.
    return m_nPhase == -1 || column <= m_nLastLineColumn + 1;
}

void Team::SetOrderCell(int slot, int column, int row)
{
    Player& p = m_aPlayers[slot];
    const MatchContext& c = *m_pContext;
    if (c.m_nState == MATCH_CORNER && m_nPhase == -1 && p.m_nLine == 3)
    {
        // Draws the slot in to three quarters of its distance from column -16: column 0 becomes 48
        // / 4 - 16 = -4, and row 8 becomes 6.
        column = ((3 * column + 48) >> 2) - 16;
        row = (3 * row) >> 2;
    }
    // A cell beyond the last line is kept when the draw gives 5..9; otherwise the order is held at
    // the line. The random number is drawn just for such cells, so reordering the test would shift
    // the random sequence.
    if (column <= m_nLastLineColumn || GameRand() % 10 > 4)
        p.m_nOrderColumn = static_cast<int8_t>(column);
    else
        p.m_nOrderColumn = static_cast<int8_t>(m_nLastLineColumn);
    p.m_nOrderRow = static_cast<int8_t>(row);
    // PlaceInFreeCell accepts unmarked cells, so this radius sets the spacing between players
    // placed one after another. In the first sub-step outside play, one cell is enough.
    int radius = m_nPhase == -1 ? 1 : 2;
    if (c.m_nState != MATCH_PLAY && c.m_nSubStep == 0)
        radius = 0;
    MarkArea(column, row, radius, m_nIndex + 1, kNoDirection, false);
}

// Gives the slot an order in every case: the wanted cell, the nearest ring's first acceptable
// cell, or a fallback. Returns 1 when an acceptable cell was found and 0 for the fallback, so that
// the caller can try again.
int Team::PlaceInFreeCell(int slot, int column, int row, bool useZone)
{
    const MatchContext& c = *m_pContext;
    const bool goalKickAgainst = c.m_nState == MATCH_GOALKICK && m_nPhase == -1;
    // The opponent's column is in its own frame, so the sign is turned. Its slot 2 must already
    // have its order when this is used.
    const int columnLimit = -m_pOpponent->m_aPlayers[2].m_nOrderColumn;
    auto acceptable = [&](int cc, int rr)
    {
        // The grid test comes first because ZoneCell must not be asked for a cell outside the
        // grid.
        return IsOnCellGrid(cc, rr) && ZoneCell(cc, rr) == 0 &&
               (!useZone || IsCellInZone(slot, cc, rr));
    };
    if (acceptable(column, row))
    {
        SetOrderCell(slot, column, row);
        return 1;
    }
    const int rings = c.m_nState == MATCH_PLAY ? kFreeCellRingsInPlay : kFreeCellRings;
    for (int i = 1; i <= rings; ++i)
    {
        int cc = column;
        // Ring i starts in the middle of its low-row side and takes 8 * i steps, which ends at the
        // start again: 8 cells for ring 1, 16 for ring 2. Each cell is tested before the step, so
        // none is tested twice.
        int rr = row - i;
        // Legs of the ring walk: +x, +z, -x, -z, +x (sectors 2, 4, 6, 0, 2).
        const int legs[5][2] = {{2, i}, {4, 2 * i}, {6, 2 * i}, {0, 2 * i}, {2, i}};
        for (const auto& leg : legs)
        {
            for (int n = 0; n < leg[1]; ++n)
            {
                if (acceptable(cc, rr) && (!goalKickAgainst || cc < columnLimit))
                {
                    SetOrderCell(slot, cc, rr);
                    return 1;
                }
                cc += kCellSteps[leg[0]][0];
                rr += kCellSteps[leg[0]][1];
            }
        }
    }
    const Player& p = m_aPlayers[slot];
    if (IsOnCellGrid(column, row))
        SetOrderCell(slot, column, row);
    else
        SetOrderCell(slot, p.m_nTacticColumn, p.m_nTacticRow);
    return 0;
}

void Team::PositionInZone(int slot)
{
    const Player& p = m_aPlayers[slot];
    const MatchContext& ctx = *m_pContext;
    const int tc = p.m_nTacticColumn;
    const int tr = p.m_nTacticRow;
    const int bc = m_nBallColumn;
    const int br = m_nBallRow;
    int c = tc;
    int r = tr;
    // In phases other than 1, a ball inside the slot's zone pulls the target from the tactic cell
    // towards the ball. Clearing the lowest bit reduces the direction to eight ways, for example 5
    // to 4.
    if (m_nPhase != 1 && IsOnCellGrid(bc, br) && IsCellInZone(slot, bc, br))
    {
        int step[2];
        RayToBox(step, GetDirection16(bc - tc, br - tr) & ~1, p.m_aZone[2], p.m_aZone[3],
                 p.m_aZone[4], p.m_aZone[5]);
        c += step[0];
        r += step[1];
    }
    if (p.m_nLine == 2)
    {
        if (m_nPhase == -1)
        {
            if (c > tc)
                c = tc;
            else if (c == tc)
                c = tc - p.m_aZone[2];
        }
        else if (m_nPhase == 1)
        {
            if (c < tc)
                c = tc;
            else if (c == tc)
                c = tc + p.m_aZone[3];
        }
    }
    // Slots no more than four columns behind the ball, with a tactic row above 5 or from -6 down,
    // move to the outer edge of their zone when m_bHolderPlusZ matches their side.
    if (ctx.m_nState == MATCH_PLAY && m_nPhase == 1 && c >= bc - 4)
    {
        if (tr > 5 && m_bHolderPlusZ == 1)
            r = tr + p.m_aZone[5];
        else if (tr <= -6 && m_bHolderPlusZ == 0)
            r = tr - p.m_aZone[4];
    }
    // PlaceInFreeCell tests the column limit just in its ring walk, so the starting cell is held
    // below it here. An opposing order column of -12 allows at most column 11.
    if (ctx.m_nState == MATCH_GOALKICK && m_nPhase == -1)
        c = std::min(c, -m_pOpponent->m_aPlayers[2].m_nOrderColumn - 1);
    // Outside play a failed search is repeated without the zone test, which also drops the
    // last-line limit; during play the fallback order stands.
    if (!PlaceInFreeCell(slot, c, r, true) && ctx.m_nState != MATCH_PLAY)
        PlaceInFreeCell(slot, c, r, false);
}

// Distances are in cells of the team frame, not pitch units, so the argument must be a cell.
// Players at 80 or more are ignored, and null means that nobody qualified.
Player* Team::FindPlayerForCell(const Vec3* cell, int, bool computerOnly)
{
    Player* best = nullptr;
    int bestDistance = 80;
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& p = m_aPlayers[s];
        if (p.m_nControl == 0 || (computerOnly && p.m_pInput))
            continue;
        if (p.m_nNewOrder != 1 && p.m_nNewOrder != 12)
            continue;
        const int d = Vec3Length(Vec3{p.m_nCellColumn - cell->x, 0, p.m_nCellRow - cell->z});
        if (d < bestDistance)
        {
            bestDistance = d;
            best = &p;
        }
    }
    return best;
}

Player* Team::NearestComputerTeamMate(const Vec3* point, const Player* excluded)
{
    Player* best = nullptr;
    int bestDistance = 0;
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& p = m_aPlayers[s];
        if (p.m_nControl == 0 || p.m_pInput || &p == excluded)
            continue;
        const int d =
            Vec3Length(Vec3{point->x - p.m_Pos.x, point->y - p.m_Pos.y, point->z - p.m_Pos.z});
        // The first candidate is taken at any distance; after that a tie keeps the lower slot.
        // Without a candidate the result is null.
        if (!best || d < bestDistance)
        {
            bestDistance = d;
            best = &p;
        }
    }
    return best;
}

// Unlike the other searches this includes the keeper. It relies on m_nBallDist being up to date.
Player* Team::NearestToBall()
{
    Player* best = nullptr;
    for (Player& p : m_aPlayers)
        if (p.m_nControl != 0 && (!best || p.m_nBallDist < best->m_nBallDist))
            best = &p;
    return best;
}

void Team::GoalSidePoint(const Player* p, int length, Vec3* out) const
{
    // Aims from where the player will be after ten times its velocity, then goes towards the
    // centre of the defended goal.
    const int ax = p->m_Pos.x + 10 * p->m_Vel.x;
    const int az = p->m_Pos.z + 10 * p->m_Vel.z;
    const int gx = m_nSide == 1 ? -kDefendedGoalX : kDefendedGoalX;
    Vec3 v;
    // The work is done in units of 256, so length is in those units as well: 16 means 4096 on the
    // pitch.
    SetVectorLength(&v, length, (gx >> 8) - (ax >> 8), -(az >> 8));
    *out = Vec3{((ax >> 8) + v.x) << 8, 0, ((az >> 8) + v.z) << 8};
}

// The 32 steps of 256 units that lie inside the cell (a 33rd step would reach the next).
int Team::CellToCoord(int cell) const
{
    // Picks a random point around the cell's centre: cell 2 gives 12288 to 20224, with the centre
    // at 16384.
    if (m_nSide == 1)
        return ((GameRand() % 32) + cell * 32 - 16) << 8;
    return 4096 - cell * kCellSize - (GameRand() % 32) * 256;
}

bool Team::IsPointToRight(const Player* p, const Vec3* point)
{
    // A direction outside the 16 sectors has no right-hand side, so the answer is false.
    if (p->m_uDir >= 16)
        return false;
    const int dx = point->x - p->m_Pos.x;
    const int dz = point->z - p->m_Pos.z;
    // Each of the eight headings compares the offset with the line through the player along that
    // heading. Facing +x (case 2), a point with larger z is to the right; a point exactly on the
    // line is not.
    switch (p->m_uDir >> 1)
    {
    case 0:
        return dx > 0;
    case 1:
        return dz > -dx;
    case 2:
        return dz > 0;
    case 3:
        return dz > dx;
    case 4:
        return dx < 0;
    case 5:
        return dz < -dx;
    case 6:
        return dz < 0;
    default:
        return dz < dx;
    }
}

// Uses the cached team-frame cell, so one test serves both sides; UpdateZones must have run for
// the current position.
bool Team::IsInShootingZone(const Player* p)
{
    return p->m_nCellColumn > 10 && p->m_nCellRow >= -6 && p->m_nCellRow <= 6;
}
