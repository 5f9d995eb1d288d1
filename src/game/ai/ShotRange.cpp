#include "game/ai/ShotRange.h"
#include "game/ai/AiGeometry.h"
#include "game/ai/PitchGeometry.h"
#include "game/ai/Player.h"
#include "game/ai/Team.h"

void GetShotTargetRange(const Player* shooter, ShotRange* out)
{
    if (!shooter)
        return;
    // Stand-in: the spread, facing error and difficulty allowance come with aiming.
    out->nMinZ = -kPostZ;
    out->nMaxZ = kPostZ;
    out->nMouthMinZ = -kPostZ;
    out->nMouthMaxZ = kPostZ;
    const Team* opponent = shooter->m_pOpponent;
    out->nKeeperZ = opponent ? opponent->m_aPlayers[0].m_Pos.z : 0;
}

Angle16 ComputerShotHeading(const Player* shooter)
{
    // Stand-in: the random point inside the range comes with aiming.
    const int side = shooter->m_pTeam ? shooter->m_pTeam->m_nSide : 1;
    const int x = side == 1 ? kPlayAreaX : -kPlayAreaX;
    return HeadingOf(x - shooter->m_Pos.x, -shooter->m_Pos.z);
}
