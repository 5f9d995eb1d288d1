/*
 * Runs the goalkeeper's decision loop. Each tick the running behaviour is asked, by numbered
 * message, whether a finished state or a newly played ball may lead to a new choice. The choice
 * then tests its cases in a fixed order, from ball in hand down to plain positioning, and the
 * first match wins. m_nSeenKick ties the two together: it holds the kick count the last accepted
 * decision was made for, and -1 makes the next tick treat the ball as newly played. The helpers at
 * the end turn a behaviour's wishes into state changes.
 */
#include "game/keeper/PlayerCommand_GK_Wait.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/keeper/KeeperTools.h"
#include "game/player/Player.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"
#include <cstdlib>

namespace
{
constexpr int kStartWaitTicks = 20;
constexpr int kLoseBallDistance = 7200; // a holder this far from the ball has lost it
constexpr int kCloseBall = 4608;
constexpr int kShooterMargin = 1500;  // a keeper this far beyond the shooter does not face it
constexpr int kFarPostLineX = 132608; // a high ball struck from beyond this is a corner
constexpr int kStandGuardReach = 1500;
} // namespace

void PlayerCommand_GK_Wait::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_pfnBehaviour = &StartWait;
    m_nStartWait = kStartWaitTicks;
}

bool PlayerCommand_GK_Wait::IsHumanBehaviour() const
{
    return m_pfnBehaviour == &PenaltyHuman || m_pfnBehaviour == &FaceShot;
}

void PlayerCommand_GK_Wait::Execute()
{
    Player& k = Keeper();
    const bool finished = k.IsStateDone();
    // Comes before the choice, because a keeper who still counts as holder would be given
    // BallAtFeet.
    if (k.m_nBallDist > kLoseBallDistance && k.IsBallHolder())
        k.LoseBall();
    const bool played = Ball().m_nKickCount != m_nSeenKick;
    bool decide;
    if (finished)
    {
        // An answer of 0 ends the tick here without KEEPER_MSG_TICK, so a behaviour that keeps
        // going must do its own step while answering.
        if (Send(KEEPER_MSG_STATE_DONE) == 0)
            return;
        decide = true;
    }
    else
        decide = played && Send(KEEPER_MSG_BALL_PLAYED) == 1;
    if (decide)
    {
        const KeeperBehaviour b = ChooseBehaviour();
        if (b == m_pfnBehaviour)
        {
            Send(KEEPER_MSG_AGAIN);
            // The kick is marked as seen only when a decision is accepted. After a refusal the old
            // count stays, so the question is put again next tick.
            m_nSeenKick = Ball().m_nKickCount;
        }
        else if (Send(KEEPER_MSG_LEAVE) != 0)
        {
            // The new behaviour hears CHOSEN while m_pfnBehaviour and m_nSeenKick still hold their
            // old values; the tick message below is the first one sent through the new pointer.
            b(*this, KEEPER_MSG_CHOSEN);
            m_pfnBehaviour = b;
            m_nSeenKick = Ball().m_nKickCount;
        }
    }
    if (Send(KEEPER_MSG_TICK) == 0)
        m_nSeenKick = -1;
}

KeeperBehaviour PlayerCommand_GK_Wait::ChooseBehaviour()
{
    Player& k = Keeper();
    CBall& ball = Ball();
    const MatchContext& c = *k.m_pContext;
    const bool inArea = IsBallInOwnArea();
    const int mode = ball.m_nMode;
    const Player* holder = c.m_pHolder;
    if (ball.m_bHeld == 1 && holder == &k)
        return &HoldBall;
    if (holder == &k)
        return &BallAtFeet;
    if (IsShotOnGoal())
    {
        ClampIntercept();
        const int shotX = ball.m_aPath[0].x;
        // The test is mirrored by side. For side 1 and a shot struck from x 100000, a keeper at
        // 101500 still faces it and one at 101501 does not.
        const bool notBeyond =
            Side() == 1 ? k.m_Pos.x <= shotX + kShooterMargin : k.m_Pos.x >= shotX - kShooterMargin;
        if (notBeyond)
            return &FaceShot;
    }
    if (c.m_nState == MATCH_PLAY)
    {
        // Not reached when FaceShot was returned above, so a side picked during a penalty survives
        // into that shot.
        m_nDiveChoice = DIVE_NONE;
        if (k.m_nBallDist < kCloseBall && inArea)
        {
            Vec3 p;
            ball.GetPredictedPos(10, &p);
            m_Intercept = BallPathPoint{10, p.x, p.y, p.z};
            return &CloseBall;
        }
        if (k.m_pTeam->m_nPhase == -1 && HumanRushRequest())
            return &RushOnRequest;
        if (IsKeeperClosest())
        {
            Vec3 bounce;
            const int i = ball.GetBouncePoint(0, &bounce);
            // A bounce index at or behind the path index has already been passed and does not
            // count.
            const bool lands = i > ball.m_nPathIndex && IsInOwnArea(bounce);
            if (mode == KICK_LOB || mode == KICK_SHOT || mode == KICK_LOFTED || mode == KICK_CROSS)
            {
                const bool fromWide = std::abs(ball.m_aPath[0].x) >= kFarPostLineX;
                if (lands)
                {
                    // For a cross, or a lob struck from nearer than kFarPostLineX, he follows the
                    // landing point only if he is nearest to it. A lob from 132608 or beyond skips
                    // the return below and is looked at again under positioning, where it needs
                    // the ball in his area and no holder.
                    const bool watch = mode == KICK_CROSS || (mode == KICK_LOB && !fromWide);
                    m_nFollowLanding = watch ? IsKeeperNearestToBounce() : 1;
                    if (!(mode == KICK_LOB && fromWide))
                        return &HighBall;
                }
            }
            else if (mode == KICK_PASS)
            {
                // With a bounce still to come its landing spot decides, otherwise the ball's
                // present place does.
                if (i > ball.m_nPathIndex ? IsInOwnArea(bounce) : inArea)
                    return &GroundBall;
            }
        }
    }
    else if (c.m_nState == MATCH_PENALTY)
        return PenaltyChooser();

    // Positioning.
    if (!k.IsBallHolder() && !IsInOwnArea(k.m_Pos))
        return &BackToArea;
    if (holder)
        return IsInOwnArea(holder->m_Pos) ? CoverChooser() : HomeChooser();
    if (!inArea)
        return HomeChooser();
    m_nFollowLanding = 1;
    Vec3 bounce;
    const int i = ball.GetBouncePoint(0, &bounce);
    if (i > ball.m_nPathIndex && IsInOwnArea(bounce))
    {
        if (mode == KICK_LOB)
            return &HighBall;
        if (mode == KICK_CROSS)
        {
            m_nFollowLanding = IsKeeperNearestToBounce();
            return &HighBall;
        }
    }
    return CoverChooser();
}

// Stands guard within 1500 of the point, else walks there under the hook.
KeeperBehaviour PlayerCommand_GK_Wait::GoOrStand(const Vec3& p, GkMoveHook hook,
                                                 KeeperBehaviour standing)
{
    if (Vec3Length(VecSub(p, Keeper().m_Pos)) <= kStandGuardReach)
    {
        Guard();
        return standing;
    }
    Move(p, Ball().m_vPos, hook);
    return &Position;
}

KeeperBehaviour PlayerCommand_GK_Wait::CoverChooser()
{
    return GoOrStand(CoverPoint(), &HookCover, &StandGuard);
}

KeeperBehaviour PlayerCommand_GK_Wait::HomeChooser()
{
    return GoOrStand(HomePoint(), &HookHome, &Idle);
}

// At a penalty a human who drives the keeper's side takes over the keeper.
KeeperBehaviour PlayerCommand_GK_Wait::PenaltyChooser()
{
    Player& k = Keeper();
    const MatchContext& c = *k.m_pContext;
    const CInputControllerList* list = c.m_pManager ? c.m_pManager->m_Links.m_pInputList : nullptr;
    // The keeper of the side taking the penalty is never handed to a human.
    if (!list || c.m_pRestartTeam == k.m_pTeam)
        return &PenaltyComputer;
    // Runs from the end of the list, so the last controller driving one of this team's players
    // gets the keeper.
    for (int i = list->m_nCount - 1; i >= 0; --i)
    {
        CInputController* controller = list->m_apControllers[i];
        Player* driven = controller ? controller->GetPlayer() : nullptr;
        if (!driven || controller->m_nTeam != k.GetTeamIndex())
            continue;
        // The outfield link is cut before the controller is attached to the keeper, so that two
        // players do not answer to one input.
        driven->m_pInput = nullptr;
        if (driven->m_nControl != 0)
            driven->m_nControl = 2;
        k.AttachInput(controller);
        return &PenaltyHuman;
    }
    return &PenaltyComputer;
}

// ---- helpers --------------------------------------------------------------------------------

int PlayerCommand_GK_Wait::Side() const
{
    return Keeper().m_pTeam ? Keeper().m_pTeam->m_nSide : 0;
}

bool PlayerCommand_GK_Wait::IsInOwnArea(const Vec3& p) const
{
    return IsInPenaltyArea(p.x, p.z, Side()) != 0;
}

bool PlayerCommand_GK_Wait::IsBallInOwnArea() const
{
    return IsBallInPenaltyArea(Ball().m_vPos, Side()) != 0;
}

int PlayerCommand_GK_Wait::StateId() const
{
    return Keeper().m_nStateId;
}

bool PlayerCommand_GK_Wait::IsSaving() const
{
    return StateId() == STATE_GK_SAVE && !Keeper().IsStateDone();
}

// The opposite of IsSaving, as a message answer: an unfinished save refuses to give way, any other
// state allows it.
int PlayerCommand_GK_Wait::GuardedLeave() const
{
    if (StateId() == STATE_GK_SAVE)
        return Keeper().IsStateDone() ? 1 : 0;
    return 1;
}

void PlayerCommand_GK_Wait::Move(const Vec3& target, const Vec3& lookAt, GkMoveHook hook)
{
    GkMoveOrder order;
    order.vTarget = target;
    order.vLookAt = lookAt;
    order.pfnHook = hook;
    // The hooks are static functions and find their way back to this object through pCommand.
    order.pCommand = this;
    order.bNewTarget = 1;
    Keeper().ChangeState(STATE_GK_MOVE, &order);
}

void PlayerCommand_GK_Wait::Guard()
{
    Keeper().ChangeState(STATE_GK_GUARD, nullptr);
}

void PlayerCommand_GK_Wait::Save(const void* record)
{
    Keeper().ChangeState(STATE_GK_SAVE, record);
}

void PlayerCommand_GK_Wait::FaceBall()
{
    Player& k = Keeper();
    const Vec3& b = Ball().m_vPos;
    k.m_uAngle = HeadingOf(b.x - k.m_Pos.x, b.z - k.m_Pos.z);
    // The top four bits of the 16-bit heading give one of 16 directions: 0x4000 becomes 4.
    k.m_uDir = static_cast<uint16_t>(k.m_uAngle >> 12);
}
