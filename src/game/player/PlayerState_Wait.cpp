/*
 * Holds a player still and looks, tick by tick, for something to do with the ball. Enter stops him
 * and chooses the stance. Update reads the wanted direction, then tries a tackle if another player
 * has the ball, or PlayLooseOrOwnBall if it is loose or his own. A tackle, kick or turn that
 * succeeds returns at once and skips the shield handling at the end.
 */
#include "game/player/PlayerState_Wait.h"
#include "game/MatchContext.h"
#include "game/human/CInputController.h"
#include "game/player/AnimId.h"
#include "game/player/Player.h"

namespace
{
constexpr int kActionStand = 0;
constexpr int kActionShield = 83;
constexpr int kActionFreeKickStance = 94;
constexpr int kTouchReach = 1000;
} // namespace

void PlayerState_Wait::Enter(const void* param)
{
    PlayerState::Enter(param);
    ClearPadDirection();
    Player& p = *m_pPlayer;
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    // Sixteen directions fill the 16-bit angle in steps of 4096: direction 4 gives 0x4000.
    p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
    SetFinished(true);
    const MatchContext& c = *p.m_pContext;
    const bool restartTaker = (c.m_nState == MATCH_GOAL || c.m_nState == MATCH_KICKOFF) &&
                              c.m_nSubStep >= 3 && c.m_pHolder == &p;
    p.SetAnimation(restartTaker ? kActionFreeKickStance : kActionStand);
    m_nShieldTicks = 0;
    m_nShieldLength = FrameCount(ANIM_STRUGGLE_COVER) - 2;
    m_nWantDir = -1;
}

bool PlayerState_Wait::PlayLooseOrOwnBall()
{
    Player& p = *m_pPlayer;
    const MatchContext& c = *p.m_pContext;
    bool eventPending = false;
    int result = 0;
    if (p.PlayPendingKick(&eventPending, &result))
        return true;
    // A holder here is this player himself, since Update sends a ball held by anyone else to the
    // tackle branch. The turn and the trap below are for a loose ball.
    if (c.m_pHolder || eventPending || result != 0)
        return false;

    KickSelection sel;
    if (m_nWantDir != -1)
    {
        if (!p.SelectKickAnimation(SELECT_TURN, m_nWantDir, 0, &sel))
            return false;
        SetFinished(true);
        const BallActionParam param =
            BallActionFrom(sel, TurnWithBallDir(sel, p.m_uDir, m_nWantDir), 0);
        p.ChangeState(STATE_TURNONWITHBALL, &param);
        return true;
    }
    if (p.SelectKickAnimation(SELECT_TRAP, p.m_uDir, 0, &sel))
    {
        const BallActionParam param = BallActionFrom(sel, p.m_uDir, sel.nTurn);
        p.ChangeState(STATE_TRAP, &param);
    }
    return false;
}

void PlayerState_Wait::Update()
{
    Player& p = *m_pPlayer;
    const MatchContext& c = *p.m_pContext;
    m_nWantDir = p.m_pInput ? p.m_pInput->GetDirection() : -1;

    if (c.m_pHolder && c.m_pHolder != &p)
    {
        // The keeper challenges only outside the penalty area he defends.
        if (p.MayChallengeHolder() && (p.m_nIndex != 0 || !p.IsInPenaltyArea(1)) && p.TryTackle())
            return;
    }
    else if (PlayLooseOrOwnBall())
        return;

    if (c.m_pHolder == &p)
    {
        if (p.HandleMoveInput())
            return;
    }
    else if (!c.m_pHolder)
        p.TouchBall(kTouchReach, -1);

    if (c.m_pHolder == &p && p.m_bChallenged && p.m_nActionId != kActionShield)
    {
        p.SetAnimation(kActionShield);
        // The count begins in this same tick, just below. A 40-frame clip gives a length of 38, so
        // the stand returns on the 38th tick.
        m_nShieldTicks = 0;
    }
    if (p.m_nActionId == kActionShield)
    {
        m_nShieldTicks += 1;
        if (m_nShieldTicks >= m_nShieldLength)
            p.SetAnimation(kActionStand);
    }
}
