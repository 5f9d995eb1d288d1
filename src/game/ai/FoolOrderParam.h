// Parameter record of the FOOL command: how and by whom a player was brought down.
#pragma once
#include <cstdint>

class Player;

struct FoolOrderParam
{
    int32_t bSliding = 0;
    Player* pCulprit = nullptr;
    int32_t bKindGiven = 0; // 1: nFallKind is the fall and no foul is judged
    int32_t nFallKind = 0;
    int32_t bBallPlayed = 0;
    int32_t nFromDir = 0; // Direction16 from the fallen player toward the tackler
    int32_t bRed = 0;
};
