#include "game/human/CameraReceiver.h"
#include "app/FixedMath.h"
#include "game/CMatchPresentation.h"
#include "game/MatchContext.h"
#include "game/human/CDirectionRanker.h"
#include "game/player/Player.h"
#include "game/team/Team.h"

Player* ChooseReceiverByCamera(Player& taker, int reach)
{
    MatchContext* c = taker.m_pContext;
    CMatchPresentation* view = c ? c->GetPresentation() : nullptr;
    if (!view || !taker.m_pTeam)
        return nullptr;
    CDirectionRanker* ranking = view->StartReceiverRanking();
    if (!ranking)
        return nullptr;
    CDirectionRanker& ranker = *ranking;
    for (int s = 0; s < kTeamPlayers; ++s)
    {
        const Player& m = taker.m_pTeam->m_aPlayers[s];
        if (&m == &taker || m.m_nControl == 0)
            continue;
        const Vec3 d{m.m_Pos.x - taker.m_Pos.x, m.m_Pos.y - taker.m_Pos.y,
                     m.m_Pos.z - taker.m_Pos.z};
        if (reach == 0 || Vec3Length(d) < reach)
            ranker.AddCandidate(Vec3{m.m_Pos.x >> 4, m.m_Pos.y >> 4, m.m_Pos.z >> 4}, s);
    }
    Player* best = &taker.m_pTeam->m_aPlayers[ranker.Rank()];
    c->m_pPassHint = best;
    return best;
}
