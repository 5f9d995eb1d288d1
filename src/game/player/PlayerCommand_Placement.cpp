/*
 * Takes a set piece from placing the ball to handing over the kick. Execute forces the player into
 * the placement state, waits for it to end, and then decides once: from the aim order if the
 * player has an input controller, otherwise by computer rules for training, keeper, penalty and
 * the remaining cases. The decision replaces this command on the player through SetCommand, so the
 * command marks itself finished first. A human without an order gets no follow-up command.
 */
#include "game/player/PlayerCommand_Placement.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/rules/TeamManager.h"
#include "game/team/BallDecision.h"
#include "game/team/Team.h"

namespace
{
constexpr int kBeforeState = 0;
constexpr int kRunning = 2;
constexpr int kDone = 3;
constexpr int kAttackedGoalX = 0x21000;
constexpr int kCornerLead = 3000;      // a corner goes this far ahead of the hinted player
constexpr int kShortPassAhead = 65536; // a short pass to nobody goes this far ahead
constexpr int kKeeperScatter = 7680;
constexpr int16_t kPenaltyAims[6] = {0, 1, 2, 512, 513, 514}; // column, row << 8
constexpr int kPenaltyLowPower = 20;
constexpr int kPenaltyHighPower = 60;
constexpr int kShotZRange = 85;

int ShotZ()
{
    // Draws -85 to 85 and scales by 256, so z lies between -21760 and 21760.
    return (GameRand() % (2 * kShotZRange + 1) - kShotZRange) << 8;
}

void Shoot(Player& p, int x, int z, int power)
{
    // The order lives only in this stack frame, so the receiving command must copy it before the
    // call returns, as LONGPASS does in CopyOrder.
    const ShootOrderParam param{nullptr, Vec3{x, 0, z}, power};
    p.SetCommand(COMMAND_SHOOT, &param);
}

void Pass(Player& p, int command, Player* target, const Vec3& point)
{
    const PassOrderParam param{target, point};
    p.SetCommand(command, &param);
}

bool IsSetPieceKick(const BallDecision& d)
{
    return d.nWeight != 0 &&
           (d.nKind == DECISION_SHOT || d.nKind == DECISION_PASS || d.nKind == DECISION_LONG_PASS);
}
} // namespace

void PlayerCommand_Placement::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_nPhase = kBeforeState;
    m_Param = param ? *static_cast<const PlacementParam*>(param) : PlacementParam{};
    if (m_pPlayer->m_pInput)
    {
        m_pPlayer->ClearAimInput();
        m_pPlayer->ResetInputKeys(true, true);
    }
}

void PlayerCommand_Placement::Execute()
{
    Player& p = *m_pPlayer;
    switch (m_nPhase)
    {
    case kBeforeState:
        // The running state is ended by force; unlike the kick commands, this one does not wait
        // for it.
        if (p.m_pState)
            p.m_pState->SetFinished(true);
        p.ChangeState(STATE_PLACEMENT, &m_Param);
        m_nPhase = kRunning;
        break;
    case kRunning:
        if (!p.IsStateDone())
            break;
        SetFinished(true);
        m_nPhase = kDone;
        if (p.m_pInput)
            DecideHumanKick();
        else
            DecideComputerKick();
        break;
    default:
        break;
    }
}

void PlayerCommand_Placement::DecideHumanKick()
{
    Player& p = *m_pPlayer;
    const CAimControl* aim = p.m_pInput->m_pAim;
    KickOrder order;
    if (!aim || !aim->GetOrder(&order))
        return;
    const int power = static_cast<int>(order.uPower & 0xFFFF);
    Player* hint = p.m_pContext->m_pPassHint;
    const PlayerState_Placement& state = p.m_StatePlacement;
    switch (order.nOrderCode)
    {
    case kKickCodeShot:
        Shoot(p, 0, 0, power);
        break;
    case kKickCodeLongPass:
    case kKickCodeLongPassLob1:
    {
        Vec3 point{};
        Player* target = nullptr;
        // A corner ignores the aim: it goes ahead of the hinted player, or keeps a null target and
        // point 0, 0, 0 without one. Other set pieces round the aim to one of 16 sectors: 6000
        // gives 8048 / 4096 = 1, and 64000 gives 16, which the mask wraps to 0.
        if (state.GetParam().nSetPiece == SETPIECE_CORNER)
        {
            if (hint)
            {
                target = hint;
                GetDirectionVector16(&point, kCornerLead, hint->m_uDir);
                point =
                    Vec3{hint->m_Pos.x + point.x, hint->m_Pos.y + point.y, hint->m_Pos.z + point.z};
            }
        }
        else
            p.FindPassTarget(((state.GetAim() + 2048) / 4096) & 15, PASS_LONG, power, &point,
                             &target);
        Pass(p, COMMAND_LONGPASS, target, point);
        break;
    }
    case kKickCodeShortPass:
    case kKickCodeOneTwo:
        if (hint)
            Pass(p, COMMAND_SHORTPASS, hint, hint->m_Pos);
        else
        {
            Vec3 ahead;
            GetDirectionVector16(&ahead, kShortPassAhead, p.m_uDir);
            Pass(p, COMMAND_SHORTPASS, nullptr,
                 Vec3{p.m_Pos.x + ahead.x, p.m_Pos.y + ahead.y, p.m_Pos.z + ahead.z});
        }
        break;
    default:
        break;
    }
}

void PlayerCommand_Placement::DecideComputerKick()
{
    Player& p = *m_pPlayer;
    const TeamManager* manager = p.m_pContext->m_pManager;
    // The order of the tests matters: training comes before the keeper and penalty cases, and
    // player 0 counts as the keeper even at a penalty.
    if (manager && manager->GetMatchMode() == MODE_TRAINING)
        Pass(p, COMMAND_LONGPASS, nullptr, Vec3{0, 0, 0});
    else if (p.m_nIndex == 0)
        KeeperKick();
    else if (m_Param.nSetPiece == SETPIECE_PENALTY)
        PenaltyKick();
    else
        OpenPlayKick();
}

// Never to the inner defenders: slots 2 to d - 1 of a formation with d defenders.
void PlayerCommand_Placement::KeeperKick()
{
    Player& p = *m_pPlayer;
    Team& team = *p.m_pTeam;
    const TeamManager* manager = p.m_pContext->m_pManager;
    const CMatchController* controller = manager ? manager->m_Links.m_pController : nullptr;
    int defenders = 0;
    // The first character of the formation's name is its number of defenders. A name starting with
    // 4 rules out slots 2 and 3; if the count stays 0, no slot is ruled out.
    if (controller && team.m_nFormation < kFormationCount)
        defenders = controller->GetFormationRecord(team.m_nFormation)->m_acName[0] - '0';
    Player* candidates[kTeamPlayers];
    int count = 0;
    for (int s = 1; s < kTeamPlayers; ++s)
        if ((s < 2 || s >= defenders) && team.m_aPlayers[s].m_nControl != 0)
            candidates[count++] = &team.m_aPlayers[s];
    if (count == 0)
    {
        OpenPlayKick();
        return;
    }
    Player* target = candidates[GameRand() % count];
    const int x = target->m_Pos.x + GameRand() % (2 * kKeeperScatter + 1) - kKeeperScatter;
    const int y = target->m_Pos.y >> 7;
    const int z = target->m_Pos.z + GameRand() % (2 * kKeeperScatter + 1) - kKeeperScatter;
    Pass(p, COMMAND_LONGPASS, target, Vec3{x, y, z});
}

void PlayerCommand_Placement::PenaltyKick()
{
    Player& p = *m_pPlayer;
    // One draw fixes both aim and power: 4 gives aim 513 (column 1, row 2) with power 60, while 0
    // to 2 give row 0 with power 20.
    const int r = GameRand() % 6;
    p.m_pTeam->m_nSetPieceAim = kPenaltyAims[r];
    const int power = r < 3 ? kPenaltyLowPower : kPenaltyHighPower;
    const int x = p.m_pTeam->m_nSide == 1 ? kAttackedGoalX : -kAttackedGoalX;
    Shoot(p, x, ShotZ(), power);
}

// The team AI's choice for the holder, asked again while it is no kick at all.
void PlayerCommand_Placement::OpenPlayKick()
{
    Player& p = *m_pPlayer;
    Team& team = *p.m_pTeam;
    const int side = team.m_nSide;
    BallDecision d;
    for (int tries = 0; tries < kPlacementDecisionTries; ++tries)
    {
        d = team.ChooseBallAction(&p, false);
        if (IsSetPieceKick(d))
            break;
    }
    // The loop also ends when its tries run out, so the last answer has to be tested again before
    // its kind is used.
    if (!IsSetPieceKick(d))
    {
        Pass(p, COMMAND_LONGPASS, nullptr, Vec3{side == 1 ? kPenaltySpotX : -kPenaltySpotX, 0, 0});
        return;
    }
    switch (d.nKind)
    {
    case DECISION_SHOT:
    {
        const int power = 70 + GameRand() % 31;
        // 528 << 8 equals kAttackedGoalX, so the target lies power * 256 beyond it: power 70 gives
        // 598 * 256 = 153088.
        const int x = (power + 528) << 8;
        Shoot(p, side == 0 ? -x : x, ShotZ(), power);
        break;
    }
    case DECISION_PASS:
        Pass(p, COMMAND_SHORTPASS, team.PlayerInSlot(d.nParam), Vec3{d.x, 0, d.z});
        break;
    default: // DECISION_LONG_PASS
        // nParam packs the slot in its low 4 bits and the target's y from bit 7 up: 133 means slot
        // 5 with y 1, which LONGPASS reads as the higher lob.
        Pass(p, COMMAND_LONGPASS, team.PlayerInSlot(d.nParam & 15), Vec3{d.x, d.nParam >> 7, d.z});
        break;
    }
}
