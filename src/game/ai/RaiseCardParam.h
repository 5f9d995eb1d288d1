// What the referee's REFEREE_RAISECARD command is started with.
#pragma once
#include <cstdint>

class Player;

struct RaiseCardParam
{
    Player* pBooked = nullptr;
    int32_t bRed = 0;
    Player* pVictim = nullptr;
};
