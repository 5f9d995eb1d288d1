// The free kick after a foul and after an offside: the replay offer of the offside, the
// taker behind the ball, the defensive wall by the distance and angle to the goal.
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/CMatchPresentation.h"
#include "game/ball/CBall.h"
#include "game/rules/TeamManager.h"

namespace
{
constexpr int kReleaseTick = 6;
constexpr int kFreeKickWaitTick = 15;
constexpr int kOffsideWaitTick = 50;
constexpr int kReplayOfferTicks = 200;
constexpr int kReplayStartTick = 212;
constexpr int kPlaceTick = 250;
constexpr int kCaptionReplay = 26;
constexpr int kOffsideReplayView = 7;
constexpr int kGoalX = 520; // the goal's centre, in units of 256
constexpr int kTakerBack = 5120;
constexpr int kWallFar = 468;  // no wall beyond, in units of 256
constexpr int kWallNear = 318; // three men up to here, more nearer
constexpr int kWallGap = 96;   // the wall stands this far toward the goal, units of 256
constexpr int kWallStep = 512;

// The wall's size for a ball at distance d (units of 256) from the goal in direction f.
int WallSize(int d, int f)
{
    if (d > kWallFar)
        return 0;
    if (d > kWallNear)
        return 3;
    const int straight = f & ~1;
    if (straight == 4 || straight == 12)
        return 5;
    return straight == 0 || straight == 8 ? 3 : 4;
}
} // namespace

int TeamManager::HandleFreeKick()
{
    MatchContext& c = m_Context;
    const bool offside = c.m_nState == MATCH_OFFSIDE;
    switch (c.m_nSubStep)
    {
    case 0:
        if (c.m_nStateTicks < kReleaseTick)
            return 0;
        ReleaseHolder(kReleaseTick);
        if (offside && c.m_nStateTicks >= kOffsideWaitTick)
        {
            const bool replay = GetMatchMode() == MODE_NORMAL;
            c.m_nSubStep = replay ? 1 : 2;
            if (replay)
                c.m_nCaption = kCaptionReplay;
            c.m_nStateTicks = kReplayOfferTicks;
        }
        else if (!offside && c.m_nStateTicks >= kFreeKickWaitTick)
        {
            c.m_nSubStep = 2;
            c.m_nStateTicks = kReplayOfferTicks;
        }
        return 0;
    case 1:
        if (c.m_nStateTicks > kReplayStartTick)
            StartRestartReplay(kOffsideReplayView);
        return 0;
    case 2:
        if (c.m_nStateTicks > kPlaceTick)
        {
            c.m_bStateChanged = 1; // the coaches re-plan their set-piece positions
            c.m_nSubStep = 3;
        }
        return 0;
    case 3:
        SetupFreeKick();
        return 0;
    case 4:
        StartPlacement(SETPIECE_FREE_KICK);
        return 0;
    default:
        return 0;
    }
}

bool TeamManager::SendOffBookedPlayer(Team& team)
{
    const int state = m_Context.m_nState;
    if (team.m_nCardSlot >= 0)
        team.HandleSendingOff(team.m_nCardSlot);
    // Down to fewer than seven the match is over: this restart is no more.
    return m_Context.m_nState != state;
}

void TeamManager::SetupFreeKick()
{
    MatchContext& c = m_Context;
    Team& team = *c.m_pRestartTeam;
    PrepareRestart(false);
    if (SendOffBookedPlayer(*team.m_pOpponent))
        return;
    team.m_anStatistics[STAT_FREE_KICKS] += 1;
    c.m_bStateChanged = 0;
    ApplySubstitutions();
    PlacePlayersForRestart(0);
    if (c.m_pHolder)
        c.m_pHolder->LoseBall();
    const int x = c.m_nRestartX;
    const int z = c.m_nRestartZ;
    if (c.m_pBall)
        c.m_pBall->PlaceAt(x, z, 0);

    const int e = team.m_nSide == 1 ? kGoalX : -kGoalX;
    const int f = GetDirection16(e - (x >> 8), -(z >> 8));
    Player* taker = team.IsInOwnPenaltyArea(x, z)
                        ? team.FindActivePlayer(0)
                        : FindFreeKickTaker(team, c.m_nState == MATCH_OFFSIDE);
    Vec3 back;
    GetDirectionVector16(&back, kTakerBack, (f + 6) & 15);
    taker->m_Pos = Vec3{x + back.x, 0, z + back.z};
    taker->m_uAngle = static_cast<uint16_t>(f * 4096 - 8192);
    taker->m_uDir = static_cast<uint16_t>((f - 2) & 15);

    c.m_nWallSize = 0;
    const bool attackingHalf = team.m_nSide == 1 ? x > 0 : x < 0;
    if (attackingHalf)
    {
        c.m_nWallSize = WallSize(Vec3Length(Vec3{e - (x >> 8), 0, -(z >> 8)}), f);
        if (c.m_nWallSize > 0)
            BuildWall(*team.m_pOpponent, e);
    }

    HandOver(taker, false);
    m_bDistanceCircle = c.m_nWallSize > 0 ? 1 : 0;
    if (m_Links.m_pMatch)
        m_Links.m_pMatch->SetFadeTarget(Vec3{x, 0, z});
}

// Player 10 of the defending team 96 x 256 toward the goal, then 9, 8 ... beside him,
// left and right in turn, until the wall is complete or a man is missing.
void TeamManager::BuildWall(Team& defending, int goalX)
{
    const MatchContext& c = m_Context;
    const int x = c.m_nRestartX;
    const int z = c.m_nRestartZ;
    Vec3 w;
    SetVectorLength(&w, kWallGap, goalX - (x >> 8), -(z >> 8));
    Player& first = defending.m_aPlayers[kTeamPlayers - 1];
    if (first.m_nControl == 0)
        return;
    const int dir = GetDirection16(-w.x, -w.z);
    first.m_Pos = Vec3{x + w.x * 256, 0, z + w.z * 256};
    first.m_uDir = static_cast<uint16_t>(dir);
    first.m_uAngle = static_cast<uint16_t>(dir << 12);
    for (int i = 0; i <= c.m_nWallSize - 2; ++i)
    {
        Player& p = defending.m_aPlayers[kTeamPlayers - 2 - i];
        if (p.m_nControl == 0)
            break;
        const int s = i % 2 == 0 ? 4 : -4;
        Vec3 offset;
        GetDirectionVector16(&offset, ((i >> 1) * 3 + 3) * kWallStep, (dir - s) & 15);
        p.m_Pos = Vec3{first.m_Pos.x + offset.x, 0, first.m_Pos.z + offset.z};
        p.m_uDir = first.m_uDir;
        p.m_uAngle = first.m_uAngle;
    }
}

// A set-piece specialist, the last of several drawn in turn; otherwise a midfielder or
// forward (a defender or midfielder after an offside).
Player* TeamManager::FindFreeKickTaker(Team& team, bool offside)
{
    Player* taker = nullptr;
    if (!offside)
        for (Player& p : team.m_aPlayers)
        {
            if (p.m_nControl == 0 || !p.m_pInfo ||
                (p.m_pInfo->m_abFlags[0] == 0 && p.m_pInfo->m_abFlags[2] == 0))
                continue;
            if (!taker || RandomRange(0, 2) == 0)
                taker = &p;
        }
    if (taker)
        return taker;
    const int h = offside ? 1 : 5;
    return team.FindActivePlayer(RandomRange(h, h + 3));
}
