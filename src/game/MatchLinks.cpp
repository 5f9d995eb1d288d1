/*
 * Copies one whole set of links into the m_Links of each simulation object it names; the copies
 * are independent, so a link changed afterwards needs another distribution.
 */
#include "game/MatchLinks.h"
#include "game/CMatchController.h"
#include "game/ball/CBall.h"
#include "game/human/CInputControllerList.h"
#include "game/player/PlayerCollisionGrid.h"
#include "game/rules/TeamManager.h"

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
    Give(links.m_pGrid, links);
}
