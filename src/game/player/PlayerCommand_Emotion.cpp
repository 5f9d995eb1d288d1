/*
 * Turns an emotion order into a short sequence of states. Start maps the kind to a mode, a speed
 * and a rule for ending, and Execute then turns the player if needed, enters the EMOTION state and
 * watches it. Mode 0 starts with the turning phase, other modes skip it.
 */
#include "game/player/PlayerCommand_Emotion.h"
#include "game/AiGeometry.h"
#include "game/player/Player.h"
#include "game/player/PlayerParams.h"

void PlayerCommand_Emotion::Start(const void* param)
{
    PlayerCommand::Start(param);
    Player& p = *m_pPlayer;
    const EmotionOrder order = param ? *static_cast<const EmotionOrder*>(param) : EmotionOrder{};
    m_nKind = order.nKind;
    m_nDuration = order.nDuration > 0 ? order.nDuration : -1;
    m_Point = order.vPoint;
    m_nMode = 2;
    m_nMoveSpeed = 0;
    m_bSelfEnding = 1;
    const auto takePoint = [&]
    {
        // An x and z of -1 together stand for no point; the player's existing order point is then
        // kept.
        if (m_Point.x != -1 || m_Point.z != -1)
        {
            m_Point.y = 0;
            p.m_OrderPoint = Vec3{m_Point.x, 0, m_Point.z};
        }
    };
    switch (m_nKind)
    {
    case 0:
        m_nMode = 0;
        m_nMoveSpeed = m_pMotion->m_nSpeedSprint;
        takePoint();
        break;
    case 2:
    case 5:
    case 6:
        m_nMoveSpeed = m_pMotion->m_nSpeedSprint;
        break;
    case 9:
        m_nMode = 0;
        m_nMoveSpeed = kWalkSpeed;
        takePoint();
        break;
    case 11:
    {
        // The point lies straight behind him: direction 10 gives (10 + 8) & 15 = 2. It is only
        // stored here, for the walk that follows the first state.
        Vec3 away{};
        GetDirectionVector16(&away, kTurnAwayDistance, (p.m_uDir + 8) & 15);
        p.m_OrderPoint = Vec3{p.m_Pos.x + away.x, p.m_Pos.y + away.y, p.m_Pos.z + away.z};
        break;
    }
    case 1:
    case 3:
    case 4:
    case 7:
    case 8:
    case 12:
    case 13:
    case 14:
    case 15:
        m_bSelfEnding = 0;
        break;
    default:
        break;
    }
    m_nTick = 0;
    m_nPhase = m_nMode != 0 ? 1 : 0;
}

void PlayerCommand_Emotion::Execute()
{
    Player& p = *m_pPlayer;
    switch (m_nPhase)
    {
    case 0:
        if (!p.IsStateDone())
            return;
        // A player already on the spot has no direction to turn to, so the turn is skipped.
        if (p.m_Pos.x != p.m_OrderPoint.x || p.m_Pos.z != p.m_OrderPoint.z)
        {
            const TurnOnParam turn{
                GetDirection16(p.m_OrderPoint.x - p.m_Pos.x, p.m_OrderPoint.z - p.m_Pos.z), 0};
            p.ChangeState(STATE_TURNON, &turn);
        }
        m_nPhase = 1;
        return;
    case 1:
    {
        if (!p.IsStateDone())
            return;
        const EmotionParam param{m_nKind, m_nMode, m_nMoveSpeed, m_nDuration};
        p.ChangeState(STATE_EMOTION, &param);
        m_nPhase = 2;
        return;
    }
    case 2:
        m_nTick += 1;
        if (!p.IsStateDone())
            return;
        if (m_nKind == 11)
        {
            const EmotionParam walk{9, 0, kWalkSpeed, m_nDuration};
            p.ChangeState(STATE_EMOTION, &walk);
            return;
        }
        // Such a pose needs both its state done and its duration used up. With a duration of 90 it
        // ends at the first finished state from tick 90 on; with -1 it does not end here.
        if (!m_bSelfEnding && (m_nDuration < 1 || m_nTick < m_nDuration))
            return;
        SetFinished(true);
        m_nPhase = 3;
        return;
    default:
        return;
    }
}
