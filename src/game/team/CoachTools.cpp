#include "game/team/CoachTools.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/team/OrderCode.h"
#include "game/team/Team.h"
#include <algorithm>

namespace
{
constexpr int kOpenPlayFrontColumn = 15;
constexpr int kFreeKickFrontColumn = 14;

// The cells of the forward runs at a corner, for the ball on the +z side (rows mirrored
// for the -z side): near post, far post, penalty spot, six-yard box, edge of the area.
constexpr int kCornerRuns[5][2] = {{15, 2}, {14, -3}, {13, 0}, {15, 0}, {11, -1}};
// At a free kick: level with the last line, in the middle and in both channels.
constexpr int kFreeKickRows[3] = {0, -3, 3};
// In play: the channel on the ball's side, then the far side, then the middle.
constexpr int kOpenPlayRows[3] = {2, -3, 0};
} // namespace

bool StandsNear(const Player& p, int column, int row, int behind, int beyond, int rows)
{
    return p.m_nCellColumn >= column - behind && p.m_nCellColumn <= column + beyond &&
           p.m_nCellRow >= row - rows && p.m_nCellRow <= row + rows;
}

Player* FindForCell(Team& team, int column, int row, bool computerOnly)
{
    const Vec3 cell{column, 0, row};
    return team.FindPlayerForCell(&cell, 0, computerOnly);
}

Player* SendToCell(Team& team, int order, int column, int row, const int near[3], bool forced,
                   bool computerOnly)
{
    Player* p = FindForCell(team, column, row, computerOnly);
    if (!p || (!forced && !StandsNear(*p, column, row, near[0], near[1], near[2])))
        return nullptr;
    p->m_nNewOrder = order;
    team.PlaceInFreeCell(p->m_nIndex, column, row, false);
    return p;
}

void SendForwardRuns(Team& team, int count, bool forced)
{
    static constexpr int kNear[3] = {8, 1, 2};
    const MatchContext& c = *team.m_pContext;
    const int side = team.m_nBallRow < 0 ? -1 : 1;
    for (int i = 0; i < count; ++i)
    {
        int column = 0;
        int row = 0;
        if (c.m_nState == MATCH_CORNER)
        {
            const int* cell = kCornerRuns[i % 5];
            column = cell[0];
            row = cell[1] * side;
        }
        else if (c.m_nState == MATCH_FREEKICK)
        {
            column = std::max<int>(std::min<int>(team.m_nLastLineColumn, kFreeKickFrontColumn),
                                   team.m_nBallColumn + 2);
            row = kFreeKickRows[i % 3];
        }
        else
        {
            // Level with the last line or just beyond it, always ahead of the ball.
            column = std::max<int>(std::min<int>(team.m_nLastLineColumn + 1, kOpenPlayFrontColumn),
                                   team.m_nBallColumn + 2);
            row = kOpenPlayRows[i % 3] * side;
        }
        column = std::min(column, kCellColumnMax);
        SendToCell(team, ORDER_FORWARD, column, row, kNear, forced, true);
    }
}

bool IsJustAfterKickoff(const MatchContext& c, int ticks)
{
    return (c.m_nPrevState == MATCH_GOAL || c.m_nPrevState == MATCH_KICKOFF) &&
           c.m_nStateTicks < ticks;
}
