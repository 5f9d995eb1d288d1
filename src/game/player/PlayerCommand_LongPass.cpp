/*
 * Kicks a long pass with fixed power 100: the kick is tried at once, and if TryKickOrder refuses,
 * the same code, target and receiver go along with a run to the ball.
 */
#include "game/player/PlayerCommand_LongPass.h"
#include "game/player/Player.h"

namespace
{
constexpr int kOrderPower = 100;
} // namespace

void PlayerCommand_LongPass::CopyOrder(const void* param)
{
    m_Param = *static_cast<const PassOrderParam*>(param);
}

void PlayerCommand_LongPass::Launch()
{
    const int code = m_Param.vTarget.y == 1 ? kKickCodeLongPassLob2 : kKickCodeLongPass;
    RequestComputerKick(code, kOrderPower);
    if (m_pPlayer->TryKickOrder(code, kOrderPower, m_Param.pTarget, &m_Param.vTarget))
        m_nPhase = PHASE_KICK;
    else
        RunWithOrder(code, kOrderPower, m_Param.vTarget, m_Param.pTarget);
}
