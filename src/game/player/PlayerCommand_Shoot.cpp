/*
 * Turns a computer shot order into a kick or a run. Launch reads the order that CopyOrder stored,
 * finds a target, and enters the shot if an animation can meet the ball; otherwise RunWithOrder
 * takes the order along.
 */
#include "game/player/PlayerCommand_Shoot.h"
#include "game/AiGeometry.h"
#include "game/player/Player.h"

void PlayerCommand_Shoot::CopyOrder(const void* param)
{
    m_Param = *static_cast<const ShootOrderParam*>(param);
}

void PlayerCommand_Shoot::Launch()
{
    Player& p = *m_pPlayer;
    RequestComputerKick(kKickCodeShot, m_Param.nPower);
    // This copy goes to ComputeShotTarget by address, while the selection and the fallback run
    // keep the ordered power.
    int power = m_Param.nPower;
    Vec3 target;
    p.ComputeShotTarget(&power, &target);
    KickOrder order;
    order.uPower = static_cast<uint32_t>(m_Param.nPower) & 0xFFFF;
    KickSelection sel;
    if (p.SelectKickAnimation(
            SELECT_SHOT, GetDirection16(target.x - p.m_Pos.x, target.z - p.m_Pos.z), &order, &sel))
    {
        if (p.m_pState)
            p.m_pState->SetFinished(true);
        p.EnterShot(&sel, power, &target);
        m_nPhase = PHASE_KICK;
        return;
    }
    RunWithOrder(kKickCodeShot, m_Param.nPower, m_Param.vTarget, m_Param.pTarget);
}
