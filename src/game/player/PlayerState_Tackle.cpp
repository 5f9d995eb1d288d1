/*
 * Plays one tackle from its first tick to the tackler's next move. Enter copies the parameters;
 * Update then counts ticks and, in the contact frames, tests first the ball and then, for action
 * 76, the opponent's body. A tackle that wins the ball ends with its clip, while a miss runs a
 * second, shorter count as recovery.
 */
#include "game/player/PlayerState_Tackle.h"
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/player/Player.h"

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\PlayerState_Tackle.cpp";
constexpr int kStumbleLine = 97;
constexpr int kFellLine = 157;
constexpr int kPushLength = 7200;
constexpr int kPushTicks = 15;
constexpr int kHeaderSpeed = 800;
constexpr int kTouchReach = 1000;
} // namespace

void PlayerState_Tackle::Enter(const void* param)
{
    PlayerState::Enter(param);
    if (!param)
    {
        DebugPrint("Tackle Need Param\n");
        SetFinished(true);
        return;
    }
    m_Param = *static_cast<const BallActionParam*>(param);
    m_Param.nFollowUp = 0;
    EnterChallenge();
    m_bRecovering = 0;
}

void PlayerState_Tackle::WinBall()
{
    Player& p = *m_pPlayer;
    // Set first: Update tests this flag, so one tackle wins the ball once even though several
    // contact frames follow.
    m_bBallWon = 1;
    if (m_pTarget && m_pTarget->m_pCommand && m_pTarget->GetCommandId() != COMMAND_FOOL)
        Fell(kStumbleLine, kSourceFile, Stumble(0));
    p.TakeBall();
    p.LoseBall();
    if (m_Param.nAction == kStandingTackle)
    {
        // The target lies 7200 units from the tackler, not from the ball, and is reached in 15
        // ticks.
        Vec3 v;
        GetDirectionVector16(&v, kPushLength, m_Param.nFinalDir);
        m_pBall->RollTo(p.m_Pos.x + v.x, p.m_Pos.z + v.z, kPushTicks, 0);
    }
    else
        m_pBall->KickDir(Direction16ToAngle(m_Param.nFinalDir), kHeaderSpeed);
}

void PlayerState_Tackle::Update()
{
    Player& p = *m_pPlayer;
    if (!m_bRecovering)
    {
        if (InContactFrames() && !m_bBallWon && IsBallFreeOrOpponents() &&
            p.IsBallInReach(m_ContactWindow.nReach, p.m_uDir, m_Param.nLow, m_Param.nHigh))
            WinBall();
        if (InContactFrames() && m_pTarget && m_Param.nAction == kStandingTackle)
            HitBody(false, 0, kFellLine, kSourceFile);
        if (IsFirstContactFrame())
            p.ClearAimInput();
        if (m_nTicks > m_ContactWindow.nFirst)
            Stop();
    }
    else if (!p.m_pContext->m_pHolder)
        p.TouchBall(kTouchReach, -1);

    m_nTicks += 1;
    if (m_nTicks < m_nDuration)
        return;
    p.m_uDir = static_cast<uint16_t>(m_Param.nFinalDir & 15);
    p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
    Stop();
    // A miss restarts the count at ten ticks. The flag set here makes the next expiry fall through
    // to the finish.
    if (!m_bRecovering && !m_bBallWon)
    {
        m_bRecovering = 1;
        m_nDuration = kRecoveryTicks;
        m_nTicks = 0;
        p.SetAnimation(0);
        return;
    }
    SetFinished(true);
    // He runs after the ball only if nobody holds it by now.
    if (!p.m_pContext->m_pHolder)
    {
        RunToParam run;
        run.nMode = RUN_PLAIN;
        run.nSpeed = 1;
        run.bFace = 1;
        run.vTarget = m_pBall->m_vPos;
        run.bStickBreaks = 1;
        p.ChangeState(STATE_RUNTO, &run);
    }
}
