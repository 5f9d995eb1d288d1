// TeamManager: the card state. The referee walks in and shows the card, the booking is
// offered as a replay, and the free kick or penalty follows.
#include "game/CMatchController.h"
#include "game/CMatchPresentation.h"
#include "game/human/MatchSkip.h"
#include "game/rules/TeamManager.h"

namespace
{
constexpr int kCardWaitTicks = 80;
constexpr int kCardShownUntil = kCardWaitTicks + 280; // 280 ticks of the card
constexpr int kCardCaption = 28;
constexpr int kReplayOfferCaption = 26;
constexpr int kReplayOfferTicks = 200;
constexpr int kReplayOfferSkipped = 212;
constexpr int kReplayFrom = 213;
constexpr int kRestartStepTicks = 81;
constexpr int kCardReplayView = 6;
constexpr int kPlacementStep = 2;
constexpr int kPlacementTicks = 250;

// The numbers are not the running order: a normal match goes 0, 2, 1, 3.
enum CardStep
{
    CARD_WAIT = 0,
    CARD_REPLAY_OFFER = 1,
    CARD_SHOWN = 2,
    CARD_RESTART = 3,
};
} // namespace

// Runs one step of the card sequence per tick. Update has already counted the tick, so a step that
// writes m_nStateTicks sees its value plus one on the next call.
int TeamManager::HandleCard()
{
    MatchContext& c = m_Context;
    Team* fouled = c.m_pRestartTeam ? c.m_pRestartTeam : &m_aTeams[0];
    Team* fouling = fouled->m_pOpponent;
    CMatchPresentation* view = m_Links.m_pMatch;
    switch (c.m_nSubStep)
    {
    case CARD_WAIT:
        ReleaseHolder(6);
        if (c.m_nStateTicks <= kCardWaitTicks)
            return 0;
        // Training shows no card and no replay and goes straight to the restart step.
        if (GetMatchMode() != MODE_NORMAL)
        {
            c.m_nSubStep = CARD_RESTART;
            c.m_nStateTicks = kRestartStepTicks;
            return 0;
        }
        // The tick count is not restarted here, which is why the end of the card's showing is the
        // waiting time plus 280.
        c.m_nSubStep = CARD_SHOWN;
        SetRefereeActive(true, fouling->PlayerInSlot(fouling->m_nCardSlot),
                         fouling->m_nCardKind == 0 ? 1 : 0, c.m_pFoulVictim);
        if (view)
            view->StartCardView();
        c.m_nCaption = kCardCaption;
        return 0;
    case CARD_SHOWN:
    {
        const bool skipped = IsSkipTap(MatchKeys());
        if (!skipped && c.m_nStateTicks <= kCardShownUntil)
            return 0;
        c.m_nSubStep = CARD_REPLAY_OFFER;
        c.m_nCaption = kReplayOfferCaption;
        // A skip sets 212, so the next tick counts 213 and the offer ends at once. Otherwise it
        // starts at 200 and lasts 13 ticks.
        c.m_nStateTicks = skipped ? kReplayOfferSkipped : kReplayOfferTicks;
        return 0;
    }
    case CARD_REPLAY_OFFER:
        if (c.m_nStateTicks < kReplayFrom)
            return 0;
        // The camera type is put back before the replay starts.
        if (view)
            view->SetCameraType(view->GetPrevCameraType());
        SetRefereeActive(false, nullptr, 0, nullptr);
        if (view)
        {
            view->StartReplay(1);
            view->SetReplayView(kCardReplayView);
        }
        c.m_nSubStep = CARD_RESTART;
        c.m_nStateTicks = kRestartStepTicks;
        return 0;
    default:
    {
        ResetMatchKeys();
        // A red card leaves the team short; below seven players the match is over.
        fouling->HandleSendingOff(fouling->m_nCardSlot);
        // If handling the sending-off has changed the match state, that state stands and no free
        // kick or penalty is set over it.
        if (c.m_nState != MATCH_CARD)
            return 0;
        const int x = c.m_nRestartX;
        const int z = c.m_nRestartZ;
        // The foul point decides: inside the fouling team's own penalty area it is a penalty,
        // elsewhere a free kick.
        SetMatchState(fouling->IsInOwnPenaltyArea(x, z) ? MATCH_PENALTY : MATCH_FREEKICK, fouled, x,
                      z);
        // SetMatchState zeroes both counters, so these values must be written after it. They start
        // the restart at its placement step.
        c.m_nSubStep = kPlacementStep;
        c.m_nStateTicks = kPlacementTicks;
        return 0;
    }
    }
}
