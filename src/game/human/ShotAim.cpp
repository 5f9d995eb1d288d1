/*
 * Refreshes the gauge's range from the owner's player when there is one, and moves its origin to
 * the lowest z.
 */
#include "game/human/ShotAim.h"
#include "game/human/CInputController.h"

ShotAim::ShotAim(CInputController* owner) : m_pOwner(owner)
{
    m_Range.nMinZ = 0;
    m_Range.nMaxZ = 127;
    m_Range.nMouthMinZ = 10;
    m_Range.nMouthMaxZ = 117;
}

void ShotAim::Update()
{
    if (m_pOwner)
        GetShotTargetRange(m_pOwner->GetPlayer(), &m_Range);
    // Saved first because the next line zeroes nMinZ.
    const int first = m_Range.nMinZ;
    m_Range.nMinZ -= first;
    m_Range.nMaxZ -= first;
    m_Range.nMouthMinZ -= first;
    m_Range.nMouthMaxZ -= first;
    m_Range.nKeeperZ -= first;
}
