/*
 * Starts a long pass from a copied order, then either kicks at once or hands the order to a run.
 */
#include "game/ai/PlayerCommand_LongPass.h"
#include "game/ai/Player.h"

namespace
{
constexpr int kOrderPower = 100;
} // namespace

void PlayerCommand_LongPass::Start(const void* param)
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
    // Copied by value, so later phases don't depend on the caller's object.
    m_Param = *static_cast<const PassOrderParam*>(param);
}

void PlayerCommand_LongPass::Launch()
{
    // A target height of exactly 1 selects the second lob code.
    const int code = m_Param.vTarget.y == 1 ? kKickCodeLongPassLob2 : kKickCodeLongPass;
    if (m_pPlayer->TryKickOrder(code, kOrderPower, m_Param.pTarget, &m_Param.vTarget))
        m_nPhase = PHASE_KICK;
    else
        RunWithOrder(code, kOrderPower, m_Param.vTarget, m_Param.pTarget);
}
