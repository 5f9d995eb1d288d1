// The penalty kick, in play and as every kick of the shoot-out: the ball on the spot,
// the goalkeepers on their lines, the kicker behind the ball and, in the shoot-out, both
// teams in two rows on the halfway line.
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/rules/TeamManager.h"

namespace
{
constexpr int kReleaseTick = 6;
constexpr int kPenaltyWaitTicks = 25;
constexpr int kShootoutWaitTicks = 50;
constexpr int kStepTicks = 200;
constexpr int kPlaceTick = 250;
constexpr int kShootoutPeriod = 5;
constexpr int kRowX = 2560;
constexpr int kRowStep = 2560;
constexpr int kTakerBackX = 8192;
constexpr int kTakerBackZ = 4096;
constexpr uint16_t kKeeperAngleSide1 = 0x4000;
constexpr uint16_t kKeeperAngleSide0 = 0xB088;
constexpr int kCaptionShootout = 19;
constexpr int kCaptionPenalty = 18;
} // namespace

// Steps the penalty from the wait after the whistle to the set-up and then to placing the kick.
// ResumeWithoutKick is asked first on every call and can end the handling before any step runs.
int TeamManager::HandlePenalty()
{
    if (ResumeWithoutKick())
        return 0;
    MatchContext& c = m_Context;
    const bool shootout = c.m_nPeriod == kShootoutPeriod;
    switch (c.m_nSubStep)
    {
    case 0:
        // A match that is only a shoot-out has no stoppage to wait for and goes straight to the
        // set-up.
        if (m_Links.m_pController && m_Links.m_pController->m_bShootoutOnly)
        {
            c.m_nSubStep = 3;
            c.m_nStateTicks = kStepTicks;
            return 0;
        }
        if (c.m_nStateTicks < kReleaseTick)
            return 0;
        ReleaseHolder(kReleaseTick);
        if (c.m_nStateTicks >= (shootout ? kShootoutWaitTicks : kPenaltyWaitTicks))
        {
            c.m_nSubStep = 2;
            c.m_nStateTicks = kStepTicks;
        }
        return 0;
    case 2:
        // In play the counter has to climb from 200 past 250; the shoot-out moves on at the first
        // call.
        if (shootout || c.m_nStateTicks > kPlaceTick)
            c.m_nSubStep = 3;
        return 0;
    case 3:
        SetupPenalty();
        return 0;
    case 4:
        StartPlacement(SETPIECE_PENALTY);
        return 0;
    default:
        return 0;
    }
}

void TeamManager::SetupPenalty()
{
    MatchContext& c = m_Context;
    Team& team = *c.m_pRestartTeam;
    const bool shootout = c.m_nPeriod == kShootoutPeriod;
    PrepareRestart(false);
    // A sending-off may have ended this restart, so nothing is placed before the test.
    if (SendOffBookedPlayer(*team.m_pOpponent))
        return;
    // The ten slots are used in a ring: kick 12 clears slot 2 again before it is taken.
    c.m_anShootout[c.m_nShootoutKicks % 10] = 0;
    c.m_nRestartX = team.m_nSide == 1 ? kPenaltySpotX : -kPenaltySpotX;
    c.m_nRestartZ = 0;
    PlacePlayersForRestart(0);
    if (c.m_pHolder)
        c.m_pHolder->LoseBall();
    if (c.m_pBall)
        c.m_pBall->PlaceAt(c.m_nRestartX, c.m_nRestartZ, 0);

    Player* taker;
    if (shootout)
    {
        PlaceShootoutRows(team);
        const int n = team.CountActivePlayers();
        // Kicks come in pairs, one for each team, so kicks 4 and 5 both ask for number 2 of their
        // own side. With nine men kick 18 gives (9 + 9) % 9 = 0 and the order starts again. The
        // team must have at least one active player, or the remainder divides by zero.
        taker = team.GetActivePlayerCycling((c.m_nShootoutKicks / 2 + n) % n);
        DebugPrint("---------> Kick Team:%d, Kick Player:%d\n", team.m_nIndex,
                   taker ? taker->m_nIndex : -1);
    }
    else
    {
        taker = team.GetActivePlayer(10);
        // Each goalkeeper goes to his own goal, at negative x for side 1. In the shoot-out
        // PlaceShootoutRows has already done this.
        for (Team& t : m_aTeams)
            t.m_aPlayers[0].m_Pos =
                Vec3{t.m_nSide == 1 ? -kPenaltyKeeperLineX : kPenaltyKeeperLineX, 0, 0};
    }
    for (Team& t : m_aTeams)
    {
        Player& keeper = t.m_aPlayers[0];
        keeper.m_uAngle = t.m_nSide == 1 ? kKeeperAngleSide1 : kKeeperAngleSide0;
        // The direction is the top four bits of the angle: 0x4000 gives 4 and 0xB088 gives 11.
        keeper.m_uDir = static_cast<uint16_t>(keeper.m_uAngle >> 12);
    }
    if (!taker)
        return;
    const int back = team.m_nSide == 1 ? -1 : 1;
    // The offset is added to the place he already has, so the placing above must have run first.
    // For side 1 he moves by -8192 in x and -4096 in z.
    taker->m_Pos.x += back * kTakerBackX;
    taker->m_Pos.z += back * kTakerBackZ;
    FacePlayer(*taker, team.m_nSide == 1 ? 4 : 12);

    HandOver(taker, false);
    c.m_nCaption = shootout ? kCaptionShootout : kCaptionPenalty;
}

// Both teams in two rows on the halfway line, the kicking team's goalkeeper with his
// team-mates, the other in his goal.
void TeamManager::PlaceShootoutRows(Team& kicking)
{
    // Comes first because it writes every position, and would undo the rows.
    ResetForKickoff();
    for (Team& t : m_aTeams)
    {
        const bool teamA = t.m_nIndex == 0;
        for (int i = 0; i < kTeamPlayers; ++i)
        {
            Player& p = t.m_aPlayers[i];
            // Only the goalkeeper of the team that is not kicking leaves the row. His heading is
            // set later by SetupPenalty.
            if (i == 0 && &t != &kicking)
            {
                p.m_Pos = Vec3{t.m_nSide == 1 ? -kShootoutKeeperLineX : kShootoutKeeperLineX, 0, 0};
                continue;
            }
            // The row is centred on player 5: index 0 stands at z -12800, index 5 at 0 and index
            // 10 at 12800.
            p.m_Pos = Vec3{teamA ? -kRowX : kRowX, 0, (i - 5) * kRowStep};
            FacePlayer(p, teamA ? 4 : 12);
        }
    }
}
