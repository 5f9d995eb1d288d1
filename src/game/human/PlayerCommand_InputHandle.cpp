#include "game/human/PlayerCommand_InputHandle.h"
#include "app/CDevice.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include <cstdlib>

namespace
{
constexpr int kPadSubStep = 4;
constexpr int kChaseBallDist = 12000;
constexpr int kAtFeetDist = 600;
constexpr int kFacingSlack = 2;
constexpr int kTurnAfterTicks = 2;

bool IsFacing(int a, int b)
{
    return std::abs(FoldDirectionDiff(a - b)) <= kFacingSlack;
}

// The turns with the ball that end standing (the clips 26 to 28).
bool IsStandingTurn(const Player& p)
{
    return p.m_nStateId == STATE_TURNONWITHBALL && p.m_nActionId >= 26 && p.m_nActionId <= 28;
}
} // namespace

void PlayerCommand_InputHandle::Start(const void*)
{
    m_nWantDir = -1;
    m_bFinished = 0;
    m_nTurnCount = 0;
}

int PlayerCommand_InputHandle::PadDirection() const
{
    const MatchContext& c = *m_pPlayer->m_pContext;
    if (c.m_nState == MATCH_GOAL || c.m_nState == MATCH_KICKOFF)
        return -1;
    if (c.m_nState != MATCH_PLAY && c.m_nSubStep < kPadSubStep)
        return -1;
    const int pad = m_pInput->GetDirection();
    return pad != -1 ? pad : m_pInput->GetKeyDirection();
}

void PlayerCommand_InputHandle::Execute()
{
    Player& p = *m_pPlayer;
    m_pInput = p.m_pInput;
    if (!m_pInput || p.m_pContext->m_nState == MATCH_INTRO)
        return;
    const int want = PadDirection();
    m_nWantDir = want;

    const bool holder = p.m_pContext->m_pHolder == &p;
    const int s = p.m_nStateId;
    if (s == STATE_WAIT || s == STATE_RUNON || s == STATE_RUNTO)
    {
        if (holder)
            HolderCheck(want);
        else if (TackleCheck())
            return;
    }
    if (!p.IsStateDone())
        return;
    if (holder)
        HolderStep(want);
    else
        FreeStep(want);
}

void PlayerCommand_InputHandle::HolderCheck(int want)
{
    if (CDevice* device = CDevice::GetInstance())
        device->m_bInputToggle = 0;
    if (want != -1 && want == m_pPlayer->m_uDir)
        Dribble();
}

bool PlayerCommand_InputHandle::TackleCheck()
{
    Player& p = *m_pPlayer;
    if (p.m_pContext->m_nState != MATCH_PLAY)
        return false;
    const CDevice* device = CDevice::GetInstance();
    if (p.MayChallengeHolder() && device && device->m_bInputToggle)
    {
        p.SetCommand(COMMAND_TACKLE, nullptr);
        return true;
    }
    if (p.IsOpponentInPossession() && m_pInput->IsFireDoublePressed())
    {
        p.SetCommand(COMMAND_SLIDETACKLE, nullptr);
        return true;
    }
    return false;
}

void PlayerCommand_InputHandle::HolderStep(int want)
{
    Player& p = *m_pPlayer;
    if (want == -1)
    {
        if (p.m_nStateId == STATE_WAIT)
            return;
        if (p.m_nStateId == STATE_RUNTOWITHBALL)
            p.ChangeState(STATE_INERTIA, nullptr);
        else if (p.m_nStateId == STATE_TURNONWITHBALL)
            p.ChangeState(IsStandingTurn(p) ? STATE_WAIT : STATE_INERTIA, nullptr);
        else
            p.ChangeState(STATE_WAIT, nullptr);
        return;
    }
    if (want != p.m_uDir && m_pInput->GetFireKey() == -1)
    {
        KickSelection sel;
        if (!p.SelectKickAnimation(SELECT_TURN, want, 0, &sel) || m_pInput->m_Star.m_uState != 0)
            Dribble();
        else
        {
            const BallActionParam param = BallActionFrom(sel, want, sel.nTurn);
            p.ChangeState(STATE_TURNONWITHBALL, &param);
        }
        return;
    }
    if (m_pInput->GetDirection() == p.m_uDir)
    {
        Dribble();
        return;
    }
    p.ChangeState(IsStandingTurn(p) ? STATE_WAIT : STATE_INERTIA, nullptr);
}

void PlayerCommand_InputHandle::FreeStep(int want)
{
    Player& p = *m_pPlayer;
    const MatchContext& c = *p.m_pContext;
    const int a = p.m_uWantDir;
    const int d = p.m_uDir;
    if (!c.m_pHolder && want != -1 && p.m_nBallDist <= kChaseBallDist)
    {
        if (d == a || p.m_nBallDist < kAtFeetDist)
            RunTowardBall();
        else
            StopStep();
        return;
    }
    if (!IsFacing(d, a))
    {
        TurnOrFallback(want, d);
        return;
    }
    if (want == -1)
    {
        FallbackStep(want);
        return;
    }
    if (c.m_pHolder && c.m_pHolder->m_pTeam == p.m_pTeam)
    {
        TurnOrFallback(want, d);
        return;
    }
    if (IsFacing(want, a) && !c.m_pHolder)
    {
        RunTowardBall();
        return;
    }
    CountPad(want);
    if (!m_pInput->m_bDirActive)
    {
        if (m_nTurnCount >= kTurnAfterTicks)
        {
            TurnOn(want);
            m_nTurnCount = 0;
        }
        else
            RunStep(want);
    }
    else if (d == want)
        RunStep(want);
    else
    {
        TurnOn(want);
        m_nTurnCount = 0;
    }
}

void PlayerCommand_InputHandle::CountPad(int want)
{
    m_nTurnCount += 1;
    if (m_nLastPadDir == -1)
        m_nLastPadDir = want;
    if (m_nLastPadDir != want)
    {
        m_nTurnCount = 0;
        m_nLastPadDir = want;
    }
}

void PlayerCommand_InputHandle::TurnOrFallback(int want, int facing)
{
    if (want != -1 && want != facing)
        TurnOn(want);
    else
        FallbackStep(want);
}

void PlayerCommand_InputHandle::FallbackStep(int want)
{
    if (m_pPlayer->m_nStateId == STATE_TURNON && want == -1)
        StopStep();
    else
        RunStep(want);
}

void PlayerCommand_InputHandle::RunStep(int want)
{
    if (want == -1)
    {
        StopStep();
        return;
    }
    RunOnParam run;
    run.nDir = want;
    run.bSprint = m_pInput->m_bDirActive;
    m_pPlayer->ChangeState(STATE_RUNON, &run);
}

void PlayerCommand_InputHandle::RunTowardBall()
{
    Player& p = *m_pPlayer;
    RunOnParam run;
    run.nDir = -1;
    if (m_pBall)
        run.vDir = Vec3{m_pBall->m_vPos.x - p.m_Pos.x, m_pBall->m_vPos.y - p.m_Pos.y,
                        m_pBall->m_vPos.z - p.m_Pos.z};
    run.bSprint = m_pInput->m_bDirActive;
    p.ChangeState(STATE_RUNON, &run);
}

void PlayerCommand_InputHandle::StopStep()
{
    Player& p = *m_pPlayer;
    if (p.m_uWantDir == p.m_uDir)
    {
        if (p.m_nStateId != STATE_WAIT)
            p.ChangeState(STATE_WAIT, nullptr);
        return;
    }
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    TurnOn(p.m_uWantDir);
}

void PlayerCommand_InputHandle::TurnOn(int direction)
{
    TurnOnParam turn;
    turn.nDir = direction;
    turn.nFollowUp = 0;
    m_pPlayer->ChangeState(STATE_TURNON, &turn);
}

void PlayerCommand_InputHandle::Dribble()
{
    const RunToWithBallParam straightOn;
    m_pPlayer->ChangeState(STATE_RUNTOWITHBALL, &straightOn);
}
