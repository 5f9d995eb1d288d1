/*
 * Works out how far a shot may stray along the goal line and draws a computer player's shot from
 * that width. GetShotTargetRange turns the shooter into a frame where he attacks towards +x, so
 * one calculation serves both sides. ComputerShotHeading picks a z from that range, turns it back
 * and converts it to a heading. Both must agree on the side: a shooter without a team counts as
 * side 1 in each.
 */
#include "game/player/ShotRange.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/player/Player.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"
#include <algorithm>

namespace
{
constexpr int kFinishingByte = 22;
constexpr int kFinishingBase = 60;

// What the difficulty forgives of the spread.
int Allowance(const MatchContext& c)
{
    if (c.m_pManager && c.m_pManager->GetMatchMode() == MODE_TRAINING)
        return 12000;
    switch (c.m_nDifficulty)
    {
    case 0:
        return 12000;
    case 1:
        return 2000;
    default:
        return 0;
    }
}
} // namespace

void GetShotTargetRange(const Player* shooter, ShotRange* out)
{
    if (!shooter)
        return;
    int px = shooter->m_Pos.x;
    int pz = shooter->m_Pos.z;
    int a = shooter->m_uAngle;
    if (shooter->m_pTeam && shooter->m_pTeam->m_nSide == 0)
    {
        px = -px;
        pz = -pz;
        a = (a - 0x8000) & 0xFFFF;
    }
    const int dz = pz >> 6;
    const int dx = (kGoalLineX - px) >> 6;
    // Distance widens the spread by its square, and each finishing point narrows it by 100. At
    // 6400 units straight in front, dx is 100 and adds 78; finishing 50 adds 1000, so the spread
    // is 1078.
    const int spread = std::max(
        ((dz * dz + dx * dx) >> 7) + (kFinishingBase - shooter->InfoByte(kFinishingByte)) * 100, 0);
    int facing = (a - HeadingOf(kGoalLineX - px, -pz)) & 0xFFFF;
    if (facing > 0x8000)
        facing -= 0x10000;
    const int g = shooter->m_pContext ? Allowance(*shooter->m_pContext) : 0;
    // The facing error slides both ends the same way. With spread 1078, no allowance and facing
    // 500, the ends lie 578 and 1578 beyond the posts. The min and max stop a large allowance from
    // pulling them inside the posts.
    out->nMinZ = std::min(g - spread + facing - kPostZ, -kPostZ);
    out->nMaxZ = std::max(spread - g + facing + kPostZ, kPostZ);
    out->nMouthMinZ = -kPostZ;
    out->nMouthMaxZ = kPostZ;
    const Team* opponent = shooter->m_pOpponent;
    out->nKeeperZ = opponent ? opponent->m_aPlayers[0].m_Pos.z : 0;
}

Angle16 ComputerShotHeading(const Player* shooter)
{
    if (!shooter)
        return 0;
    ShotRange range;
    GetShotTargetRange(shooter, &range);
    const int e = range.nMaxZ - range.nMinZ;
    int z;
    if (GameRand() % 33 % 2 == 1)
        z = e == 0 ? range.nMinZ : range.nMinZ + GameRand() % (e + 1);
    else
        z = e == 0 ? range.nMaxZ : range.nMaxZ - GameRand() % (e + 1);
    const int side = shooter->m_pTeam ? shooter->m_pTeam->m_nSide : 1;
    const int x = side == 1 ? kPlayAreaX : -kPlayAreaX;
    // The range is in the attacking frame, turned half round for the second side.
    if (side == 0)
        z = -z;
    if (x == shooter->m_Pos.x && z == shooter->m_Pos.z)
        return 0;
    return HeadingOf(x - shooter->m_Pos.x, z - shooter->m_Pos.z);
}
