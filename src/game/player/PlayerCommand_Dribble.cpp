/*
 * Drives a dribble as a chain of RUNTOWITHBALL states. Start notes the direction to the target and
 * calls Execute at once; Execute waits for the current state to end and then lets Launch either
 * begin another run or finish the command. The end conditions are tested only between runs, not
 * during one.
 */
#include "game/player/PlayerCommand_Dribble.h"
#include "app/FixedMath.h"
#include "game/player/Player.h"

namespace
{
constexpr int kPhaseWait = 0;
constexpr int kPhaseRun = 1;
constexpr int kPhaseDone = 2;
constexpr int kArrived = 1200;

Vec3 ToTarget(const Player& p, const Vec3& target)
{
    return Vec3{target.x - p.m_Pos.x, target.y - p.m_Pos.y, target.z - p.m_Pos.z};
}
} // namespace

void PlayerCommand_Dribble::Done()
{
    m_nPhase = kPhaseDone;
    SetFinished(true);
}

void PlayerCommand_Dribble::Start(const void* param)
{
    PlayerCommand::Start(param);
    Player& p = *m_pPlayer;
    if (!p.IsBallHolder() || !param)
    {
        Done();
        return;
    }
    m_Param = *static_cast<const DribbleParam*>(param);
    const Vec3 v = ToTarget(p, m_Param.vTarget);
    // Such a command is finished again by the launch.
    if (p.m_pInput || Vec3Length(v) < kArrived)
        Done();
    m_nPhase = kPhaseWait;
    m_vStartDir = v;
    Vec3NormalizeInPlace(m_vStartDir);
    Execute();
}

void PlayerCommand_Dribble::Execute()
{
    Player& p = *m_pPlayer;
    if (m_nPhase == kPhaseWait)
    {
        if (!p.IsBallHolder())
            Done();
        if (!p.IsStateDone())
            return;
        // Set before Launch, because Launch may call Done, whose phase must be the one that stays.
        m_nPhase = kPhaseRun;
        Launch();
    }
    else if (m_nPhase == kPhaseRun && p.IsStateDone())
        Launch();
}

void PlayerCommand_Dribble::Launch()
{
    Player& p = *m_pPlayer;
    Vec3 v = ToTarget(p, m_Param.vTarget);
    // A player who lost the ball has nothing left to dribble.
    if (p.m_pInput || Vec3Length(v) < kArrived || !p.IsBallHolder())
    {
        Done();
        return;
    }
    Vec3NormalizeInPlace(v);
    // Catches an overrun beyond the arrival radius: with a start direction of +x and the target at
    // x 10000, a player at 11500 is still 1500 away, but the target now lies toward -x and the
    // product is negative.
    if (Vec3Dot(v, m_vStartDir) < 0)
    {
        Done();
        return;
    }
    RunToWithBallParam run;
    run.bSprint = m_Param.bSprint;
    run.vDest = m_Param.vTarget;
    p.ChangeState(STATE_RUNTOWITHBALL, &run);
}
