/*
 * Turns a player to one of 16 directions, then forces the follow-up state if there is one. Enter
 * sorts the turn into a snap, a short turn or a big turn with its own clip, and works out an angle
 * step that Update adds each tick. Whichever way it ends, Face sets the exact direction, so
 * rounding in the steps does not last.
 */
#include "game/player/PlayerState_TurnOn.h"
#include "app/CKeyInput.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerState_TurnTo.h"

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\PlayerState_TurnOn.cpp";
constexpr int kSlideCancelLine = 220;
constexpr int kSmallTurnTicks = 4;
} // namespace

void PlayerState_TurnOn::Face(int direction)
{
    m_pPlayer->m_uDir = static_cast<uint16_t>(direction);
    m_pPlayer->m_uAngle = static_cast<uint16_t>(direction << 12);
}

void PlayerState_TurnOn::EndNow()
{
    // A follow-up of 0 means there is none.
    SetFinished(true);
    if (m_Param.nFollowUp != 0)
        m_pPlayer->ForceState(m_Param.nFollowUp);
}

void PlayerState_TurnOn::Enter(const void* param)
{
    PlayerState::Enter(param);
    ClearPadDirection();
    Player& p = *m_pPlayer;
    m_Param = param ? *static_cast<const TurnOnParam*>(param) : TurnOnParam{p.m_uDir, 0};
    m_bBigTurn = 0;
    m_nDuration = 0;
    m_nAngleStep = 0;
    m_nTicks = 0;
    // -1 asks for the wanted direction. It must be tested before the wrap below, which would turn
    // it into 15.
    if (m_Param.nDir == -1)
        m_Param.nDir = p.m_uWantDir;
    // Brings any value into 0..15: -3 becomes 13 and 18 becomes 2.
    m_Param.nDir = ((m_Param.nDir % 16) + 16) % 16;
    if (p.m_uDir == m_Param.nDir)
    {
        EndNow();
        return;
    }
    const int d = FoldDirectionDiff(m_Param.nDir - p.m_uDir);
    m_bBigTurn = d > 3 || d < -3 ? 1 : 0;
    int base = p.m_uDir;
    if (m_bBigTurn)
    {
        // The clip itself shows 4 or 8 sectors of the turn, so base moves on by that much and only
        // the rest is spread over the ticks. For d = 5 the clip covers 4 and one sector is left.
        base += StartBigTurn(p, d);
        m_nDuration = FrameCount(p.m_Anim.m_nAnimId) - 1;
    }
    else if (p.m_nSpeed <= p.m_Motion.m_nSpeedJog && (d <= 1 && d >= -1))
    {
        // One sector at a standing or jogging pace: no clip, the body snaps round.
        p.m_nSpeed = 0;
        p.m_Vel = Vec3{0, 0, 0};
        Face(m_Param.nDir);
        EndNow();
        return;
    }
    else
    {
        p.SetAnimation(p.m_nSpeed > p.m_Motion.m_nSpeedRun ? 2 : 1);
        m_nDuration = kSmallTurnTicks;
    }
    if (m_nDuration < 1)
        m_nDuration = 1;
    // Three sectors in four ticks give 12288 / 4 = 3072 a tick. Update ends the turn after three
    // of them, and Face adds the last quarter.
    m_nAngleStep = FoldDirectionDiff(m_Param.nDir - base) * 4096 / m_nDuration;
    CheckSlideTackle();
}

// Snaps to the target direction before giving the slide command, so the turn is not left half
// done. Enter calls it too, which lets a double press count on the first tick.
bool PlayerState_TurnOn::CheckSlideTackle()
{
    Player& p = *m_pPlayer;
    if (!p.IsOpponentInPossession() || !p.m_pInput || !p.m_pInput->m_pKeys ||
        !(p.m_pInput->m_pKeys->m_nDoublePressed & kKeyFire))
        return false;
    p.CancelCommand(kSlideCancelLine, kSourceFile);
    SetFinished(true);
    Face(m_Param.nDir);
    p.SetCommand(COMMAND_SLIDETACKLE, nullptr);
    return true;
}

void PlayerState_TurnOn::Update()
{
    Player& p = *m_pPlayer;
    const Player* holder = p.m_pContext->m_pHolder;
    if (!holder || holder == &p)
        p.TouchBall(0, m_Param.nDir);
    p.m_uAngle = static_cast<uint16_t>(p.m_uAngle + m_nAngleStep);
    if (!m_bBigTurn)
    {
        if (p.m_nActionId != 0)
            p.m_Vel = Vec3{FixSin(p.m_uAngle) * p.m_nSpeed >> 12, 0,
                           -(FixCos(p.m_uAngle) * p.m_nSpeed) >> 12};
        p.m_uDir = static_cast<uint16_t>(p.m_uAngle >> 12);
    }
    if (CheckSlideTackle())
        return;
    m_nTicks += 1;
    if (m_nTicks >= m_nDuration - 1)
    {
        if (m_bBigTurn)
            p.m_nSpeed = 0;
        // The view draws the turn clip's last frame at the angle reached.
        p.m_nOverrideAngle = static_cast<int16_t>(p.m_uAngle);
        p.m_nOverrideAnimId = p.m_Anim.m_nAnimId;
        p.m_bAngleOverride = 1;
        // Comes after the override is saved, because Face overwrites m_uAngle.
        Face(m_Param.nDir);
        EndNow();
    }
}
