/*
 * Performs the skill moves: a knock-on that pushes the ball and runs after it, and flips and spins
 * that follow a script. Enter starts the clip and the first velocity; ScriptedTick then sets new
 * velocities and rolls the ball at fixed ticks, and Update turns the player when the clip is over.
 * ScriptedTick compares m_nTick for equality, so the counter has to rise by one per update or a
 * step of the move is lost. m_vTarget links the parts: a scripted tick sets it, Roll sends the
 * ball there, and the run after a flip heads for it.
 */
#include "game/player/PlayerState_SpecialDribble.h"
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/ball/BallMessages.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerAction.h"
#include "game/player/PlayerParams.h"

namespace
{
constexpr int kKnockOnLength = 11500;
constexpr int kKnockOnTicks = 36;
constexpr uint32_t kRollTail = RollTail(0, 100);
constexpr int kKnockOnSpeed = 450;
constexpr int kFlipGap = 1600;
constexpr int kSpinGap = 2600;
constexpr int kCloseInTicks = 3;
constexpr int kBandTop = 3840;

Vec3 Add(const Vec3& a, const Vec3& b)
{
    return Vec3{a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec3 Scale(const Vec3& v, int n)
{
    return Vec3{v.x * n, v.y * n, v.z * n};
}

// Wraps the direction itself, so callers can pass dir - 2 or dir + 2 as it comes: -2 becomes 14.
Vec3 Dir(int length, int direction)
{
    Vec3 v;
    GetDirectionVector16(&v, length, direction & 15);
    return v;
}

bool IsFlip(int action)
{
    return action == PlayerState_SpecialDribble::MOVE_FLIP_LEFT ||
           action == PlayerState_SpecialDribble::MOVE_FLIP_RIGHT;
}

bool IsSpin(int action)
{
    return action == PlayerState_SpecialDribble::MOVE_SPIN_LEFT ||
           action == PlayerState_SpecialDribble::MOVE_SPIN_RIGHT;
}
} // namespace

// Has to agree with ScriptedTick: this is the last tick at which it acts for the move. The
// knock-on has no script and gives 0.
int PlayerState_SpecialDribble::LastScriptedTick(int action)
{
    if (IsFlip(action))
        return kFlipAwayTick;
    return IsSpin(action) ? kSpinRoundTick : 0;
}

// The turn at the end in sectors, two being 45 degrees; it matches the side to which ScriptedTick
// sends the player last.
int PlayerState_SpecialDribble::EndTurn(int action)
{
    if (action == MOVE_FLIP_LEFT || action == MOVE_SPIN_LEFT)
        return -2;
    return action == MOVE_FLIP_RIGHT || action == MOVE_SPIN_RIGHT ? 2 : 0;
}

// Runs from Enter, so the drill step is completed when the move starts, not when it succeeds.
void PlayerState_SpecialDribble::DrillHook()
{
    CMatchController* m = GetController();
    if (!m)
        return;
    if (m_nAction == MOVE_KNOCK_ON)
        m->CompleteTutorialStep(13, 14, true);
    else if (IsFlip(m_nAction))
        m->CompleteTutorialStep(14, 15, true);
    else if (IsSpin(m_nAction))
        m->CompleteTutorialStep(15, 16, true);
}

void PlayerState_SpecialDribble::PushAhead()
{
    const Player& p = *m_pPlayer;
    const Vec3 v = Dir(kKnockOnLength, p.m_uDir);
    m_pBall->RollTo(p.m_Pos.x + v.x, p.m_Pos.z + v.z, kKnockOnTicks, kRollTail);
}

void PlayerState_SpecialDribble::Enter(const void* param)
{
    PlayerState::Enter(param);
    Player& p = *m_pPlayer;
    if (!param)
    {
        DebugPrint("Special Dribble Need Param\n");
        SetFinished(true);
        return;
    }
    const SpecialDribbleParam move = *static_cast<const SpecialDribbleParam*>(param);
    m_nAction = move.nAction;
    m_nSecond = move.bMirror;
    // Only the flips set the flag; a spin must not run on with what an earlier flip left.
    m_bTakeAlong = 0;
    m_vTarget = p.m_Pos;
    // One less than the frame count, so the move ends on the clip's last frame.
    m_nEndTick = FrameCount(GetAnimationOfAction(m_nAction)) - 1;
    m_nTick = 0;
    p.SetAnimation(m_nAction);
    DrillHook();
    p.m_nSkillMoveCount += 1;
    // The delay is set at exactly the third move of a chain. PlayerState_RunToWithBall clears the
    // count when a dribble step ends.
    if (p.m_nSkillMoveCount == 3)
        p.m_nSkillMoveDelay = 16;

    if (m_nAction == MOVE_KNOCK_ON)
    {
        // The push comes first, because the landing point read below must be that of the new roll.
        PushAhead();
        p.m_nSpeed = kKnockOnSpeed;
        Vec3 landing;
        m_pBall->GetLandingPoint(&landing);
        SetVectorLength(&p.m_Vel, kKnockOnSpeed, landing.x - p.m_Pos.x, landing.z - p.m_Pos.z);
        return;
    }
    // Pushed before the prediction below, so a flip closes in on the rolling ball; a spin takes
    // the ball as it already moves.
    if (IsFlip(m_nAction))
        PushAhead();
    const int gap = IsFlip(m_nAction) ? kFlipGap : kSpinGap;
    Vec3 ball;
    m_pBall->GetPredictedPos(kCloseInTicks, &ball);
    // With the player at x 0 facing along x, a ball predicted at 4600 and a gap of 1600, he moves
    // (4600 - 1600) / 3 = 1000 per tick.
    const Vec3 o = Dir(gap, p.m_uDir);
    // He closes in to `gap` behind where the ball will be in three ticks.
    p.m_Vel = Vec3{(ball.x - o.x - p.m_Pos.x) / kCloseInTicks, (-o.y - p.m_Pos.y) / kCloseInTicks,
                   (ball.z - o.z - p.m_Pos.z) / kCloseInTicks};
}

// Expects m_vTarget to be set already. A ball nobody holds may be rolled, since it can be loose
// between touches; one held by another player or out of reach is left alone, and the result is
// false.
bool PlayerState_SpecialDribble::Roll(int reach, int ticks)
{
    const Player& p = *m_pPlayer;
    const Player* holder = p.m_pContext->m_pHolder;
    if ((holder && holder != &p) || !p.IsBallInReach(reach, p.m_uDir, 0, kBandTop))
        return false;
    m_pBall->RollTo(m_vTarget.x, m_vTarget.z, ticks, kRollTail);
    return true;
}

bool PlayerState_SpecialDribble::KnockOnInput(int want)
{
    Player& p = *m_pPlayer;
    bool eventPending = false;
    int result = 0;
    if (p.PlayPendingKick(&eventPending, &result))
        return true;
    KickSelection sel;
    // A pending kick event blocks the turn, so the turn cannot replace a kick that is still
    // waiting. Without a direction, or with the present one, there is nothing to turn to.
    if (eventPending || result != 0 || want == -1 || want == p.m_uDir ||
        !p.SelectKickAnimation(SELECT_TURN, want, 0, &sel))
        return false;
    SetFinished(true);
    const BallActionParam turn = BallActionFrom(sel, TurnWithBallDir(sel, p.m_uDir, want), 0);
    p.ChangeState(STATE_TURNONWITHBALL, &turn);
    return true;
}

void PlayerState_SpecialDribble::ScriptedTick()
{
    Player& p = *m_pPlayer;
    const int dir = p.m_uDir;
    if (IsFlip(m_nAction))
    {
        // The ball goes out to one side and comes back across to the other. For a left flip facing
        // 4, `out` is 6 and `back` is 2, the direction EndTurn leaves him in.
        const int out = m_nAction == MOVE_FLIP_LEFT ? dir + 2 : dir - 2;
        const int back = m_nAction == MOVE_FLIP_LEFT ? dir - 2 : dir + 2;
        if (m_nTick == kFlipOutTick)
        {
            p.m_nSpeed = 200;
            p.m_Vel = Add(Dir(200, dir), Dir(200, out));
            // The point where he will be after six ticks at this velocity, plus 1200 to the outer
            // side.
            m_vTarget = Add(Add(p.m_Pos, Scale(p.m_Vel, 6)), Dir(1200, out));
            Roll(0, 7);
        }
        else if (m_nTick == kFlipBackTick)
        {
            // Twenty ticks of the velocity he gets at kFlipAwayTick. He stands still until then
            // while the ball already rolls, so he follows it along the same line.
            m_vTarget = Add(p.m_Pos, Scale(Add(Dir(200, dir), Dir(450, back)), 20));
            p.m_nSpeed = 0;
            p.m_Vel = Vec3{0, 0, 0};
            // Set when the touch really reached the ball; otherwise no run follows the flip.
            m_bTakeAlong = Roll(1200, 30) ? 1 : 0;
        }
        else if (m_nTick == kFlipAwayTick)
        {
            p.m_nSpeed = 450;
            p.m_Vel = Add(Dir(200, dir), Dir(450, back));
        }
    }
    else if (IsSpin(m_nAction))
    {
        const int side = m_nAction == MOVE_SPIN_LEFT ? dir - 2 : dir + 2;
        if (m_nTick == kSpinOffTick)
        {
            p.m_nSpeed = 300;
            p.m_Vel = Dir(300, side);
            // Six ticks at 300 put the target 1800 to the side.
            m_vTarget = Add(p.m_Pos, Scale(p.m_Vel, 6));
            Roll(kSpinGap, 6);
        }
        else if (m_nTick == kSpinRoundTick)
        {
            // Uses the velocity left from kSpinOffTick: 30 ticks at 300 lead 9000 further along
            // the same side.
            m_vTarget = Add(p.m_Pos, Scale(p.m_Vel, 30));
            Roll(0, 30);
        }
    }
}

void PlayerState_SpecialDribble::Update()
{
    Player& p = *m_pPlayer;
    const int want = p.m_pInput ? p.m_pInput->GetKeyDirection() : -1;
    // Kick and turn input can break off a knock-on while he holds the ball; flips and spins do not
    // look at it here and play to their end.
    if (m_nAction == MOVE_KNOCK_ON && p.IsBallHolder() && KnockOnInput(want))
        return;
    ScriptedTick();
    m_nTick += 1;
    // Input recorded in the first half of the clip is dropped, so presses in the second half can
    // count towards what comes next. A knock-on keeps its keys.
    if (m_nTick == m_nEndTick / 2)
    {
        p.ClearStarRecord();
        if (m_nAction != MOVE_KNOCK_ON)
            p.ResetInputKeys(false, true);
    }
    if (m_nTick < m_nEndTick)
        return;
    // The mask wraps the turn: facing 1 after a left move gives 15, and the angle follows as 15 <<
    // 12 = 61440.
    p.m_uDir = static_cast<uint16_t>((p.m_uDir + EndTurn(m_nAction)) & 15);
    if (m_nAction != MOVE_KNOCK_ON)
        p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
    SetFinished(true);
    if (m_bTakeAlong && m_nAction != MOVE_KNOCK_ON)
    {
        RunToWithBallParam run;
        run.vDest = m_vTarget;
        // Without the force flag the run would take its sprint from the human's input on entry.
        run.bForceSprint = 1;
        p.ChangeState(STATE_RUNTOWITHBALL, &run);
    }
}
