// One order of a player's coach order queue.
#pragma once
#include <cstdint>

struct CoachOrder
{
    int32_t nKind = 0;
    int32_t nA = 0;
    int32_t nB = 0;
    int32_t nC = 0;
};
