// The match container's side of the simulation's requests to the presentation.
#include "match/CMatch.h"

#include "game/rules/TeamManager.h"
#include "match/CMatchCamera.h"
#include "match/CMatchView.h"

// Passes requests from the match simulation on to the camera and the view. Camera requests go
// through Camera(), which looks the pointer up afresh in the team manager's context and yields
// null when there is no manager or no camera. The forwarding calls then do nothing, so the
// simulation can run without any presentation attached. View requests test m_pView in the same
// way.
CMatchCamera* CMatch::Camera() const
{
    return m_pTeamManager ? m_pTeamManager->m_Context.m_pCamera : nullptr;
}

bool CMatch::HasCamera() const
{
    return Camera() != nullptr;
}

int CMatch::GetCameraType() const
{
    const CMatchCamera* camera = Camera();
    // Callers get kNoCamera instead of a type when no camera exists, so they need no separate
    // check.
    return camera ? camera->m_nType : kNoCamera;
}

int CMatch::GetPrevCameraType() const
{
    const CMatchCamera* camera = Camera();
    return camera ? camera->m_nPrevType : kNoCamera;
}

void CMatch::SetCameraType(int type)
{
    if (CMatchCamera* camera = Camera())
        camera->SetType(type);
}

void CMatch::RequestCameraType(int type)
{
    if (CMatchCamera* camera = Camera())
        camera->RequestType(type);
}

void CMatch::SetCameraLookAt(const Vec3& eye, const Vec3& point, const int32_t* angle)
{
    if (CMatchCamera* camera = Camera())
        camera->SetLookAt(eye, point, angle);
}

void CMatch::SetReplayView(int view)
{
    if (CMatchCamera* camera = Camera())
        camera->SetReplayView(view);
}

void CMatch::StartThrowInView(Player* thrower)
{
    if (CMatchCamera* camera = Camera())
        camera->StartThrowInView(thrower);
}

void CMatch::StartAimView(const Vec3& spot, const int32_t* aimAngle)
{
    if (CMatchCamera* camera = Camera())
        camera->StartAimView(spot, aimAngle);
}

void CMatch::StartGoalView()
{
    if (CMatchCamera* camera = Camera())
        camera->StartGoalView();
}

void CMatch::StartHalfTimeView()
{
    if (CMatchCamera* camera = Camera())
        camera->StartHalfTimeView();
}

void CMatch::StartFullTimeView()
{
    if (CMatchCamera* camera = Camera())
        camera->StartFullTimeView();
}

void CMatch::StartCardView()
{
    if (CMatchCamera* camera = Camera())
        camera->StartCardView();
}

void CMatch::StartReturn()
{
    if (CMatchCamera* camera = Camera())
        camera->StartReturn();
}

// Prepares the camera's own ranker and lends it out; the caller must not delete it or keep it
// beyond the camera's life, and must handle null.
CDirectionRanker* CMatch::StartReceiverRanking()
{
    CMatchCamera* camera = Camera();
    if (!camera)
        return nullptr;
    // The start point is the camera target with its height set to 0, so ranking begins at ground
    // level.
    camera->m_Ranker.Reset(Vec3{camera->m_vTarget.x, 0, camera->m_vTarget.z},
                           camera->GetViewDirection());
    return &camera->m_Ranker;
}

void CMatch::ResetReplay()
{
    if (m_pView)
        m_pView->ResetReplay();
}

void CMatch::ClearForNewMatch()
{
    m_bPaused = 0;
    m_nReplayFrame = 0;
    // The live frame is put back only if a replay was running, so this test has to come before
    // m_bReplay is cleared; otherwise the view would be left on a replayed frame.
    if (m_bReplay && m_pView)
        m_pView->RestoreFrame(m_pView->m_LiveFrame);
    m_bReplay = 0;
}

void CMatch::CreateCard(int yellow)
{
    if (m_pView)
        m_pView->CreateCard(yellow);
}

void CMatch::SetFadeTarget(const Vec3& point)
{
    if (m_pView)
        m_pView->SetFadeTarget(point);
}
