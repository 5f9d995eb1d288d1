/*
 * Keeps a player between the ball carrier and the goal he attacks until the press ends in a tackle
 * or is dropped. Execute first recomputes the press point, then Step moves through run, turn and
 * stand, and CheckEnd looks for a reason to stop. The carrier is fixed at Start, so a change of
 * holder ends the command. When Step itself orders the tackle it returns true, and CheckEnd is
 * skipped.
 */
#include "game/player/PlayerCommand_Press.h"
#include "app/CKeyInput.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/team/Team.h"

namespace
{
constexpr int kGoalSide = 12000;
constexpr int kRetargetRun = 2000;
constexpr int kRunAgain = 4800;
constexpr int kStandLimits[] = {100, 50, 30};
} // namespace

int PlayerCommand_Press::StandLimit(int difficulty)
{
    // Difficulty 0 or below stands for 100 ticks, 1 for 50, and 2 or more for 30.
    return kStandLimits[difficulty <= 0 ? 0 : (difficulty >= 2 ? 2 : 1)];
}

void PlayerCommand_Press::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_pCarrier = m_pPlayer->m_pContext->m_pHolder;
    if (!m_pCarrier)
    {
        SetFinished(true);
        m_nPhase = PHASE_DONE;
        return;
    }
    m_bPressing = 0;
    m_bGaveUp = 0;
    m_nTicks = 0;
    m_pContext = m_pPlayer->m_pContext;
    m_nPhase = PHASE_WAIT;
}

// Goal-side of the carrier, 12000 toward the goal he attacks; a presser already between
// them keeps his own x.
void PlayerCommand_Press::UpdatePressPoint()
{
    const Player& p = *m_pPlayer;
    const Vec3& c = m_pCarrier->m_Pos;
    const int goalX = m_pCarrier->m_pTeam->m_nSide == 1 ? kGoalLineX : -kGoalLineX;
    Vec3 v;
    // The vector points to the goal's middle at z 0. With the carrier at 0, 0 attacking +x the
    // point is 12000, 0; a presser at x 5000 then changes it to 5000, 0.
    SetVectorLength(&v, kGoalSide, goalX - c.x, -c.z);
    m_vPressPoint = Vec3{c.x + v.x, 0, c.z + v.z};
    const int lo = c.x < m_vPressPoint.x ? c.x : m_vPressPoint.x;
    const int hi = c.x < m_vPressPoint.x ? m_vPressPoint.x : c.x;
    if (p.m_Pos.x > lo && p.m_Pos.x < hi)
        m_vPressPoint.x = p.m_Pos.x;
}

int PlayerCommand_Press::DistanceToPoint() const
{
    const Vec3& pos = m_pPlayer->m_Pos;
    return Vec3Length(
        Vec3{m_vPressPoint.x - pos.x, m_vPressPoint.y - pos.y, m_vPressPoint.z - pos.z});
}

void PlayerCommand_Press::RunToPoint()
{
    m_nTicks = 0;
    RunToParam run;
    run.nMode = RUN_PLAIN;
    run.nSpeed = 1;
    run.bFace = 1;
    run.vTarget = m_vPressPoint;
    run.bStickBreaks = 1;
    m_pPlayer->ChangeState(STATE_RUNTO, &run);
    m_nPhase = PHASE_RUN;
}

void PlayerCommand_Press::Retarget(int beyond)
{
    Player& p = *m_pPlayer;
    // Small shifts of the point are ignored up to the given distance, so the run is not redirected
    // for them.
    if (p.m_nStateId == STATE_RUNTO && DistanceToPoint() > beyond)
        p.m_StateRunTo.SetDestination(&m_vPressPoint);
}

void PlayerCommand_Press::Done(bool gaveUp)
{
    m_nPhase = PHASE_DONE;
    if (gaveUp)
        m_bGaveUp = 1;
    SetFinished(true);
}

bool PlayerCommand_Press::Step()
{
    Player& p = *m_pPlayer;
    // Read once before any state change, so a state started in this step is not judged until the
    // next one.
    const bool done = p.IsStateDone();
    switch (m_nPhase)
    {
    case PHASE_WAIT:
        if (done)
            RunToPoint();
        return false;
    case PHASE_RUN:
        if (done)
        {
            const TurnOnParam turn{p.m_uWantDir, 0};
            p.ChangeState(STATE_TURNON, &turn);
            m_nPhase = PHASE_TURN;
        }
        else
            Retarget(kRetargetRun);
        return false;
    case PHASE_TURN:
        if (done)
        {
            p.ChangeState(STATE_WAIT, nullptr);
            m_nPhase = PHASE_STAND;
            m_nTicks = 0;
            m_bPressing = 1;
        }
        return false;
    case PHASE_STAND:
        if (!done)
            return false;
        // Only ticks with a finished state count, and RunToPoint sets the count back to 0, so
        // running again restarts the patience.
        m_nTicks += 1;
        if (m_nTicks > StandLimit(m_pContext->m_nDifficulty))
        {
            Done(true);
            p.SetCommand(COMMAND_TACKLE, nullptr);
            return true;
        }
        if (p.m_nStateId == STATE_RUNTO)
            Retarget(0);
        else if (DistanceToPoint() > kRunAgain)
            RunToPoint();
        return false;
    default:
        return false;
    }
}

void PlayerCommand_Press::CheckEnd()
{
    Player& p = *m_pPlayer;
    const int difficulty = m_pContext->m_nDifficulty;
    if (m_pContext->m_pHolder != m_pCarrier)
    {
        Done(false);
        return;
    }
    // The flag is set on first reaching the stand and stays set during later runs. From then on a
    // carrier nearer his goal than the presser has got past: attacking +x, 3000 against 2000.
    if (m_bPressing && difficulty >= 1)
    {
        const bool attacksPlusX = m_pCarrier->m_pTeam->m_nSide == 1;
        const int cx = m_pCarrier->m_Pos.x;
        if (attacksPlusX ? cx > p.m_Pos.x : cx < p.m_Pos.x)
        {
            Done(true);
            // At difficulty 1 a refused TryTackle is the end of it; from 2 up the tackle is
            // ordered anyway.
            if (!p.m_pTeam->TryTackle(&p) && difficulty >= 2)
                p.SetCommand(COMMAND_TACKLE, nullptr);
            return;
        }
    }
    const CKeyInput* keys = p.m_pInput ? p.m_pInput->m_pKeys : nullptr;
    if (keys && (keys->m_nDirection != -1 || keys->m_nFireKey != -1))
        Done(false);
    if (p.m_pTeam->TryTackle(&p))
        Done(true);
}

void PlayerCommand_Press::Execute()
{
    // This must come first: without a holder Start leaves the carrier null, and UpdatePressPoint
    // would read through it.
    if (IsFinished())
        return;
    UpdatePressPoint();
    if (Step())
        return;
    CheckEnd();
}
