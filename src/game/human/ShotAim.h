// The shot gauge's copy of the reachable range: the owner's ShotRange, shifted so that
// its lowest z reads 0.
#pragma once
#include "game/player/ShotRange.h"

class CInputController;

class ShotAim
{
public:
    explicit ShotAim(CInputController* owner);

    // The owner's player's range, then every word minus the first.
    void Update();

    CInputController* m_pOwner;
    ShotRange m_Range;
};
