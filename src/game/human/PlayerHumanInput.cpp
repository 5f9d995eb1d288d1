// Player: the operations that turn a human's ball keys into kicks and skill moves, the
// one-two with a team-mate, and the clearing of his aim and keys.
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/CMatchPresentation.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/team/Team.h"

namespace
{
constexpr int kOneTwoTurn = 10923; // 60 degrees
constexpr int kLowBallY = 1280;
constexpr int kSkillMoveReach = 2400;
constexpr int kCrossDepthX = 49151;
constexpr int kCrossWingZ = 25087;
constexpr int kKickOffPartner = 9;

enum SkillMove
{
    SKILL_SPIN = 95,
    SKILL_TURN_LEFT = 96,
    SKILL_TURN_RIGHT = 97,
    SKILL_STEP_LEFT = 98,
    SKILL_STEP_RIGHT = 99,
};

constexpr uint32_t kStarSpin = 0x80500000u;
constexpr uint32_t kStarTurn = 0xC0500000u;

int PassDistance(const Player& p, const Vec3& point, const Player* receiver)
{
    return receiver ? Length2D(point.x - p.m_Pos.x, point.z - p.m_Pos.z) : kNoReceiverDistance;
}

int Toward(const Player& p, const Vec3& point)
{
    return GetDirection16(point.x - p.m_Pos.x, point.z - p.m_Pos.z);
}

// A difference of two directions in -8..8.
int WrapSigned(int d)
{
    d %= 16;
    if (d > 8)
        d -= 16;
    if (d < -8)
        d += 16;
    return d;
}
} // namespace

// ---- the aim control's orders --------------------------------------------------------

int Player::PadDirection() const
{
    const int pad = m_pInput ? m_pInput->GetKeyDirection() : -1;
    return pad == -1 ? m_uDir : pad;
}

bool Player::InputFallback()
{
    const MatchContext& c = *m_pContext;
    const CBall* ball = c.m_pBall;
    if (ball && ball->m_vPos.y < kLowBallY && m_nStateId == STATE_WAIT && c.m_pHolder == this)
    {
        if (m_pState)
            m_pState->SetFinished(true);
        RunToParam run;
        run.nMode = RUN_PLAIN;
        run.nSpeed = m_pInput && m_pInput->m_bDirActive ? 1 : 0;
        run.bFace = 1;
        run.vTarget = ball->m_vPos;
        ChangeState(STATE_RUNTO, &run);
        return true;
    }
    if (!c.m_pHolder && GetCommandId() == COMMAND_INPUTHANDLE)
    {
        SetCommand(COMMAND_GETBALL, nullptr);
        return true;
    }
    return false;
}

bool Player::InputShortPass(const KickOrder& order, bool oneTwo)
{
    if (m_pContext->m_nState == MATCH_CARD)
        return false;
    Vec3 point{kGoalLineX, 0, 0};
    Player* receiver = nullptr;
    if (oneTwo)
        FindPassTarget(PadDirection(), PASS_THROUGH, static_cast<int>(order.uPower & 0xFFFF),
                       &point, &receiver);
    else
        FindPassTarget(PadDirection(), PASS_SHORT, kAimPowerMax, &point, &receiver);
    KickSelection sel;
    if (!SelectKickAnimation(SELECT_PASS, Toward(*this, point),
                             PassDistance(*this, point, receiver), &sel))
        return InputFallback();
    if (m_pState)
        m_pState->SetFinished(true);
    EnterShortPass(&sel, static_cast<int>(order.uPower & 0xFFFF), &point, receiver, oneTwo);
    return true;
}

bool Player::InputLongPass(KickOrder order, int code)
{
    if (m_pContext->m_nState == MATCH_CARD)
        return false;
    order.nOrderCode = code;
    const int power = static_cast<int>(order.uPower & 0xFFFF);
    const int forward = m_pTeam->m_nSide == 1 ? 4 : 12;
    const int direction = order.nPassKind != 0 ? forward : PadDirection();
    Vec3 point{};
    Player* receiver = nullptr;
    bool cross = false;
    if (FindPassTarget(direction, PASS_LONG, power, &point, &receiver) &&
        m_pTeam->MirrorX(m_Pos.x) > kCrossDepthX &&
        (m_Pos.z > kCrossWingZ || m_Pos.z < -kCrossWingZ))
    {
        FindCrossTarget(power, &point, &receiver);
        cross = true;
    }
    KickSelection sel;
    const int toward = order.nPassKind != 0 ? forward : Toward(*this, point);
    if (!SelectKickAnimation(SELECT_LONG_PASS, toward, &order, &sel))
        return InputFallback();
    if (m_pState)
        m_pState->SetFinished(true);
    point.y = power;
    EnterLongPass(&sel, &point, receiver, cross ? 2 : (code == kKickCodeLongPassLob1 ? 1 : 0));
    return true;
}

bool Player::InputShot(const KickOrder& order)
{
    // The penalty's target also sets the power the kick is made with.
    int power = static_cast<int>(order.uPower & 0xFFFF);
    Vec3 target;
    ComputeShotTarget(&power, &target);
    KickSelection sel;
    if (!SelectKickAnimation(SELECT_SHOT, Toward(*this, target), &order, &sel))
        return InputFallback();
    if (m_pState)
        m_pState->SetFinished(true);
    EnterShot(&sel, power, &target);
    return true;
}

int Player::HandleInputWithBall(bool* handled)
{
    *handled = false;
    CAimControl* aim = m_pInput ? m_pInput->m_pAim : nullptr;
    if (!aim)
        return 0;
    if (!aim->m_bOrderReady)
        return aim->m_bCharging ? aim->m_nOrderCode : 0;

    const MatchContext& c = *m_pContext;
    if (c.m_nState == MATCH_KICKOFF || c.m_nState == MATCH_GOAL)
    {
        const CMatchPresentation* view = c.GetPresentation();
        const bool cameraReturns = view && view->GetCameraType() == CAMERA_RETURN;
        if (c.m_nSubStep == 5 || (c.m_nSubStep == 4 && cameraReturns))
            return 0;
        Player* partner = m_pTeam->GetActivePlayer(kKickOffPartner);
        KickSelection sel;
        if (partner && SelectKickAnimation(SELECT_PASS, Toward(*this, partner->m_Pos),
                                           kNoReceiverDistance, &sel))
        {
            if (m_pState)
                m_pState->SetFinished(true);
            EnterShortPass(&sel, 0, &partner->m_Pos, partner, false);
            *handled = true;
        }
        return kKickCodeShortPass;
    }

    KickOrder order;
    aim->GetOrder(&order);
    switch (order.nOrderCode)
    {
    case kKickCodeShortPass:
        *handled = InputShortPass(order, false);
        return kKickCodeShortPass;
    case kKickCodeOneTwo:
        *handled = InputShortPass(order, true);
        return kKickCodeOneTwo;
    case kKickCodeShot:
        if (order.nPassKind == 0)
        {
            *handled = InputShot(order);
            return kKickCodeShot;
        }
        *handled = InputLongPass(order, kKickCodeLongPass);
        return kKickCodeLongPass;
    case kKickCodeLongPass:
    case kKickCodeLongPassLob1:
        *handled = InputLongPass(order, order.nOrderCode);
        return order.nOrderCode;
    default:
        return 0;
    }
}

// ---- skill moves ---------------------------------------------------------------------

bool Player::StartSkillMove(int action, bool mirror)
{
    if (m_pState)
        m_pState->SetFinished(true);
    ClearStarRecord();
    SpecialDribbleParam move;
    move.nAction = action;
    move.bMirror = mirror ? 1 : 0;
    ChangeState(STATE_SPECIALDRIBBLE, &move);
    return true;
}

bool Player::HandleMoveInput()
{
    const bool human = m_pInput != nullptr;
    const int s = m_nStateId;
    const bool allowed = s == STATE_INERTIA || s == STATE_RUNTOWITHBALL ||
                         (human && (s == STATE_WAIT || s == STATE_TRAP));
    if (!allowed)
        return false;
    const StarKeyRecord& star = *GetStarRecord();
    const bool near = m_nBallDist < kSkillMoveReach;
    switch (star.m_uState)
    {
    case kStarSpin:
        return near && StartSkillMove(SKILL_SPIN, false);
    case kStarTurn:
    {
        if (!near || (human && !star.m_bNew))
            return false;
        const bool left = human ? star.m_nTurnClass == 1 : WrapSigned(star.m_nDir - m_uDir) < 0;
        return left ? StartSkillMove(SKILL_TURN_LEFT, true)
                    : StartSkillMove(SKILL_TURN_RIGHT, false);
    }
    case kStarArmed:
    {
        if (!star.m_bNew)
            return false;
        if (!near)
        {
            if (s == STATE_RUNTOWITHBALL || !m_pContext->m_pBall)
                return false;
            if (m_pState)
                m_pState->SetFinished(true);
            RunToWithBallParam run;
            run.bSprint = 1;
            run.vDest = m_pContext->m_pBall->m_vPos;
            ChangeState(STATE_RUNTOWITHBALL, &run);
            return false;
        }
        bool left;
        if (human)
        {
            const int goalX = m_pTeam->m_nSide == 1 ? kGoalLineX : -kGoalLineX;
            const int toGoal = HeadingOf(goalX - m_Pos.x, -m_Pos.z);
            left = static_cast<int16_t>(static_cast<uint16_t>(toGoal - m_uAngle)) < 0;
        }
        else
            left = WrapSigned(star.m_nDir - m_uDir) < 0;
        return left ? StartSkillMove(SKILL_STEP_LEFT, true)
                    : StartSkillMove(SKILL_STEP_RIGHT, false);
    }
    default:
        return false;
    }
}

// ---- the one-two and clearing the keys -----------------------------------------------

void Player::StartOneTwo(Player* partner)
{
    if (!m_pInput || !partner)
        return;
    MatchContext& c = *m_pContext;
    const int team = GetTeamIndex();
    c.m_apOneTwoPartner[team] = partner;
    c.m_apOneTwoPasser[team] = this;
    c.m_apOneTwoInput[team] = m_pInput;

    const int e = HeadingOf(partner->m_Pos.x - m_Pos.x, partner->m_Pos.z - m_Pos.z);
    const int dz = partner->m_Pos.z - m_Pos.z;
    bool plus;
    if (m_pTeam->m_nSide == 1)
        plus = e < 10923 || e > 21845 ? dz < 0 : dz < 1;
    else
        plus = e < 43691 || e > 54613 ? dz >= 0 : dz > 0;
    const int f = (plus ? e + kOneTwoTurn : e - kOneTwoTurn) & 0xFFFF;
    Vec3 v;
    GetAngleVector(&v, Length2D(partner->m_Pos.x - m_Pos.x, dz), f);
    const Vec3 run{m_Pos.x + v.x, 0, m_Pos.z + v.z};

    partner->m_Event.nCode = kKickCodeOneTwo;
    partner->m_Event.nPower = 100;
    partner->m_Event.vTarget = run;
    partner->m_Event.pOther = this;
    if (GetCommandId() == COMMAND_INPUTHANDLE)
    {
        RunToParam param;
        param.nMode = RUN_PLAIN;
        param.nSpeed = 1;
        param.bFace = 1;
        param.vTarget = run;
        SetCommand(COMMAND_RUNTO, &param);
    }
}

void Player::ClearAimInput()
{
    if (!m_pInput)
        return;
    if (m_pInput->m_pAim)
        m_pInput->m_pAim->ClearOrder();
    m_pInput->ResetKeys(true, false);
}

void Player::ResetInputKeys(bool fire, bool direction)
{
    if (m_pInput)
        m_pInput->ResetKeys(fire, direction);
}
