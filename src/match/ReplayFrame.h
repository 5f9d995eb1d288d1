// One recorded frame of the instant replay: what the drawing reads of the 22 players
// (team A's 0..10, then team B's) and of the ball.
#pragma once
#include <cstdint>

struct ReplayPlayer
{
    int16_t Pos[3] = {};
    int16_t Angle = 0;
    int16_t Mirror = 0;
    int16_t Anim = 0;
    uint32_t Clock = 0;
};

constexpr int kReplayPlayers = 22;

struct ReplayFrame
{
    ReplayPlayer Players[kReplayPlayers];
    int16_t BallPos[3] = {};
    int16_t BallRoll = 0;
    int16_t BallHeading = 0;
};
