// The net of one goal: the cage mesh drawn translucent over the frame (textured when the
// eye is near, flat grey when far) and a spring simulation of its roof, back and sides
// that runs while the net is awake.
#pragma once
#include "app/Types.h"
#include <cstdint>

class CGoalNetBack;
class CGoalNetPart;
class CGoalNetSide;
class CGoalNetTop;
class CM3DMesh;
class CM3DRenderer;
class CTexture;
class CTextureList;

class CGoalNet
{
public:
    static constexpr int kParts = 4;
    // Beyond this distance (world units) from the goal the cage is drawn flat grey.
    static constexpr int32_t kTextureDistance = 8000;

    // side 0: the goal at +x; side 1: the goal at -x, drawn mirrored.
    CGoalNet(int side, const Vec3& position);
    ~CGoalNet();
    CGoalNet(const CGoalNet&) = delete;
    CGoalNet& operator=(const CGoalNet&) = delete;

    // "cage_01.gtx" (colour-keyed) and "cage_01.mesh", each unless already loaded.
    void Load(CM3DRenderer* pRenderer, CTextureList* pList);
    // One step of the four parts while awake; the sum of their moving flags (the net
    // falls asleep when it is 0).
    int Simulate();
    // eye: the camera's eye in simulation units.
    void Render(CM3DRenderer* pRenderer, const Vec3& eye);

    // Roof, back, side A (-z), side B (+z).
    CGoalNetPart* GetPart(int i) const;

    CGoalNetTop* m_pTop;
    CGoalNetBack* m_pBack;
    CGoalNetSide* m_pSideA;
    CGoalNetSide* m_pSideB;
    int32_t m_nSide;
    int32_t m_bActive = 1;
    CM3DMesh* m_pCageMesh = nullptr;
    CTexture* m_pCageTexture = nullptr;
};
