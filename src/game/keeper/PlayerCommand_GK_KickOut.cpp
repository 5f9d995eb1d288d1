/*
 * Draws one release and one spot at the start, hands them to the GK_KICKOUT state, and then polls
 * that state until GK_WAIT can take over.
 */
#include "game/keeper/PlayerCommand_GK_KickOut.h"
#include "game/keeper/KickOutOrder.h"
#include "game/player/Player.h"
#include "game/team/Team.h"

namespace
{
constexpr int kCommandWait = 5;
constexpr int kRunning = 2;
} // namespace

void PlayerCommand_GK_KickOut::Start(const void* param)
{
    PlayerCommand::Start(param);
    KickOutOrder order;
    order.nAction = DrawKickOutAction();
    DrawKickOutSpot(m_pPlayer->m_pTeam->m_nSide, &order);
    order.nWait = kCommandWait;
    m_nPhase = kRunning;
    m_pPlayer->ChangeState(STATE_GK_KICKOUT, &order);
}

void PlayerCommand_GK_KickOut::Execute()
{
    // m_nPhase is 0 until Start has run, which blocks an early hand-over.
    if (m_nPhase == kRunning && m_pPlayer->IsStateDone())
        m_pPlayer->SetCommand(COMMAND_GK_WAIT, nullptr);
    m_nTicks += 1;
}
