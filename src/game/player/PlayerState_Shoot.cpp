/*
 * Steps through a shot clip, sends the ball off at the contact tick and closes the action when the
 * clip ends. Update chooses by m_nPhase between ShotTick, which turns, kicks and carries the
 * player on, and RecoveryTick, which waits out the get-up clip. A flick shares this path, but
 * Flick() plays the ball and stores its target in m_vFlickTarget, which EndKick receives at the
 * end. ReselectOnLatch can start the state over in the middle of a shot, so ShotTick must return
 * at once when it succeeds.
 */
#include "game/player/PlayerState_Shoot.h"
#include "app/CDevice.h"
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/MatchSound.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerAction.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"
#include "platform/Platform.h"

namespace
{
constexpr int kLatchTick = 3;
constexpr int kComputerFakePower = 10;
constexpr int kSoftShotPower = 45;
constexpr int kGetUpAction = 118;
constexpr int kDeflectedMin = 35840;
constexpr int kDeflectedStep = 3584;

// Not the same set as the 34 to 38 that Kick uses for the header sound: 36 and 37 are left to the
// power test, while 60 and 61 are included here.
bool IsHeaderAtGoal(int action)
{
    return action == 34 || action == 35 || action == 38 || action == 60 || action == 61;
}

static_assert(sizeof(KickOrder) == 7 * sizeof(int32_t));
} // namespace

void PlayerState_Shoot::Enter(const void* param)
{
    PlayerState::Enter(param);
    Player& p = *m_pPlayer;
    m_Param = param ? *static_cast<const ShootParam*>(param) : ShootParam{};
    // The base class keeps its own m_Action, which is filled before its steps AimFlick and
    // EnterTimeline run.
    m_Action = m_Param.action;
    AimFlick();
    m_bFlicked = 0;
    m_vFlickTarget = Vec3{0, 0, 0};
    EnterTimeline(2);
    m_nPhase = 0;
    p.AddFatigue();
}

bool PlayerState_Shoot::ReselectOnLatch()
{
    CDevice* device = CDevice::GetInstance();
    if (!device || !device->m_bInputLatch)
        return false;
    // The press is used up here even if no flick is found, so it cannot act a second time.
    device->m_bInputLatch = 0;
    Player& p = *m_pPlayer;
    // Without an order ready the human's record stays all zero.
    KickOrder order;
    if (p.m_pInput && p.m_pInput->m_pAim)
        p.m_pInput->m_pAim->GetOrder(&order);
    else
        order.uPower = kComputerFakePower;
    order.nOrderFlag = 1;
    KickSelection sel;
    if (!p.SelectKickAnimation(SELECT_SHOT, m_Action.nFinalDir, &order, &sel))
        return false;
    // Copied out of m_Param because EnterShot can enter this state again, which overwrites m_Param
    // while the target is still in use.
    const Vec3 target = m_Param.vTarget;
    p.EnterShot(&sel, static_cast<int>(order.uPower & 0xFFFF), &target);
    return true;
}

void PlayerState_Shoot::Kick()
{
    Player& p = *m_pPlayer;
    MatchContext& c = *p.m_pContext;
    const int action = m_Action.nAction;
    // A flick keeps the ball in play for the same player: it returns before the ball is given up,
    // before the offside marking and before the shot statistics.
    if (IsFlickAction(action))
    {
        Flick(&m_vFlickTarget);
        m_bFlicked = 1;
        return;
    }
    p.TakeBall();
    p.LoseBall();
    PlayMatchEffect(action >= 34 && action <= 38 ? EFFECT_HEAD_SHOT : EFFECT_SHOOT);
    Vec3 target = m_Param.vTarget;
    int kind;
    int power = m_Param.nPower;
    // The lob is aimed a third of the way to the target and carries no power. From x 3000 towards
    // x 33000 it goes to 3000 + 30000 / 3 = 13000.
    if (action == 33)
    {
        kind = KICK_LOB;
        target =
            Vec3{p.m_Pos.x + (target.x - p.m_Pos.x) / 3, p.m_Pos.y + (target.y - p.m_Pos.y) / 3,
                 p.m_Pos.z + (target.z - p.m_Pos.z) / 3};
        power = 0;
    }
    else if (IsHeaderAtGoal(action))
    {
        // The remainder runs from 0 to 100, so 50 of 101 values give a true header, just under
        // half.
        if (GameRand() % 101 > 50)
            kind = KICK_HEADER;
        else
        {
            // A mistimed header: a beep, and the ball goes on along the ground.
            kind = KICK_PASS;
            PlatformBeep(0);
            const Vec3& b = m_pBall->m_vPos;
            Vec3 dir{target.x - b.x, target.y - b.y, target.z - b.z};
            Vec3NormalizeInPlace(dir);
            Vec3 v;
            // The length is 35840 plus 0 to 10 steps of 3584, so at most 71680; a draw of 4 gives
            // 50176. The direction still points from the ball to the old target.
            SetVectorLength(&v, GameRand() % 11 * kDeflectedStep + kDeflectedMin, dir.x, dir.z);
            target = Vec3{b.x + v.x, b.y, b.z + v.z};
        }
    }
    else if (m_Param.nPower < kSoftShotPower)
        kind = KICK_SOFT_SHOT;
    else
        kind = action == 77 ? KICK_PASS : KICK_SHOT;

    CAimControl* aim = p.m_pInput ? p.m_pInput->m_pAim : nullptr;
    if (aim)
    {
        aim->m_uPenaltyAimX = 1;
        aim->m_uPenaltyAimY = 0;
    }
    // A shot may aim beyond the goal line, never wide of the touch lines.
    ClampAlongLine(p.m_Pos, &target, INT32_MAX, kPlayAreaZ);
    c.m_pKicker = c.m_pLastToucher;
    m_pBall->KickTo(kind, target.x, target.z, power);
    if (p.m_pInput)
        p.m_pInput->ResetKeys(true, false);
    if (c.m_pManager)
        c.m_pManager->MarkOffside(p.m_pTeam);
    // Asked after KickTo, because the answer has to come from the ball's new path.
    if (p.m_pTeam->IsBallGoingIn())
        p.m_pTeam->m_anStatistics[STAT_SHOTS_ON_TARGET] += 1;
    if (c.m_nPeriod != 5)
        p.m_pTeam->m_anStatistics[STAT_SHOTS] += 1;
    if (IsDrill())
    {
        GetController()->RecordTutorialAction(8);
        GetController()->RecordTutorialAction(16);
    }
}

void PlayerState_Shoot::ShotTick()
{
    Player& p = *m_pPlayer;
    const int action = m_Action.nAction;
    // Tested on this one tick. A flick is left out, so a shot that has become a flick is not
    // selected again.
    if (m_nTick == kLatchTick && !IsFlickAction(action) && ReselectOnLatch())
        return;
    // If the ball cannot be played at the contact tick there is no kick, but the clip still runs
    // to its end.
    if (IsContactTick() && CanPlayBall())
        Kick();
    if (m_nTick < ContactTick())
        TurnBeforeContact();
    else
    {
        // With a run speed of 400 the player moves on at 200 for actions 30, 31 and 77, at 0 for
        // 34, at 300 for 37, at 400 for a flick and at 10 otherwise. A flick moves along the final
        // direction, the rest along his facing.
        const int run = p.m_Motion.m_nSpeedRun;
        int speed = 10;
        if (action == 30 || action == 31 || action == 77)
            speed = run / 2;
        else if (action == 34)
            speed = 0;
        else if (action == 37)
            speed = run / 4 + run / 2;
        else if (IsFlickAction(action))
            speed = run;
        p.m_nSpeed = speed;
        GetDirectionVector16(&p.m_Vel, speed,
                             IsFlickAction(action) ? m_Action.nFinalDir : p.m_uDir);
    }
    if (!AdvanceTick())
        return;
    // These four actions end with the facing they have; the others take the final direction.
    if (action != 35 && action != 36 && action != 60 && action != 61)
        FaceFinalDir();
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    if (action == 32 || action == 37)
    {
        // The overhead kick and the diving header end on the ground: get up.
        m_nPhase = 1;
        // Tick and end tick start over for the new clip, and EndKick waits until RecoveryTick has
        // played it out.
        m_nTick = 0;
        m_nEndTick = FrameCount(GetAnimationOfAction(kGetUpAction)) - 2;
        p.SetAnimation(kGetUpAction);
        return;
    }
    EndKick(m_bFlicked != 0, m_vFlickTarget);
}

void PlayerState_Shoot::RecoveryTick()
{
    if (AdvanceTick())
        EndKick(false, m_vFlickTarget);
}

void PlayerState_Shoot::Update()
{
    if (m_nPhase == 0)
        ShotTick();
    else
        RecoveryTick();
}
