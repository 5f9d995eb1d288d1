/*
 * Runs a throw-in in two phases that share m_nTick. Enter places the taker on the line and puts
 * the ball in his hands; while m_bHolding is set, Update lets a human aim or the computer wait.
 * StartThrow resets the tick and changes the clip, and Release sends the ball to the receiver at a
 * fixed tick of that clip.
 */
#include "game/player/PlayerState_ThrowIn.h"
#include "app/FixedMath.h"
#include "app/KeyBits.h"
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/CMatchPresentation.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/human/CameraReceiver.h"
#include "game/player/Player.h"
#include "game/player/PlayerAction.h"
#include "game/team/Team.h"
#include <algorithm>

namespace
{
constexpr int kActionHold = 92;
constexpr int kActionThrow = 93;
constexpr int kThrowLineZ = 87552; // where the taker stands, just outside the touchline
constexpr int kReleaseTick = 19;
constexpr int kSubstitutionWait = 90;
constexpr int kReceiverReach = 65536;
constexpr int kAngleStep = 512;
constexpr int kThrowPower = 100;
constexpr int kCaptionSubstitution = 23;
constexpr KeyBits kThrowKeys = kKeyGroupSelect | kKeyHash;
} // namespace

void PlayerState_ThrowIn::Init(Player* owner)
{
    PlayerState::Init(owner);
    ReadClipLengths();
}

// The match view's table may be bound after the players were made: read again on entry.
void PlayerState_ThrowIn::ReadClipLengths()
{
    m_pView = m_pPlayer->m_pView;
    m_nThrowEndTick = FrameCount(GetActionClip(kActionThrow).nAnimId) - 2;
    m_nHoldEndTick = FrameCount(GetActionClip(kActionHold).nAnimId) - 2;
}

void PlayerState_ThrowIn::Enter(const void* param)
{
    PlayerState::Enter(param);
    if (!param)
    {
        DebugPrint("ThrowIn Need Param\n");
        return;
    }
    Player& p = *m_pPlayer;
    ReadClipLengths();
    m_Param = *static_cast<const ThrowInParam*>(param);
    m_pInput = p.m_pInput;
    m_pReceiver = p.m_pTeam ? p.m_pTeam->PlayerInSlot(m_Param.nReceiver) : nullptr;

    // z only picks the side here, with 0 counting as negative; the line position then replaces it.
    m_bNegativeSide = m_Param.z > 0 ? 0 : 1;
    m_Param.z = m_bNegativeSide ? -kThrowLineZ : kThrowLineZ;
    m_Param.x = std::clamp(m_Param.x, -kThrowInMaxX, kThrowInMaxX);
    p.m_Pos = Vec3{m_Param.x, m_Param.y, m_Param.z};

    // With no receiver he faces straight across the pitch. A sector outside the allowed half goes
    // to a limit: from the negative side 2 becomes 4 and 14 becomes 12, from the other side 8
    // becomes 4 and 9 becomes 12.
    int sector;
    if (m_pReceiver)
        sector = GetDirection16(m_pReceiver->m_Pos.x - p.m_Pos.x, m_pReceiver->m_Pos.z - p.m_Pos.z);
    else
        sector = GetDirection16(0, m_bNegativeSide ? 4096 : -4096);
    // Into the pitch: 4..12 from the negative touchline, 12..4 through 0 from the other.
    if (m_bNegativeSide)
        sector = std::clamp(sector, 4, 12);
    else if (sector >= 5 && sector <= 8)
        sector = 4;
    else if (sector >= 9 && sector <= 11)
        sector = 12;
    p.m_uDir = static_cast<uint16_t>(sector);
    p.m_uAngle = static_cast<uint16_t>(sector << 12);
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};

    CMatchPresentation* view = p.m_pContext ? p.m_pContext->GetPresentation() : nullptr;
    // Remembers that a human had control on entry. m_pInput is read again every tick, so
    // StartThrow needs this flag to know whether to restore the camera.
    m_bCameraView = m_pInput ? 1 : 0;
    if (m_bCameraView && view)
        view->StartThrowInView(&p);

    SetFinished(false);
    m_nTick = 0;
    m_bHolding = 1;
    p.SetAnimation(kActionHold);
    p.TakeBall();
    if (m_pBall)
    {
        m_pBall->TakeInHands();
        m_pBall->Update();
    }
}

// A pending substitution holds the throw back until 90 ticks have passed since Enter; otherwise
// the taker may throw at once.
bool PlayerState_ThrowIn::IsReady() const
{
    const MatchContext* c = m_pPlayer->m_pContext;
    return !c || c->m_bSubstitutionPending == 0 || m_nTick >= kSubstitutionWait;
}

void PlayerState_ThrowIn::Update()
{
    m_pInput = m_pPlayer->m_pInput;
    if (!m_bHolding)
    {
        // StartThrow sets the tick to 0 and the same Update raises it to 1, so this matches in the
        // 19th Update after that one.
        if (m_nTick == kReleaseTick)
            Release();
        if (m_nTick >= m_nThrowEndTick)
            SetFinished(true);
    }
    else if (m_pInput)
    {
        // When the camera finds nobody, the earlier receiver is kept.
        if (Player* r = ChooseReceiverByCamera(*m_pPlayer, kReceiverReach))
            m_pReceiver = r;
        // A sector is 4096 angle units, so at 512 a tick it takes eight ticks to turn through one.
        if (m_pInput->IsKeyDown(kKeyGroupLeft))
            m_pPlayer->m_uAngle = static_cast<uint16_t>(m_pPlayer->m_uAngle - kAngleStep);
        else if (m_pInput->IsKeyDown(kKeyGroupRight))
            m_pPlayer->m_uAngle = static_cast<uint16_t>(m_pPlayer->m_uAngle + kAngleStep);
        ClampAngle();
        if (m_pInput->IsKeyPressed(kThrowKeys) && IsReady())
            StartThrow();
    }
    else if (m_nTick >= m_nHoldEndTick && IsReady())
        StartThrow();
    m_nTick += 1;
}

// Keeps the pad from turning the taker away from the pitch. On the positive side the forbidden
// half is split at kAnglePlusZ, so an angle inside it goes back to the limit on its own side.
void PlayerState_ThrowIn::ClampAngle()
{
    Player& p = *m_pPlayer;
    const int a = p.m_uAngle;
    if (m_bNegativeSide)
        p.m_uAngle = static_cast<uint16_t>(std::clamp(a, kAnglePlusX, kAngleMinusX));
    else if (a > kAnglePlusX && a <= kAnglePlusZ)
        p.m_uAngle = kAnglePlusX;
    else if (a > kAnglePlusZ && a < kAngleMinusX)
        p.m_uAngle = kAngleMinusX;
    // The sector follows the angle: 20479 still gives 4, 20480 gives 5.
    p.m_uDir = static_cast<uint16_t>(p.m_uAngle >> 12);
}

void PlayerState_ThrowIn::StartThrow()
{
    Player& p = *m_pPlayer;
    MatchContext* c = p.m_pContext;
    if (c && c->m_bSubstituted)
    {
        c->m_bSubstituted = 0;
        c->m_bSubstitutionPending = 0;
        c->m_nCaption = kCaptionSubstitution;
    }
    m_nTick = 0;
    m_bHolding = 0;
    p.SetAnimation(kActionThrow);
    // A throw begun without a human keeps the facing that Enter chose and has no camera to
    // restore.
    if (!m_bCameraView)
        return;
    if (CMatchPresentation* view = c ? c->GetPresentation() : nullptr)
        view->SetCameraType(view->GetPrevCameraType());
    if (m_pReceiver)
    {
        p.m_uDir = static_cast<uint16_t>(
            GetDirection16(m_pReceiver->m_Pos.x - p.m_Pos.x, m_pReceiver->m_Pos.z - p.m_Pos.z));
        p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
    }
}

void PlayerState_ThrowIn::Release()
{
    Player& p = *m_pPlayer;
    p.LoseBall();
    if (!m_pBall)
        return;
    m_pBall->m_bHeld = 0;
    Vec3 point{};
    // Without a receiver the pass search along the facing supplies the point and may fill in
    // m_pReceiver, which is why it is tested again after the kick.
    if (!m_pReceiver)
        p.FindPassTarget(p.m_uDir, PASS_SHORT, kThrowPower, &point, &m_pReceiver);
    else
        point = m_pReceiver->m_Pos;
    m_pBall->KickTo(KICK_PASS, point.x, point.z, 0);
    if (m_pReceiver)
        m_pReceiver->BecomePassTarget();
}
