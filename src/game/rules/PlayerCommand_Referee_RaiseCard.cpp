/*
 * Hands the referee over to the card state: Start copies the order, then Execute uses the same
 * IsStateDone test twice, first to wait for the state he is in and then for the card state itself.
 */
#include "game/rules/PlayerCommand_Referee_RaiseCard.h"
#include "game/player/Player.h"

void PlayerCommand_Referee_RaiseCard::Start(const void* param)
{
    PlayerCommand::Start(param);
    if (param)
        m_Order = *static_cast<const CardOrder*>(param);
    else
    {
        // The fouled player's word keeps its value.
        m_Order.pBooked = nullptr;
        m_Order.bRed = 0;
    }
    SetFinished(false);
    m_nPhase = 0;
}

void PlayerCommand_Referee_RaiseCard::Execute()
{
    Player& p = *m_pPlayer;
    if (m_nPhase == 2 || !p.IsStateDone())
        return;
    if (m_nPhase == 0)
    {
        p.ChangeState(STATE_REFEREE_RAISECARD, &m_Order);
        m_nPhase = 1;
        return;
    }
    SetFinished(true);
    m_nPhase = 2;
}
