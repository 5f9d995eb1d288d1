// Small records a Player embeds or hands to its states: the animation and motion
// blocks the states point to, the contact window of an action, the pending kick event,
// the star-key record and the per-squad-member match record.
#pragma once
#include "app/Types.h"
#include <cstdint>

class CM3DAnimation;
class Player;

struct PlayerAnimBlock
{
    uint16_t m_uAnimClock = 0;  // 1024 per frame
    uint16_t m_uAnimLength = 0; // length of the current clip in clock units
    int32_t m_nAnimId = 0;      // 0..87
    const CM3DAnimation* m_pAnimClip = nullptr;
    int16_t m_nAnimLoops = 0;
};

struct PlayerMotionBlock
{
    int16_t m_nSpeedWalk = 175;
    int16_t m_nSpeedJog = 466;
    int16_t m_nSpeedRun = 800;
    int16_t m_nSpeedSprint = 1000;
};

// Where and when the foot or head of an action meets the ball.
struct ContactWindow
{
    int16_t nFirst = 0; // -1 in a player's window when the action has none
    int16_t nLast = 0;
    int16_t nFrom = 0;
    int16_t nTo = 0;
    int16_t nReach = 0;
    int16_t nAnimId = 0;
    int32_t nActionId = 0;
};

// The kick a player is to make as soon as he can play the ball.
struct PlayerEvent
{
    int32_t nCode = 0; // 0 = none
    int32_t nPower = 0;
    Vec3 vTarget{};
    Player* pOther = nullptr;
};

// Star-key double press record; a human's lives in his input controller, the
// computer's in the player.
struct StarKeyRecord
{
    uint32_t m_uState = 0; // 0, 0x40500000, 0x80500000 or 0xC0500000
    int32_t m_nDir = 0;
    int32_t m_nTurn = 0;
    int32_t m_nTurnClass = 0;
    int32_t m_bNew = 0;
    int32_t m_nFrames = 0;
};

constexpr uint32_t kStarArmed = 0x40500000u;

struct PlayerMatchRecord
{
    int32_t m_nForm = 1; // 0 poor, 1 normal, 2 good
    int32_t m_nExtraFatigue = 0;
    int32_t m_nTimeFatigue = 0;
    int32_t m_nEntryClock = 0;
    int32_t m_nFatigueRate = 0;
};
