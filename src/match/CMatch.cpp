/*
 * Owns the objects of a match, builds them over repeated load steps and switches between live play
 * and replay. LoadStep makes one member per call, links them all, then lets the view load its
 * animations and initialises the team manager only when those are done. Render draws either the
 * live scene or the replay, and ends an automatic replay by itself. Most entry points check their
 * members for null, so they tolerate a match that is only partly loaded.
 */
#include "match/CMatch.h"

#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/CStylus.h"
#include "app/InputQueries.h"
#include "app/KeyBits.h"
#include "app/Log.h"
#include "game/CMatchController.h"
#include "game/ball/CBall.h"
#include "game/human/CInputControllerList.h"
#include "game/player/PlayerCollisionGrid.h"
#include "game/rules/TeamManager.h"
#include "match/CMatchCamera.h"
#include "match/CMatchView.h"

#include <new>

namespace
{
// Indexed by MakeMember's step, so the order must follow its cases. The linking step cannot fail
// and needs no name.
const char* const kMemberNames[] = {"match controller", "match view",     "input controller list",
                                    "link record",      "collision grid", "ball",
                                    "team manager"};
// The automatic replay's skip area, screen pixels {x, y, w, h}.
constexpr int16_t kSkipArea[4] = {200, 290, 40, 20};
} // namespace

CMatch::CMatch(CApp* pApp) : m_pApp(pApp) {}

CMatch::~CMatch()
{
    // The camera is reached through the team manager's context, so it is detached before any
    // member is deleted.
    if (m_pTeamManager && m_pTeamManager->m_Context.m_pCamera)
        m_pTeamManager->m_Context.m_pCamera->Detach();
    delete m_pController;
    m_pController = nullptr;
    delete m_pBall;
    m_pBall = nullptr;
    delete m_pInputs;
    m_pInputs = nullptr;
    // The view frees the players' kits, so it goes before the team manager that holds them.
    delete m_pView;
    m_pView = nullptr;
    delete m_pTeamManager;
    m_pTeamManager = nullptr;
    delete m_pLinks;
    m_pLinks = nullptr;
    delete m_pCollisionGrid;
    m_pCollisionGrid = nullptr;
}

bool CMatch::MakeMember(int step)
{
    bool made = true;
    switch (step)
    {
    case 0:
        m_pController = new (std::nothrow) CMatchController;
        if ((made = m_pController != nullptr))
            m_pController->m_pApp = m_pApp;
        break;
    case 1:
        made = (m_pView = new (std::nothrow) CMatchView(m_pApp)) != nullptr;
        break;
    case 2:
        made = (m_pInputs = new (std::nothrow)
                    CInputControllerList(m_pApp ? m_pApp->m_pKeyInput : nullptr, 0)) != nullptr;
        break;
    case 3:
        made = (m_pLinks = new (std::nothrow) MatchLinks{}) != nullptr;
        break;
    case 4:
        made = (m_pCollisionGrid = new (std::nothrow) PlayerCollisionGrid) != nullptr;
        break;
    case 5:
        made = (m_pBall = new (std::nothrow) CBall) != nullptr;
        break;
    case 6:
        made = (m_pTeamManager = new (std::nothrow) TeamManager) != nullptr;
        break;
    default:
        // Linking dereferences the link record, the view and the controller unchecked, so it has
        // to come after every allocating step.
        LinkMembers();
        m_pController->m_CupLeague.SetDefaults(m_pController);
        break;
    }
    if (!made)
        LogError("match container: the %s cannot be made; start-up stops", kMemberNames[step]);
    return made;
}

// The record also holds its own address and this match, so whoever receives it can reach both.
void CMatch::LinkMembers()
{
    *m_pLinks = MatchLinks{m_pController, m_pBall, m_pInputs,        m_pTeamManager,
                           m_pLinks,      m_pView, m_pCollisionGrid, this};
    DistributeMatchLinks(*m_pLinks);
    m_pView->m_Links = *m_pLinks;
}

int32_t CMatch::LoadStep(CM3DRenderer* pRenderer)
{
    if (m_nLoadStep >= kLoadSteps)
        return kLoadComplete;
    if (m_nLoadStep < kMemberSteps)
    {
        // A failed allocation leaves m_nLoadStep unchanged, so another call tries the same member
        // again.
        if (!MakeMember(m_nLoadStep))
            return kLoadOutOfMemory;
        ++m_nLoadStep;
        return kLoadPending;
    }
    // Animation steps count too. kLoadSteps must leave room for them all, or the check at the top
    // would report completion before the team manager's Init has run.
    ++m_nLoadStep;
    if (m_pView->LoadAnimationStep(pRenderer) != 0)
        return kLoadPending;
    m_pTeamManager->Init(m_pBall, &m_pView->GetAnimTable());
    for (Player* p : m_pView->m_apPlayers)
        if (p)
            p->m_Vel = Vec3{0, 0, 0};
    DebugPrint("Total Loaded Step:%d\n", m_nLoadStep);
    return kLoadComplete;
}

void CMatch::Update()
{
    if (m_pController)
        m_pController->Update();
}

bool CMatch::IsSkipRequested() const
{
    if (!m_pApp)
        return false;
    if (m_pApp->m_pKeyInput && (m_pApp->m_pKeyInput->m_nPressed & kKeySoftRight))
        return true;
    const CStylus* pen = m_pApp->m_pStylus;
    if (!pen || !pen->IsNewPress())
        return false;
    const int32_t point[2] = {pen->m_nX, pen->m_nY};
    return PointInRect(kSkipArea, point);
}

void CMatch::Render()
{
    if (!m_pView)
        return;
    if (!m_bReplay)
    {
        m_pView->Render();
        if (m_pController)
            m_pController->AnimatePlayers();
        return;
    }
    ++m_nReplayFrame;
    m_pView->RenderReplay();
    // A replay that is not automatic is only drawn here; stepping and ending it are left to the
    // caller.
    if (!m_bAutoReplay)
        return;
    const bool skip = IsSkipRequested();
    m_pView->StepForward();
    // A skip is not remembered: one requested while m_nReplayFrame is still at or below
    // kReplaySkipFrames has no effect and must be made again.
    if (m_pView->IsPlaybackAtEnd() || (skip && m_nReplayFrame > CMatchView::kReplaySkipFrames))
    {
        EndReplay();
        if (m_pTeamManager)
            m_pTeamManager->m_Context.m_nCaption = CMatchView::kReplayEndCaption;
    }
}

void CMatch::ClearKeys()
{
    if (m_pApp && m_pApp->m_pKeyInput)
        m_pApp->m_pKeyInput->Clear();
}

void CMatch::StartReplay(int automatic)
{
    if (!m_pView)
        return;
    m_nReplayFrame = 0;
    m_bReplay = 1;
    m_bAutoReplay = automatic;
    // Keys are cleared so that the press that started the replay is not also taken as a request to
    // skip it.
    ClearKeys();
    m_pView->BeginPlayback();
    if (m_pTeamManager && m_pTeamManager->m_Context.m_pCamera)
        m_pTeamManager->m_Context.m_pCamera->StartReplay();
}

void CMatch::EndReplay()
{
    m_bReplay = 0;
    // Puts the view back on its live frame, so that live rendering does not go on from a replayed
    // one.
    if (m_pView)
        m_pView->RestoreFrame(m_pView->m_LiveFrame);
    ClearKeys();
    if (m_pTeamManager && m_pTeamManager->m_Context.m_pCamera)
        m_pTeamManager->m_Context.m_pCamera->EndReplay();
}

// Returns 1 when there was a view whose nets could be reset, otherwise 0.
int CMatch::ResetNets()
{
    if (!m_pView)
        return 0;
    m_pView->ResetNets();
    return 1;
}
