/*
 * Sets up a dead ball and holds the taker until the kick may go. Enter works out the ball spot,
 * the taker's spot and the aim, then Update counts ticks: with an input controller UpdateHuman
 * turns the aim and waits for an order, without one the tick count decides. Both ways pass through
 * IsReady to End, which settles a substitution and the camera and finishes the state.
 */
#include "game/player/PlayerState_Placement.h"
#include "app/FixedMath.h"
#include "app/KeyBits.h"
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/CMatchPresentation.h"
#include "game/MatchContext.h"
#include "game/MatchSound.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/human/CameraReceiver.h"
#include "game/player/Player.h"
#include "game/team/Team.h"
#include <algorithm>

namespace
{
constexpr int kActionStand = 94;
constexpr int kAttackedGoalX = 0x21000;
constexpr int kCornerBallX = 0x20E00;
constexpr int kCornerBallZ = 85504;
constexpr int kCornerTakerZ = 0x17000;
constexpr int kPenaltyBackX = 8192;
constexpr int kPenaltyBackZ = 4096;
constexpr int kFreeKickTurn = 5461; // 30 degrees off the line to the goal
// At 128 a tick, a held key needs 64 ticks from the starting aim to the 8192 limit, an eighth of a
// full turn.
constexpr int kAimStep = 128;
constexpr int kAimHalfRange = 8192;
constexpr int kWhistleTick = 15;
constexpr int kHumanMinTicks = 30;
constexpr int kComputerTicks = 50;
constexpr int kSubstitutionWait = 90;
constexpr int kShootoutPeriod = 5;
constexpr int kCaptionSubstitution = 23;

// The corner's aim: out of the quadrant of the corner flag (x, z) it may not turn.
int ClampCornerAim(int aim, int x, int z)
{
    // Each quadrant limits one side, just short of the goal line's direction; ClampAim's range
    // bounds the other. With x > 0 and z > 0 the aim starts at 61440, so the range alone would
    // reach 69632 and this cap holds it at 65023.
    if (x > 0 && z > 0)
        return std::min(aim, 65023);
    if (x > 0 && z < 0)
        return std::max(aim, 33280);
    if (x < 0 && z > 0)
        return std::max(aim, 512);
    return std::min(aim, 0x7E00);
}

// The aim starts a sixteenth of a turn off the goal line, toward the pitch.
int CornerAim(int side, bool negativeSide)
{
    if (side == 1)
        return negativeSide ? 0x9000 : 0xF000;
    return negativeSide ? 0x7000 : 0x1000;
}
} // namespace

void PlayerState_Placement::Enter(const void* param)
{
    PlayerState::Enter(param);
    if (!param)
    {
        DebugPrint("Placement Need Param\n");
        return;
    }
    Player& p = *m_pPlayer;
    const MatchContext* c = p.m_pContext;
    m_Param = *static_cast<const PlacementParam*>(param);
    m_pInput = p.m_pInput;
    if (m_pInput)
        p.ClearAimInput();
    m_pReceiver = nullptr;

    const int side = p.m_pTeam ? p.m_pTeam->m_nSide : 1;
    const int goalX = side == 1 ? kAttackedGoalX : -kAttackedGoalX;
    switch (m_Param.nSetPiece)
    {
    case SETPIECE_CORNER:
        // The sign of z picks the corner flag, with 0 on the negative side. The requested spot is
        // then replaced by the fixed one.
        m_bNegativeSide = m_Param.z > 0 ? 0 : 1;
        m_Param.z = m_bNegativeSide ? -kCornerBallZ : kCornerBallZ;
        m_Param.x = side == 1 ? kCornerBallX : -kCornerBallX;
        m_vTakerPos = Vec3{goalX, 0, m_bNegativeSide ? -kCornerTakerZ : kCornerTakerZ};
        m_nAim = CornerAim(side, m_bNegativeSide != 0);
        GetAngleVector(&m_vAimDir, 4096, m_nAim);
        break;
    case SETPIECE_PENALTY:
    {
        const int back = side == 1 ? -1 : 1;
        m_nAim = side == 1 ? kAnglePlusX : kAngleMinusX;
        m_vTakerPos =
            Vec3{m_Param.x + back * kPenaltyBackX, m_Param.y, m_Param.z + back * kPenaltyBackZ};
        GetAngleVector(&m_vAimDir, 4096, m_nAim);
        break;
    }
    default:
    {
        m_vAimDir = Vec3{goalX - m_Param.x, -m_Param.y, -m_Param.z};
        // A ball exactly on the goal centre leaves a null vector, which must not be normalised.
        if (m_vAimDir.x != 0 || m_vAimDir.y != 0 || m_vAimDir.z != 0)
            Vec3NormalizeInPlace(m_vAimDir);
        m_nAim = HeadingOf(m_vAimDir.x, m_vAimDir.z);
        Mat34 turn;
        Mat34RotateY(kFreeKickTurn, turn);
        Vec3 r;
        Mat34TransformPoint(turn, m_vAimDir, r);
        Vec3NormalizeInPlace(r);
        // A unit vector is 4096 long, so the taker stands 8192 behind the ball, on a line turned
        // 30 degrees from the goal, while m_nAim still points at the goal.
        m_vTakerPos = Vec3{m_Param.x - 2 * r.x, m_Param.y - 2 * r.y, m_Param.z - 2 * r.z};
        break;
    }
    }
    m_nAimStart = m_nAim;
    p.m_Pos = m_vTakerPos;
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    // This needs the taker's new position, so that he faces the ball.
    p.m_uDir = static_cast<uint16_t>(GetDirection16(m_Param.x - p.m_Pos.x, m_Param.z - p.m_Pos.z));
    p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
    p.SetAnimation(kActionStand);

    CMatchPresentation* view = c ? c->GetPresentation() : nullptr;
    const bool aimView = m_pInput || m_Param.nSetPiece == SETPIECE_PENALTY;
    m_bCameraView = 0;
    if (aimView)
    {
        // A human's kick in period 5 leaves this 0, so End does not go back to the previous camera
        // type although the aim view was started.
        m_bCameraView = m_pInput && c && c->m_nPeriod == kShootoutPeriod ? 0 : 1;
        if (view)
            view->StartAimView(Vec3{m_Param.x, m_Param.y, m_Param.z}, &m_nAim);
    }

    SetFinished(false);
    p.TakeBall();
    if (m_pBall)
        m_pBall->PlaceAt(m_Param.x, m_Param.z, 0);
    m_nTick = 0;
}

bool PlayerState_Placement::IsReady() const
{
    const MatchContext* c = m_pPlayer->m_pContext;
    // In period 5 each kick waits 90 ticks; elsewhere the wait applies while a substitution is
    // pending.
    if (c && c->m_nPeriod == kShootoutPeriod)
        return m_nTick >= kSubstitutionWait;
    return !c || c->m_bSubstitutionPending == 0 || m_nTick >= kSubstitutionWait;
}

void PlayerState_Placement::Update()
{
    if (m_nTick == kWhistleTick)
        PlayMatchEffect(EFFECT_WHISTLE_SHORT);
    // The controller is read again each tick, so a taker who gains or loses one changes branch at
    // once.
    m_pInput = m_pPlayer->m_pInput;
    if (m_pInput)
        UpdateHuman();
    else if (m_nTick >= kComputerTicks && IsReady())
        End();
    m_nTick += 1;
}

void PlayerState_Placement::UpdateHuman()
{
    if (m_Param.nSetPiece != SETPIECE_PENALTY)
    {
        if (m_pInput->IsKeyDown(kKeyGroupLeft))
        {
            m_nAim -= kAimStep;
            ClampAim();
        }
        else if (m_pInput->IsKeyDown(kKeyGroupRight))
        {
            m_nAim += kAimStep;
            ClampAim();
        }
        // A search that finds nobody keeps the last receiver.
        if (Player* r = ChooseReceiverByCamera(*m_pPlayer, 0))
            m_pReceiver = r;
    }
    const CAimControl* aim = m_pInput->m_pAim;
    if (m_nTick < kHumanMinTicks || !IsReady() || !aim || !aim->m_bOrderReady)
        return;
    KickOrder order;
    aim->GetOrder(&order);
    // At a corner these orders do not end the placement; it goes on until a different one is
    // ready.
    const bool ignored = order.nOrderCode == kKickCodeShot ||
                         order.nOrderCode == kKickCodeLongPassLob1 ||
                         order.nOrderCode == kKickCodeOneTwo;
    if (m_Param.nSetPiece != SETPIECE_CORNER || !ignored)
        End();
}

void PlayerState_Placement::ClampAim()
{
    if (m_nAim >= m_nAimStart + kAimHalfRange)
        m_nAim = m_nAimStart + kAimHalfRange;
    else if (m_nAim <= m_nAimStart - kAimHalfRange)
        m_nAim = m_nAimStart - kAimHalfRange;
    if (m_Param.nSetPiece == SETPIECE_CORNER)
        m_nAim = ClampCornerAim(m_nAim, m_Param.x, m_Param.z);
}

void PlayerState_Placement::End()
{
    MatchContext* c = m_pPlayer->m_pContext;
    if (c && c->m_bSubstituted)
    {
        c->m_bSubstituted = 0;
        c->m_bSubstitutionPending = 0;
        c->m_nCaption = kCaptionSubstitution;
    }
    if (CMatchPresentation* view = c ? c->GetPresentation() : nullptr; view && m_bCameraView)
        view->SetCameraType(view->GetPrevCameraType());
    SetFinished(true);
}
