/*
 * Runs a player for one clip without a destination. Enter turns the wanted direction into an
 * animation, a speed and a velocity. Update first lets the ball at his feet be played, then
 * finishes the run at its frame mark and corrects the position. The pitch limit comes last, so a
 * push from an earlier rule cannot leave him outside it. A ball action or a boundary hit ends the
 * tick before those corrections.
 */
#include "game/player/PlayerState_RunOn.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include <algorithm>

namespace
{
constexpr int kBoundaryPush = 200;
constexpr int kKeepAwayDistance = 22400;
constexpr int kKeepAwaySubStep = 3;
constexpr int kPenaltyDepthSubStep = 4;
constexpr int kRunBoundX = 145408;
constexpr int kRunBoundZ = 93696;
constexpr int kTouchReach = 1000;

enum RunAction
{
    ACTION_RUN = 1,
    ACTION_SPRINT = 2,
    ACTION_SIDESTEP_RIGHT = 3,
    ACTION_SIDESTEP_LEFT = 4,
    ACTION_BACKSTEP = 6,
};
} // namespace

void PlayerState_RunOn::Enter(const void* param)
{
    PlayerState::Enter(param);
    if (!param)
    {
        DebugPrint("Run Need Param\n");
        return;
    }
    m_Param = *static_cast<const RunOnParam*>(param);
    Player& p = *m_pPlayer;
    if (m_Param.bBounded && HitsBoundary())
    {
        StopAtBoundary();
        return;
    }
    int d;
    // A direction of -1 means the run follows vDir; a vector with neither x nor z is replaced by
    // the current facing.
    if (m_Param.nDir != -1)
        d = m_Param.nDir - p.m_uDir;
    else
    {
        if (m_Param.vDir.x == 0 && m_Param.vDir.z == 0)
            GetDirectionVector16(&m_Param.vDir, 4096, p.m_uDir);
        d = GetDirection16(m_Param.vDir.x, m_Param.vDir.z) - p.m_uDir;
    }
    d = FoldDirectionDiff(d);

    const PlayerMotionBlock& m = p.m_Motion;
    // The difference counts sixteenths of a turn. Facing 14 and running toward 2 gives -12, folded
    // to 4: a sidestep to the right at jog speed. From -2 to 2 the player runs forward.
    if (d >= 3 && d <= 6)
        p.SetAnimation(ACTION_SIDESTEP_RIGHT), p.m_nSpeed = m.m_nSpeedJog;
    else if (d >= -6 && d <= -3)
        p.SetAnimation(ACTION_SIDESTEP_LEFT), p.m_nSpeed = m.m_nSpeedJog;
    else if (d >= 7 || d <= -7)
        p.SetAnimation(ACTION_BACKSTEP), p.m_nSpeed = m.m_nSpeedJog;
    else if (m_Param.bSprint)
        p.SetAnimation(ACTION_SPRINT), p.m_nSpeed = m.m_nSpeedSprint;
    else
        p.SetAnimation(ACTION_RUN), p.m_nSpeed = m.m_nSpeedRun;

    // The velocity follows the wanted direction while m_uDir stays, so the body keeps its facing
    // in a sidestep or backstep.
    if (m_Param.nDir != -1)
        GetDirectionVector16(&p.m_Vel, p.m_nSpeed, m_Param.nDir);
    else
        SetVectorLength(&p.m_Vel, p.m_nSpeed, m_Param.vDir.x, m_Param.vDir.z);
    p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
    // This is read after the clip is set. A clip of 20 frames gives mark 18, and a run or sprint
    // also finishes at 9.
    m_nRunFrames = FrameCount(p.m_Anim.m_nAnimId) - 2;
    KeepAway();
}

void PlayerState_RunOn::Update()
{
    Player& p = *m_pPlayer;
    m_nWantDir = p.m_pInput ? p.m_pInput->GetDirection() : -1;
    if (PlayBallAtFeet())
        return;

    // A clip too short for its mark finishes the run at once.
    const int f = p.m_Anim.m_uAnimClock >> 10;
    const bool running = p.m_nActionId == ACTION_RUN || p.m_nActionId == ACTION_SPRINT;
    if (m_nRunFrames < 1 || f == m_nRunFrames || (running && f == (m_nRunFrames >> 1)))
    {
        SetFinished(true);
        ClearPadDirection();
    }
    if (m_Param.bBounded && HitsBoundary())
    {
        StopAtBoundary();
        return;
    }
    KeepAway();
    KeepOutOfPenaltyDepth();
    KeepOnPitch();
}

bool PlayerState_RunOn::PlayBallAtFeet()
{
    Player& p = *m_pPlayer;
    const MatchContext& c = *p.m_pContext;
    // While somebody else holds the ball a tackle is the one thing tried; the kicks below need a
    // free ball or his own.
    if (c.m_pHolder && c.m_pHolder != &p)
        return p.MayChallengeHolder() && p.TryTackle();

    bool eventPending = false;
    int result = 0;
    if (p.PlayPendingKick(&eventPending, &result))
        return true;
    // A pending event or a non-zero result blocks the turn and the trap, and the ball is just
    // touched.
    if (!eventPending && result == 0)
    {
        KickSelection sel;
        if (m_nWantDir != -1)
        {
            if (p.SelectKickAnimation(SELECT_TURN, m_nWantDir, 0, &sel))
            {
                SetFinished(true);
                ClearPadDirection();
                const BallActionParam param =
                    BallActionFrom(sel, TurnWithBallDir(sel, p.m_uDir, m_nWantDir), 0);
                p.ChangeState(STATE_TURNONWITHBALL, &param);
                return true;
            }
        }
        else
        {
            const bool running = p.m_nActionId == ACTION_RUN || p.m_nActionId == ACTION_SPRINT;
            if (p.SelectKickAnimation(running ? SELECT_TRAP_RUN : SELECT_TRAP, p.m_uDir, 0, &sel))
            {
                SetFinished(true);
                ClearPadDirection();
                const BallActionParam param = BallActionFrom(sel, p.m_uDir, 0);
                p.ChangeState(STATE_TRAP, &param);
                return true;
            }
        }
    }
    p.TouchBall(kTouchReach, -1);
    return false;
}

bool PlayerState_RunOn::HitsBoundary()
{
    // This is more than a test: on a hit it moves and stops the player. He is shifted along the
    // line until his projection falls on A, then 200 back toward the side he came from. With A at
    // x 0, B at x 1000 and the player at -500, he ends at -200.
    Player& p = *m_pPlayer;
    const Vec3& a = m_Param.vBoundA;
    const Vec3& b = m_Param.vBoundB;
    if (SegmentSide(&a, &b, &p.m_Pos) != -1)
        return false;
    Vec3 foot;
    ProjectOnLine(&foot, &a, &b, &p.m_Pos);
    p.m_Pos.x += a.x - foot.x;
    p.m_Pos.y += a.y - foot.y;
    p.m_Pos.z += a.z - foot.z;
    const Vec3 away{foot.x - a.x, foot.y - a.y, foot.z - a.z};
    if (away.x != 0 || away.y != 0 || away.z != 0)
    {
        Vec3 n;
        Vec3Normalize(away, n);
        // A unit vector is 4096 long. Multiplying before the division matters, since dividing
        // first would round nearly all components to 0.
        p.m_Pos.x += n.x * kBoundaryPush / 4096;
        p.m_Pos.y += n.y * kBoundaryPush / 4096;
        p.m_Pos.z += n.z * kBoundaryPush / 4096;
    }
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    return true;
}

void PlayerState_RunOn::StopAtBoundary()
{
    SetFinished(true);
    ClearPadDirection();
    m_pPlayer->ChangeState(STATE_WAIT, nullptr);
}

void PlayerState_RunOn::KeepAway()
{
    Player& p = *m_pPlayer;
    const MatchContext& c = *p.m_pContext;
    // The distance is kept by the restart taker's opponents, from sub-step 3 on, while the ball is
    // out of play.
    if (c.m_nState == MATCH_PLAY || c.m_nSubStep < kKeepAwaySubStep || !c.m_pRestartTaker ||
        c.m_pRestartTaker->m_pTeam == p.m_pTeam || p.m_nBallDist >= kKeepAwayDistance || !m_pBall)
        return;
    const Vec3& ball = m_pBall->m_vPos;
    const int dx = p.m_Pos.x - ball.x;
    const int dz = p.m_Pos.z - ball.z;
    if (dx == 0 && dz == 0)
        return;
    Vec3 v;
    // The player is moved straight out from the ball onto the circle: an offset of 3000, 4000
    // becomes 13440, 17920.
    SetVectorLength(&v, kKeepAwayDistance, dx, dz);
    p.m_Pos = Vec3{ball.x + v.x, 0, ball.z + v.z};
}

void PlayerState_RunOn::KeepOutOfPenaltyDepth()
{
    Player& p = *m_pPlayer;
    const MatchContext& c = *p.m_pContext;
    if (c.m_nState != MATCH_PENALTY || c.m_nPrevSubStep < kPenaltyDepthSubStep || !m_pBall)
        return;
    // The ball's half tells which penalty area is meant. The depth is limited and z is left as it
    // is.
    if (m_pBall->m_vPos.x > 0)
        p.m_Pos.x = std::min(p.m_Pos.x, kPenaltyAreaNearX);
    else
        p.m_Pos.x = std::max(p.m_Pos.x, -kPenaltyAreaNearX);
}

void PlayerState_RunOn::KeepOnPitch()
{
    Player& p = *m_pPlayer;
    const int x = std::clamp(p.m_Pos.x, -kRunBoundX, kRunBoundX);
    const int z = std::clamp(p.m_Pos.z, -kRunBoundZ, kRunBoundZ);
    // A run inside the limits goes on; one that crosses them is finished here, so the command can
    // choose what follows.
    if (x == p.m_Pos.x && z == p.m_Pos.z)
        return;
    p.m_Pos.x = x;
    p.m_Pos.z = z;
    p.m_nSpeed = 0;
    SetFinished(true);
    ClearPadDirection();
}
