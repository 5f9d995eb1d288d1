/*
 * Plans a restart once its first step is over, from the restart point instead of the moving ball.
 * Run marks the cells to keep clear before anybody is placed, then takes men out of the hold order
 * for the wall, the taker, the receiver or markers and the forward runs. Men still holding go to
 * their zones last, around the marked cells and the claimed places. The attacking and defending
 * teams run the same code and part ways on m_nPhase, and the defenders read the orders their
 * opponents have already taken.
 */
#include "game/team/SetPieceCoach.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/team/CoachTools.h"
#include "game/team/OrderCode.h"
#include "game/team/Team.h"
#include <cstring>

namespace
{
constexpr int kKeeperHoldsDefending = 4;
constexpr int kKeeperHoldsAttacking = -8;
constexpr int kTakingStep = 4;
constexpr int kPenaltyBoxFirst = 11;
constexpr int kPenaltyBoxRows = 6;
constexpr int kCornerRuns = 5;
constexpr int kFreeKickRuns = 3;
} // namespace

void SetPieceCoach::Run()
{
    Team& t = *m_pTeam;
    const MatchContext& c = *m_pContext;
    t.m_bReplan = 0;
    std::memset(t.m_aZoneGrid, 0, sizeof(t.m_aZoneGrid));
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& p = t.m_aPlayers[s];
        // Everybody on the pitch gets the hold order here, whatever his control value.
        p.m_nNewOrder = p.m_nControl != 0 ? ORDER_HOLD : ORDER_NONE;
    }
    t.m_nBallColumn = t.ColumnOf(c.m_nRestartX);
    t.m_nBallRow = t.ColumnOf(c.m_nRestartZ);
    // A goal kick is planned for the same fixed columns as a ball in the keeper's hands, not for
    // the spot of the kick.
    if (c.m_nState == MATCH_GOALKICK)
        t.m_nBallColumn = t.m_nPhase == -1 ? kKeeperHoldsDefending : kKeeperHoldsAttacking;
    t.UpdateTactics(t.m_nBallColumn);
    MarkKeepAway();
    // The wall is named before the marks, because a man with the wall order can no longer be found
    // as a marker.
    BuildWall();
    if (c.m_nSubStep >= 4)
    {
        Player* taker = c.m_pRestartTaker;
        // Naming the taker before ReceiverAndMarks keeps him from being found as his own receiver.
        if (c.m_pRestartTeam == &t && taker && taker->m_pTeam == &t)
            taker->m_nNewOrder = ORDER_TAKE_RESTART;
        if (c.m_nState != MATCH_PENALTY)
            ReceiverAndMarks();
    }
    // The runs are forced, so the men go however far they stand from their cells. A free kick
    // brings them only from beyond the halfway column 0.
    if (t.m_nPhase == 1 &&
        (c.m_nState == MATCH_CORNER || (c.m_nState == MATCH_FREEKICK && t.m_nBallColumn > 0)))
        SendForwardRuns(t, c.m_nState == MATCH_CORNER ? kCornerRuns : kFreeKickRuns, true);
    // In period 5 only the taker and the keeper of the team not taking keep their orders. Clearing
    // the others before the loop below also keeps them from being placed in zones.
    if (c.m_nPeriod == 5)
        for (int s = 0; s < kTeamPlayers; ++s)
        {
            Player& p = t.m_aPlayers[s];
            if (&p != c.m_pRestartTaker && !(s == 0 && c.m_pRestartTeam != &t))
                p.m_nNewOrder = ORDER_NONE;
        }
    for (int s = 1; s < kTeamPlayers; ++s)
        if (t.m_aPlayers[s].m_nNewOrder == ORDER_HOLD)
        {
            // The zone is worked out while the order is still hold; only then is the order renamed
            // for the second step.
            t.PositionInZone(s);
            if (c.m_nSubStep == 2)
                t.m_aPlayers[s].m_nNewOrder = ORDER_RESTART_HOLD;
        }
    SetChangedFlags();
}

void SetPieceCoach::MarkKeepAway()
{
    Team& t = *m_pTeam;
    const MatchContext& c = *m_pContext;
    // Each team has its own bit in a grid cell, 1 for team 0 and 2 for team 1.
    const int mark = t.m_nIndex + 1;
    if (c.m_nState == MATCH_PENALTY)
    {
        // The penalty area: the taking team keeps out of the one it attacks, the other
        // team out of the one it defends.
        const int first = c.m_pRestartTeam == &t ? kPenaltyBoxFirst : -kCellColumnMax;
        const int last = c.m_pRestartTeam == &t ? kCellColumnMax : -kPenaltyBoxFirst;
        // Covers 13 rows, -6 to 6. The bit is added with or, leaving other marks in the cell as
        // they are.
        for (int column = first; column <= last; ++column)
            for (int row = -kPenaltyBoxRows; row <= kPenaltyBoxRows; ++row)
                t.ZoneCell(column, row) |= static_cast<uint8_t>(mark);
        return;
    }
    // Offside and free kicks keep a radius of 4 cells clear, throw-ins, corners and goal kicks
    // only 1.
    const int radius = c.m_nState == MATCH_OFFSIDE || c.m_nState == MATCH_FREEKICK ? 4 : 1;
    t.MarkArea(t.m_nBallColumn, t.m_nBallRow, radius, mark, kNoDirection, false);
}

// Takes wall men from the highest slot down and never slot 0. Men off the pitch are skipped
// without being counted, so the wall comes out smaller only when too few are left.
void SetPieceCoach::BuildWall()
{
    Team& t = *m_pTeam;
    const MatchContext& c = *m_pContext;
    if ((c.m_nState != MATCH_OFFSIDE && c.m_nState != MATCH_FREEKICK) || c.m_nSubStep < 4 ||
        t.m_nPhase != -1 || c.m_nWallSize <= 0)
        return;
    int placed = 0;
    for (int s = kTeamPlayers - 1; s >= 1 && placed < c.m_nWallSize; --s)
    {
        Player& p = t.m_aPlayers[s];
        if (p.m_nControl == 0)
            continue;
        p.m_nNewOrder = ORDER_WALL;
        // The cells around each wall man's present position are marked too, which is why this must
        // come before the zones are filled.
        t.MarkArea(p.m_nCellColumn, p.m_nCellRow, 2, t.m_nIndex + 1, kNoDirection, false);
        ++placed;
    }
}

void SetPieceCoach::ReceiverAndMarks()
{
    Team& t = *m_pTeam;
    const MatchContext& c = *m_pContext;
    if (t.m_nPhase == 1)
    {
        // k is how many cells from the ball the receiver stands, 4 or 6. It stays 0 for a goal
        // kick, which gets no receiver.
        int k = 0;
        if (c.m_nState == MATCH_THROWIN || c.m_nState == MATCH_CORNER)
            k = kTakingStep;
        else if (c.m_nState == MATCH_OFFSIDE || c.m_nState == MATCH_FREEKICK)
            k = kTakingStep + 2;
        const Player* taker = c.m_pRestartTaker;
        if (k == 0 || !taker)
            return;
        // Halving turns the 16 directions into the 8 cell steps: directions 4 and 5 both give step
        // 2. The receiver's cell lies straight along the way the taker faces.
        const int* step = kCellSteps[(t.DirToTeamFrame(taker->m_uDir) >> 1) & 7];
        const int column = t.m_nBallColumn + k * step[0];
        const int row = t.m_nBallRow + k * step[1];
        if (Player* p = FindForCell(t, column, row, true))
        {
            p->m_nNewOrder = ORDER_RECEIVE;
            t.PlaceInFreeCell(p->m_nIndex, column, row, false);
        }
        return;
    }
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& o = t.m_pOpponent->m_aPlayers[s];
        // This reads the order the opponent has taken, not his new one, so a runner is marked only
        // after he has accepted his run. The receiver's marker stands at goal-side distance 2, a
        // forward runner's at 1.
        const int k = o.m_nOrder == ORDER_RECEIVE ? 2 : (o.m_nOrder == ORDER_FORWARD ? 1 : 0);
        if (o.m_nControl == 0 || k == 0)
            continue;
        Vec3 g;
        t.GoalSidePoint(&o, k, &g);
        const int column = t.ColumnOf(g.x);
        const int row = t.ColumnOf(g.z);
        if (Player* p = FindForCell(t, column, row, true))
        {
            p->m_nNewOrder = ORDER_MARK;
            p->m_pNewOrderPlayer = &o;
            t.PlaceInFreeCell(p->m_nIndex, column, row, false);
        }
    }
}

// Unlike in open play no reaction delay is set, and the keeper is included.
void SetPieceCoach::SetChangedFlags()
{
    for (Player& p : m_pTeam->m_aPlayers)
    {
        if (p.m_nNewOrder != p.m_nOrder)
            p.m_bOrderChanged = 1;
        else if (p.m_nNewOrder == ORDER_MARK)
            p.m_bOrderChanged = p.m_pOrderPlayer != p.m_pNewOrderPlayer ? 1 : 0;
        else if (p.m_nNewOrder != ORDER_WALL)
            p.m_bOrderChanged =
                p.m_nTargetColumn != p.m_nOrderColumn || p.m_nTargetRow != p.m_nOrderRow ? 1 : 0;
    }
}
