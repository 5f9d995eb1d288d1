/*
 * Tries a ground pass at a fixed power of 100 from the order saved by CopyOrder; if TryKickOrder
 * refuses, the same order goes to RunWithOrder instead.
 */
#include "game/player/PlayerCommand_ShortPass.h"
#include "game/player/Player.h"

namespace
{
constexpr int kOrderPower = 100;
} // namespace

void PlayerCommand_ShortPass::CopyOrder(const void* param)
{
    m_Param = *static_cast<const PassOrderParam*>(param);
}

void PlayerCommand_ShortPass::Launch()
{
    RequestComputerKick(kKickCodeShortPass, kOrderPower);
    if (m_pPlayer->TryKickOrder(kKickCodeShortPass, kOrderPower, m_Param.pTarget, &m_Param.vTarget))
        m_nPhase = PHASE_KICK;
    else
        RunWithOrder(kKickCodeShortPass, kOrderPower, m_Param.vTarget, m_Param.pTarget);
}
