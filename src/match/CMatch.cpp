#include "match/CMatch.h"

#include "app/CApp.h"
#include "game/ai/CBall.h"
#include "game/ai/CInputControllerList.h"
#include "game/ai/CMatchController.h"
#include "game/ai/PlayerCollisionGrid.h"
#include "game/ai/TeamManager.h"
#include "match/CMatchView.h"

CMatch::CMatch(CApp* pApp) : m_pApp(pApp) {}

CMatch::~CMatch()
{
    delete m_pController;
    delete m_pView;
    delete m_pInputList;
    delete m_pGrid;
    delete m_pBall;
    delete m_pTeamManager;
    delete m_pLinks;
}

int CMatch::LoadStep(CM3DRenderer*)
{
    switch (m_nLoadStep)
    {
    case 0:
        m_pController = new CMatchController;
        m_pController->m_pApp = m_pApp;
        break;
    case 1:
        m_pView = new CMatchView;
        break;
    case 2:
        m_pInputList = new CInputControllerList(m_pApp ? m_pApp->m_pKeyInput : nullptr, 0);
        break;
    case 3:
        m_pLinks = new MatchLinks;
        break;
    case 4:
        m_pGrid = new PlayerCollisionGrid;
        break;
    case 5:
        m_pBall = new CBall;
        break;
    case 6:
        m_pTeamManager = new TeamManager;
        break;
    case 7:
        // The links can only be handed out once every member exists, and the team manager
        // reads them (and the loaded clips) as it sets the players up.
        *m_pLinks = MatchLinks{m_pController, m_pBall, m_pInputList, m_pTeamManager,
                               m_pLinks,      m_pView, m_pGrid,      this};
        DistributeMatchLinks(*m_pLinks);
        m_pView->m_AnimTable.Load();
        m_pTeamManager->Init(m_pBall, &m_pView->m_AnimTable);
        m_pView->BindPlayers();
        break;
    default:
        break;
    }
    if (m_nLoadStep < kLoadSteps)
        ++m_nLoadStep;
    return m_nLoadStep < kLoadSteps ? m_nLoadStep : 0;
}
