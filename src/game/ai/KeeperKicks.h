// What the goalkeeper asks of the footballers' kick selection and pass targeting, which
// land with the passing code. Until they do, each gives its documented answer for a
// kick that cannot be played: no receiver, and no kick animation found.
#pragma once
#include "app/Types.h"

class Player;

// Kick order codes of the aim control.
constexpr int kKickOrderLongPass = 0x100000;
constexpr int kKickOrderShortPass = 0x200000;
constexpr int kKickOrderShot = 0x400000;

// The kinds of the pass-target search.
constexpr int kPassTargetShort = 0;
constexpr int kPassTargetLong = 1;

// The pass target in a sector: for now the point 25600 ahead in that sector, no
// receiver (false).
bool KeeperFindPassTarget(Player& keeper, int sector, int kind, int power, Vec3* point,
                          Player** receiver);
// Whether a kick of the kind (3 pass, 4 long pass) in the sector meets the ball: for
// now never, so the keeper neither clears nor passes the ball at his feet.
bool KeeperSelectKick(Player& keeper, int kind, int sector);
