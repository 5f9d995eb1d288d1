/*
 * Empties the order queue by resetting the entries and the count together.
 */
#include "game/ai/CoachCommandList.h"

void CoachCommandList::Clear(Player* owner)
{
    m_pOwner = owner;
    for (CoachOrder& order : m_aOrders)
        order = CoachOrder{};
    m_nCount = 0;
}
