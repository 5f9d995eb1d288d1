/*
 * Follows a pass clip and, when the ball is met, works out where it should go. Kick builds the
 * point in stages: the given target or a near receiver, extra length for holding the fire key, a
 * random error in angle, then the limits of the pitch. Update counts the held key ticks that Kick
 * reads and keeps Kick's answer in m_bKicked for the next kick test. CheckOneTwo runs after the
 * kick and again at the end of the clip, so the modifier can still be pressed during the
 * follow-through.
 */
#include "game/player/PlayerState_ShortPass.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/rules/TeamManager.h"
#include "platform/Platform.h"

namespace
{
constexpr int kNearReceiver = 0x9000; // passes go to where a nearer receiver stands
constexpr int kKeyTickLength = 12800;
constexpr int kBlindHeaderLength = 25600;
constexpr int kSettleTicks = 20;

bool IsBlindHeader(int action)
{
    return action == 34 || action == 35 || action == 36 || action == 38;
}

// These actions get the smaller error in Kick: none up to run speed, and a fifth of the spread
// above it.
bool IsAccurateAction(int action)
{
    return action == 34 || action == 38 || action == 44 || action == 45 || action == 50;
}
} // namespace

void PlayerState_ShortPass::Enter(const void* param)
{
    PlayerState::Enter(param);
    m_Param = param ? *static_cast<const ShortPassParam*>(param) : ShortPassParam{};
    m_Action = m_Param.action;
    EnterTimeline(2);
    m_nKeyTicks = 0;
    m_bOneTwoSent = 0;
    m_bKicked = 0;
}

// Needs a human passer holding the modifier and a receiver without an input controller.
// m_bOneTwoSent makes the second call do nothing once the first has sent the order.
void PlayerState_ShortPass::CheckOneTwo()
{
    Player& p = *m_pPlayer;
    Player* target = m_Param.pTarget;
    if (m_bOneTwoSent || !target || target->m_pInput || !p.m_pInput || !p.m_pInput->m_pAim ||
        !p.m_pInput->m_pAim->m_bModifier)
        return;
    m_bOneTwoSent = 1;
    p.StartOneTwo(target);
    DebugPrint("--------------Player %d Send One-Two Ball To Player %d\n", p.m_nIndex,
               target->m_nIndex);
    if (IsDrill())
        GetController()->RecordTutorialAction(11);
}

int PlayerState_ShortPass::Kick()
{
    Player& p = *m_pPlayer;
    MatchContext& c = *p.m_pContext;
    // Returning 0 before anything is touched leaves the ball and m_bKicked as they were.
    if (!CanPlayBall())
        return 0;
    p.TakeBall();
    p.LoseBall();
    const int action = m_Action.nAction;
    Vec3 point{m_Param.vTarget.x, 0, m_Param.vTarget.z};
    // A receiver within 36864 is passed to where he stands now. The return pass of a one-two keeps
    // the given target however near he is.
    if (m_Param.pTarget && !m_Param.bOneTwo &&
        Vec3Length(Vec3{m_Param.pTarget->m_Pos.x - p.m_Pos.x, m_Param.pTarget->m_Pos.y - p.m_Pos.y,
                        m_Param.pTarget->m_Pos.z - p.m_Pos.z}) <= kNearReceiver)
        point = m_Param.pTarget->m_Pos;

    const int k = ContactTick();
    // The key adds length in proportion to the ticks before contact: 5 held ticks of 10 give 5 *
    // 12800 / 10 = 6400. The test for k == 0 prevents a division by zero.
    int extra = action == 50 || k == 0 ? 0 : m_nKeyTicks * kKeyTickLength / k;
    if (IsBlindHeader(action) && !m_Param.pTarget)
    {
        extra += kBlindHeaderLength;
        PlatformBeep(0);
    }
    // In these situations the point is used as given: neither the random error nor `extra` is
    // applied.
    if (c.m_nState == MATCH_CORNER ||
        ((c.m_nPrevState == MATCH_GOAL || c.m_nPrevState == MATCH_KICKOFF) &&
         c.m_nStateTicks < kSettleTicks))
        DebugPrint("Corner Don't Adjust Ball Dest\n");
    else
    {
        // The spread is (100 - accuracy) degrees as an Angle16, narrower when standing.
        const int spread = ((100 - p.InfoByte(27)) << 16) / 360;
        // A full circle is 65536, so accuracy 80 gives a spread of (20 << 16) / 360 = 3640. An
        // ordinary pass then errs by up to 728 (about 4 degrees) to either side, or 1820 (about 10
        // degrees) when faster than a run.
        const bool fast = p.m_nSpeed > p.m_Motion.m_nSpeedRun;
        int r;
        if (IsAccurateAction(action))
            r = fast ? spread / 5 : 0;
        else
            r = fast ? spread / 2 : spread / 5;
        const int dx = point.x - p.m_Pos.x;
        const int dz = point.z - p.m_Pos.z;
        int angle = HeadingOf(dx, dz);
        // The remainder covers 0 to 2r, so the angle moves by -r to +r, both ends included. It can
        // drop below zero: 100 - 728 = -628, which the mask below wraps to 64908.
        if (r != 0)
            angle = angle - r + GameRand() % (2 * r + 1);
        Vec3 v;
        GetAngleVector(&v, Vec3Length(Vec3{dx, point.y - p.m_Pos.y, dz}) + extra, angle & 0xFFFF);
        point = Vec3{p.m_Pos.x + v.x, p.m_Pos.y + v.y, p.m_Pos.z + v.z};
    }
    DebugPrint("短传的按键时间长度 ：%d - %d - %d\n", k, m_nKeyTicks, extra);
    // Clamped last, since the added length and the error can both carry the point off the pitch.
    ClampAlongLine(p.m_Pos, &point, kPlayAreaX, kPlayAreaZ);
    c.m_pKicker = c.m_pLastToucher;
    m_pBall->KickTo(m_Param.bOneTwo == 1 ? KICK_ONE_TWO : KICK_PASS, point.x, point.z,
                    m_Param.nPower);
    if (c.m_pManager)
        c.m_pManager->MarkOffside(p.m_pTeam);
    if (p.m_pTeam->IsBallGoingIn())
        c.m_bShotPending = 1;
    if (IsDrill())
        GetController()->RecordTutorialAction(m_Param.bOneTwo == 1 ? 5 : 4);
    CheckOneTwo();
    if (m_Param.pTarget)
        m_Param.pTarget->BecomePassTarget();
    return 1;
}

void PlayerState_ShortPass::Update()
{
    Player& p = *m_pPlayer;
    const int action = m_Action.nAction;
    // Tested before this tick's key press is counted, so Kick sees the presses of earlier ticks.
    // The log text speaks of a header that meets the ball some frames early.
    if (IsKickTick(m_bKicked, "短传头球提前%d贞碰到球\n"))
        m_bKicked = Kick();

    if (m_nTick < ContactTick())
        TurnBeforeContact();
    else
    {
        // At a run speed of 400, actions 44, 45, 51 and 52 move on at 200 and 46 to 49 at 10; the
        // others stand still.
        int speed = 0;
        if (action == 44 || action == 45 || action == 51 || action == 52)
            speed = p.m_Motion.m_nSpeedRun / 2;
        else if (action >= 46 && action <= 49)
            speed = 10;
        p.m_nSpeed = speed;
        GetDirectionVector16(&p.m_Vel, speed, p.m_uDir);
    }
    const bool ended = AdvanceTick();
    if (p.m_pInput && p.m_pInput->IsKeyDown(kKeyFire))
        m_nKeyTicks += 1;
    if (!ended)
        return;
    if (action != 51 && action != 52 && action != 60 && action != 61)
        FaceFinalDir();
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    SetFinished(true);
    p.CancelGetBall();
    // Must come before ClearAimInput, because it reads the modifier from the aim input.
    CheckOneTwo();
    p.ClearAimInput();
    // The follow-up comes last, when this state is finished and its input is cleared.
    if (m_Action.nFollowUp != 0)
        p.ForceState(m_Action.nFollowUp);
}
