// The coach order lists of the team's players: each tick the order in progress is looked
// at and, once it is done, the next one is started as a player command.
#include "app/FixedMath.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/team/CoachTools.h"
#include "game/team/OrderCode.h"
#include "game/team/Team.h"

namespace
{
constexpr int kFarRun = 0x6000;
constexpr int kSprintRun = 0xC000;
constexpr int kTiredFatigue = 100;
constexpr int kRestartPassTicks = 10;
constexpr uint32_t kSkillStars[4] = {0, 0x40500000u, 0xC0500000u, 0x80500000u};
} // namespace

// The front entry of the list is the order in progress. Once it is done it is popped and
// ExecuteOrder starts the next one. With an empty list and a finished command, the player may be
// turned to his wanted direction. ORDER_NONE stops all this, which is how MayThink keeps queued
// orders away from a player the human drives.
void Team::RunCoachOrders(Player* p)
{
    if (p->m_nOrder == ORDER_NONE || p->m_nControl == 0)
        return;
    const MatchContext& c = *m_pContext;
    CoachCommandList& list = p->m_CoachOrders;
    if (list.m_nCount <= 0)
    {
        if (!list.IsCommandFinished())
            return;
        if ((c.m_nState == MATCH_PLAY || c.m_nState == MATCH_LINEUP || c.m_nPrevSubStep >= 4) &&
            p->m_uWantDir != p->m_uDir)
            list.Append(COACH_TURNON, p->m_uWantDir, -1, -1);
        return;
    }
    if (!list.IsCurrentDone())
        return;
    // The new front entry is looked at before it is started, and a run that the holder may not
    // make is left unstarted in this call.
    list.PopFront();
    if (list.m_nCount <= 0)
        return;
    // The ball holder does not run off without the ball.
    if (p->IsBallHolder() && c.m_nState == MATCH_PLAY && list.m_aOrders[0].nKind == COACH_RUNTO)
        return;
    ExecuteOrder(p);
}

void Team::ExecuteOrder(Player* p)
{
    const MatchContext& c = *m_pContext;
    // Taken as a copy, so the values hold even if a command call alters the list. The meaning of
    // nA, nB and nC depends on nKind.
    const CoachOrder o = p->m_CoachOrders.m_aOrders[0];
    switch (o.nKind)
    {
    case COACH_RUNTO:
    {
        const Vec3 target{o.nA, o.nB, o.nC};
        const int d =
            Vec3Length(Vec3{p->m_Pos.x - target.x, p->m_Pos.y - target.y, p->m_Pos.z - target.z});
        // A run is far beyond 24576, and from 49152 a player who is not tired also gets speed 1.
        // At 30000 bFace is 1 and nSpeed 0; at 50000 both are 1. After a goal a short run counts
        // as far too, but nSpeed still needs the distance.
        const bool far = d > kFarRun || c.m_nState == MATCH_GOAL;
        const PlayerMatchRecord* rec = p->m_pMatchRec;
        const bool tired = rec && rec->m_nExtraFatigue + rec->m_nTimeFatigue > kTiredFatigue;
        // A run under way is given a new destination in place, so the speed and facing worked out
        // below are not applied to it.
        if (p->GetCommandId() == COMMAND_RUNTO && !p->m_pCommand->IsFinished())
        {
            p->m_CommandRunTo.SetDestination(&target);
            break;
        }
        RunToParam run;
        run.nMode = RUN_PLAIN;
        run.nSpeed = far && d >= kSprintRun && !tired ? 1 : 0;
        run.bFace = far ? 1 : 0;
        run.vTarget = target;
        p->SetCommand(COMMAND_RUNTO, &run);
        break;
    }
    case COACH_SHORTPASS:
    {
        Player* receiver = PlayerInSlot(o.nB);
        if (!receiver)
        {
            DebugPrint("Player:%d pass to slot %d refused\n", p->m_nIndex, o.nB);
            break;
        }
        PassOrderParam pass;
        pass.pTarget = receiver;
        // Just after kick-off the receiver's present x replaces the ordered one, while z still
        // comes from the order.
        pass.vTarget =
            Vec3{IsJustAfterKickoff(c, kRestartPassTicks) ? receiver->m_Pos.x : o.nA, 0, o.nC};
        p->SetCommand(COMMAND_SHORTPASS, &pass);
        break;
    }
    case COACH_LONGPASS:
    {
        // Two values are packed in nB: the slot in the low four bits and the height from bit 7 up.
        // For example 1287 is 10 * 128 + 7, so slot 7 and height 10.
        Player* receiver = PlayerInSlot(o.nB & 15);
        if (!receiver)
        {
            DebugPrint("Player:%d long pass to slot %d refused\n", p->m_nIndex, o.nB & 15);
            break;
        }
        PassOrderParam pass;
        pass.pTarget = receiver;
        pass.vTarget = Vec3{o.nA, o.nB >> 7, o.nC};
        p->SetCommand(COMMAND_LONGPASS, &pass);
        break;
    }
    case COACH_SHOOT:
    {
        const int x = MirrorX(p->m_Pos.x);
        const bool inArea = x >= kPenaltyAreaNearX && x < kGoalLineX &&
                            p->m_Pos.z >= -kPenaltyAreaHalfWidth &&
                            p->m_Pos.z < kPenaltyAreaHalfWidth;
        ShootOrderParam shot;
        // Inside the area the power is 10 to 80, elsewhere 40 to 90. MirrorX lets one test serve
        // both playing directions.
        shot.nPower = inArea ? GameRand() % 71 + 10 : GameRand() % 51 + 40;
        p->SetCommand(COMMAND_SHOOT, &shot);
        break;
    }
    case COACH_DRIBBLE:
    {
        DribbleParam dribble;
        dribble.bSprint = o.nB & 1;
        dribble.vTarget = Vec3{o.nA, 0, o.nC};
        p->SetCommand(COMMAND_DRIBBLE, &dribble);
        // Bit 0 of nB is the sprint and the next two bits are the skill, as packed by
        // DecideWithBall. A value of 5 means sprint with skill 2.
        const int skill = (o.nB >> 1) & 3;
        if (skill != 0)
        {
            const int dir = GetDirection16(o.nA - p->m_Pos.x, o.nC - p->m_Pos.z);
            // The direction is a quarter turn to one side of the run or the other, with even odds.
            // Of sixteen directions, 14 gives 2 or 10, the mask wrapping the sum.
            p->SetAiStar(static_cast<int>(kSkillStars[skill]),
                         GameRand() % 2 == 0 ? (dir + 4) & 15 : (dir + 12) & 15);
        }
        break;
    }
    case COACH_TURNON:
    {
        const int32_t dir = o.nA;
        p->SetCommand(COMMAND_TURNON, &dir);
        break;
    }
    case COACH_TACKLE:
        p->SetCommand(COMMAND_TACKLE, nullptr);
        break;
    case COACH_SLIDETACKLE:
        p->SetCommand(COMMAND_SLIDETACKLE, nullptr);
        break;
    case COACH_PRESS:
        p->SetCommand(COMMAND_PRESS, nullptr);
        break;
    case COACH_WAIT:
    {
        const int32_t ticks = o.nC;
        // Zero and negative counts are passed as null, so the wait(-1) of ThinkCeremony arrives
        // without a tick count.
        p->SetCommand(COMMAND_WAIT, ticks > 0 ? &ticks : nullptr);
        break;
    }
    case COACH_EMOTION:
    {
        EmotionOrder emotion;
        emotion.nKind = o.nA;
        // These two kinds read nB and nC as a point on the ground; for the others nB is a
        // duration.
        if (o.nA == EMOTION_WIN_RUN || o.nA == EMOTION_WALK)
            emotion.vPoint = Vec3{o.nB, 0, o.nC};
        else
            emotion.nDuration = o.nB;
        p->SetCommand(COMMAND_EMOTION, &emotion);
        break;
    }
    case COACH_PASS_TARGET:
        p->BecomePassTarget();
        break;
    default:
        // A known kind without a case here passes quietly, and an unknown one is logged.
        if (!CoachCommandList::IsKnownKind(o.nKind))
            DebugPrint("Player:%d coach order kind %d refused\n", p->m_nIndex, o.nKind);
        break;
    }
}
