/*
 * Plays one fall and ends with it. Start settles the kind of fall, interrupts whatever the player
 * is doing and enters the FOOL state with the details of the order; Execute only waits for that
 * state to finish.
 */
#include "game/player/PlayerCommand_Fool.h"
#include "app/Log.h"
#include "game/player/Player.h"

namespace
{
constexpr int kPhaseFalling = 0;
constexpr int kPhaseDone = 2;
} // namespace

void PlayerCommand_Fool::Start(const void* param)
{
    PlayerCommand::Start(param);
    // Without an order there is no fall to play: done at once.
    if (!param)
    {
        // Resetting the order keeps GetOrder from handing out the culprit of an earlier fall.
        m_Order = FoolOrderParam{};
        m_nPhase = kPhaseDone;
        SetFinished(true);
        return;
    }
    m_Order = *static_cast<const FoolOrderParam*>(param);
    Player& p = *m_pPlayer;
    const int fall = m_Order.bKindGiven ? m_Order.nFallKind : p.RollFallKind(m_Order.bSliding != 0);
    // A fall does not wait for the running state as other commands do, so that state is marked
    // finished first.
    if (p.m_pState && !p.m_pState->IsFinished())
    {
        DebugPrint("强制停止状态%s\n", p.m_pState->GetName());
        p.m_pState->SetFinished(true);
    }
    FoolParam state;
    state.nFall = fall;
    state.pCulprit = m_Order.pCulprit;
    state.bBallPlayed = m_Order.bBallPlayed;
    state.bSliding = m_Order.bSliding;
    state.nFromDir = m_Order.nFromDir;
    // A kind named by the order also switches off the verdict; a rolled one leaves it on.
    state.bNoVerdict = m_Order.bKindGiven ? 1 : 0;
    state.bRed = m_Order.bRed;
    p.ChangeState(STATE_FOOL, &state);
    m_nPhase = kPhaseFalling;
}

void PlayerCommand_Fool::Execute()
{
    if (m_nPhase == kPhaseFalling && m_pPlayer->IsStateDone())
    {
        m_nPhase = kPhaseDone;
        SetFinished(true);
    }
}
