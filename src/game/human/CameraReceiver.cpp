#include "game/human/CameraReceiver.h"
#include "app/FixedMath.h"
#include "game/MatchContext.h"
#include "game/player/Player.h"
#include "game/team/Team.h"
#include "match/CMatchCamera.h"

Player* ChooseReceiverByCamera(Player& taker, int reach)
{
    MatchContext* c = taker.m_pContext;
    CMatchCamera* camera = c ? c->m_pCamera : nullptr;
    if (!camera || !taker.m_pTeam)
        return nullptr;
    CDirectionRanker& ranker = camera->m_Ranker;
    ranker.Reset(Vec3{camera->m_vTarget.x, 0, camera->m_vTarget.z}, camera->GetViewDirection());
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
