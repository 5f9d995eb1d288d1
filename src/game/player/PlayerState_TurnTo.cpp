/*
 * Turns a player towards a point on the pitch, and holds the start of the big turn that TurnOn
 * uses as well. Enter picks a clip and an angle step; in a smaller turn Update bends the run along
 * an arc, and End aims afresh at the point before any follow-up state is forced.
 */
#include "game/player/PlayerState_TurnTo.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/player/Player.h"

// Stops the player, starts the clip for a turn of d sectors and returns the sectors that clip
// covers. Differences of 4 or 5 either way use a quarter-turn clip, and the rest a half turn: d =
// 6 returns 8, leaving the caller -2 to make up.
int StartBigTurn(Player& p, int d)
{
    const bool fast = p.m_nSpeed > p.m_Motion.m_nSpeedRun;
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    if (d == 4 || d == 5)
    {
        p.SetAnimation(fast ? 15 : 13);
        return 4;
    }
    if (d == -4 || d == -5)
    {
        p.SetAnimation(fast ? 14 : 12);
        return -4;
    }
    p.SetAnimation(fast ? 17 : 16);
    return 8;
}

void PlayerState_TurnTo::Enter(const void* param)
{
    PlayerState::Enter(param);
    ClearPadDirection();
    m_Param = param ? *static_cast<const TurnToParam*>(param) : TurnToParam{m_pPlayer->m_Pos, 0};
    m_bBigTurn = 0;
    m_nDuration = 0;
    m_nAngleStep = 0;
    m_nTicks = 0;
    Player& p = *m_pPlayer;
    m_nTargetDir = GetDirection16(m_Param.vTarget.x - p.m_Pos.x, m_Param.vTarget.z - p.m_Pos.z);
    if (p.m_uDir == m_nTargetDir)
    {
        SetFinished(true);
        if (m_Param.nFollowUp != 0)
            p.ForceState(m_Param.nFollowUp);
        return;
    }
    const int d = FoldDirectionDiff(m_nTargetDir - p.m_uDir);
    m_bBigTurn = d > 3 || d < -3 ? 1 : 0;
    int base = p.m_uDir;
    if (m_bBigTurn)
        base += StartBigTurn(p, d);
    else if (p.m_nSpeed <= p.m_Motion.m_nSpeedJog)
    {
        p.SetAnimation(1);
        p.m_nSpeed = p.m_Motion.m_nSpeedJog;
    }
    else
        p.SetAnimation(p.m_nSpeed > p.m_Motion.m_nSpeedRun ? 2 : 1);
    // A clip of one frame would leave no tick to turn in.
    m_nDuration = FrameCount(p.m_Anim.m_nAnimId) - 1;
    if (m_nDuration < 1)
        m_nDuration = 1;
    // Three sectors over 12 ticks give 12288 / 12 = 1024 a tick.
    m_nAngleStep = FoldDirectionDiff(m_nTargetDir - base) * 4096 / m_nDuration;
}

void PlayerState_TurnTo::End()
{
    Player& p = *m_pPlayer;
    // Measured again because he has moved since Enter, so the point may now lie in another sector.
    p.m_uDir = static_cast<uint16_t>(
        GetDirection16(m_Param.vTarget.x - p.m_Pos.x, m_Param.vTarget.z - p.m_Pos.z));
    p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
    SetFinished(true);
    if (m_Param.nFollowUp != 0)
        p.ForceState(m_Param.nFollowUp);
}

void PlayerState_TurnTo::Update()
{
    Player& p = *m_pPlayer;
    const Player* holder = p.m_pContext->m_pHolder;
    if (!holder || holder == &p)
        p.TouchBall(0, m_nTargetDir);
    // The sector is not updated during the turn, so this holds once his movement brings the point
    // into the sector he started in; the turn then ends this tick.
    if (GetDirection16(m_Param.vTarget.x - p.m_Pos.x, m_Param.vTarget.z - p.m_Pos.z) == p.m_uDir)
        m_nTicks = m_nDuration;
    if (!m_bBigTurn)
    {
        p.m_uAngle = static_cast<uint16_t>(p.m_uAngle + m_nAngleStep);
        p.m_Vel = Vec3{FixSin(p.m_uAngle) * p.m_nSpeed >> 12, 0,
                       -(FixCos(p.m_uAngle) * p.m_nSpeed) >> 12};
    }
    m_nTicks += 1;
    if (m_nTicks >= m_nDuration)
        End();
}
