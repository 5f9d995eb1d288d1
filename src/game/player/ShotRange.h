// The reach of a shot across the goal mouth, and the direction a computer player shoots
// in. The range's z values are in the shooter's attacking frame (the target goal at +x),
// the keeper's is his plain z.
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

// Always covers the goal mouth; a poor, distant or badly turned shooter's range reaches
// beyond the posts. Nothing when the shooter is null.
void GetShotTargetRange(const Player* shooter, ShotRange* out);
// A random point of the shooter's range on the line 2560 beyond the goal line.
Angle16 ComputerShotHeading(const Player* shooter);
