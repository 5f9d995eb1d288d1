// The team AI: every player's new order accepted (now, later or not at all) and turned
// into a short sequence of coach orders; the defensive steps and tackles, the computer
// ball holder's decision and the receiver's first-touch plan.
#include "app/FixedMath.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CInputControllerList.h"
#include "game/team/OrderCode.h"
#include "game/team/PlayCoach.h"
#include "game/team/Team.h"
#include <algorithm>

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\Team.cpp";
constexpr int kLeavePressLine = 1338;
constexpr int kChaseLine = 1564;
constexpr int kHolderLine = 1689;
constexpr int kWalkOffLine = 1923;
constexpr int kIntroLine = 2024;
constexpr int kRestartThinkSteps = 4;
constexpr int kDefendRange = 20480;
constexpr int kGoalSideDefend = 60;
constexpr int kGoalSideMark = 36;
constexpr int kMarkReaim = 5001;
constexpr int kTackleReachNormal = 2048;
constexpr int kTackleReachHard = 8192;
constexpr int kOnsideEvery = 20;
constexpr int kHoldTicks = 5;
constexpr int kCelebrateWait = 30;
constexpr int kJoinWait = 15;
constexpr int kLineupNear = 0xC000;
constexpr int kFirstTouchLongX = 15;
constexpr int kNoValue = -1;

bool IsTackleKind(int kind)
{
    return kind == COACH_TACKLE || kind == COACH_SLIDETACKLE;
}

bool IsLoftedBall(int mode)
{
    return mode == KICK_LOB || mode == KICK_LOFTED || mode == KICK_CROSS;
}
} // namespace

bool Team::HasHumanController() const
{
    return m_pInputList && m_pInputList->m_aTeamCount[m_nIndex] > 0;
}

Player* Team::PlayerInSlot(int slot)
{
    return slot >= 0 && slot < kTeamPlayers ? &m_aPlayers[slot] : nullptr;
}

Vec3 Team::CellPoint(int column, int row) const
{
    const int x = CellToCoord(column);
    const int z = CellToCoord(row);
    return Vec3{x, 0, z};
}

// For each player in the match, MayThink decides whether the computer has a say, AcceptOrder moves
// the new order into m_nOrder, and ThinkPlayer turns it into coach orders that RunCoachOrders
// later starts one by one. The result of AcceptOrder is passed on as taken, which tells the
// handlers to replace the old sequence and not just continue it.
void Team::ThinkAll()
{
    for (Player& p : m_aPlayers)
        if (p.m_nControl != 0 && MayThink(&p))
            ThinkPlayer(&p, AcceptOrder(&p));
}

// Players with control 2 may think at any time. Others may do so early in a restart, when told to
// chase the ball, or while a goalkeeper holds it in his wait command or kick-out state.
bool Team::MayThink(Player* p)
{
    const MatchContext& c = *m_pContext;
    if (p->m_nControl == 2)
        return true;
    if ((c.m_nState != MATCH_PLAY || c.m_nPeriod == 5) && c.m_nSubStep < kRestartThinkSteps)
        return true;
    if (p->m_nNewOrder == ORDER_CHASE)
        return true;
    const Player* h = c.m_pHolder;
    if (h && h->m_nIndex == 0 &&
        (h->GetCommandId() == COMMAND_GK_WAIT || h->m_nStateId == STATE_GK_KICKOUT))
        return true;
    // Clearing the order also makes RunCoachOrders return early, so nothing queued competes with
    // the human's input.
    p->m_nOrder = ORDER_NONE;
    return false;
}

// Returns 1 when the order is newly taken. A 0 can still leave m_nOrder changed, or leave the
// player working on his earlier order.
int Team::AcceptOrder(Player* p)
{
    const int n = p->m_nNewOrder;
    if (!IsOrderCode(n))
    {
        DebugPrint("Player:%d order %d refused\n", p->m_nIndex, n);
        return 0;
    }
    const int command = p->GetCommandId();
    // Leaving a press ends its command, except when it has already turned into a tackle, which is
    // played out.
    if (p->m_nOrder == ORDER_PRESS && n != ORDER_PRESS && command != COMMAND_TACKLE)
        p->CancelCommand(kLeavePressLine, kSourceFile);
    const bool play = m_pContext->m_nState == MATCH_PLAY;
    int result = 0;
    // These orders, and any order while the ball is out of play, are accepted without asking the
    // play coach. Without the changed flag the result stays 0, so a running sequence is not
    // restarted on each call.
    if (n == ORDER_CHASE || n == ORDER_ESCAPE || n == ORDER_BALL || n == ORDER_PRESS ||
        n == ORDER_MARK || !play)
    {
        p->m_nOrder = n;
        if (p->m_bOrderChanged)
        {
            result = 1;
            // A chase goes to the ball and not to a cell, so the stored target cell is left alone.
            if (n != ORDER_CHASE)
            {
                p->m_nTargetColumn = p->m_nOrderColumn;
                p->m_nTargetRow = p->m_nOrderRow;
            }
            if (n == ORDER_MARK)
                p->m_pOrderPlayer = p->m_pNewOrderPlayer;
        }
    }
    else if (p->m_bOrderChanged)
    {
        const int current = p->m_nOrder;
        // From these orders the player drops what he was doing and adopts the new order even if
        // the coach refuses the change below. From others, such as a hold or a support run, the
        // old order stays until the coach agrees.
        if (current == ORDER_NONE || current == ORDER_CHASE || current == ORDER_ESCAPE ||
            current == ORDER_BALL || current == ORDER_MARK)
        {
            p->m_CoachOrders.Cancel();
            p->m_nOrder = n;
        }
        else if (current == ORDER_PRESS)
        {
            if (command != COMMAND_TACKLE && p->m_nStateId != STATE_TACKLE)
                p->m_CoachOrders.Cancel();
            p->m_nOrder = n;
        }
        // On a refusal m_bOrderChanged stays set, so the same change is tried again at the next
        // think. The target cell is copied on approval, together with the result of 1.
        if (m_pPlayCoach->MayChangeOrder(p))
        {
            p->m_nOrder = n;
            p->m_nTargetColumn = p->m_nOrderColumn;
            p->m_nTargetRow = p->m_nOrderRow;
            result = 1;
        }
    }
    if (result)
        p->m_bOrderChanged = 0;
    return result;
}

void Team::ThinkPlayer(Player* p, int taken)
{
    const MatchContext& c = *m_pContext;
    CoachCommandList& list = p->m_CoachOrders;
    const int order = p->m_nOrder;
    if (!IsOrderCode(order))
    {
        DebugPrint("Player:%d order %d refused\n", p->m_nIndex, order);
        return;
    }
    switch (order)
    {
    case ORDER_NONE:
        break;
    case ORDER_HOLD:
        // DefensiveStep is tried in phase -1. If it returns 0, the player falls back on his zone
        // run.
        if (m_nPhase != -1 || !DefensiveStep(p))
            ThinkZoneRun(p, taken);
        break;
    case ORDER_SUPPORT:
    case ORDER_ESCAPE:
    case ORDER_FORWARD:
    case ORDER_RECEIVE:
        ThinkZoneRun(p, taken);
        break;
    case ORDER_CHASE:
    {
        const Player* target = p->GetPassTarget();
        // The chase is pointless once somebody has the ball or the pass target is already fetching
        // it.
        if (c.m_pHolder || c.m_nState != MATCH_PLAY || c.m_nPeriod == 5 ||
            (target && target->GetCommandId() == COMMAND_GETBALL))
            break;
        if (taken)
        {
            // The old sequence must go first, since the pass-target order below is added to an
            // idle list alone. An input command is cancelled too, so a player driven by the human
            // also goes for the ball.
            list.Cancel();
            if (p->GetCommandId() == COMMAND_INPUTHANDLE)
                p->CancelCommand(kChaseLine, kSourceFile);
        }
        if (list.IsIdle())
            list.Append(COACH_PASS_TARGET, kNoValue, kNoValue, kNoValue);
        break;
    }
    case ORDER_BALL:
        if (!p->IsBallHolder() || c.m_nState != MATCH_PLAY)
            break;
        if (taken)
        {
            p->CancelCommand(kHolderLine, kSourceFile);
            list.Cancel();
        }
        // A new decision waits until the list is empty and the last command has finished, so the
        // holder completes one action before choosing another.
        if (list.m_nCount <= 0 && list.IsCommandFinished())
            DecideWithBall(p);
        break;
    case ORDER_PRESS:
        if (p->GetCommandId() == COMMAND_TACKLE || p->m_nStateId == STATE_TACKLE)
            break;
        // A press under way is left alone. It is queued again when newly taken or when some other
        // command has replaced it.
        if (!taken && (!p->m_pCommand || p->GetCommandId() == COMMAND_PRESS))
            break;
        list.Cancel();
        list.Append(COACH_PRESS, kNoValue, kNoValue, kNoValue);
        break;
    case ORDER_MARK:
        ThinkMark(p, taken);
        break;
    case ORDER_TAKE_RESTART:
    case ORDER_WALL:
        if (taken)
            list.Cancel();
        break;
    default:
        ThinkCeremony(p, taken);
        break;
    }
    // Runs after each recognised order, because a player fetching the ball may be doing so under
    // various orders.
    PlanFirstTouch(p);
}

void Team::ThinkZoneRun(Player* p, int taken)
{
    CoachCommandList& list = p->m_CoachOrders;
    if (taken)
    {
        list.Cancel();
        const Vec3 point = CellPoint(p->m_nTargetColumn, p->m_nTargetRow);
        // The run goes to the cell stored when the order was accepted. Out of play the point is
        // also kept in m_OrderPoint, which ORDER_LINEUP reads later.
        list.Append(COACH_RUNTO, point.x, 0, point.z);
        if (m_pContext->m_nState != MATCH_PLAY)
            p->m_OrderPoint = point;
        return;
    }
    if (!list.IsIdle())
        return;
    // A steady player and the goalkeeper do not run after cell changes. They check the onside line
    // while someone holds the ball and otherwise turn to the wanted direction.
    if (p->m_bOrderSteady || p->m_nIndex == 0)
    {
        if (m_pContext->m_pHolder)
            StepBackOnside(p);
        else
            list.Append(COACH_TURNON, p->m_uWantDir, kNoValue, kNoValue);
        return;
    }
    // The cell of the newest order is used here, so a shift of cell that came without a newly
    // taken order is still followed once the player is idle.
    if (p->m_nCellColumn != p->m_nOrderColumn || p->m_nCellRow != p->m_nOrderRow)
    {
        const Vec3 point = CellPoint(p->m_nOrderColumn, p->m_nOrderRow);
        list.Append(COACH_RUNTO, point.x, 0, point.z);
    }
}

void Team::ThinkMark(Player* p, int taken)
{
    // A tackle takes precedence over marking, and when TryTackle has queued one nothing else may
    // be added behind it.
    if (!m_pContext->m_pHolder || TryTackle(p))
        return;
    const int command = p->GetCommandId();
    if (command == COMMAND_TACKLE || command == COMMAND_INPUTHANDLE ||
        p->m_nStateId == STATE_TACKLE)
        return;
    CoachCommandList& list = p->m_CoachOrders;
    if (taken)
    {
        list.Cancel();
        const Vec3 point = CellPoint(p->m_nTargetColumn, p->m_nTargetRow);
        list.Append(COACH_RUNTO, point.x, 0, point.z);
    }
    const Player* marked = p->m_pOrderPlayer;
    if (!marked)
        return;
    Vec3 g;
    GoalSidePoint(marked, kGoalSideMark, &g);
    // Goal-side points less than 5001 from m_OrderPoint are ignored, so small movements of the
    // marked player do not produce a stream of corrections.
    if (Length2D(g.x - p->m_OrderPoint.x, g.z - p->m_OrderPoint.z) < kMarkReaim)
        return;
    // A run under way is re-aimed; a player with nothing to do starts one.
    if (p->GetCommandId() == COMMAND_RUNTO && !p->m_pCommand->IsFinished())
        p->m_CommandRunTo.SetDestination(&g);
    else if (list.m_nCount <= 0 && list.IsCommandFinished())
        list.Append(COACH_RUNTO, g.x, 0, g.z);
}

// Returns 1 when the player is dealt with and ThinkZoneRun must not add a run, 0 when it may. The
// range limit is 20480, and a ball held by a goalkeeper is left alone.
int Team::DefensiveStep(Player* p)
{
    const MatchContext& c = *m_pContext;
    const Player* holder = c.m_pHolder;
    if (!holder || p->m_nBallDist > kDefendRange || holder->m_nIndex == 0 ||
        c.m_nState != MATCH_PLAY)
        return 0;
    CoachCommandList& list = p->m_CoachOrders;
    // A player whose front order is a wait or a tackle is handed back with 0. With other orders
    // pending he may still switch to a tackle, but gets no new run.
    if (list.m_nCount > 0 &&
        (list.m_aOrders[0].nKind == COACH_WAIT || list.m_aOrders[0].nKind == COACH_TACKLE))
        return 0;
    if (TryTackle(p) || list.m_nCount > 0)
        return 1;
    Vec3 g;
    GoalSidePoint(holder, kGoalSideDefend, &g);
    if (p->m_Pos.x == g.x || p->m_Pos.z == g.z ||
        !IsCellInZone(p->m_nIndex, ColumnOf(g.x), ColumnOf(g.z)))
        return 1;
    list.Append(COACH_RUNTO, g.x, kNoValue, g.z);
    return 1;
}

int Team::TryTackle(Player* p)
{
    const MatchContext& c = *m_pContext;
    const Player* holder = c.m_pHolder;
    // Not at a restart: a taker tackled before his kick never takes it, and the restart
    // would wait for that kick for ever.
    if (!holder || c.m_nState != MATCH_PLAY || (c.m_nDifficulty != 1 && c.m_nDifficulty != 2) ||
        HasHumanController())
        return 0;
    // Computer teams tackle on difficulty 1 and 2. The reach grows from 2048 to 8192, so at a
    // distance of 5000 a tackle is possible on difficulty 2 alone.
    if (p->m_nBallDist > (c.m_nDifficulty == 1 ? kTackleReachNormal : kTackleReachHard))
        return 0;
    CoachCommandList& list = p->m_CoachOrders;
    // Both ends of the list are checked so that a tackle that is waiting or in progress is not
    // cancelled and rolled again.
    if (list.m_nCount > 0 && (IsTackleKind(list.m_aOrders[list.m_nCount - 1].nKind) ||
                              IsTackleKind(list.m_aOrders[0].nKind)))
        return 0;
    const int command = p->GetCommandId();
    if (command == COMMAND_TACKLE || command == COMMAND_SLIDETACKLE)
        return 0;
    list.Cancel();
    // The roll runs from 0 to 100. When both players face roughly the same way, which means a
    // challenge from behind, 0 to 5 gives a slide, 6 chances in 101; otherwise 0 to 10 does, 11 in
    // 101.
    const int roll = GameRand() % 101;
    const bool behind = IsDirectionWithin(2, p->m_uDir, holder->m_uDir);
    list.Append(roll <= (behind ? 5 : 10) ? COACH_SLIDETACKLE : COACH_TACKLE, kNoValue, kNoValue,
                kNoValue);
    return 1;
}

void Team::StepBackOnside(Player* p)
{
    const MatchContext& c = *m_pContext;
    // The check is made on every twentieth tick. A player level with the last line or behind it
    // stays where he is.
    if (c.m_nTick % kOnsideEvery != 0 || p->m_nCellColumn <= m_nLastLineColumn)
        return;
    if (m_nLastLineColumn < -15 || m_nLastLineColumn > 17 || p->m_nCellRow < -kCellRowMax ||
        p->m_nCellRow > kCellRowMax)
        return;
    // The player keeps his row and goes one column short of the line: with the line at 8, a player
    // in column 10 is sent to column 7. The range test above holds the target column between -16
    // and 16.
    const Vec3 point = CellPoint(m_nLastLineColumn - 1, p->m_nCellRow);
    p->m_CoachOrders.Append(COACH_RUNTO, point.x, 0, point.z);
}

void Team::DecideWithBall(Player* p)
{
    BallDecision d = ChooseBallAction(p, false);
    int credit = m_nDribbleCredit;
    // Repeated dribbles short of the last line run the credit down: from 5 it goes to 2 and then
    // 0. Other actions put it back to 5, and a hold makes it 6, from which dribbles give 4, 1 and
    // 0.
    if (d.nKind == DECISION_DRIBBLE && p->m_nCellColumn < m_nLastLineColumn - 1)
        credit = std::max(0, credit < 6 ? credit - 3 : 4);
    else
        credit = 5;
    if (d.nKind == DECISION_HOLD)
        credit += 1;
    m_nDribbleCredit = static_cast<int8_t>(credit);
    CoachCommandList& list = p->m_CoachOrders;
    switch (d.nKind)
    {
    case DECISION_LONG_PASS:
        list.Append(COACH_LONGPASS, d.x, d.nParam, d.z);
        break;
    case DECISION_PASS_TO_FEET:
    case DECISION_PASS:
        list.Append(COACH_SHORTPASS, d.x, d.nParam, d.z);
        break;
    case DECISION_HOLD:
        // After five ticks of waiting the list can empty again, and ThinkPlayer then asks for a
        // fresh decision.
        list.Append(COACH_WAIT, kNoValue, kNoValue, kHoldTicks);
        break;
    case DECISION_DRIBBLE:
        // Packs the free run into bit 0 and the flag above it, the layout ExecuteOrder unpacks. A
        // free run with flag 2 gives 1 + 4 = 5. The stored m_LastBallDecision holds this packed
        // value too.
        d.nParam = (d.nParam == kDecisionFreeRun ? 1 : 0) + 2 * d.uFlag;
        list.Append(COACH_DRIBBLE, d.x, d.nParam, d.z);
        break;
    case DECISION_SHOT:
        list.Append(COACH_SHOOT, kNoValue, kNoValue, kNoValue);
        break;
    default:
        break;
    }
    m_LastBallDecision = d;
}

void Team::PlanFirstTouch(Player* p)
{
    const MatchContext& c = *m_pContext;
    if (p->GetCommandId() != COMMAND_GETBALL || p->m_bFirstTouchPlanned || HasHumanController() ||
        p->m_nIndex == 0)
        return;
    // Set before the dice are thrown, so a player who fails the roll does not get another one at
    // each think.
    p->m_bFirstTouchPlanned = 1;
    // A lofted ball is planned for every time. For other balls the chance is 35 in 101 on
    // difficulty 0 and 50 in 101 on the rest.
    if (!IsLoftedBall(c.m_pBall->GetMode()) && GameRand() % 101 >= (c.m_nDifficulty == 0 ? 35 : 50))
        return;
    const BallDecision d = ChooseBallAction(p, false);
    m_LastBallDecision = d;
    switch (d.nKind)
    {
    case DECISION_LONG_PASS:
    {
        // Once the mirrored x reaches 4096, which is 16 after the shift, half of the long passes
        // are given up and no event is set.
        if (GameRand() % 10 < 5 && (MirrorX(p->m_Pos.x) >> 8) > kFirstTouchLongX)
            return;
        // The sign is tested before masking, because -1 & 15 is 15 and would look like a slot
        // number.
        Player* receiver = d.nParam < 0 ? nullptr : PlayerInSlot(d.nParam & 15);
        const Vec3 point{d.x, d.nParam >> 7, d.z};
        if (receiver)
            p->SetEvent(kKickCodeLongPass, receiver, &point);
        break;
    }
    case DECISION_PASS:
    {
        Player* receiver = PlayerInSlot(d.nParam);
        const Vec3 point{d.x, 0, d.z};
        if (receiver)
            p->SetEvent(kKickCodeShortPass, receiver, &point);
        break;
    }
    case DECISION_SHOT:
        p->SetEvent(kKickCodeShot, nullptr, nullptr);
        break;
    // Holds, dribbles and passes to feet set no event. Such a player takes the ball first, and
    // DecideWithBall chooses again if he has ORDER_BALL.
    default:
        break;
    }
}

void Team::ThinkCeremony(Player* p, int taken)
{
    const MatchContext& c = *m_pContext;
    CoachCommandList& list = p->m_CoachOrders;
    const auto emotion = [&list](int kind, int b = kNoValue, int cc = kNoValue)
    { list.Append(COACH_EMOTION, kind, b, cc); };
    const auto wait = [&list](int ticks) { list.Append(COACH_WAIT, kNoValue, kNoValue, ticks); };
    const int order = p->m_nOrder;
    // Handled ahead of the taken test because this order has to be looked at again after its first
    // call, until the pause is over and the shootout result can be read.
    if (order == ORDER_PLAY_RESUMES)
    {
        if (taken)
        {
            list.Cancel();
            wait(kHoldTicks);
        }
        if (!list.IsCommandFinished() && p->GetCommandId() != COMMAND_INPUTHANDLE)
            return;
        // The kick count is wrapped to ten entries. A positive entry brings a cheer, zero brings
        // nothing, and a negative one gives the player a new order with the changed flag set,
        // ready for AcceptOrder.
        const int result = c.m_anShootout[c.m_nShootoutKicks % 10];
        if (result > 0)
        {
            emotion(EMOTION_CHEER, 28);
            emotion(EMOTION_WALK);
        }
        else if (result < 0)
        {
            p->m_nNewOrder = ORDER_GOALKICK_TAKER;
            p->m_bOrderChanged = 1;
        }
        return;
    }
    if (!taken)
        return;
    switch (order)
    {
    case ORDER_RESTART_HOLD:
    {
        list.Cancel();
        // The random pause keeps the players from all setting off on the same tick.
        wait(RandomRange(15, 25));
        const Vec3 point = CellPoint(p->m_nTargetColumn, p->m_nTargetRow);
        list.Append(COACH_RUNTO, point.x, 0, point.z);
        p->m_OrderPoint = point;
        break;
    }
    case ORDER_STAND:
        list.Cancel();
        wait(kNoValue);
        break;
    case ORDER_CELEBRATE:
        p->m_OrderPoint = CellPoint(p->m_nTargetColumn, p->m_nTargetRow);
        list.Cancel();
        wait(kCelebrateWait);
        emotion(EMOTION_WIN_RUN);
        // The camera shot value is itself used as the emotion kind. ORDER_JOIN compares the same
        // value with EMOTION_KNEES, so those who join can match the scorer's gesture.
        emotion(c.m_nCameraShot);
        emotion(EMOTION_CHEER);
        break;
    case ORDER_JOIN:
    {
        p->m_OrderPoint = CellPoint(p->m_nTargetColumn, p->m_nTargetRow);
        list.Cancel();
        wait(kJoinWait);
        const Vec3 point = CellPoint(p->m_nTargetColumn, p->m_nTargetRow);
        list.Append(COACH_RUNTO, point.x, kNoValue, point.z);
        emotion(c.m_nCameraShot == EMOTION_KNEES ? EMOTION_KNEES : EMOTION_KISS);
        emotion(EMOTION_CHEER);
        break;
    }
    case ORDER_CONCEDED_KEEPER:
        list.Cancel();
        if (GameRand() % 10 < 7)
        {
            emotion(EMOTION_ANGRY);
            emotion(EMOTION_WALK);
        }
        else
        {
            emotion(EMOTION_WALK);
            emotion(EMOTION_DEJECTED);
        }
        break;
    case ORDER_CONCEDED:
    {
        list.Cancel();
        // One roll settles both steps. For 0, 1, 4, 5, 8 and 9 the player waits, for 2, 3, 6 and 7
        // he walks. Up to 3 the short dejection follows, from 4 to 7 the long one, and 8 and 9 end
        // with the wait.
        const int r = GameRand() % 10;
        if (r <= 1 || (r >= 4 && r <= 5) || r >= 8)
            wait(kNoValue);
        else
            emotion(EMOTION_WALK);
        if (r <= 3)
            emotion(EMOTION_DEJECTED);
        else if (r <= 7)
            emotion(EMOTION_DEJECTED_LONG, 60);
        break;
    }
    case ORDER_RESTART_BEGINS:
    case ORDER_BOOKED:
        list.Cancel();
        emotion(EMOTION_WALK);
        break;
    case ORDER_GOALKICK_TAKER:
        list.Cancel();
        wait(kHoldTicks);
        if (GameRand() % 10 > 4)
        {
            emotion(EMOTION_WALK);
            emotion(EMOTION_DEJECTED);
        }
        else
        {
            emotion(EMOTION_ANGRY);
            emotion(EMOTION_WALK);
        }
        break;
    case ORDER_PERIOD_OVER:
    {
        p->CancelCommand(kWalkOffLine, kSourceFile);
        list.Cancel();
        const Vec3 point = CellPoint(p->m_nTargetColumn, p->m_nTargetRow);
        p->m_OrderPoint = point;
        emotion(EMOTION_WALK);
        // The second walk has a real destination, the player's target x and row 30 or -30
        // depending on the side.
        emotion(EMOTION_WALK, point.x, CellToCoord(m_nSide == 1 ? 30 : -30));
        break;
    }
    case ORDER_INTRO:
    {
        list.Cancel();
        p->CancelCommand(kIntroLine, kSourceFile);
        // The wait grows by 40 ticks a slot, so the team comes out one after another. Slot 3 waits
        // 120 to 130 ticks.
        wait(p->m_nIndex * 40 + GameRand() % 11);
        const int x = RandomRange(-2, 2) * 256 - 3584 + (m_nSide == 0 ? 7168 : 0);
        emotion(EMOTION_WALK, x, 43008);
        const int s = m_nSide == 1 ? -1 : 1;
        // Slots up to 5 walk to the line. From slot 6 on, the chance of running rises by a sixth
        // per slot, up to five in six for slot 10.
        const bool run = GameRand() % 6 < p->m_nIndex - 5;
        // Players line up ten units of 256 apart, mirrored by side. Slot 3 with a random part of 0
        // stands at 44 * 256 = 11264, or at -11264 on side 1.
        const int lineX = (s * (RandomRange(-1, 1) + p->m_nIndex * 10 + 14)) << 8;
        if (run)
            list.Append(COACH_RUNTO, lineX, kNoValue, 0x7000);
        else
            emotion(EMOTION_WALK, lineX, 0x7000);
        list.Append(COACH_TURNON, 8, kNoValue, kNoValue);
        // Relies on the two emotion values after EMOTION_POSE being poses as well.
        emotion(EMOTION_POSE + GameRand() % 3);
        break;
    }
    case ORDER_LINEUP:
        list.Cancel();
        // Within 49152 of the stored point the player walks, and beyond that he is sent there at a
        // run.
        if (Length2D(p->m_Pos.x - p->m_OrderPoint.x, p->m_Pos.z - p->m_OrderPoint.z) < kLineupNear)
            emotion(EMOTION_WALK);
        else
            list.Append(COACH_RUNTO, p->m_OrderPoint.x, 0, p->m_OrderPoint.z);
        break;
    default:
        break;
    }
}
