/*
 * Plans one team's outfield orders in a single pass over state shared through Team and
 * MatchContext. Run fixes the ball's cell, wipes the zone grid, gives default orders, lets the
 * special tasks claim men one after another, and places whoever is left in his zone. A claimed man
 * no longer has the hold order and so is not found for a later task, which makes the order of the
 * calls a priority list. The pass ends by flagging changed orders and setting a reaction delay,
 * which MayChangeOrder later counts down before a new order may be taken.
 */
#include "game/team/PlayCoach.h"
#include "app/CSoundManager.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/MatchSound.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/team/CoachTools.h"
#include "game/team/OrderCode.h"
#include "game/team/Team.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kKeeperHoldsDefending = 4;
constexpr int kKeeperHoldsAttacking = -8;
constexpr int kBusyCrowdColumn = 8;
// The clock from which the crowd grows loud, by period 1..4.
constexpr int kLateClock[4] = {258001, 528001, 600001, 690001};
constexpr int kEscapeRadius = 24576;
constexpr int kEscapeTicks = 30;
// A loose ball is not chased by order until this many ticks after a goal or kick-off restart.
constexpr int kChaseTicks = 30;
constexpr int kChaseRange = 0x51C00;
constexpr int kPressAnywayTicks = 16;
// Compared with a distance already shifted right by 8, so 16 stands for 4096 position units.
constexpr int kCoverBeyond = 16;
// The three-number sets are the nearness limits given to SendToCell; a forced call goes ahead
// without them.
constexpr int kNearPress[3] = {6, 2, 6};
constexpr int kNearEscape[3] = {6, 2, 4};
constexpr int kNearSupport[3] = {16, 1, 3};
constexpr int kNearMark[3] = {6, 2, 6};
constexpr int kSupportAhead = 3;
constexpr int kSupportInside = 3;
constexpr int kSupportFrontColumn = 15;
constexpr int kForwardRuns = 2;
constexpr int kSteadyEvery = 20;
constexpr int kFarFromBall = 0x6000;
constexpr int kQuickTicks = 30;

// For these modes ChaseLooseBall aims at the first bounce instead of the ball's present position.
bool IsChaseKick(int mode)
{
    return mode == KICK_PASS || mode == KICK_LOB || mode == KICK_ONE_TWO || mode == KICK_LOFTED ||
           mode == KICK_CROSS || mode == BALL_FREE_FLIGHT;
}

bool IsKickingState(int state)
{
    return state == STATE_SHOOT || state == STATE_LONGPASS || state == STATE_SHORTPASS;
}
} // namespace

void PlayCoach::Run()
{
    Team& t = *m_pTeam;
    MatchContext& c = *m_pContext;
    t.m_bReplan = 0;
    Player* h = c.m_pHolder;
    if (h)
    {
        // Cells are in the team's own frame, where higher columns lie toward the goal it attacks.
        // ColumnOf serves for z as well, giving the row.
        t.m_nBallColumn = t.ColumnOf(h->m_Pos.x);
        t.m_nBallRow = t.ColumnOf(h->m_Pos.z);
        if (h->m_nIndex == 0)
        {
            // While a keeper holds the ball, his real column is replaced by a fixed one, 4 when
            // defending and -8 otherwise, so the tactics take up a shape for the coming kick.
            t.m_nBallColumn = t.m_nPhase == -1 ? kKeeperHoldsDefending : kKeeperHoldsAttacking;
            t.UpdateTactics(t.m_nBallColumn);
        }
    }
    else
    {
        // With nobody on the ball the plan is built around where it will land; its present
        // position is the starting value handed to GetLandingPoint.
        Vec3 landing = c.m_pBall->m_vPos;
        c.m_pBall->GetLandingPoint(&landing);
        t.m_nBallColumn = t.ColumnOf(landing.x);
        t.m_nBallRow = t.ColumnOf(landing.z);
    }
    // The grid belongs to one plan. It has to be empty before MarkArea and the placing calls below
    // fill it again.
    std::memset(t.m_aZoneGrid, 0, sizeof(t.m_aZoneGrid));
    const bool keeperHolds = h && h->m_nIndex == 0;
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& p = t.m_aPlayers[s];
        // Control value 2 gets the hold order. Other men on the pitch get none, unless a keeper of
        // either side holds the ball; then they hold their zones too. Slot 0 is left out, so the
        // keeper's order is not touched here.
        p.m_nNewOrder =
            p.m_nControl != 0 && (p.m_nControl == 2 || keeperHolds) ? ORDER_HOLD : ORDER_NONE;
    }
    if (h && t.m_nPhase == 1)
    {
        UpdateCrowd();
        if (h->m_nIndex != 0)
        {
            h->m_nNewOrder = ORDER_BALL;
            // Orders left from his earlier task are dropped only when he becomes the ball man; a
            // re-plan while he already has the ball leaves his running orders alone.
            if (h->m_nOrder != ORDER_BALL)
                h->m_CoachOrders.Cancel();
            t.MarkArea(t.m_nBallColumn, t.m_nBallRow, 1, 1, t.DirToTeamFrame(h->m_uDir), true);
        }
        // The middle counts as plus up to 4096 units on the other side: a mirrored z of -4096
        // gives -16 + 16 = 0 and sets 1, while -4097 gives -17 + 16 = -1 and sets 0.
        t.m_bHolderPlusZ = (t.MirrorX(h->m_Pos.z) >> 8) + 16 >= 0 ? 1 : 0;
        // Support picks first, then the escape pass, then the runs, each from the men still
        // holding.
        SupportRun();
        EscapePass(h);
        SendForwardRuns(t, kForwardRuns, false);
    }
    else if (h)
    {
        // A keeper already carrying out a command other than the input one, or kicking out, is not
        // pressed.
        const bool keeperBusy =
            h->m_nIndex == 0 && h->m_pCommand &&
            (h->GetCommandId() != COMMAND_INPUTHANDLE || h->m_nStateId == STATE_GK_KICKOUT);
        // With a human controller in the team no presser is ordered, but marking still goes on.
        if (!t.HasHumanController() && !keeperBusy)
            Press(h);
        Mark(h);
    }
    else if (!IsJustAfterKickoff(c, kChaseTicks))
        ChaseLooseBall();
    // Comes after all special tasks, so that only men nobody claimed are sent to their zones.
    for (int s = 1; s < kTeamPlayers; ++s)
        if (t.m_aPlayers[s].m_nNewOrder == ORDER_HOLD)
            t.PositionInZone(s);
    SetChangedFlags();
}

void PlayCoach::UpdateCrowd() const
{
    CSoundManager* sound = GetMatchSoundManager();
    if (!sound)
        return;
    const MatchContext& c = *m_pContext;
    // The period is tested before it is used as an index; outside 1 to 4 only the ball's column
    // can excite the crowd.
    const bool late =
        c.m_nPeriod >= 1 && c.m_nPeriod <= 4 && c.m_nClock >= kLateClock[c.m_nPeriod - 1];
    sound->SetCrowdExcited(m_pTeam->m_nBallColumn > kBusyCrowdColumn || late);
}

// The holder's support: a team-mate from behind arrives ahead of the ball and inside
// him, for the lay-off or the pass into his feet.
void PlayCoach::SupportRun()
{
    Team& t = *m_pTeam;
    const int bc = t.m_nBallColumn;
    const int br = t.m_nBallRow;
    // Near the touch lines, beyond row 7 either way, support is sent only when the ball is past
    // column 11.
    if (!((br >= -7 && br <= 7) || bc > 11))
        return;
    // Three columns ahead, held back to the last line but at least one ahead of the ball, and
    // never past 15. With the ball at 5, a last line at 10 gives 8, and a last line at 4 gives 6.
    const int column = std::min(
        std::max(bc + 1, std::min(bc + kSupportAhead, static_cast<int>(t.m_nLastLineColumn))),
        kSupportFrontColumn);
    // Three rows toward the middle: row 5 gives 2 and row -5 gives -2. Row 0 goes to 3.
    const int row = br > 0 ? br - kSupportInside : br + kSupportInside;
    if (IsOnCellGrid(column, row))
        SendToCell(t, ORDER_SUPPORT, column, row, kNearSupport, false, true);
}

void PlayCoach::EscapePass(Player* h)
{
    if (h->m_nIndex == 0)
        return;
    Team& t = *m_pTeam;
    const Team& opp = *t.m_pOpponent;
    const Vec3& ball = m_pContext->m_pBall->m_vPos;
    const Player* found = nullptr;
    // Takes the first opponent in slot order who passes both tests, not the nearest one.
    for (int s = 1; s < kTeamPlayers && !found; ++s)
    {
        const Player& o = opp.m_aPlayers[s];
        if (o.m_nControl == 0 || Length2D(o.m_Pos.x - ball.x, o.m_Pos.z - ball.z) > kEscapeRadius)
            continue;
        if (std::abs(FoldDirectionDiff(opp.DirToTeamFrame(o.m_uWantDir) - h->m_uDir)) <= 4)
            found = &o;
    }
    if (!found)
        return;
    // The direction is turned into the team's frame because the vectors are added to team-frame
    // cells.
    const int f = t.DirToTeamFrame(h->m_uDir);
    const bool right = Team::IsPointToRight(h, &found->m_Pos);
    Vec3 side;
    Vec3 ahead;
    // Four of the 16 directions make a quarter turn, and the mask wraps the result: f = 2 gives (2
    // - 4) & 15 = 14. Both vectors have length 2 in cells, so the pass is offered beside and
    // beyond the opponent.
    GetDirectionVector16(&side, 2, right ? (f - 4) & 15 : (f + 4) & 15);
    GetDirectionVector16(&ahead, 2, f);
    const int column = t.ColumnOf(found->m_Pos.x) + side.x + ahead.x;
    const int row = t.ColumnOf(found->m_Pos.z) + side.z + ahead.z;
    if (!IsOnCellGrid(column, row) || IsJustAfterKickoff(*m_pContext, kEscapeTicks))
        return;
    SendToCell(t, ORDER_ESCAPE, column, row, kNearEscape, false, true);
}

void PlayCoach::Press(Player* h)
{
    Team& t = *m_pTeam;
    const int b = t.ColumnOf(h->m_Pos.x);
    const int r = t.ColumnOf(h->m_Pos.z);
    int c = 0;
    if (IsOnCellGrid(b, r))
    {
        // After 16 ticks on the ball the holder is pressed however far away the chosen man stands.
        const bool anyway = m_pContext->m_nHolderTicks >= kPressAnywayTicks;
        if (Player* p = SendToCell(t, ORDER_PRESS, b, r, kNearPress, anyway, false))
            c = (p->m_Pos.x - h->m_Pos.x) >> 8;
    }
    // A presser the holder has gone past: a team-mate covers two columns back.
    if (t.m_nSide == 1 ? c > kCoverBeyond : c < -kCoverBeyond)
        if (Player* cover = SendToCell(t, ORDER_MARK, b - 2, r, kNearPress, false, false))
            cover->m_pNewOrderPlayer = h;
}

void PlayCoach::Mark(Player* h)
{
    Team& t = *m_pTeam;
    if (t.m_nBallColumn > 3)
        return;
    // With the ball deeper than column -8 the opponents' support runners are marked as well.
    const int k = t.m_nBallColumn < -8 ? 1 : 2;
    Team& opp = *t.m_pOpponent;
    // Highest slots come first and so get first choice of the free markers.
    for (int s = kTeamPlayers - 1; s >= 1; --s)
    {
        Player& o = opp.m_aPlayers[s];
        if (o.m_nControl == 0 || &o == h)
            continue;
        // An opponent counts as a threat when he is from two columns short of his team's last line
        // to one beyond it, within four rows of the middle.
        const bool atLine = o.m_nCellColumn >= opp.m_nLastLineColumn - 2 &&
                            o.m_nCellColumn <= opp.m_nLastLineColumn + 1 &&
                            std::abs(o.m_nCellRow) < 5;
        if (!atLine && !(o.m_nOrder == ORDER_SUPPORT && k == 1) && o.m_nOrder != ORDER_FORWARD &&
            o.m_nLine != 3)
            continue;
        Vec3 g;
        t.GoalSidePoint(&o, 2, &g);
        const int column = t.ColumnOf(g.x);
        const int row = t.ColumnOf(g.z);
        if (!IsOnCellGrid(column, row))
            continue;
        // The marked opponent is stored because SetChangedFlags compares men, not cells, for this
        // order.
        if (Player* p = SendToCell(t, ORDER_MARK, column, row, kNearMark, false, true))
            p->m_pNewOrderPlayer = &o;
    }
}

void PlayCoach::ChaseLooseBall()
{
    const MatchContext& c = *m_pContext;
    if (c.m_pHolder)
        return;
    CBall& ball = *c.m_pBall;
    Vec3 point = ball.m_vPos;
    if (IsChaseKick(ball.GetMode()) && !ball.HasReachedBounce())
        ball.GetBouncePoint(0, &point);
    Player* nearest = nullptr;
    int best = kChaseRange;
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& p = m_pTeam->m_aPlayers[s];
        if (p.m_nControl == 0 || IsKickingState(p.m_nStateId))
            continue;
        // The strict comparison leaves out a man at exactly the range limit and gives a tie to the
        // lower slot.
        const int d = Length2D(point.x - p.m_Pos.x, point.z - p.m_Pos.z);
        if (d < best)
        {
            best = d;
            nearest = &p;
        }
    }
    if (nearest)
    {
        nearest->m_nNewOrder = ORDER_CHASE;
        nearest->m_bOrderChanged = 1;
    }
}

void PlayCoach::SetChangedFlags()
{
    Team& t = *m_pTeam;
    const MatchContext& c = *m_pContext;
    const bool attacking = t.m_nPhase == 1;
    const int ballX = t.MirrorX(c.m_pBall->m_vPos.x) >> 8;
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& p = t.m_aPlayers[s];
        if (p.m_nNewOrder == ORDER_NONE)
        {
            p.m_bOrderChanged = 0;
            continue;
        }
        bool changed = p.m_nNewOrder != p.m_nOrder;
        if (!changed)
        {
            switch (p.m_nNewOrder)
            {
            case ORDER_CHASE:
            case ORDER_BALL:
            case ORDER_PRESS:
                // The same urgent order again needs no new decision, so any delay still running is
                // cut off.
                p.m_nDecisionDelay = 0;
                break;
            case ORDER_MARK:
                changed = p.m_pOrderPlayer != p.m_pNewOrderPlayer;
                break;
            default:
                changed = p.m_nTargetColumn != p.m_nOrderColumn || p.m_nTargetRow != p.m_nOrderRow;
                break;
            }
        }
        p.m_bOrderChanged = changed ? 1 : 0;
        if (!changed)
            continue;
        // The delay grows with the distance to the ball and is shorter in attack. At 20000 units d
        // is 4: attacking it becomes 1, defending 5 while the ball is short of 272, else 10. A
        // random 0 to 3 is added so that the men do not all react on one tick.
        int d = p.m_nBallDist < 4096 ? 1 : (p.m_nBallDist > 40959 ? 10 : p.m_nBallDist >> 12);
        if (attacking)
            d >>= 2;
        else
            d = ballX < 272 ? (d + 6) >> 1 : d + 6;
        p.m_nDecisionDelay = d + GameRand() % 4;
    }
}

int PlayCoach::MayChangeOrder(Player* p)
{
    const MatchContext& c = *m_pContext;
    const Team& t = *m_pTeam;
    // Each call uses up one tick of the delay: a delay of 3 refuses three calls and lets the
    // fourth go on.
    if (p->m_nDecisionDelay > 0)
    {
        p->m_nDecisionDelay -= 1;
        return 0;
    }
    // A man found steady is tested again only on every 20th tick.
    if (p->m_bOrderSteady && c.m_nTick % kSteadyEvery != 0)
        return 0;
    m_vBallTarget = c.m_pBall->m_vPos;
    c.m_pBall->GetLandingPoint(&m_vBallTarget);
    const int d = Length2D(m_vBallTarget.x - p->m_Pos.x, m_vBallTarget.z - p->m_Pos.z);
    // Far from both the ball and its landing point, or shortly after a kick-off, a man may change
    // at once. The low byte is dropped first, so 0x60FF still counts as near and 0x6100 as far.
    if (((d & ~0xFF) > kFarFromBall && (p->m_nBallDist & ~0xFF) > kFarFromBall) ||
        IsJustAfterKickoff(c, kQuickTicks))
    {
        p->m_bOrderSteady = 0;
        return 1;
    }
    const Vec3 target{t.ColumnToX(p->m_nOrderColumn), 0, t.ColumnToX(p->m_nOrderRow)};
    const int dir = t.DirToTeamFrame(GetDirection16(target.x - p->m_Pos.x, target.z - p->m_Pos.z));
    const int landingColumn = t.ColumnOf(m_vBallTarget.x);
    const int ballColumn = t.ColumnOf(c.m_pBall->m_vPos.x);
    // One reason is enough to keep him on his present run; the answer is remembered for the test
    // above.
    const bool steady =
        IsBehind(&m_vBallTarget, &p->m_Pos, &target) ||
        (p->m_nOrder == ORDER_HOLD && dir >= 9 && landingColumn > ballColumn &&
         p->m_nOrderColumn <= ballColumn) ||
        (p->m_CoachOrders.m_nCount > 0 && !IsDirectionWithin(4, dir, t.DirToTeamFrame(p->m_uDir)));
    p->m_bOrderSteady = steady ? 1 : 0;
    return steady ? 0 : 1;
}
