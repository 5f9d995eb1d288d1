/*
 * Works out where the match is seen from: a look-at point, an eye, and the view matrix made from
 * the two. Unless the type is a scripted or set-piece one, Update first eases the target toward
 * the focus player or the ball; UpdatePosition then picks one placing routine by m_nType, and
 * several of these choose their own target. The Start functions, SetType and the replay pair
 * switch the type and place the eye in the same call. The timed shots share m_nShotFrame, which
 * their start functions set to zero, and m_nPrevType remembers the view to come back to.
 */
#include "match/CMatchCamera.h"
#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/FixedMath.h"
#include "app/KeyBits.h"
#include "app/Random.h"
#include "frontend/COrientationSetting.h"
#include "game/CMatchController.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/rules/TeamManager.h"
#include "graphics/renderer/MatrixBuilders16.h"
#include "match/CMatch.h"
#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace
{
// The limits kept by the look-at point and the fixed yaw of one broadcast view.
struct ViewBox
{
    int nMinX, nMaxX, nMinZ, nMaxZ, nYaw;
};
// The row is the camera type itself, so the four broadcast types must keep the values 0 to 3 in
// this order. Yaw 0 puts the eye on the +z side of the target; 49152, three quarters of a turn,
// puts it on the -x side, looking along the pitch.
constexpr ViewBox kViewBoxes[CMatchCamera::kViews] = {{-7950, 7950, -3200, 4200, 0},
                                                      {-7800, 7800, -3500, 4500, 0},
                                                      {-7200, 7200, -3000, 4000, 0},
                                                      {-7600, 7200, -4200, 4200, 49152}};
// Eight distances, then eight pitches, each a portrait and landscape pair per view. View 2 in
// landscape reads entry 5, distance 5100, and entry 13, pitch 5405.
constexpr int32_t kInitialViewTable[16] = {4150, 4200, 3200, 3200, 5100, 5100, 4500, 4500,
                                           5461, 5461, 5205, 5205, 5405, 5405, 4181, 4181};
constexpr int kLeadLimit = 500;
constexpr int kLeadStep = 50;
constexpr int kLeadRelax = 10;
constexpr int kReturnFrames = 30;
constexpr int kMatchScene = 3;
constexpr int kUserYawLimit = 8192;
constexpr int kOrbitStep = 256;
constexpr int kOrbitMinDistance = 1200, kOrbitMaxDistance = 8000;
constexpr int kOrbitMinPitch = 1500, kOrbitMaxPitch = 12000;
constexpr int kOrbitEyeX = 9472, kOrbitEyeZ = 6400;

// For a type in this range Update leaves the target alone: it stays where it was put until a start
// function or a placing routine moves it.
bool IsScriptedOrSetPiece(int type)
{
    return type >= CAMERA_USER_TURN_HIGH && type <= CAMERA_RETURN;
}

// Moves a lead 50 a call toward +500 and stops exactly there: 480 becomes 500, not 530. A full
// swing from -500 takes 20 calls, so the view glides when play turns.
void PushUp(int32_t& lead)
{
    lead = lead < kLeadLimit ? std::min(lead + kLeadStep, kLeadLimit) : kLeadLimit;
}

void PushDown(int32_t& lead)
{
    lead = lead > -kLeadLimit ? std::max(lead - kLeadStep, -kLeadLimit) : -kLeadLimit;
}

void Relax(int32_t& lead)
{
    if (lead > 0)
        lead = std::max(lead - kLeadRelax, 0);
    else if (lead < 0)
        lead = std::min(lead + kLeadRelax, 0);
}

// The step covers the subject's own speed plus a sixteenth of what remains, and does not
// overshoot: gap 100 at speed 20 gives 20 + 80/16 = 25. At speed 0 a gap below 16 gives no step,
// so the target may rest up to 15 units short.
int EaseStep(int gap, int speed)
{
    const int g = std::abs(gap);
    const int v = std::abs(speed);
    int step;
    if (g <= v)
        step = g;
    else
        step = v > 0 ? v + ((g - v) >> 4) : g >> 4;
    return gap > 0 ? step : -step;
}

// The result is brought back to length 4096 after the fixed-point rotation, because PlaceBehind
// divides by 4096 when it multiplies by a distance.
Vec3 Turned(const Vec3& v, int angle)
{
    Mat34 m;
    Mat34RotateY(angle, m);
    Vec3 out;
    Mat34TransformPoint(m, v, out);
    Vec3NormalizeInPlace(out);
    return out;
}

// The eye on the diagonal of a scripted variant, 600 above a target.
Vec3 DiagonalEye(const Vec3& target, int variant)
{
    // FixSin(8192) is the sine of 45 degrees, about 2896, so each offset is 2121 and the eye
    // stands 3000 away on the ground. Bit 0 of the variant flips x and bit 1 flips z, which gives
    // four corners.
    const int d = FixSin(8192) * 3000 / 4096;
    const int ox = (variant & 1) ? -d : d;
    const int oz = (variant & 2) ? -d : d;
    return Vec3{target.x + ox, target.y + 600, target.z + oz};
}

Vec3 PlayerTarget(const Player* p, int height)
{
    return Vec3{p->m_RenderPos.x, height, p->m_RenderPos.z};
}
} // namespace

CMatchCamera::CMatchCamera()
{
    std::copy(std::begin(kInitialViewTable), std::end(kInitialViewTable), m_ViewTable);
}

// Each reference is cleared only while it still points here, so a camera registered later keeps
// its place.
CMatchCamera::~CMatchCamera()
{
    if (m_pTeamManager && m_pTeamManager->m_Context.m_pCamera == this)
        m_pTeamManager->m_Context.m_pCamera = nullptr;
    if (m_pApp && m_pApp->m_pMatchCamera == this)
        m_pApp->m_pMatchCamera = nullptr;
}

void CMatchCamera::Attach(CMatch* match)
{
    Attach(match ? match->m_pTeamManager : nullptr, match ? match->m_pBall : nullptr, match);
}

void CMatchCamera::Attach(TeamManager* manager, CBall* ball, CMatch* match)
{
    m_pMatch = match;
    m_pBall = ball;
    m_pTeamManager = manager;
    if (manager)
        manager->m_Context.m_pCamera = this;
    // Only these types fall back to the normal view, with the target snapped to the new match. The
    // types between them, and the normal view itself, keep their present target and eye.
    if ((m_nType >= CAMERA_NEAR && m_nType <= CAMERA_FOCUS_REPLAY) ||
        (m_nType >= CAMERA_LOOKAT && m_nType <= CAMERA_RETURN))
    {
        m_nType = CAMERA_NORMAL;
        UpdateTarget(true);
        UpdatePosition();
    }
}

// The team manager is not touched here. The destructor then finds no manager either, so it does
// not reach into one that may already be gone.
void CMatchCamera::Detach()
{
    m_pMatch = nullptr;
    m_pBall = nullptr;
    m_pTeamManager = nullptr;
}

// The target has to move before the eye, since the eye is placed relative to it.
void CMatchCamera::Update()
{
    if (!IsScriptedOrSetPiece(m_nType))
        UpdateTarget(false);
    UpdatePosition();
}

// Leaves m_nPrevType alone, so a caller that wants to come back must have stored the type first. A
// replay starts on view 0 with the target on the ball; a scripted or set-piece type keeps its
// target.
void CMatchCamera::SetType(int type)
{
    m_nType = type;
    if (type == CAMERA_REPLAY)
    {
        m_nReplayView = 0;
        m_nReplayVariant = 0;
        UpdateTarget(true);
    }
    else if (!IsScriptedOrSetPiece(type))
        UpdateTarget(true);
    UpdatePosition();
}

// A polite form of SetType: dropped when the type is already current, during the set-piece views
// up to CAMERA_AIM, and during a replay.
void CMatchCamera::RequestType(int type)
{
    if (type == m_nType || (m_nType >= CAMERA_USER_TURN_HIGH && m_nType <= CAMERA_AIM) ||
        m_nType == CAMERA_REPLAY)
        return;
    SetType(type);
}

void CMatchCamera::StartReplay()
{
    // A set-piece view cannot find its target again by itself, so its target and distance are
    // saved before the replay overwrites both. Any other type is only remembered in m_nPrevType,
    // which a set piece leaves untouched for its own return.
    if (m_nType >= CAMERA_USER_TURN_HIGH && m_nType <= CAMERA_REPLAY)
    {
        m_nReplaySavedDistance = m_nDistance;
        m_vReplaySavedTarget = m_vTarget;
        m_nReplaySavedType = m_nType;
        m_bReplaySaved = 1;
    }
    else
    {
        m_nPrevType = m_nType;
        m_bReplaySaved = 0;
    }
    m_nType = CAMERA_REPLAY;
    m_nReplayView = 0;
    m_nReplayVariant = 0;
    UpdateTarget(true);
    UpdatePosition();
}

void CMatchCamera::EndReplay()
{
    // Distance and target go back before SetType, because SetType places the eye from them at
    // once.
    if (m_bReplaySaved)
    {
        m_nDistance = m_nReplaySavedDistance;
        m_vTarget = m_vReplaySavedTarget;
        SetType(m_nReplaySavedType);
    }
    else
        SetType(m_nPrevType);
}

void CMatchCamera::SetReplayView(int view)
{
    m_nReplayVariant = 0;
    m_nReplayView = view;
    // Views 6 and 8 draw one of DiagonalEye's four corners here, once, so that the corner does not
    // change from frame to frame. The eye moves at the next UpdatePosition.
    if (view == 6 || view == 8)
        m_nReplayVariant = ViewRand() % 4;
}

void CMatchCamera::StartThrowInView(Player* thrower)
{
    m_pThrower = thrower;
    // Stored only when leaving a type up to CAMERA_FOCUS_REPLAY, so one set piece following
    // another still returns to the earlier view.
    if (m_nType <= CAMERA_FOCUS_REPLAY)
        m_nPrevType = m_nType;
    m_nType = CAMERA_THROWIN;
    // Simulation positions are sixteen times the camera's units, hence the shift by 4. The thrower
    // is kept and read again at each placement, so he must stay valid while this type lasts.
    if (thrower)
        m_vTarget =
            Vec3{thrower->m_Pos.x >> 4, (thrower->m_Pos.y >> 4) + 270, thrower->m_Pos.z >> 4};
    m_vDirection = Vec3{0, 0, -4096};
    m_nDistance = 1100;
    UpdatePosition();
}

void CMatchCamera::StartAimView(const Vec3& spot, const int32_t* aimAngle)
{
    // The pointer is kept, not the angle: UpdatePosition reads through it each time, so the view
    // turns with the aim and the variable must outlive the view.
    m_pAimAngle = aimAngle;
    if (m_nType <= CAMERA_FOCUS_REPLAY)
        m_nPrevType = m_nType;
    m_nType = CAMERA_AIM;
    m_vTarget = Vec3{spot.x >> 4, (spot.y >> 4) + 300, spot.z >> 4};
    m_nDistance = 1800;
    m_vDirection = Turned(Vec3{0, 0, -4096}, aimAngle ? *aimAngle : 0);
    UpdatePosition();
}

void CMatchCamera::SetLookAt(const Vec3& eye, const Vec3& point, const int32_t* angle)
{
    // Repeated calls while the look-at type runs must not overwrite the type to return to.
    if (m_nType != CAMERA_LOOKAT)
        m_nPrevType = m_nType;
    m_nType = CAMERA_LOOKAT;
    m_vEye = eye;
    if (!angle)
    {
        m_vTarget = point;
        return;
    }
    m_pAimAngle = angle;
    // Turns the line from the point to the eye and puts the target 4096 units down it, so only the
    // direction to the point counts, not its distance. The angle is applied in this call alone; a
    // changed angle needs another call.
    Mat34 m;
    Mat34RotateY(*angle, m);
    Vec3 d;
    Mat34TransformPoint(m, Vec3{eye.x - point.x, eye.y - point.y, eye.z - point.z}, d);
    Vec3NormalizeInPlace(d);
    m_vTarget = Vec3{eye.x - d.x, eye.y - d.y, eye.z - d.z};
}

void CMatchCamera::StartGoalView()
{
    m_nPrevType = m_nType;
    m_nType = CAMERA_GOAL;
    m_nShotFrame = 0;
    m_nShotVariant = ViewRand() % 4;
    UpdatePosition();
}

void CMatchCamera::StartHalfTimeView()
{
    m_nPrevType = m_nType;
    m_nType = CAMERA_HALFTIME;
    m_nShotFrame = 0;
    m_nShotVariant = ViewRand() % 3;
    // Used by the two player variants: 0 to 9 pick from the first team, 10 to 19 from the second.
    m_nShotPlayer = ViewRand() % 20;
    UpdatePosition();
}

void CMatchCamera::StartFullTimeView()
{
    m_nPrevType = m_nType;
    m_nType = CAMERA_FULLTIME;
    m_nShotFrame = 0;
    m_nShotVariant = ViewRand() % 3;
    m_nShotPlayer = ViewRand() % 20;
    UpdatePosition();
}

void CMatchCamera::StartCardView()
{
    if (m_nType == CAMERA_CARD)
        return;
    m_nShotFrame = 0;
    m_nPrevType = m_nType;
    m_nType = CAMERA_CARD;
    m_nShotVariant = ViewRand() % 4;
    // Gives the shot a target to fall back on when no booked player can be found.
    UpdateTarget(true);
    UpdatePosition();
}

void CMatchCamera::StartReturn()
{
    // Without this check m_nPrevType would become CAMERA_RETURN, and the SetType that closes
    // PlaceReturn would call itself without end. The move ends in the type current at this call.
    if (m_nType == CAMERA_RETURN)
        return;
    m_nShotFrame = 0;
    m_nPrevType = m_nType;
    m_nType = CAMERA_RETURN;
    UpdateTarget(true);
    UpdatePosition();
}

void CMatchCamera::GetViewMatrix(Mat34& out) const
{
    Mat34LookAtView(m_vEye, Vec3{0, 4096, 0}, m_vTarget, out);
}

KeyBits CMatchCamera::HeldKeys() const
{
    return m_pApp && m_pApp->m_pKeyInput ? m_pApp->m_pKeyInput->m_nKeys : 0;
}

int CMatchCamera::TouchDigit() const
{
    // Outside the match scene the answer is -1, which matches none of the digits tested.
    return m_pApp && m_pApp->m_nSceneId == kMatchScene ? m_pApp->HitTouchZone() : -1;
}

// Types 5 and 6: the right keys turn the view one way, the left keys the other.
void CMatchCamera::TurnByUser()
{
    // When both groups are held the right keys win. At 256 a call the turn reaches its limit of
    // 8192, an eighth of a circle, in 32 calls.
    const KeyBits keys = HeldKeys();
    if (keys & kKeyGroupRight)
        m_nUserYaw = std::max(m_nUserYaw - kOrbitStep, -kUserYawLimit);
    else if (keys & kKeyGroupLeft)
        m_nUserYaw = std::min(m_nUserYaw + kOrbitStep, kUserYawLimit);
}

// The replay's free orbit: up and down move in and out, 1 and 3 turn round the target,
// 7 and 9 raise and lower the eye; a touch zone's digit stands for its key.
void CMatchCamera::SteerFreeOrbit()
{
    const KeyBits keys = HeldKeys();
    const int digit = TouchDigit();
    const auto held = [keys, digit](KeyBits mask, int d) { return (keys & mask) || digit == d; };
    if (held(kKeyGroupUp, 2))
        m_nDistance -= 100;
    else if (held(kKeyGroupDown, 8))
        m_nDistance += 100;
    // Clamped even with no key held, because the distance may come from another view: a throw-in's
    // 1100 becomes 1200.
    m_nDistance = std::clamp<int32_t>(m_nDistance, kOrbitMinDistance, kOrbitMaxDistance);
    if (held(kKey1, 1))
        m_nYaw += kOrbitStep;
    else if (held(kKey3, 3))
        m_nYaw -= kOrbitStep;
    if (held(kKey7, 7))
        m_nPitch += kOrbitStep;
    else if (held(kKey9, 9))
        m_nPitch -= kOrbitStep;
    m_nPitch = std::clamp<int32_t>(m_nPitch, kOrbitMinPitch, kOrbitMaxPitch);
}

Vec3 CMatchCamera::GetViewDirection() const
{
    Vec3 d{m_vTarget.x - m_vEye.x, m_vTarget.y - m_vEye.y, m_vTarget.z - m_vEye.z};
    Vec3NormalizeInPlace(d);
    return d;
}

// ---- target --------------------------------------------------------------------------

const Player* CMatchCamera::FeaturedPlayer() const
{
    return m_pTeamManager ? m_pTeamManager->m_Context.m_pScorer : nullptr;
}

// The booked player of a card: the fouling team's player in its card slot.
const Player* CMatchCamera::StateSubjectPlayer() const
{
    if (!m_pTeamManager || !m_pTeamManager->m_Context.m_pRestartTeam)
        return nullptr;
    // The restart belongs to the side that was fouled, so the offender is looked for among its
    // opponents. A slot out of range gives null, and the callers then keep their target.
    const Team* fouling = m_pTeamManager->m_Context.m_pRestartTeam->m_pOpponent;
    if (!fouling || fouling->m_nCardSlot < 0 || fouling->m_nCardSlot >= kTeamPlayers)
        return nullptr;
    return &fouling->m_aPlayers[fouling->m_nCardSlot];
}

// Chooses the subject, adds a lead in the direction of play, then snaps to the result or eases
// toward it. In a replay the target is simply the ball, height included.
void CMatchCamera::UpdateTarget(bool snap)
{
    if (m_nType == CAMERA_REPLAY)
    {
        if (m_pBall)
        {
            m_nMoveCode = -1;
            m_vWantedTarget = m_pBall->m_vRenderPos;
            m_vTarget = m_vWantedTarget;
        }
        return;
    }
    const MatchContext* c = m_pTeamManager ? &m_pTeamManager->m_Context : nullptr;
    const int state = c ? c->m_nState : MATCH_PLAY;
    const Player* focus = nullptr;
    if (c)
    {
        const CMatchController* controller = m_pTeamManager->m_Links.m_pController;
        // The scorer takes over 90 ticks after a goal and when the match is over; if there is
        // none, the holder is followed.
        if ((state == MATCH_GOAL && c->m_nStateTicks >= 90) ||
            (state == MATCH_PERIODEND && controller && controller->IsMatchOver()))
            focus = c->m_pScorer;
        if (!focus)
            focus = c->m_pHolder;
    }
    // From sub-step 4 of a goal or kick-off the ball is followed even if a player holds it.
    const bool ballLed = (state == MATCH_GOAL || state == MATCH_KICKOFF) && c && c->m_nSubStep >= 4;
    if (ballLed)
        focus = nullptr;
    if (focus)
    {
        m_vWantedTarget = Vec3{focus->m_RenderPos.x, 0, focus->m_RenderPos.z};
        m_vTargetSpeed = Vec3{focus->m_Vel.x >> 4, focus->m_Vel.y >> 4, focus->m_Vel.z >> 4};
        m_nMoveCode = focus->m_uDir;
    }
    else if (m_pBall)
    {
        m_vWantedTarget = Vec3{m_pBall->m_vRenderPos.x, 0, m_pBall->m_vRenderPos.z};
        m_vTargetSpeed =
            Vec3{m_pBall->m_vVel.x >> 4, m_pBall->m_vVel.y >> 4, m_pBall->m_vVel.z >> 4};
        m_nMoveCode = -1;
    }
    if (state != MATCH_GOAL && state != MATCH_KICKOFF)
    {
        const int move = m_nMoveCode;
        if (focus && focus->m_pTeam)
        {
            // Phase and side together choose the lead: 1 with side 0 or -1 with side 1 leads
            // toward -x, the two other pairs toward +x.
            const int f = focus->m_pTeam->m_nPhase;
            const int s = focus->m_pTeam->m_nSide;
            if ((f == 1 && s == 0) || (f == -1 && s == 1))
            {
                PushDown(m_nLeadX);
                m_vWantedTarget.x += m_nLeadX;
            }
            else if ((f == 1 && s == 1) || (f == -1 && s == 0))
            {
                PushUp(m_nLeadX);
                m_vWantedTarget.x += m_nLeadX;
            }
        }
        else if (!focus)
        {
            if (move >= 2 && move <= 6)
            {
                PushUp(m_nLeadX);
                m_vWantedTarget.x += m_nLeadX;
            }
            else if (move >= 10 && move <= 14)
            {
                PushDown(m_nLeadX);
                m_vWantedTarget.x += m_nLeadX;
            }
            else
                Relax(m_nLeadX);
        }
        if (move >= 6 && move <= 10)
        {
            PushUp(m_nLeadZ);
            m_vWantedTarget.z += m_nLeadZ;
        }
        else if ((move >= 0 && move <= 2) || move == 14 || move == 15)
        {
            PushDown(m_nLeadZ);
            m_vWantedTarget.z += m_nLeadZ;
        }
        else
            Relax(m_nLeadZ);
        // With the ball as subject the code is -1 and both leads have already relaxed once above,
        // so they shrink by 20 a call: 500 is gone after 25.
        if (move == -1)
        {
            Relax(m_nLeadX);
            Relax(m_nLeadZ);
            m_vWantedTarget.x += m_nLeadX;
            m_vWantedTarget.z += m_nLeadZ;
        }
    }
    if (snap)
    {
        m_vTarget = m_vWantedTarget;
        return;
    }
    if (m_vTargetSpeed.x == 0 && m_vTargetSpeed.y == 0 && m_vTargetSpeed.z == 0)
        m_nEaseFrames = 0;
    else
    {
        // The subject's speed is phased in after it starts moving: nothing for three calls, then
        // twelfths, so call 9 uses 6/12 and call 15 the whole. A standing subject resets the
        // count.
        m_nEaseFrames = std::min(m_nEaseFrames + 1, 15);
        if (m_nEaseFrames <= 3)
            m_vTargetSpeed = Vec3{0, 0, 0};
        else
        {
            const int k = m_nEaseFrames - 3;
            m_vTargetSpeed = Vec3{m_vTargetSpeed.x * k / 12, m_vTargetSpeed.y * k / 12,
                                  m_vTargetSpeed.z * k / 12};
        }
    }
    m_vTarget.x += EaseStep(m_vWantedTarget.x - m_vTarget.x, m_vTargetSpeed.x);
    m_vTarget.z += EaseStep(m_vWantedTarget.z - m_vTarget.z, m_vTargetSpeed.z);
    m_vTarget.y += EaseStep(m_vWantedTarget.y - m_vTarget.y, m_vTargetSpeed.y);
}

// ---- placement -----------------------------------------------------------------------

bool CMatchCamera::IsPortrait() const
{
    const int o = m_pApp && m_pApp->m_pOrientation ? m_pApp->m_pOrientation->m_nCurrent : 1;
    return o == 1 || o == 4;
}

int CMatchCamera::ViewDistance(int view) const
{
    // Each view owns two neighbouring entries, portrait first.
    return m_ViewTable[view * 2 + (IsPortrait() ? 0 : 1)];
}

int CMatchCamera::ViewPitch(int view) const
{
    return m_ViewTable[8 + view * 2 + (IsPortrait() ? 0 : 1)];
}

void CMatchCamera::OrbitPlacement()
{
    // The pitch splits the distance into height and ground radius; the yaw turns the radius.
    // Distance 4150 at pitch 5461, 30 degrees, gives a height of about 2075 and a radius of about
    // 3590.
    const int h = FixCos(m_nPitch) * m_nDistance / 4096;
    m_vEye.y = FixSin(m_nPitch) * m_nDistance / 4096 + m_vTarget.y;
    m_vEye.x = h * FixSin(m_nYaw) / 4096 + m_vTarget.x;
    m_vEye.z = h * FixCos(m_nYaw) / 4096 + m_vTarget.z;
}

void CMatchCamera::PlaceBehind(const Vec3& base, int angle, int raise)
{
    // The eye goes m_nDistance back against the turned direction, so a base of -z with angle 0
    // puts it on the +z side. The raise lifts only the eye, which tilts the view down.
    m_vWorkDirection = Turned(base, angle);
    m_vEye = Vec3{m_vTarget.x - m_vWorkDirection.x * m_nDistance / 4096,
                  m_vTarget.y - m_vWorkDirection.y * m_nDistance / 4096 + raise,
                  m_vTarget.z - m_vWorkDirection.z * m_nDistance / 4096};
}

void CMatchCamera::PlaceBroadcast()
{
    // The target stays within the view's box, short of the lines, so the view keeps to
    // the pitch.
    const ViewBox& box = kViewBoxes[m_nType];
    // The clamped value is written back, so easing resumes from the edge of the box and not from a
    // point beyond it.
    m_vTarget.x = std::clamp<int32_t>(m_vTarget.x, box.nMinX, box.nMaxX);
    m_vTarget.z = std::clamp<int32_t>(m_vTarget.z, box.nMinZ, box.nMaxZ);
    m_nDistance = ViewDistance(m_nType);
    m_nPitch = ViewPitch(m_nType);
    m_nYaw = box.nYaw;
    OrbitPlacement();
}

void CMatchCamera::UpdatePosition()
{
    switch (m_nType)
    {
    case CAMERA_NORMAL:
    case CAMERA_NEAR:
    case CAMERA_FAR:
    case CAMERA_FOLLOW:
        PlaceBroadcast();
        break;
    case CAMERA_FOCUS_REPLAY:
    case CAMERA_REPLAY:
        PlaceReplayView();
        break;
    case CAMERA_USER_TURN_HIGH:
    case CAMERA_USER_TURN_LOW:
        TurnByUser();
        PlaceBehind(m_vDirection, m_nUserYaw, m_nType == CAMERA_USER_TURN_HIGH ? 100 : 50);
        break;
    case CAMERA_BEHIND:
        PlaceBehind(m_vDirection, 0, 70);
        break;
    case CAMERA_THROWIN:
        // The cast brings the angle into 0 to 65535 before it is negated. Without a thrower the
        // eye stays put.
        if (m_pThrower)
            PlaceBehind(m_vDirection, -static_cast<uint16_t>(m_pThrower->m_nRenderAngle), 0);
        break;
    case CAMERA_AIM:
        PlaceBehind(Vec3{0, 0, -4096}, m_pAimAngle ? -*m_pAimAngle : 0, 400);
        break;
    case CAMERA_GOAL:
        PlaceGoalShot();
        break;
    case CAMERA_HALFTIME:
        PlaceHalfTimeShot(false);
        break;
    case CAMERA_FULLTIME:
        PlaceFullTimeShot();
        break;
    case CAMERA_CARD:
        PlaceCardShot();
        break;
    case CAMERA_RETURN:
        PlaceReturn();
        break;
    default: // the look-at type keeps what SetLookAt placed; unknown types place nothing
        break;
    }
}

void CMatchCamera::PlaceReplayView()
{
    if (!m_pBall)
        return;
    const Vec3& b = m_pBall->m_vRenderPos;
    // The side of the pitch the ball is on; x = 0 counts as positive. The fixed views use it to
    // mirror themselves.
    const int s = b.x < 0 ? -1 : 1;
    const Vec3 ballTarget{b.x, 40, b.z};
    switch (m_nReplayView)
    {
    case 0:
        SteerFreeOrbit();
        m_vTarget.x = std::clamp<int32_t>(m_vTarget.x, -kModelGoalLineX, kModelGoalLineX);
        m_vTarget.z = std::clamp<int32_t>(m_vTarget.z, -kModelTouchLineZ, kModelTouchLineZ);
        OrbitPlacement();
        // Must follow OrbitPlacement, which computes the eye afresh. A target at x 5000 with a
        // ground radius of 6000 toward +x would give 11000 and is cut to 9472.
        m_vEye.x = std::clamp<int32_t>(m_vEye.x, -kOrbitEyeX, kOrbitEyeX);
        m_vEye.z = std::clamp<int32_t>(m_vEye.z, -kOrbitEyeZ, kOrbitEyeZ);
        break;
    case 1:
        m_vEye = Vec3{3000 * s, 2000, kModelTouchLineZ};
        m_vTarget = ballTarget;
        break;
    case 2:
        m_vEye = Vec3{b.x - 3000 * s, 6040, b.z};
        m_vTarget = ballTarget;
        break;
    case 3:
        m_vEye = Vec3{9248 * s, 600, 0};
        m_vTarget = ballTarget;
        break;
    case 4:
        m_vEye = Vec3{7000 * s, 1600, 0};
        m_vTarget = ballTarget;
        break;
    case 5:
        m_vEye = Vec3{b.x - 3800 * s, 1240, b.z};
        m_vTarget = ballTarget;
        break;
    case 6:
    case 8:
        if (const Player* p = m_nReplayView == 6 ? StateSubjectPlayer() : FeaturedPlayer())
        {
            m_vTarget = PlayerTarget(p, 40);
            m_vEye = DiagonalEye(m_vTarget, m_nReplayVariant);
        }
        break;
    case 7:
        m_vEye = Vec3{kModelGoalLineX * s, 2000, 8576};
        if (m_pTeamManager && m_pTeamManager->m_Context.m_pOffsidePlayer)
            m_vTarget = PlayerTarget(m_pTeamManager->m_Context.m_pOffsidePlayer, 20);
        break;
    default:
        break;
    }
}

void CMatchCamera::PlaceGoalShot()
{
    const Player* p = FeaturedPlayer();
    // Frames 0 to 100 watch the scorer from a corner. Without a scorer nothing is placed, but the
    // frames still count.
    if (p && m_nShotFrame <= 100)
    {
        m_vTarget = PlayerTarget(p, 40);
        m_vEye = DiagonalEye(m_vTarget, m_nShotVariant);
    }
    else if (p)
    {
        // The eye goes 4096 camera units beyond the order point, on the line that comes from x =
        // 67584 on the same half. For an order point at (40000, 0, 0) that is 2500 - 4096 = -1596
        // in x.
        const Vec3& dest = p->m_OrderPoint;
        Vec3 v{dest.x >= 0 ? dest.x - 67584 : dest.x + 67584, dest.y, dest.z};
        Vec3NormalizeInPlace(v);
        m_vEye = Vec3{(dest.x + 16 * v.x) >> 4, 1000, (dest.z + 16 * v.z) >> 4};
        m_vTarget = PlayerTarget(p, 40);
    }
    ++m_nShotFrame;
}

void CMatchCamera::PlaceHalfTimeShot(bool advance)
{
    if (m_nShotVariant == 0)
    {
        const int bx = m_pBall ? m_pBall->m_vRenderPos.x : 0;
        m_vEye = Vec3{bx < 0 ? -9248 : 9248, 200, 20 * m_nShotFrame - 6576};
        m_vTarget = Vec3{0, 40, -2688};
        ++m_nShotFrame;
        return;
    }
    if (m_pTeamManager)
    {
        const int k = m_nShotPlayer;
        // k = 12 asks the second team for active player 3. If none is found the target stays as it
        // was.
        Team& team = m_pTeamManager->m_aTeams[k <= 9 ? 0 : 1];
        if (const Player* p = team.FindActivePlayer(k <= 9 ? k + 1 : k - 9))
            m_vTarget = PlayerTarget(p, 40);
    }
    m_vEye = Vec3{m_nShotVariant == 1 ? -4000 : 4000, 800, kModelTouchLineZ};
    // Variant 0 has counted its own frame above; the fixed variants need a count only when the
    // full-time shot runs its timer on them.
    if (advance)
        ++m_nShotFrame;
}

void CMatchCamera::PlaceFullTimeShot()
{
    const int frame = m_nShotFrame;
    if (frame < 100)
    {
        PlaceHalfTimeShot(true);
        return;
    }
    if (frame < 300)
    {
        // Frames 100 to 299 tilt the view slowly up from a fixed eye: the angle runs from 400 to
        // 2390, about 2 to 13 degrees.
        const int a = (10 * (frame - 60)) & 0xFFFF;
        m_vEye = Vec3{0, 1000, -6576};
        m_vTarget = Vec3{0, 1000 + FixSin(a), -6576 + FixCos(a)};
    }
    else
    {
        // From frame 300 the eye circles the centre at radius 9000, 32 a frame, so one round takes
        // 2048 frames.
        const int a = (32 * (frame - 300)) & 0xFFFF;
        m_vTarget = Vec3{0, 1000, 0};
        m_vEye = Vec3{9000 * FixSin(a) / 4096, 2000, 9000 * FixCos(a) / 4096};
    }
    ++m_nShotFrame;
}

void CMatchCamera::PlaceCardShot()
{
    if (const Player* p = StateSubjectPlayer())
        m_vTarget = p->m_RenderPos;
    m_nDistance = 2400;
    m_nPitch = 2589;
    // The four variants give yaws 8192, 24576, 40960 and 57344, the diagonals round the player.
    m_nYaw = m_nShotVariant * 16384 + 8192;
    OrbitPlacement();
    ++m_nShotFrame;
}

void CMatchCamera::PlaceReturn()
{
    int view = CAMERA_FAR;
    int pitch = 5405;
    int yaw = 0;
    int k = 4200;
    switch (m_nPrevType)
    {
    case CAMERA_NORMAL:
        view = CAMERA_NORMAL;
        pitch = 5461;
        k = 3200;
        break;
    case CAMERA_NEAR:
        view = CAMERA_NEAR;
        pitch = 5205;
        k = 2200;
        break;
    case CAMERA_FOLLOW:
        view = CAMERA_FOLLOW;
        pitch = 4181;
        yaw = 49152;
        k = 3500;
        break;
    default:
        break;
    }
    const int c = m_nShotFrame;
    // Minus the square of the frames left, so the eye pulls away fast and settles gently. In the
    // portrait normal view the distance is 4150 - 3200 = 950 at frame 0, 3350 at frame 15 and 4150
    // at frame 30.
    const int q = (c - kReturnFrames) * (kReturnFrames - c);
    m_nDistance = ViewDistance(view) + q * k / 900;
    m_nPitch = pitch;
    m_nYaw = yaw;
    OrbitPlacement();
    if (c >= kReturnFrames)
    {
        // SetType snaps the target and places the eye for the view returned to, so nothing may be
        // placed after it.
        m_nShotFrame = kReturnFrames;
        SetType(m_nPrevType);
        return;
    }
    ++m_nShotFrame;
}
