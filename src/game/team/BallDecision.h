// What a computer ball holder chose to do with the ball: the kind, the point, a
// parameter (the receiver's slot for passes, + 0x80 for a lofted long pass; 1 for a free
// dribble run), the weight it was drawn with and, for dribbles, the skill move 0..3.
#pragma once
#include <cstdint>

enum BallDecisionKind
{
    DECISION_LONG_PASS = 1,
    DECISION_PASS_TO_FEET = 2,
    DECISION_PASS = 3, // to a team-mate
    DECISION_HOLD = 4,
    DECISION_DRIBBLE = 5,
    DECISION_SHOT = 500,
};

constexpr int32_t kDecisionLofted = 0x80;
constexpr int32_t kDecisionFreeRun = 1;

struct BallDecision
{
    int32_t nKind = 0;
    int32_t x = 0;
    int32_t nParam = 0;
    int32_t z = 0;
    int32_t nWeight = 0;
    uint8_t uFlag = 0;
};

// An opponent near the ball holder: direction in the holder's team frame and distance.
struct NearbyOpponent
{
    int32_t nDir = 0;
    int32_t nDist = -1; // -1 ends the list
};

constexpr int kNearbyOpponents = 11;
