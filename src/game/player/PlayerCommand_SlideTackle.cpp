/*
 * Waits for the current state to end, cutting a run short, then starts the slide state and
 * finishes when that state is done. Start must reset the phase before Execute is ticked.
 */
#include "game/player/PlayerCommand_SlideTackle.h"
#include "game/player/Player.h"

namespace
{
constexpr int kPhaseWait = 0;
constexpr int kPhaseSlide = 1;
constexpr int kPhaseDone = 2;
} // namespace

void PlayerCommand_SlideTackle::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_nPhase = kPhaseWait;
}

void PlayerCommand_SlideTackle::Execute()
{
    Player& p = *m_pPlayer;
    if (m_nPhase == kPhaseWait)
    {
        if (!p.IsOpponentInPossession())
        {
            m_nPhase = kPhaseDone;
            SetFinished(true);
        }
        if ((p.m_nStateId == STATE_RUNTO || p.m_nStateId == STATE_RUNON) && p.m_pState)
            p.m_pState->SetFinished(true);
        if (!p.IsStateDone())
            return;
        m_nPhase = kPhaseSlide;
        KickSelection sel;
        // Asking for his own facing makes the wanted turn 0, which passes the selector's
        // front-quadrant test. If the ball cannot be met, the slide starts without an animation
        // choice.
        if (p.SelectKickAnimation(SELECT_SLIDE, p.m_uDir, 0, &sel))
        {
            const BallActionParam slide = BallActionFrom(sel, p.m_uDir, sel.nTurn);
            p.ChangeState(STATE_SLIDETACKLE, &slide);
        }
        else
            p.ChangeState(STATE_SLIDETACKLE, nullptr);
    }
    else if (m_nPhase == kPhaseSlide && p.IsStateDone())
    {
        SetFinished(true);
        m_nPhase = kPhaseDone;
    }
}
