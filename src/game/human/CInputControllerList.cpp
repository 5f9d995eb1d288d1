#include "game/human/CInputControllerList.h"
#include "game/CMatchController.h"
#include "game/human/CInputController.h"

CInputControllerList::CInputControllerList(CKeyInput* keys, int team)
    : m_pKeys(keys), m_nHumanTeam(team)
{
    Clear();
    CreateControllers();
    CountPerTeam();
}

CInputControllerList::~CInputControllerList()
{
    Clear();
}

CInputController* CInputControllerList::GetController(int i) const
{
    return i >= 0 && i < m_nCount ? m_apControllers[i] : nullptr;
}

void CInputControllerList::Clear()
{
    for (CInputController*& c : m_apControllers)
    {
        delete c;
        c = nullptr;
    }
    m_nCount = 0;
}

void CInputControllerList::CreateControllers()
{
    // In a competition the human drives Team B when he plays away.
    int team = m_nHumanTeam;
    if (team == 0 && m_Links.m_pController != nullptr)
        team = m_Links.m_pController->m_CupLeague.GetHumanSide();
    m_nCount = 1;
    m_apControllers[0] = new CInputController(0, team, m_pKeys);
}

void CInputControllerList::CountPerTeam()
{
    m_aTeamCount[0] = 0;
    m_aTeamCount[1] = 0;
    for (int i = 0; i < m_nCount; ++i)
    {
        const CInputController* c = m_apControllers[i];
        if (c && c->m_bEnabled && (c->m_nTeam == 0 || c->m_nTeam == 1))
            m_aTeamCount[c->m_nTeam] += 1;
    }
}

void CInputControllerList::Recreate()
{
    Clear();
    CreateControllers();
    CountPerTeam();
}
