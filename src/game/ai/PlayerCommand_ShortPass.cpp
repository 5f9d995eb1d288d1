/*
 * Starts a short pass from a copied order, then tries the kick directly and falls back to a run
 * carrying the same order.
 */
#include "game/ai/PlayerCommand_ShortPass.h"
#include "game/ai/Player.h"

namespace
{
constexpr int kOrderPower = 100;
} // namespace

void PlayerCommand_ShortPass::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_nPhase = PHASE_WAIT;
    // Without an order there is nothing to pass: done at once.
    if (!param)
    {
        m_nPhase = PHASE_DONE;
        SetFinished(true);
        return;
    }
    // param must point to a PassOrderParam; the cast cannot check that.
    m_Param = *static_cast<const PassOrderParam*>(param);
}

void PlayerCommand_ShortPass::Launch()
{
    if (m_pPlayer->TryKickOrder(kKickCodeShortPass, kOrderPower, m_Param.pTarget, &m_Param.vTarget))
        m_nPhase = PHASE_KICK;
    else
        RunWithOrder(kKickCodeShortPass, kOrderPower, m_Param.vTarget, m_Param.pTarget);
}
