/*
 * Binds a state to its player's parts once, then clears its flags on each entry.
 */
#include "game/ai/PlayerState.h"
#include "game/ai/MatchContext.h"
#include "game/ai/Player.h"

void PlayerState::Init(Player* owner)
{
    m_pPlayer = owner;
    // Stays null if the owner has no context yet.
    m_pBall = owner->m_pContext ? owner->m_pContext->m_pBall : nullptr;
    m_pView = owner->m_pView;
    m_pAnim = &owner->m_Anim;
    m_pMotion = &owner->m_Motion;
}

void PlayerState::Enter(const void*)
{
    m_bPaused = 0;
    m_bFinished = 0;
}
