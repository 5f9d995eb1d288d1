// The pitch in 16.16 units: x from goal to goal, z across, y up, the centre spot at the
// origin. Lines, areas, the 8192-unit cell grid and the penalty-area tests.
#pragma once
#include "app/Types.h"

constexpr int kGoalLineX = 135168;
constexpr int kTouchLineZ = 86016;
constexpr int kThrowInMaxX = 133632;
constexpr int kPenaltyAreaNearX = 92160;
constexpr int kPenaltyAreaFarX = 136192; // 1024 beyond the goal line
constexpr int kPenaltyAreaHalfWidth = 50432;
constexpr int kPenaltySpotX = 103936;
constexpr int kGoalKickSpotX = 120064;
constexpr int kGoalKickSpotZ = 22784;
constexpr int kGoalMouthHalfWidth = 10585; // posts at 10586
constexpr int kPostZ = 10586;
constexpr int kCrossbarY = 6750; // underside; a ball is under the bar at y <= 6749
constexpr int kGoalBackX = 140544;
constexpr int kPenaltyKeeperLineX = 134656;
constexpr int kShootoutKeeperLineX = 133888;
// The ball is out of play once it lies this far beyond a line; kicks aim no further.
constexpr int kOutMargin = 2560;
constexpr int kPlayAreaX = kGoalLineX + kOutMargin;
constexpr int kPlayAreaZ = kTouchLineZ + kOutMargin;

// The lines in the presentation's 4.12 model units: pitch units shifted right by 4.
constexpr int PitchToModel(int v)
{
    return v >> 4;
}
constexpr int kModelGoalLineX = PitchToModel(kGoalLineX);
constexpr int kModelTouchLineZ = PitchToModel(kTouchLineZ);

constexpr int kCellSize = 8192;
constexpr int kCellColumnMax = 16; // columns -16..16
constexpr int kCellRowMax = 10;    // rows -10..10

// The 8-way steps (column, row) of the sectors 0..7 (a Direction16 shifted right by 1): -z,
// then clockwise.
constexpr int kCellSteps[8][2] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                  {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};

inline bool IsOnCellGrid(int column, int row)
{
    return column >= -kCellColumnMax && column <= kCellColumnMax && row >= -kCellRowMax &&
           row <= kCellRowMax;
}

// Facing angles (Angle16).
constexpr int kAngleMinusZ = 0;
constexpr int kAnglePlusX = 0x4000;
constexpr int kAnglePlusZ = 0x8000;
constexpr int kAngleMinusX = 0xC000;

// Cell index of a coordinate: -16..16 along x, -10..10 across z on the pitch.
inline int CellOf(int v)
{
    return ((v >> 8) + 16) >> 5;
}

// +1 for the team with side flag 1 (attacks +x), -1 otherwise.
inline int AttackSign(int side)
{
    return side == 1 ? 1 : -1;
}

// v in [lo, hi), written as the sign test of v - lo against v - hi.
bool IsInHalfOpenRange(int v, int lo, int hi);

// 1 when (x, z) lies in the penalty area the team with this side flag defends: side
// flag 1 the area at -x, any other value the one at +x. y is not looked at.
int IsInPenaltyArea(int x, int z, int side);
int IsBallInPenaltyArea(const Vec3& ballPos, int side);

// Moves target back along the line from `from` until it lies within |x| <= halfX and
// |z| <= halfZ (from itself is taken as inside); the direction of the kick is kept.
void ClampAlongLine(const Vec3& from, Vec3* target, int halfX, int halfZ);
