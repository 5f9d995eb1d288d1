/*
 * Ties a state to its player and gives it small helpers. Init must run first, as it stores the
 * owner and points into the owner's own animation and motion blocks, so the owner has to outlive
 * the state. Enter then clears the pause and finish flags at each start and ignores its parameter.
 * The lookups give 0 or null when the view, context or manager is absent.
 */
#include "game/player/PlayerState.h"
#include "game/MatchContext.h"
#include "game/human/CInputController.h"
#include "game/player/CAnimTable.h"
#include "game/player/Player.h"
#include "game/rules/TeamManager.h"

void PlayerState::Init(Player* owner)
{
    m_pPlayer = owner;
    // Taken once, so a context given to the owner later is not seen until Init runs again.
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

void PlayerState::ClearPadDirection()
{
    if (m_pPlayer && m_pPlayer->m_pInput)
        m_pPlayer->m_pInput->ResetKeys(false, true);
}

int PlayerState::FrameCount(int animId) const
{
    return m_pView ? m_pView->GetFrameCount(animId) : 0;
}

CMatchController* PlayerState::GetController() const
{
    const TeamManager* manager =
        m_pPlayer->m_pContext ? m_pPlayer->m_pContext->m_pManager : nullptr;
    return manager ? manager->m_Links.m_pController : nullptr;
}
