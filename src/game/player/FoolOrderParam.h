// Parameter records of the FOOL command and state: how and by whom a player was
// brought down, and the fall the command hands to the state.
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

// The kinds of fall: each plays its own action.
enum FallKind
{
    FALL_HEAVY = 1,   // brought down, then the get-up
    FALL_STAGGER = 2, // knocked off balance
    FALL_TRIP = 3,
    FALL_DODGE = 4,  // jumps over the challenge
    FALL_BARGED = 5, // barged off the ball on the run
    FALL_BARGED_FAST = 6,
    FALL_STUMBLE = 7, // stays on his feet, standing still
    FALL_RUN_ON = 8,  // staggers on at a jog
};

struct FoolParam
{
    int32_t nFall = 0;
    Player* pCulprit = nullptr;
    int32_t bBallPlayed = 0;
    int32_t bSliding = 0;
    int32_t nFromDir = 0;
    int32_t bNoVerdict = 0; // the order named the fall: no foul is judged
    int32_t bRed = 0;
};

// The referee's verdicts, the kinds of Player::CommitFoul (0: play on).
enum FoulVerdict
{
    VERDICT_NONE = 0,
    VERDICT_FOUL = 1,
    VERDICT_BOOKING = 2,
    VERDICT_SENDING_OFF = 3,
};
