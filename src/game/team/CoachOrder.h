// One order of a player's coach order queue and the kinds of order it may hold.
#pragma once
#include <cstdint>

// What an order starts when its turn comes; kinds 9, 10, 11, 13 and 15 are known and
// start nothing.
enum CoachOrderKind
{
    COACH_NOTHING = -1, // marker of entry 0: nothing in progress
    COACH_RUNTO = 1,
    COACH_SHORTPASS = 2,
    COACH_LONGPASS = 3,
    COACH_SHOOT = 4,
    COACH_DRIBBLE = 5,
    COACH_TURNON = 6,
    COACH_TACKLE = 7,
    COACH_SLIDETACKLE = 8,
    COACH_WAIT = 12,
    COACH_EMOTION = 14,
    COACH_PASS_TARGET = 16, // the player becomes his team's pass target
    COACH_PRESS = 17,
};

struct CoachOrder
{
    int32_t nKind = 0;
    int32_t nA = 0;
    int32_t nB = 0;
    int32_t nC = 0;
};
