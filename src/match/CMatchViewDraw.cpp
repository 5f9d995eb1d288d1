// The match view's drawing: the level of detail, shadows, players, referee with his
// card, ball, goal nets, distance circle, corner flags, floodlight glows, aim arrow and
// the offside line of a replay, for the live frame and for a replay frame.
#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/FixedMath.h"
#include "game/CMatchController.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/player/AnimId.h"
#include "game/rules/TeamManager.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/renderer/CCamera.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include "match/CGoalNet.h"
#include "match/CMatchCamera.h"
#include "match/CMatchView.h"
#include "match/Floodlights.h"
#include "match/MatchDrawing.h"

#include <algorithm>
#include <climits>

namespace
{
// Scales count 4096 as 1, so this is about 1.22. Shadows use it alone, while a player's body is
// multiplied by kPlayerSize too (about 1.1), which gives about 1.34.
constexpr Fix12 kPlayerScale = 5000;
constexpr Fix12 kPlayerSize = 4505;
// Players at this depth or beyond stay at the low level of detail, however few are on screen.
constexpr int32_t kNearDepth = 5500;
constexpr int32_t kBallNearDepth = 2500;
// 17 * 1024 - 1: with 1024 clock units a frame, the card shows from frame 17 of the clip on.
constexpr uint16_t kCardShownClock = 17407;

// Scales evenly about the object's own origin and then moves it; the position itself is not
// scaled.
Mat34 Placed(Fix12 scale, const Vec3& at)
{
    return {{scale, 0, 0}, {0, scale, 0}, {0, 0, scale}, at};
}

} // namespace

// ---- helpers -------------------------------------------------------------------------

Mat34 CMatchView::ViewMatrix() const
{
    // Stays the identity without a renderer. UpdateDetail works it out once and uses it for every
    // projection of the frame.
    Mat34 view;
    Mat34Identity(view);
    if (m_pRenderer)
        Mat34Mul(m_pRenderer->m_amTransforms[1], m_pRenderer->m_amTransforms[0], view);
    return view;
}

bool CMatchView::IsDrawable(const ProjectedPoint& p) const
{
    // Being visible is not enough: a point with any projection flag set is rejected too.
    return p.bVisible && p.flags == 0;
}

int CMatchView::CameraType() const
{
    const TeamManager* m = m_Links.m_pManager;
    // -1 stands for no manager or no camera.
    return m && m->m_Context.m_pCamera ? m->m_Context.m_pCamera->m_nType : -1;
}

Vec3 CMatchView::CameraEye() const
{
    const TeamManager* m = m_Links.m_pManager;
    return m && m->m_Context.m_pCamera ? m->m_Context.m_pCamera->m_vEye : Vec3{0, 0, 0};
}

int CMatchView::MatchState() const
{
    // Without a manager the match counts as in play, so UpdateDetail leaves out the flags and
    // lights unless the camera is a replay camera.
    return m_Links.m_pManager ? m_Links.m_pManager->m_Context.m_nState : MATCH_PLAY;
}

// ---- level of detail -----------------------------------------------------------------

void CMatchView::UpdateDetail(bool replay)
{
    // Fills in the projections, detail levels and ball mesh level that the drawing methods read,
    // so it has to run before players, corner flags, floodlights and the arrow are drawn.
    const Mat34 view = ViewMatrix();
    int32_t flags = 0;
    int onScreen = 0;
    for (int i = 0; i < kReplayPlayers; ++i)
    {
        Player* p = m_apPlayers[i];
        if (!p)
        {
            // An empty slot keeps a valid index but sorts to the end, where the depth limit stops
            // the loop below.
            m_aSortKeys[i] = {i, INT32_MAX};
            continue;
        }
        ProjectToScreen(m_pRenderer, view, p->m_RenderPos, p->m_Proj, flags);
        p->m_nDetail = 0;
        // Players without control sort to the end as well and so never get the detailed model,
        // though they still count as on screen if their point is drawable.
        m_aSortKeys[i] = {i, p->m_nControl != 0 ? p->m_Proj.depth : INT32_MAX};
        onScreen += IsDrawable(p->m_Proj);
    }
    // Nearest first; equal depths keep the table order.
    std::stable_sort(std::begin(m_aSortKeys), std::end(m_aSortKeys),
                     [](const DepthKey& a, const DepthKey& b) { return a.nDepth < b.nDepth; });
    // The fewer players on screen, the more may be detailed: 3 on screen allow 14, 8 allow 4, and
    // 9 allow 2. From 10 on the product is 0 or less and the floor of 1 applies. A replay has a
    // fixed 4.
    const int near = replay ? 4 : std::max(1, (10 - onScreen) * 2);
    int given = 0;
    for (const DepthKey& k : m_aSortKeys)
    {
        Player* p = m_apPlayers[k.nIndex];
        // Leaving the loop is enough because the keys are sorted: whoever follows is at least as
        // deep.
        if (given >= near || k.nDepth >= kNearDepth)
            break;
        // Players off the screen are passed over without using up the allowance.
        if (p && IsDrawable(p->m_Proj))
        {
            p->m_nDetail = 1;
            ++given;
        }
    }
    if (CBall* ball = m_Links.m_pBall)
    {
        ProjectToScreen(m_pRenderer, view, ball->m_vRenderPos, ball->m_Proj, flags);
        ball->m_nMeshLevel = ball->m_Proj.depth < kBallNearDepth ? 1 : 0;
    }
    const CDevice* device = CDevice::GetInstance();
    // The corner points belong to the device and may not be there; DrawCornerFlags makes the same
    // test before it reads these projections.
    for (int c = 0; device && device->m_pPitchCorners && c < kCorners; ++c)
        ProjectToScreen(m_pRenderer, view, device->m_pPitchCorners[c], m_aCornerProj[c], flags);
    // The positions are those DrawAimArrow stored when it last ran, since it sets them after this
    // call.
    for (int a = 0; a < 2; ++a)
        ProjectToScreen(m_pRenderer, view, m_aArrowPos[a], m_aArrowProj[a], flags);
    // In ordinary play DrawFloodlights returns early, so these projections would go unread.
    if (MatchState() != MATCH_PLAY || CameraType() == CAMERA_REPLAY)
    {
        for (int i = 0; i < kFlags; ++i)
            ProjectToScreen(m_pRenderer, view, m_aFlagPos[i], m_aFlagProj[i], flags);
        for (int i = 0; i < kLights; ++i)
            ProjectToScreen(m_pRenderer, view, m_aLightPos[i], m_aLightProj[i], flags);
    }
}

// ---- players -------------------------------------------------------------------------

void CMatchView::DrawShadow(const Player& player)
{
    // Reads the position but no projection, so RenderReplay can call it before UpdateDetail.
    if (player.m_nControl == 0 || !m_pRenderer || !m_pShadowQuad)
        return;
    m_pRenderer->PushMatrix(Placed(kPlayerScale, player.m_RenderPos));
    SetAlphaBlend(true);
    m_pRenderer->SetTexture(0, m_pShadowTexture);
    // Culling is off so that the flat quad shows whichever way its corners run; mode 2 is put back
    // because the drawing that follows expects it.
    m_pRenderer->SetCullMode(0);
    m_pRenderer->DrawPrimitive(m_pShadowQuad, 0);
    m_pRenderer->SetCullMode(2);
    SetAlphaBlend(false);
    m_pRenderer->PopMatrices(1);
}

void CMatchView::UpdateHairBounce(Player& p)
{
    int32_t& b = p.m_nHairAngle;
    int32_t& s = p.m_nHairStep;
    // Running, the hair swings between low and high, by step each frame.
    const auto swing = [&b, &s](int32_t high, int32_t low, int32_t step)
    {
        // The limit is tested before the step is added, so the angle overshoots by part of a step.
        // In a fast run from 0 it climbs by 800 to 8800, turns, falls to 4000 and climbs again.
        if (b > high)
            s = -step;
        else if (b <= low)
            s = step;
        b += s;
    };
    switch (p.m_Anim.m_nAnimId)
    {
    case ANIM_FASTRUN:
        swing(8192, 4096, 800);
        break;
    case ANIM_RUN:
        swing(4096, 2048, 400);
        break;
    default:
        // Any other clip drops the angle to 0 at once. The next run then starts below its low
        // limit, where swing sets the step afresh, so the step left here does not matter.
        s = 0;
        if (b > 0)
        {
            s = -128;
            b = 0;
        }
        if (b < 0)
        {
            s = 128;
            b = 0;
        }
        break;
    }
}

void CMatchView::DrawPlayer(Player& p, bool drawOffPitch)
{
    CM3DModel* model = m_apPlayerModels[p.m_nDetail ? 1 : 0];
    // Players without control are drawn just on request; RenderReplay asks for it when the match
    // mode is 0.
    if ((p.m_nControl == 0 && !drawOffPitch) || !m_pRenderer || !model)
        return;
    const int type = CameraType();
    const TeamManager* manager = m_Links.m_pManager;
    const bool closeUp =
        type == CAMERA_REPLAY || ((type == CAMERA_THROWIN || type == CAMERA_AIM) && manager &&
                                  manager->m_Context.m_pRestartTaker == &p);
    // The override counts only while the player is still in the clip it was set for. It is cleared
    // below whether used or not, so it lasts for one drawn frame and must be set again for the
    // next.
    const bool overridden = p.m_bAngleOverride && p.m_nOverrideAnimId == p.m_Anim.m_nAnimId;
    const uint16_t angle = uint16_t(overridden ? p.m_nOverrideAngle : p.m_nRenderAngle);
    p.m_bAngleOverride = 0;
    const int anim = p.m_Anim.m_nAnimId;
    // Clips are shared between players, so the pose has to be set right before this player is
    // drawn; another player in the same clip may have left it at a different time.
    if (CM3DAnimation* clip = const_cast<CM3DAnimation*>(m_AnimTable.Get(anim).m_pClip))
        clip->Evaluate(p.m_Anim.m_uAnimClock);
    m_pRenderer->PushMatrix(Placed(kPlayerScale, p.m_RenderPos));
    if (IsDrawable(p.m_Proj))
    {
        CM3DModel* hairModel =
            closeUp && p.m_nDetail == 1 && m_pCloseUpModel ? m_pCloseUpModel : model;
        // Models are shared too, so a style without a mesh has to clear what an earlier player
        // left behind.
        const int style = p.m_pInfo ? p.m_pInfo->m_uHairStyle : 0;
        if (style == 1)
            hairModel->SetHeadMesh(m_apHairMeshes[1], 1);
        else if (style == 3)
            hairModel->SetHeadMesh(m_apHairMeshes[0], 0);
        else
            hairModel->SetHeadMesh(nullptr, 0);
        if (p.m_nDetail == 1)
        {
            hairModel->SetHeadRotation(1, Angle16(p.m_nHairAngle));
            UpdateHairBounce(p);
        }
        else
            hairModel->SetHeadRotation(0, Angle16(p.m_nHairAngle));
        // A full turn is 65536, so 65535 - angle turns the other way: 16384 becomes 49151, a
        // quarter turn backwards.
        m_pRenderer->PushRotateY(Angle16(65535 - angle));
        if (p.m_bMirror)
        {
            // Negating x reverses the winding of the triangles, so the culled side must change
            // with it or the body would show inside out.
            m_pRenderer->PushScale({-4096, 4096, 4096});
            m_pRenderer->SetCullMode(1);
        }
        m_pRenderer->PushScale({kPlayerSize, kPlayerSize, kPlayerSize});
        // The commonest clips draw the flattened level-0 mesh made by CacheAnimation, whatever the
        // player's level of detail; the others are drawn from the posed model.
        if (anim < kCachedAnimations)
        {
            if (m_apPlayerModels[0])
                m_apPlayerModels[0]->DrawCachedMesh(anim, p.m_Anim.m_uAnimClock, p.m_pKitTexture);
        }
        else
            model->Draw(p.m_pKitTexture, 0);
        // The pops must match the pushes: one for the size, then one for the rotation or two with
        // the mirror, and at the end one for the placement, which was pushed even for a player off
        // screen.
        m_pRenderer->PopMatrices(1);
        if (p.m_bMirror)
        {
            m_pRenderer->SetCullMode(2);
            m_pRenderer->PopMatrices(2);
        }
        else
            m_pRenderer->PopMatrices(1);
    }
    m_pRenderer->PopMatrices(1);
}

void CMatchView::DrawReferee()
{
    TeamManager* manager = m_Links.m_pManager;
    // The referee takes the detailed model whatever his distance, and shares it with the near
    // players.
    CM3DModel* model = m_apPlayerModels[1];
    if (!manager || !manager->IsRefereeActive() || !m_pRenderer || !model)
        return;
    Player& r = manager->m_Referee;
    if (CM3DAnimation* clip =
            const_cast<CM3DAnimation*>(m_AnimTable.Get(r.m_Anim.m_nAnimId).m_pClip))
        clip->Evaluate(r.m_Anim.m_uAnimClock);
    m_pRenderer->PushMatrix(Placed(kPlayerScale, r.m_RenderPos));
    // Reverses the angle in 4096 steps a turn, dropping the low four bits: 16384 becomes 1024,
    // then 3071, then 49136.
    m_pRenderer->PushRotateY(Angle16((4095 - uint16_t(r.m_nRenderAngle) / 16) << 4));
    if (r.m_bMirror)
    {
        m_pRenderer->PushScale({-4096, 4096, 4096});
        m_pRenderer->SetCullMode(1);
    }
    // Removes the hair a player may have left on the shared model.
    model->SetHeadMesh(nullptr, 0);
    if (r.m_Anim.m_nAnimId == ANIM_REFEREE_RAISECARD && r.m_Anim.m_uAnimClock > kCardShownClock)
    {
        // The model is drawn twice, first holding the filled card and then its outline.
        model->SetCard(m_pCardQuad, int16_t(m_bYellowCard));
        model->Draw(m_pRefereeTexture, 0);
        model->SetCard(m_pCardOutline, int16_t(m_bYellowCard));
        model->Draw(m_pRefereeTexture, 0);
    }
    else
        model->Draw(m_pRefereeTexture, 0);
    // Takes the card away again; otherwise the next player drawn with this model would hold it.
    model->SetCard(nullptr, int16_t(m_bYellowCard));
    if (r.m_bMirror)
        m_pRenderer->SetCullMode(2);
    // Three with the mirror scale, else two: the placement and the rotation.
    m_pRenderer->PopMatrices(r.m_bMirror ? 3 : 2);
}

// ---- ball and pitch-side objects -----------------------------------------------------

void CMatchView::DrawBallShadow()
{
    // The caller has checked the renderer and pushed the placement.
    SetAlphaBlend(true);
    m_pRenderer->SetTexture(0, m_pBallShadowTexture);
    m_pRenderer->SetCullMode(0);
    m_pRenderer->DrawPrimitive(m_pBallShadowQuad, 0);
    m_pRenderer->SetCullMode(2);
    SetAlphaBlend(false);
}

void CMatchView::DrawBall(Fix12 scale)
{
    const CBall* ball = m_Links.m_pBall;
    if (!ball || !m_pRenderer)
        return;
    const Vec3& b = ball->m_vRenderPos;
    // The shadow keeps the ball's x and z but lies at height 0, so it stays on the ground while
    // the ball is in the air.
    m_pRenderer->PushMatrix(Placed(scale, {b.x, 0, b.z}));
    DrawBallShadow();
    m_pRenderer->PopMatrices(1);
    // Raises the ball to 1.1 times its height plus 22: height 0 is drawn at 22 and height 100 at
    // 132.
    m_pRenderer->PushMatrix(Placed(scale, {b.x, (b.y * 11 + 220) / 10, b.z}));
    // The angles are cut to 12 bits and shifted back, which also wraps negative values: heading 0
    // gives -2048, then 2048, then 32768, half a turn. The heading is pushed before the spin, so
    // the ball rolls about an axis that turns with its direction.
    m_pRenderer->PushRotateY(Angle16((((-ball->m_nHeading - 0x8000) >> 4) & 0xFFF) << 4));
    m_pRenderer->PushRotateX(Angle16(((ball->m_nSpin >> 4) & 0xFFF) << 4));
    if (CM3DMesh* mesh = m_apBallMeshes[ball->m_nMeshLevel ? 1 : 0])
        mesh->Draw(nullptr);
    m_pRenderer->PopMatrices(3);
}

void CMatchView::DrawNets(bool simulate)
{
    if (!m_apNets[0] || !m_apNets[1] || !m_pRenderer)
        return;
    RenderApi::Disable(kGlTexture2D);
    m_pRenderer->SetCullMode(0);
    // The live pass moves the nets on by one step; the replay pass draws them without running the
    // simulation.
    if (simulate)
    {
        m_apNets[0]->Simulate();
        m_apNets[1]->Simulate();
    }
    const Vec3 eye = CameraEye();
    // The nets are given the eye in units sixteen times finer than the camera's.
    const Vec3 eye16{eye.x * 16, eye.y * 16, eye.z * 16};
    m_apNets[0]->Render(m_pRenderer, eye16);
    m_apNets[1]->Render(m_pRenderer, eye16);
    m_pRenderer->SetCullMode(2);
}

void CMatchView::DrawOffsideLine()
{
    const TeamManager* manager = m_Links.m_pManager;
    if (!manager || manager->m_Context.m_nState != MATCH_OFFSIDE || !m_pRenderer)
        return;
    RenderApi::Disable(kGlTexture2D);
    SetDrawColour(245, 245, 0, 255);
    // The line is kept in sixteenths: 320 becomes x 20, and the strip, 8 to either side, then
    // covers 12 to 28.
    m_pRenderer->PushTranslate({manager->m_Context.m_nOffsideLine / 16, 0, 0});
    m_pRenderer->SetCullMode(0);
    m_pRenderer->DrawPrimitive(m_pOffsideStrip, 0);
    m_pRenderer->DrawPrimitive(m_pOffsideLine, 0);
    m_pRenderer->SetCullMode(2);
    m_pRenderer->PopMatrices(1);
}

// An arc of up to 32 segments that grows to a whole circle of radius 1400 round a free
// kick while a radius sweeps with it, fading in its last four frames.
void CMatchView::DrawDistanceCircle()
{
    CRenderContext* ctx = RenderApi::GetContext();
    if (m_nCircleCount < 1 || !m_pRenderer || !ctx)
        return;
    m_pRenderer->PushTranslate(m_vCirclePos);
    // The counter runs down while the arc grows: 30 left gives 3 segments, 1 left gives 32. Above
    // 32 the clamp holds it at a single segment.
    const int k = std::clamp(33 - m_nCircleCount, 1, 32);
    static Vec3 arc[1 + 2 * 32];
    static uint16_t indices[2 * 32];
    const auto onCircle = [](int step)
    {
        // 32 steps of 2048 make a full turn of 65536, so step 8 is a quarter. A cosine of 4096
        // gives 22400, which is 1400 in sixteenths.
        const int a = step * 2048;
        return Vec3{FixCos(a) * 5600 / 4096 * 4, 0, FixSin(a) * 5600 / 4096 * 4};
    };
    arc[0] = onCircle(0);
    // Each inner point is stored twice, since separate lines need their own two ends. With k = 2
    // the points are 0, 1, 1, 2, 2, and indices 0 to 3 draw the segments 0-1 and 1-2.
    for (int j = 1; j <= k; ++j)
        arc[2 * j - 1] = arc[2 * j] = onCircle(j);
    for (int i = 0; i < 2 * k; ++i)
        indices[i] = uint16_t(i);
    RenderApi::Disable(kGlTexture2D);
    m_pRenderer->SetCullMode(0);
    const int c = m_nCircleCount;
    // Full strength down to 10, then a fifth less for every 2 counts: 8 gives 204, 6 gives 153, 4
    // gives 102 and 2 gives 51.
    const int alpha = c > 10 ? 255 : int(((int64_t(c - 10) * 65536 / 10 + 65536) * 255) >> 16);
    SetAlphaBlend(true);
    SetDrawColour(239, 207, 159, alpha);
    ctx->EnableClientState(kGlVertexArray);
    ctx->DisableClientState(kGlTexCoordArray);
    ctx->DisableClientState(kGlColorArray);
    ctx->VertexPointer(3, 0, 0, arc);
    ctx->VertexArrayCount(1 + 2 * k);
    ctx->DrawIndexedLines(2 * k, indices);
    // Follows the same count as the arc, so the radius ends at the arc's leading point: 30 left
    // puts both at step 3.
    int end = 33 - c;
    if (end < 1)
        end = 1;
    if (end > 32)
        end -= 32;
    static Vec3 radius[2];
    static const uint16_t radiusIndices[2] = {0, 1};
    radius[0] = Vec3{0, 0, 0};
    radius[1] = onCircle(end);
    // The vertex pointer still refers to the arc, so both it and the count must be changed before
    // the radius is drawn.
    ctx->VertexPointer(3, 0, 0, radius);
    ctx->VertexArrayCount(2);
    ctx->DrawIndexedLines(2, radiusIndices);
    m_pRenderer->SetCullMode(2);
    // Two counts for every frame drawn, so the arc gains two segments at a time; below 1 the
    // method returns at the top and the circle is over.
    m_nCircleCount -= 2;
    SetAlphaBlend(false);
    m_pRenderer->PopMatrices(1);
}

void CMatchView::DrawCornerFlags()
{
    const CDevice* device = CDevice::GetInstance();
    if (!m_pRenderer || !m_pCornerFlagModel || !device || !device->m_pPitchCorners)
        return;
    // One pose serves every corner, so the flags wave in step.
    if (m_pCornerAnim)
        m_pCornerAnim->Evaluate(m_nCornerClock);
    m_nCornerClock += 600;
    // Subtracting the length keeps the remainder and the motion even: with a length of 10240,
    // 10200 moves to 10800 and wraps to 560.
    if (m_nCornerLength > 0 && m_nCornerClock >= m_nCornerLength)
        m_nCornerClock -= m_nCornerLength;
    SetDrawColour(165, 179, 150, 255);
    m_pRenderer->SetCullMode(0);
    for (int c = 0; c < kCorners; ++c)
    {
        if (!IsDrawable(m_aCornerProj[c]))
            continue;
        m_pRenderer->PushMatrix(Placed(4096, device->m_pPitchCorners[c]));
        m_pRenderer->DrawPrimitive(m_pCornerPole, 0);
        m_pCornerFlagModel->Draw(nullptr, 0);
        m_pRenderer->PopMatrices(1);
    }
    m_pRenderer->SetCullMode(2);
}

void CMatchView::DrawFloodlights()
{
    const CMatchController* controller = m_Links.m_pController;
    const TeamManager* manager = m_Links.m_pManager;
    // The glows appear at night, outside ordinary play, and in stadiums that have them. The camera
    // is required because CameraEye would otherwise give the origin and the quads would face that.
    if (!m_pRenderer || !m_pLightQuad || !controller || !manager ||
        manager->m_Context.m_nState == MATCH_PLAY || !controller->m_bNight ||
        IsStadiumWithoutGlows(controller->m_nStadium) || !manager->m_Context.m_pCamera)
        return;
    const Vec3 eye = CameraEye();
    m_pRenderer->SetCullMode(0);
    m_pRenderer->SetTexture(0, m_pLightTexture);
    for (int i = 0; i < kLights; ++i)
    {
        if (!IsDrawable(m_aLightProj[i]))
            continue;
        Mat34 facing;
        // Turns the quad at the light's position towards the eye, so the glow is seen face on from
        // any camera place. The scale is pushed after it and so acts on the quad without moving
        // the light.
        Mat34LookAt(m_aLightPos[i], eye, Vec3{0, 4096, 0}, facing);
        m_pRenderer->PushMatrix(facing);
        m_pRenderer->PushScale({m_aLightSize[i], m_aLightSize[i], m_aLightSize[i]});
        SetAlphaBlend(true);
        m_pRenderer->DrawPrimitive(m_pLightQuad, 0);
        SetAlphaBlend(false);
        m_pRenderer->PopMatrices(2);
    }
    m_pRenderer->SetCullMode(2);
}

void CMatchView::DrawAimArrow()
{
    const TeamManager* manager = m_Links.m_pManager;
    const CInputControllerList* inputs = m_Links.m_pInputList;
    // Controller 0 alone gets an arrow, and just while its player holds the ball or is the kicker.
    const CInputController* input = inputs ? inputs->GetController(0) : nullptr;
    const Player* human = input ? input->GetPlayer() : nullptr;
    const CDevice* device = CDevice::GetInstance();
    if (!manager || !human || !m_pRenderer || !device || !device->m_pGoalCentres)
        return;
    const MatchContext& c = manager->m_Context;
    if (c.m_pHolder != human && c.m_pKicker != human)
        return;
    // The side of team 0 selects the goal, the arrow quad and the stored projection together, so
    // the three must share one index order.
    const int m = manager->m_aTeams[0].m_nSide ? 1 : 0;
    const int offset = input->m_pAim ? input->m_pAim->m_nAimMarker : 0;
    m_aArrowPos[m] = device->m_pGoalCentres[m];
    // The marker slides the arrow along the goal line, 64 units a step: marker 10 moves it by 640.
    m_aArrowPos[m].z += 64 * offset;
    // This projection was made by UpdateDetail before the position was set above, so it belongs to
    // the position of the previous call.
    if (!IsDrawable(m_aArrowProj[m]))
        return;
    SetAlphaBlend(true);
    m_pRenderer->PushMatrix(Placed(3276, m_aArrowPos[m]));
    m_pRenderer->SetTexture(0, m_pArrowTexture);
    m_pRenderer->DrawPrimitive(m_apArrowQuads[m], 0);
    m_pRenderer->PopMatrices(1);
    m_pRenderer->SetCullMode(2);
    SetAlphaBlend(false);
}

// ---- the two passes ------------------------------------------------------------------

void CMatchView::Render()
{
    // Comes before the renderer test, so the replay has its frames even when nothing can be drawn.
    RecordFrame();
    // The level of detail serves only the drawing and the HUD.
    if (!m_pRenderer)
        return;
    UpdateDetail(false);
    CCamera* camera = m_pApp ? m_pApp->m_renderDevice.m_pCamera : nullptr;
    CRenderContext* ctx = RenderApi::GetContext();
    // Shadows and glows are laid down in plain order without the depth test; players and ball
    // drawn later then cover them.
    SetDepthTest(false);
    {
        CProfiled section("Render Player Shadows:");
        for (Player* p : m_apPlayers)
            if (p)
                DrawShadow(*p);
        // The referee's shadow lies at his feet like a player's, under everything drawn
        // after it.
        if (m_Links.m_pManager && m_Links.m_pManager->IsRefereeActive())
            DrawShadow(m_Links.m_pManager->m_Referee);
        DrawFloodlights();
        RenderApi::Flush();
    }
    SetDepthTest(true);
    {
        CProfiled section("Render Players:");
        RenderApi::MatrixMode(kGlModelView);
        if (camera && ctx)
        {
            RenderApi::LoadIdentity();
            // Loads the camera into a fresh model view matrix before the players are drawn.
            camera->Apply(*ctx);
        }
        RenderApi::Enable(kGlTexture2D);
        SetDepthTest(true);
        for (Player* p : m_apPlayers)
            if (p)
                DrawPlayer(*p, false);
        RenderApi::Flush();
    }
    // This section has no block of its own, so it lasts to the end of the method and takes in
    // everything below.
    CProfiled section("Render Others:");
    DrawReferee();
    const int type = CameraType();
    DrawBall(type == CAMERA_THROWIN || type == CAMERA_AIM ? 2600 : 3000);
    DrawNets(true);
    DrawDistanceCircle();
    DrawCornerFlags();
    DrawAimArrow();
}

void CMatchView::RenderReplay()
{
    // Has to come first, because everything below draws from the state of the restored frame.
    RestoreFrame(m_Ring[m_nPlayPos]);
    if (!m_pRenderer)
        return;
    SetDepthTest(false);
    // Drawn before the players and without the depth test, so that they stand over the line.
    DrawOffsideLine();
    for (Player* p : m_apPlayers)
        if (p)
            DrawShadow(*p);
    RenderApi::Flush();
    SetDepthTest(true);
    // Can wait until here, as the offside line and the shadows read no projections; the players,
    // corner flags and floodlights do.
    UpdateDetail(true);
    const bool normalMatch = m_Links.m_pController && m_Links.m_pController->GetMatchMode() == 0;
    for (Player* p : m_apPlayers)
        if (p)
            DrawPlayer(*p, normalMatch);
    DrawBall(2600);
    // The aim arrow, the distance circle and the referee have no part in this pass.
    DrawNets(false);
    DrawCornerFlags();
    DrawFloodlights();
}
