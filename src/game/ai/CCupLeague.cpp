/*
 * Keeps the running competition's type and flags. Reset leaves m_bVariant and m_bNoHumanMatch as
 * they were; SetType writes both anew.
 */
#include "game/ai/CCupLeague.h"

void CCupLeague::SetDefaults(void* pOwner)
{
    Reset();
    m_nDifficultyByte = 0;
    m_nDifficulty = 0;
    m_nClockStepByte = 90;
    m_nClockStep = 90;
    m_pOwner = pOwner;
}

void CCupLeague::Reset()
{
    m_nType = kNone;
    m_bActive = 0;
}

void CCupLeague::SetType(int type)
{
    m_bActive = 1;
    m_nType = type;
    m_bNoHumanMatch = 0;
    m_bVariant = type == kQualifying ? 1 : 0;
}
