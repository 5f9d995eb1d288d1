/*
 * Steers a player at the ball carrier and hands over to a standing tackle as soon as TryTackle
 * succeeds. Execute ticks the phases: the wait ends the running state, StartChase tackles at once
 * or starts a run, and the chase moves the run's destination each tick to a new InterceptPoint.
 * The command ends when the player's state is done, or when the fire key is released during the
 * run.
 */
#include "game/player/PlayerCommand_Tackle.h"
#include "app/CKeyInput.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"

namespace
{
constexpr int kBallDistStep = 1200;
constexpr int kMinLead = 4;
constexpr int kMaxLead = 20;
constexpr int kMaxSpeedLead = 6;
constexpr int kSpeedStep = 100;
constexpr int kBesideRun = 1000;
constexpr int kAlongRun = 4096;
constexpr int kCloseToCarrier = 1200;
constexpr int kLeadFar = 2400;
constexpr int kLeadNear = 1200;
constexpr int kBehindAngle = 6;
constexpr int kSameWay = 2;

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

int Abs(int v)
{
    return v < 0 ? -v : v;
}
} // namespace

// Falls back to the ball itself when there is no holder or he may not be challenged. Otherwise the
// ball is projected along the holder's velocity and the aim shifted by where the chaser stands.
Vec3 PlayerCommand_Tackle::InterceptPoint() const
{
    const Player& p = *m_pPlayer;
    const Vec3& ball = m_pBall->m_vPos;
    const Player* h = p.m_pContext->m_pHolder;
    if (!p.MayChallengeHolder() || !h)
        return ball;
    // The lead in ticks grows with ball distance and holder speed. Distance 9600 and speed 350
    // give 8 - 4 + 3 = 7; the total stays between 0 and 22.
    const int t = Clamp(p.m_nBallDist / kBallDistStep, kMinLead, kMaxLead) - kMinLead +
                  Clamp(h->m_nSpeed / kSpeedStep, 0, kMaxSpeedLead);
    const Vec3 point{ball.x + t * h->m_Vel.x, ball.y + t * h->m_Vel.y, ball.z + t * h->m_Vel.z};
    const int toCarrier = GetDirection16(h->m_Pos.x - p.m_Pos.x, h->m_Pos.z - p.m_Pos.z);
    const int d1 = FoldDirectionDiff(h->m_uDir - toCarrier);
    const int d2 = FoldDirectionDiff(h->m_uDir - p.m_uDir);
    Vec3 v;
    if (Abs(d1) <= kBehindAngle && Abs(d2) < kSameWay)
    {
        // Behind him and running his way: level with the ball, beside his run.
        const int side = (h->m_uDir + (d1 >= 0 ? 4 : -4)) & 15;
        GetDirectionVector16(&v, kBesideRun, side);
        const Vec3 a{h->m_Pos.x + v.x, h->m_Pos.y + v.y, h->m_Pos.z + v.z};
        GetDirectionVector16(&v, kAlongRun, h->m_uDir);
        const Vec3 b{a.x + v.x, a.y + v.y, a.z + v.z};
        Vec3 foot;
        // Points a and b only fix a line parallel to his run; the projection slides along it to
        // come level with the predicted ball.
        ProjectOnLine(&foot, &a, &b, &point);
        return foot;
    }
    const Vec3 gap{point.x - h->m_Pos.x, point.y - h->m_Pos.y, point.z - h->m_Pos.z};
    // A predicted ball close to the holder gets the longer extra lead, 2400 instead of 1200.
    GetDirectionVector16(&v, Vec3Length(gap) < kCloseToCarrier ? kLeadFar : kLeadNear, h->m_uDir);
    return Vec3{point.x + v.x, point.y + v.y, point.z + v.z};
}

void PlayerCommand_Tackle::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_nPhase = PHASE_WAIT;
}

void PlayerCommand_Tackle::SetFinished(bool finished)
{
    PlayerCommand::SetFinished(finished);
    m_pPlayer->ClearAimInput();
}

// A player without an input controller counts as holding fire, so his chase is not stopped here; a
// controller without keys counts as released.
bool PlayerCommand_Tackle::IsFireHeld() const
{
    const CInputController* input = m_pPlayer->m_pInput;
    return !input || (input->m_pKeys && (input->m_pKeys->m_nKeys & kKeyFire) != 0);
}

void PlayerCommand_Tackle::Done()
{
    m_nPhase = PHASE_DONE;
    SetFinished(true);
}

void PlayerCommand_Tackle::StartChase()
{
    Player& p = *m_pPlayer;
    const Player* h = p.m_pContext->m_pHolder;
    if (h && h->m_pTeam == p.m_pTeam)
    {
        Done();
        return;
    }
    if (h && p.MayChallengeHolder() && p.TryTackle())
    {
        m_nPhase = PHASE_TACKLE;
        return;
    }
    m_nPhase = PHASE_CHASE;
    RunToParam run;
    run.nMode = h ? RUN_CHASE : RUN_PLAIN;
    run.nSpeed = 1;
    run.bFace = 1;
    run.vTarget = InterceptPoint();
    run.bStickBreaks = 0;
    p.ChangeState(STATE_RUNTO, &run);
}

void PlayerCommand_Tackle::Execute()
{
    Player& p = *m_pPlayer;
    switch (m_nPhase)
    {
    case PHASE_WAIT:
        if (!IsFireHeld() || !p.MayChallengeHolder())
            Done();
        if (p.m_nStateId == STATE_RUNTO && p.m_pState)
            p.m_pState->SetFinished(true);
        if (!p.IsStateDone())
            return;
        StartChase();
        return;
    case PHASE_CHASE:
        if (p.m_nStateId == STATE_RUNTO)
        {
            if (!IsFireHeld())
            {
                p.m_pState->SetFinished(true);
                Done();
                return;
            }
            if (p.MayChallengeHolder() && p.TryTackle())
                m_nPhase = PHASE_TACKLE;
            else
            {
                const Vec3 point = InterceptPoint();
                p.m_StateRunTo.SetDestination(&point);
            }
        }
        // Falling through lets a state that is already done end the command in this same tick.
        [[fallthrough]];
    case PHASE_TACKLE:
        if (p.IsStateDone())
            Done();
        return;
    default:
        return;
    }
}
