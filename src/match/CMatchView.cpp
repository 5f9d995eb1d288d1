#include "match/CMatchView.h"
#include "app/CDevice.h"
#include "app/CResourcePackList.h"
#include "app/Log.h"
#include "game/rules/TeamManager.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/M3DFormat.h"
#include "match/CGoalNet.h"

#include <cstdio>

namespace
{
const Vec3 kNetPosition = {8688, 0, 0};
} // namespace

CMatchView::CMatchView(CApp* pApp) : m_pApp(pApp)
{
    if (CDevice* device = CDevice::GetInstance())
        device->m_pMatchView = this;
}

CMatchView::~CMatchView()
{
    delete m_apNets[0];
    delete m_apNets[1];
    FreeAssets();
    CDevice* device = CDevice::GetInstance();
    if (device && device->m_pMatchView == this)
        device->m_pMatchView = nullptr;
}

int CMatchView::LoadAnimationStep(CM3DRenderer* pRenderer)
{
    const int step = m_nAnimStep++;
    if (step == 0)
        m_pRenderer = pRenderer;
    else if (step <= kAnimCount)
        LoadAnimation(step - 1);
    else if (step == kAnimCount + 1)
        BindPlayers();
    else
    {
        m_nAnimStep = kAnimationSteps;
        for (int side = 0; side < 2; ++side)
            if (!m_apNets[side])
                m_apNets[side] = new CGoalNet(side, kNetPosition);
        return 0;
    }
    return kM3DFail;
}

// A clip that cannot be read is logged by its name and an empty clip stands in, held by
// the table for the frames its states need, so that every entry of the table has one.
void CMatchView::LoadAnimation(int id)
{
    const std::string path = CAnimTable::GetClipPath(id);
    CM3DAnimation* clip = m_Anims.Load(path.c_str(), 0);
    if (!clip)
    {
        // The reader named the fault, or the pack's one line covers a missing clip.
        LogMissingResource("%s: the animation cannot be read; a still clip stands in",
                           path.c_str());
        clip = new CM3DAnimation;
        std::snprintf(clip->m_szName, sizeof clip->m_szName, "%.63s", path.c_str());
        m_Anims.Add(clip);
        m_AnimTable.SetStandIn(id, clip);
        return;
    }
    m_AnimTable.SetClip(id, clip, clip->GetLength(), path.c_str());
}

void CMatchView::BindPlayers()
{
    TeamManager* manager = m_Links.m_pManager;
    for (int i = 0; i < kReplayPlayers; ++i)
    {
        Player* p = manager ? &manager->m_aTeams[i / 11].m_aPlayers[i % 11] : nullptr;
        m_apPlayers[i] = p;
        if (p)
        {
            p->m_Pos = Vec3{0, 0, 0};
            p->m_uAngle = 0;
        }
    }
}

void CMatchView::ResetNets()
{
    m_nAssetStep = 0;
    for (CGoalNet* net : m_apNets)
        if (net)
            net->m_bActive = 1;
}

void CMatchView::SetFadeTarget(const Vec3& point)
{
    m_vCirclePos = Vec3{point.x / 16, 0, point.z / 16};
    if (m_Links.m_pManager && m_Links.m_pManager->m_bDistanceCircle)
        m_nCircleCount = 32;
}
