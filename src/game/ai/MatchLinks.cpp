/*
 * Hands one set of links to the six match objects that carry them, skipping those that are null.
 * Each assignment takes the links as they are now, so pointers filled in later need another call.
 */
#include "game/ai/MatchLinks.h"
#include "game/ai/CBall.h"
#include "game/ai/CInputControllerList.h"
#include "game/ai/CMatchController.h"
#include "game/ai/PlayerCollisionGrid.h"
#include "game/ai/TeamManager.h"
#include "match/CMatchView.h"

namespace
{
template <typename Member> void Give(Member* member, const MatchLinks& links)
{
    if (member)
        member->m_Links = links;
}
} // namespace

void DistributeMatchLinks(const MatchLinks& links)
{
    Give(links.m_pController, links);
    Give(links.m_pBall, links);
    Give(links.m_pInputList, links);
    Give(links.m_pManager, links);
    Give(links.m_pView, links);
    Give(links.m_pGrid, links);
}
