// The restarts after the ball went out of play: throw-in, corner and goal kick, and the
// steps every restart's placement tick shares. Each handler waits, may offer a replay,
// places the ball, the taker and everybody else in one tick, and in the next hands the
// taker the command that takes the kick; play resumes with the kick.
#include "app/CKeyInput.h"
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/CMatchPresentation.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CInputControllerList.h"
#include "game/rules/TeamManager.h"
#include <algorithm>
#include <cstdlib>

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\TeamManagerRestarts";
constexpr int kReleaseTick = 6;
constexpr int kWaitTicks = 60;
constexpr int kPlaceTick = 110;
constexpr int kPlacedTicks = 10000;
constexpr int kOutOfPlayReach = 10240;
constexpr int kThrowInStep = 1536; // the taker stands this far outside the touchline
constexpr int kCornerStep = 5120;
constexpr int kGoalKickStep = 5120;
constexpr int kGoalKickReplayTick = 31;
constexpr int kGoalKickWaitTick = 30;
constexpr int kReplayOfferTicks = 200;
constexpr int kReplayStartTick = 212;
constexpr int kReplayEndTicks = 249;
constexpr int kCaptionReplay = 26;
constexpr int kGoalLineKeeperX = kGoalLineX;
constexpr int kSubStepWaitKick = 11;

// The outfield player on the pitch nearest to the point, null when there is none.
Player* NearestOutfieldPlayer(Team& team, int x, int z)
{
    Player* best = nullptr;
    int bestDistance = 0;
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& p = team.m_aPlayers[s];
        if (p.m_nControl == 0)
            continue;
        const int d = Vec3Length(Vec3{x - p.m_Pos.x, 0, z - p.m_Pos.z});
        if (!best || d < bestDistance)
        {
            best = &p;
            bestDistance = d;
        }
    }
    return best;
}
} // namespace

// A taker who lost the ball without kicking it (a skill move, a touch) leaves it in play:
// the restart never waits for a kick that cannot come.
bool TeamManager::ResumeWithoutKick()
{
    MatchContext& c = m_Context;
    if (c.m_nSubStep != kSubStepWaitKick || c.m_pHolder)
        return false;
    SetMatchState(MATCH_PLAY, nullptr, -1, -1);
    return true;
}

// Ends a wait in sub-step 11 first if the ball has no holder; the three handlers here have no case
// for that sub-step and would idle. A state not listed goes to the free kick handler.
int TeamManager::HandleRestart()
{
    if (ResumeWithoutKick())
        return 0;
    switch (m_Context.m_nState)
    {
    case MATCH_THROWIN:
        return HandleThrowIn();
    case MATCH_CORNER:
        return HandleCorner();
    case MATCH_GOALKICK:
        return HandleGoalKick();
    default:
        return HandleFreeKick();
    }
}

// Puts the players of both teams whose m_nControl is not 0 in their places: slot 0 on the middle
// of its goal line, the others at m_OrderPoint or as far towards it as reach allows. A reach of 0
// means no limit.
void TeamManager::PlacePlayersForRestart(int reach)
{
    for (Team& t : m_aTeams)
        for (int s = 0; s < kTeamPlayers; ++s)
        {
            Player& p = t.m_aPlayers[s];
            if (p.m_nControl == 0)
                continue;
            if (s == 0)
            {
                p.m_Pos = Vec3{t.m_nSide == 1 ? -kGoalLineKeeperX : kGoalLineKeeperX, 0, 0};
                continue;
            }
            const int dx = p.m_OrderPoint.x - p.m_Pos.x;
            const int dz = p.m_OrderPoint.z - p.m_Pos.z;
            const int d = Vec3Length(Vec3{dx, 0, dz});
            // A player too far away covers the part reach / d of his way. With reach 10240, dx
            // 12288 and dz 16384, d is 20480, so he moves by 6144 and 8192. The division runs only
            // when d is above a positive reach, so d is not 0 there, and the 64-bit product keeps
            // reach * dx from overflowing.
            if (reach == 0 || d <= reach)
                p.m_Pos = Vec3{p.m_OrderPoint.x, 0, p.m_OrderPoint.z};
            else
                p.m_Pos = Vec3{p.m_Pos.x + static_cast<int>(int64_t(reach) * dx / d), 0,
                               p.m_Pos.z + static_cast<int>(int64_t(reach) * dz / d)};
        }
}

void TeamManager::PrepareRestart(bool substitutions)
{
    // A key still held from play must not take the kick at once.
    CKeyInput* keys = m_Links.m_pInputList ? m_Links.m_pInputList->GetKeys() : nullptr;
    if (keys)
        keys->Reset();
    // Has to come before the players are placed: ApplySubstitutions gives a member coming on an
    // m_nControl of 2, and PlacePlayersForRestart skips a player whose m_nControl is 0.
    if (substitutions)
        ApplySubstitutions();
}

// Gives the taker the ball and sets sub-step 4, where the next tick orders the kick. takeFirst
// decides whether he already holds the ball while UpdatePlay and ResetPlayers run, or gets it
// after them. The taker must not be null.
void TeamManager::HandOver(Player* taker, bool takeFirst)
{
    MatchContext& c = m_Context;
    if (takeFirst)
    {
        taker->TakeBall();
        c.m_pRestartTeam->UpdateControl();
    }
    UpdatePlay();
    ResetPlayers();
    if (!takeFirst)
    {
        taker->TakeBall();
        c.m_pRestartTeam->UpdateControl();
    }
    c.m_pRestartTaker = taker;
    c.m_nStateTicks = kPlacedTicks;
    c.m_nSubStep = 4;
}

void TeamManager::FacePlayer(Player& p, int direction)
{
    // The mask wraps a direction into 0..15, so 16 becomes 0 and -1 becomes 15. Direction and
    // angle are set together so that they agree.
    p.m_uDir = static_cast<uint16_t>(direction & 15);
    p.m_uAngle = static_cast<uint16_t>(Direction16ToAngle(direction & 15));
}

// Sub-steps 0 and 2 of the throw-in and the corner: the holder lets go, then the wait.
void TeamManager::WaitOutOfPlay()
{
    // The tick count is not reset between the two sub-steps, so both limits run from the same
    // start: sub-step 2 is due at 61 and the placement at 111.
    MatchContext& c = m_Context;
    if (c.m_nSubStep == 0)
    {
        ReleaseHolder(kReleaseTick);
        if (c.m_nStateTicks > kWaitTicks)
            c.m_nSubStep = 2;
    }
    else if (c.m_nStateTicks > kPlaceTick)
        c.m_nSubStep = 3;
}

// The replay of what led to the restart, from the camera's view; then the placement.
void TeamManager::StartRestartReplay(int view)
{
    if (CMatchPresentation* presentation = m_Links.m_pMatch)
    {
        presentation->StartReplay(1);
        presentation->SetReplayView(view);
    }
    // 249 is already above kPlaceTick, so sub-step 2 goes on to the placement without a second
    // wait, also when there is no presentation to show a replay.
    m_Context.m_nStateTicks = kReplayEndTicks;
    m_Context.m_nSubStep = 2;
}

void TeamManager::StartPlacement(int kind)
{
    const PlacementParam param{m_Context.m_nRestartX, 0, m_Context.m_nRestartZ, kind};
    StartRestartKick(COMMAND_PLACEMENT, &param);
}

void TeamManager::StartRestartKick(int command, const void* param)
{
    MatchContext& c = m_Context;
    Player* taker = c.m_pRestartTaker;
    // Set before the taker is checked: without one no command is given, and ResumeWithoutKick can
    // then return the match to play if nobody holds the ball.
    c.m_nSubStep = kSubStepWaitKick;
    if (!taker)
        return;
    // Slot 0 is left out because HandleGoalKick has already cancelled the keeper's command and set
    // COMMAND_NONE in its placement tick.
    if (taker->m_nIndex != 0)
        taker->CancelCommand(__LINE__, kSourceFile);
    taker->SetCommand(command, param);
}

int TeamManager::HandleThrowIn()
{
    MatchContext& c = m_Context;
    switch (c.m_nSubStep)
    {
    case 0:
    case 2:
        WaitOutOfPlay();
        return 0;
    case 3:
    {
        Team& team = *c.m_pRestartTeam;
        PrepareRestart(true);
        PlacePlayersForRestart(kOutOfPlayReach);
        if (c.m_pBall)
            c.m_pBall->PlaceAt(c.m_nRestartX, c.m_nRestartZ, 0);
        const Vec3 cell{team.ColumnOf(c.m_nRestartX), 0, team.ColumnOf(c.m_nRestartZ)};
        Player* taker = team.FindPlayerForCell(&cell, 0, true);
        // Nobody free for the point: the nearest outfield player throws.
        if (!taker)
            taker = NearestOutfieldPlayer(team, c.m_nRestartX, c.m_nRestartZ);
        // The sub-step stays 3, so the placement runs again on the next tick.
        if (!taker)
            return 0;
        c.m_nRestartX = std::clamp(c.m_nRestartX, -kThrowInMaxX, kThrowInMaxX);
        // A z of 0 counts as the minus side. There the taker is put 1536 further towards -z and
        // faces 8; otherwise he goes towards +z and faces 0, the opposite direction.
        const bool minusSide = c.m_nRestartZ < 1;
        taker->m_Pos = Vec3{c.m_nRestartX, taker->m_Pos.y,
                            c.m_nRestartZ + (minusSide ? -kThrowInStep : kThrowInStep)};
        FacePlayer(*taker, minusSide ? 8 : 0);
        HandOver(taker, true);
        return 0;
    }
    case 4:
    {
        const Player* taker = c.m_pRestartTaker;
        // The command gets the taker's own position, outside the touchline, and not the restart
        // point. The zeros only fill the parameter when there is no taker, as StartRestartKick
        // then gives no command.
        const ThrowInParam param{-1, taker ? taker->m_Pos.x : 0, taker ? taker->m_Pos.y : 0,
                                 taker ? taker->m_Pos.z : 0};
        StartRestartKick(COMMAND_THROWIN, &param);
        return 0;
    }
    default:
        return 0;
    }
}

int TeamManager::HandleCorner()
{
    MatchContext& c = m_Context;
    switch (c.m_nSubStep)
    {
    case 0:
    case 2:
        WaitOutOfPlay();
        return 0;
    case 3:
    {
        PrepareRestart(true);
        PlacePlayersForRestart(kOutOfPlayReach);
        ReleaseHolder(0);
        if (c.m_pBall)
            c.m_pBall->PlaceAt(c.m_nRestartX, c.m_nRestartZ, 0);
        // Draws slot 8 or slot 5. If that player is not found the sub-step stays 3, and the next
        // tick places everybody and draws again.
        Player* taker = c.m_pRestartTeam->FindActivePlayer(RandomRange(0, 1) == 1 ? 8 : 5);
        if (!taker)
            return 0;
        const bool minusSide = c.m_nRestartZ < 0;
        taker->m_Pos.x = c.m_nRestartX;
        taker->m_Pos.z = c.m_nRestartZ + (minusSide ? -kCornerStep : kCornerStep);
        FacePlayer(*taker, minusSide ? 8 : 0);
        HandOver(taker, true);
        return 0;
    }
    case 4:
        StartPlacement(SETPIECE_CORNER);
        return 0;
    default:
        return 0;
    }
}

int TeamManager::HandleGoalKick()
{
    MatchContext& c = m_Context;
    switch (c.m_nSubStep)
    {
    case 0:
        ReleaseHolder(kReleaseTick);
        if (GetMatchMode() == MODE_NORMAL)
        {
            if (c.m_nStateTicks < kGoalKickReplayTick)
                return 0;
            // Out near the goal: the shot is worth a replay.
            if (std::abs(c.m_nRestartZ) <= kGoalKickSpotZ)
            {
                c.m_nSubStep = 1;
                c.m_nStateTicks = kReplayOfferTicks;
                c.m_nCaption = kCaptionReplay;
                return 0;
            }
        }
        if (c.m_nStateTicks > kGoalKickWaitTick)
            c.m_nSubStep = 2;
        return 0;
    case 1:
        if (c.m_nStateTicks > kReplayStartTick)
            StartRestartReplay(GameRand() % 5 + 1);
        return 0;
    case 2:
        if (c.m_nStateTicks > kPlaceTick)
            c.m_nSubStep = 3;
        return 0;
    case 3:
    {
        Team& team = *c.m_pRestartTeam;
        PrepareRestart(true);
        c.m_pScorer = nullptr;
        c.m_nRestartZ = c.m_nRestartZ < 1 ? -kGoalKickSpotZ : kGoalKickSpotZ;
        PlacePlayersForRestart(0);
        if (c.m_pBall)
            c.m_pBall->PlaceAt(c.m_nRestartX, c.m_nRestartZ, 0);
        Player* keeper = team.FindActivePlayer(0);
        keeper->SetCommand(COMMAND_WAIT, nullptr);
        // Side 1 has its goal at -x, as in PlacePlayersForRestart, so the keeper stands 5120 from
        // the ball on his own goal's side. Directions 4 and 12 are opposite.
        keeper->m_Pos = Vec3{c.m_nRestartX + (team.m_nSide == 1 ? -kGoalKickStep : kGoalKickStep),
                             keeper->m_Pos.y, c.m_nRestartZ};
        FacePlayer(*keeper, team.m_nSide == 1 ? 4 : 12);
        HandOver(keeper, true);
        // Clears the COMMAND_WAIT given above before the next tick orders the kick, since
        // StartRestartKick cancels nothing for slot 0.
        keeper->CancelCommand(__LINE__, kSourceFile);
        keeper->SetCommand(COMMAND_NONE, nullptr);
        return 0;
    }
    case 4:
        StartPlacement(SETPIECE_FREE_KICK);
        return 0;
    default:
        return 0;
    }
}
