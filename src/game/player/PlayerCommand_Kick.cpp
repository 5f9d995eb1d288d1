/*
 * Drives a kick order through its phases, one Execute call at a time. Start has the derived class
 * copy the order, Execute calls Launch once the player's current state is done, and a later call
 * finishes the command when the launched state is done too. Launch has to move the phase on, or
 * the next Execute would launch again.
 */
#include "game/player/PlayerCommand_Kick.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/player/Player.h"

#include <algorithm>

namespace
{
constexpr int kComputerControl = 2;
} // namespace

void PlayerCommand_Kick::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_nPhase = PHASE_WAIT;
    if (!param)
    {
        m_nPhase = PHASE_DONE;
        SetFinished(true);
        return;
    }
    CopyOrder(param);
}

void PlayerCommand_Kick::Execute()
{
    Player& p = *m_pPlayer;
    if (m_nPhase == PHASE_WAIT)
    {
        if (!p.IsBallHolder())
        {
            m_nPhase = PHASE_DONE;
            SetFinished(true);
        }
        if (!p.IsStateDone())
            return;
        Launch();
    }
    else if ((m_nPhase == PHASE_RUN || m_nPhase == PHASE_KICK) && p.IsStateDone())
    {
        SetFinished(true);
        m_nPhase = PHASE_DONE;
    }
}

void PlayerCommand_Kick::RequestComputerKick(int code, int power) const
{
    if (m_pPlayer->m_nControl != kComputerControl || m_pPlayer->m_pContext == nullptr)
        return;
    m_pPlayer->m_pContext->m_ComputerShot = {code, uint16_t(std::clamp(power, 0, 100))};
}

void PlayerCommand_Kick::RunWithOrder(int code, int power, const Vec3& target, Player* receiver)
{
    RunToWithBallParam run;
    run.bSprint = 1;
    // The ball's position is taken once, at launch; without a ball the run starts toward the
    // player's own position.
    run.vDest = m_pBall ? m_pBall->m_vPos : m_pPlayer->m_Pos;
    run.nKickOrder = code;
    run.nPower = power;
    run.vKickTarget = target;
    run.pKickTarget = receiver;
    m_pPlayer->ChangeState(STATE_RUNTOWITHBALL, &run);
    m_nPhase = PHASE_RUN;
}
