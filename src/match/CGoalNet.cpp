/*
 * Runs a goal net as four spring-simulated walls and draws it as one separately loaded cage mesh.
 * Simulate steps the walls and puts the net to sleep once none of them reports motion; a strike on
 * a wall sets m_bActive again through the owner pointer each wall gets at construction. Render
 * reads none of the wall nodes, so their displacement does not change the mesh drawn here.
 */
#include "match/CGoalNet.h"
#include "app/FixedMath.h"
#include "game/PitchGeometry.h"
#include "graphics/2d/CTexture.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/model/M3DMeshReader.h"
#include "match/CGoalNetBack.h"
#include "match/CGoalNetSide.h"
#include "match/CGoalNetTop.h"
#include "match/MatchDrawing.h"

namespace
{
constexpr Fix12 kCageScale = 4500;

Vec3 Offset(const Vec3& p, int x, int y, int z)
{
    return Vec3{p.x + x, p.y + y, p.z + z};
}
} // namespace

CGoalNet::CGoalNet(int side, const Vec3& position)
    : m_pTop(new CGoalNetTop(this, Offset(position, -220, 440, -632))),
      m_pBack(new CGoalNetBack(this, Offset(position, 220, -55, -632))),
      m_pSideA(new CGoalNetSide(this, Offset(position, -220, -55, -632))),
      m_pSideB(new CGoalNetSide(this, Offset(position, -220, -55, 632))), m_nSide(side)
{
}

CGoalNet::~CGoalNet()
{
    delete m_pTop;
    delete m_pBack;
    delete m_pSideA;
    delete m_pSideB;
    delete m_pCageMesh;
    delete m_pCageTexture;
}

CGoalNetPart* CGoalNet::GetPart(int i) const
{
    switch (i)
    {
    case 0:
        return m_pTop;
    case 1:
        return m_pBack;
    case 2:
        return m_pSideA;
    case 3:
        return m_pSideB;
    default:
        return nullptr;
    }
}

void CGoalNet::Load(CM3DRenderer* pRenderer, CTextureList*)
{
    // Texture and mesh are guarded separately, so a later call retries a texture that failed,
    // while the mesh object is kept whatever its load gave.
    if (!m_pCageTexture)
    {
        m_pCageTexture = new CTexture("cage_01.gtx", true);
        if (m_pCageTexture->m_nTextureObject == 0)
        {
            delete m_pCageTexture;
            m_pCageTexture = nullptr;
        }
    }
    if (!m_pCageMesh)
    {
        m_pCageMesh = new CM3DMesh;
        LoadM3DMeshWithTextureList("cage_01.mesh", pRenderer, nullptr, m_pCageMesh);
    }
}

int CGoalNet::Simulate()
{
    if (!m_bActive)
        return 0;
    // Summing the results, rather than joining them with ||, makes all four walls step even when
    // the first already reports motion.
    const int moving =
        m_pTop->Simulate() + m_pBack->Simulate() + m_pSideB->Simulate() + m_pSideA->Simulate();
    if (moving == 0)
        m_bActive = 0;
    return moving;
}

void CGoalNet::Render(CM3DRenderer* pRenderer, const Vec3& eye)
{
    if (!pRenderer)
        return;
    const int goalX = m_nSide == 0 ? kModelGoalLineX : -kModelGoalLineX;
    SetAlphaBlend(true);
    pRenderer->SetCullMode(0);
    const Mat34 place = {{kCageScale, 0, 0}, {0, kCageScale, 0}, {0, 0, kCageScale}, {goalX, 0, 0}};
    pRenderer->PushMatrix(place);
    if (m_nSide == 1)
        pRenderer->PushRotateY(0x8000);
    // The eye comes in simulation units, 16 to a world unit, so it is divided before goalX is
    // subtracted: an eye.x of 1600 counts as 100.
    const Vec3 d{eye.x / 16 - goalX, eye.y / 16, eye.z / 16};
    if (m_pCageMesh)
    {
        if (Vec3Length(d) <= kTextureDistance)
            m_pCageMesh->Draw(m_pCageTexture);
        else
        {
            SetDrawColour(229, 229, 229, 101);
            m_pCageMesh->Draw(nullptr);
        }
    }
    // Side 1 pushed a rotation on top of the placement, so it has two matrices to pop.
    pRenderer->PopMatrices(m_nSide == 1 ? 2 : 1);
    pRenderer->SetCullMode(2);
    SetAlphaBlend(false);
}
