/*
 * Plays a long ball along an action timeline. Enter copies the request and starts the timeline,
 * then Update turns the player until contact, keeps him moving after it and closes the kick at the
 * end. Kick sends the ball and returns whether it was played, which Update keeps in m_bKicked. A
 * flick takes its own way through Kick and leaves its point for EndKick.
 */
#include "game/player/PlayerState_LongPass.h"
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/rules/TeamManager.h"

namespace
{
// Headers and volleys pick their receiver again when they meet the ball.
bool RepicksReceiver(int action)
{
    return action == 34 || action == 35 || action == 36 || action == 38 || action == 60 ||
           action == 61;
}
} // namespace

void PlayerState_LongPass::Enter(const void* param)
{
    Player& p = *m_pPlayer;
    if (p.m_pContext->m_nState == MATCH_FREEKICK)
        DebugPrint("Player %d Foul freekick: long pass.\n", p.m_nIndex);
    PlayerState::Enter(param);
    m_Param = param ? *static_cast<const LongPassParam*>(param) : LongPassParam{};
    // The height is saved before y is flattened. Kick needs it when it picks the receiver again: a
    // target at y 1500 is searched with 1700.
    m_nTargetHeight = m_Param.vTarget.y;
    m_Param.vTarget.y = 0;
    m_Action = m_Param.action;
    AimFlick();
    m_bFlicked = 0;
    m_vFlickTarget = Vec3{0, 0, 0};
    EnterTimeline(2);
    m_bKicked = 0;
}

int PlayerState_LongPass::Kick()
{
    Player& p = *m_pPlayer;
    MatchContext& c = *p.m_pContext;
    if (!CanPlayBall())
        return 0;
    const int action = m_Action.nAction;
    // A flick leaves before any receiver, offside or drill work, since the player runs after the
    // ball himself.
    if (IsFlickAction(action))
    {
        Flick(&m_vFlickTarget);
        m_bFlicked = 1;
        return 1;
    }
    p.TakeBall();
    p.LoseBall();
    // This comes before the landing point is built, because the search gets the addresses of
    // target and receiver and may replace both.
    if (RepicksReceiver(action))
        p.FindPassTarget(
            GetDirection16(m_Param.vTarget.x - p.m_Pos.x, m_Param.vTarget.z - p.m_Pos.z), PASS_LONG,
            m_nTargetHeight + 200, &m_Param.vTarget, &m_Param.pTarget);
    const int kind =
        m_Param.nLobKind == 0 ? KICK_LOB : (m_Param.nLobKind == 1 ? KICK_LOFTED : KICK_CROSS);
    Vec3 point{m_Param.vTarget.x, 0, m_Param.vTarget.z};
    ClampAlongLine(p.m_Pos, &point, kPlayAreaX, kPlayAreaZ);
    c.m_pKicker = c.m_pLastToucher;
    m_pBall->KickTo(kind, point.x, point.z, 0);
    if (c.m_pManager)
        c.m_pManager->MarkOffside(p.m_pTeam);
    if (p.m_pTeam->IsBallGoingIn())
        c.m_bShotPending = 1;
    if (IsDrill() && (kind == KICK_LOB || kind == KICK_CROSS))
        GetController()->RecordTutorialAction(kind == KICK_LOB ? 6 : 7);
    if (p.m_pInput)
        p.m_pInput->ResetKeys(true, false);
    if (m_Param.pTarget)
        m_Param.pTarget->BecomePassTarget();
    return 1;
}

void PlayerState_LongPass::Update()
{
    Player& p = *m_pPlayer;
    const int action = m_Action.nAction;
    if (IsKickTick(m_bKicked, "长传头球提前%d贞碰到球\n"))
        m_bKicked = Kick();

    if (m_nTick < ContactTick())
        TurnBeforeContact();
    else
    {
        // From contact on, a flick runs in its final direction. The other actions keep the current
        // facing and slow to half the run speed, a walk or almost a stop.
        int speed = 10;
        int dir = p.m_uDir;
        if (IsFlickAction(action))
            speed = p.m_Motion.m_nSpeedRun, dir = m_Action.nFinalDir;
        else if (action == 44 || action == 45)
            speed = p.m_Motion.m_nSpeedRun / 2;
        else if (action >= 56 && action <= 59)
            speed = p.m_Motion.m_nSpeedWalk;
        p.m_nSpeed = speed;
        GetDirectionVector16(&p.m_Vel, speed, dir);
    }
    if (!AdvanceTick())
        return;
    if (action != 60 && action != 61)
        FaceFinalDir();
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    EndKick(m_bFlicked != 0, m_vFlickTarget);
}
