// What the three coaches share: finding the player for a cell, the nearness test of a
// player to a cell, the forward runs and the order-changed test of a set piece.
#pragma once

class Player;
class Team;
struct MatchContext;

// p's current cell lies within `behind` columns behind to `beyond` columns beyond
// (column, row) and `rows` rows either side of it.
bool StandsNear(const Player& p, int column, int row, int behind, int beyond, int rows);

// The player of the team found for the cell (new order 1 or 12), null when none.
Player* FindForCell(Team& team, int column, int row, bool computerOnly);

// Gives the player found for the cell the order and places him there when he stands
// near enough (or always when forced); returns him, null when nobody went.
Player* SendToCell(Team& team, int order, int column, int row, const int near[3], bool forced,
                   bool computerOnly);

// `count` players run forward toward the cells a coach would send them to: the channels
// beside and behind the last line in play, the box at a free kick, the posts, the spot
// and the edge of the area at a corner.
void SendForwardRuns(Team& team, int count, bool forced);

// 1 while the match is within `ticks` ticks of a goal or kick-off restart.
bool IsJustAfterKickoff(const MatchContext& c, int ticks);
