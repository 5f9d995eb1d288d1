// What the referee's REFEREE_RAISECARD command and state are given: the booked player
// (may be null), the card's colour and the fouled player.
#pragma once
#include <cstdint>

class Player;

struct CardOrder
{
    Player* pBooked = nullptr;
    int32_t bRed = 0;
    Player* pVictim = nullptr;
};
