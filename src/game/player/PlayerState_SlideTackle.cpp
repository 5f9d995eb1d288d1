/*
 * Carries a sliding tackle from the choice of side to the final turn. Enter takes a ready
 * selection or lets AimAtBall fill m_Param, and from then on both cases run alike. In the contact
 * frames Update tests the ball first and the opponent's body second; m_bBallWon limits the slide
 * to one win of the ball. After the last contact frame the player stops, and the rest of the clip
 * plays out before he is turned.
 */
#include "game/player/PlayerState_SlideTackle.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/MatchSound.h"
#include "game/ball/CBall.h"
#include "game/player/Player.h"
#include "game/player/PlayerAction.h"

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\PlayerState_SlideTackle.cpp";
constexpr int kStumbleLine = 164;
constexpr int kFellLine = 218;
constexpr int kAimTicks = 8;
constexpr int kWideSlide = 3; // beyond this many sectors a side slide goes out at 3
constexpr int kLowBall = 1280;
constexpr int kSlideBallDist = 19200;
// Widens the height band at both ends: 0 to 1280 accepts a ball from -512 to 1792.
constexpr int kHeightSlack = 512;
constexpr int kSlideReachRadius = 2400;
constexpr int kClearance = 10800;
constexpr int kSideTurn = 4;
} // namespace

void PlayerState_SlideTackle::AimAtBall()
{
    Player& p = *m_pPlayer;
    Vec3 ball;
    m_pBall->GetPredictedPos(kAimTicks, &ball);
    // The difference in sectors, folded to the short way round: positive means the ball lies to
    // the right, negative to the left, 0 straight ahead.
    const int d =
        FoldDirectionDiff(GetDirection16(ball.x - p.m_Pos.x, ball.z - p.m_Pos.z) - p.m_uDir);
    const int action = d > 0 ? kSlideRight : (d < 0 ? kSlideLeft : kSlideStraight);
    ContactWindow w;
    GetAnimationContact(action, &w);
    m_Param = BallActionParam{};
    m_Param.nAction = action;
    // A side slide bends at most 3 sectors from the facing. Facing 2 with the ball in sector 7
    // gives 5, so he slides along 5; facing 1 with the ball 5 to the left, he slides along (1 - 3)
    // & 15 = 14. Within 3 sectors he goes straight at the predicted ball.
    if (action == kSlideRight && d > kWideSlide)
        GetDirectionVector16(&m_Param.vMove, w.nTo, (p.m_uDir + kWideSlide) & 15);
    else if (action == kSlideLeft && d < -kWideSlide)
        GetDirectionVector16(&m_Param.vMove, w.nTo, (p.m_uDir - kWideSlide) & 15);
    else
        SetVectorLength(&m_Param.vMove, w.nTo, ball.x - p.m_Pos.x, ball.z - p.m_Pos.z);
    m_Param.nFinalDir = p.m_uDir;
    m_Param.nLow = 0;
    m_Param.nHigh = kLowBall;
}

void PlayerState_SlideTackle::Enter(const void* param)
{
    PlayerState::Enter(param);
    if (param)
    {
        m_Param = *static_cast<const BallActionParam*>(param);
        // A follow-up from the selection is dropped, so the slide does not lead into another state
        // by it.
        m_Param.nFollowUp = 0;
    }
    else
        AimAtBall();
    // Comes after m_Param is filled, since the challenge starts from that record.
    EnterChallenge();
    PlayMatchEffect(EFFECT_TACKLE);
}

// The leg reaches one sector to the side of the slide; the mask wraps it, so facing 0 on a left
// slide gives 15.
int PlayerState_SlideTackle::ReachDir() const
{
    const int turn = m_Param.nAction == kSlideLeft ? -1 : (m_Param.nAction == kSlideRight ? 1 : 0);
    return (m_pPlayer->m_uDir + turn) & 15;
}

bool PlayerState_SlideTackle::IsInSlideReach(int reachDir) const
{
    const Player& p = *m_pPlayer;
    const Vec3& b = m_pBall->m_vPos;
    if (p.m_nBallDist > kSlideBallDist || b.y < m_Param.nLow - kHeightSlack ||
        b.y > m_Param.nHigh + kHeightSlack)
        return false;
    // The reach is a circle of radius 2400 around a point nReach away in the reach direction, not
    // around the player himself.
    Vec3 v;
    GetDirectionVector16(&v, m_ContactWindow.nReach, reachDir);
    return Length2D(b.x - (p.m_Pos.x + v.x), b.z - (p.m_Pos.z + v.z)) <= kSlideReachRadius;
}

int PlayerState_SlideTackle::KeeperFlag() const
{
    const Player* holder = m_pPlayer->m_pContext->m_pHolder;
    return holder && holder->m_nIndex == 0 && m_pBall->m_bHeld ? 1 : 0;
}

void PlayerState_SlideTackle::WinBall(int reachDir)
{
    Player& p = *m_pPlayer;
    // Read before TakeBall and LoseBall change who has the ball, since the flag depends on the
    // holder.
    const int red = KeeperFlag();
    m_bBallWon = 1;
    // The null test on the command comes first because GetCommandId follows it. An opponent under
    // COMMAND_FOOL does not stumble again.
    if (m_pTarget && m_pTarget->m_pCommand && m_pTarget->GetCommandId() != COMMAND_FOOL)
        Fell(kStumbleLine, kSourceFile, Stumble(red));
    p.TakeBall();
    p.LoseBall();
    Vec3 v;
    // The ball is cleared 10800 from the player's position along the reach direction, wherever it
    // lay in the reach circle.
    GetDirectionVector16(&v, kClearance, reachDir);
    m_pBall->KickTo(KICK_PASS, p.m_Pos.x + v.x, p.m_Pos.z + v.z, 0);
}

void PlayerState_SlideTackle::Update()
{
    Player& p = *m_pPlayer;
    const int reachDir = ReachDir();
    if (InContactFrames() && !m_bBallWon && p.IsOpponentInPossession() && IsInSlideReach(reachDir))
        WinBall(reachDir);
    if (InContactFrames() && m_pTarget)
        HitBody(true, KeeperFlag(), kFellLine, kSourceFile);
    if (IsFirstContactFrame())
    {
        p.ClearAimInput();
        p.ResetInputKeys(false, true);
    }
    if (m_nTicks > m_ContactWindow.nLast)
        Stop();

    m_nTicks += 1;
    if (m_nTicks < m_nDuration)
        return;
    p.m_uDir = static_cast<uint16_t>(m_Param.nFinalDir & 15);
    // The old angle and the clip id are stored before m_uAngle is overwritten below; afterwards
    // the old angle would be gone.
    p.m_nOverrideAngle = static_cast<int16_t>(p.m_uAngle);
    p.m_nOverrideAnimId = p.m_Anim.m_nAnimId;
    p.m_bAngleOverride = 1;
    const int turn = m_Param.nAction == kSlideLeft
                         ? -kSideTurn
                         : (m_Param.nAction == kSlideRight ? kSideTurn : 0);
    // A right slide that ends facing 14 gives (14 + 4) & 15 = 2 and an angle of 2 << 12 = 8192, as
    // each of the 16 sectors spans 4096.
    p.m_uDir = static_cast<uint16_t>((p.m_uDir + turn) & 15);
    p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
    Stop();
    SetFinished(true);
}
