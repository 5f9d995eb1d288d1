// The reach of a shot across the goal mouth and the computer's shot heading, read by
// the shot targeting. Stand-in until the aim control is built: the range is exactly the
// goal mouth and the computer aims at the goal's centre.
#pragma once
#include "app/Types.h"
#include <cstdint>

class Player;

struct ShotRange
{
    int32_t nMinZ = 0;
    int32_t nMaxZ = 0;
    int32_t nMouthMinZ = 0;
    int32_t nMouthMaxZ = 0;
    int32_t nKeeperZ = 0;
};

// Nothing when the shooter is null.
void GetShotTargetRange(const Player* shooter, ShotRange* out);
Angle16 ComputerShotHeading(const Player* shooter);
