/*
 * Clears speed and velocity together, then shows the same stance GK_MOVE picks when it stops.
 */
#include "game/keeper/PlayerState_GK_Guard.h"
#include "game/keeper/PlayerState_GK_Move.h"
#include "game/player/Player.h"

void PlayerState_GK_Guard::Enter(const void* param)
{
    PlayerState::Enter(param);
    Player& k = *m_pPlayer;
    k.m_nSpeed = 0;
    k.m_Vel = Vec3{0, 0, 0};
    SetFinished(true);
    k.SetAnimation(PlayerState_GK_Move::StanceAction(k));
}
