// The teams' kick-off shape.
#include "game/ai/PitchGeometry.h"
#include "game/ai/TeamManager.h"

// Squeezes the home cell toward -16: home 0 becomes -4 for the team kicking off and -6 for the
// other. The limits then keep players with a non-zero line at -11 or higher, rows -2 to 2 at -3 or
// lower and the rest at -1 or lower.
int TeamManager::GetKickoffX(const Player* p) const
{
    const int home = p->m_aZone[0];
    const int row = p->m_aZone[1];
    int c = p->m_pTeam == m_Context.m_pRestartTeam ? (home + 16) * 4 / 5 - 16
                                                   : (home + 16) * 2 / 3 - 16;
    if (p->m_nLine != 0 && c < -11)
        c = -11;
    else if (c > -3 && row > -3 && row < 3)
        c = -3;
    else if (c > -1)
        c = -1;
    const int side = p->m_pTeam ? p->m_pTeam->m_nSide : 1;
    // Cells are counted as if attacking +x, so side 0 is mirrored.
    return side == 1 ? c * kCellSize : -(c * kCellSize);
}

void TeamManager::ResetForKickoff()
{
    for (Team& t : m_aTeams)
        for (Player& p : t.m_aPlayers)
        {
            p.m_nOrder = 0;
            p.m_nNewOrder = 0;
            p.m_bOrderChanged = 0;
            p.m_bOrderSteady = 0;
            const int z = p.m_aZone[1] * kCellSize;
            p.m_Pos = Vec3{GetKickoffX(&p), 0, t.m_nSide == 1 ? z : -z};
            p.m_uDir = t.m_nIndex == 0 ? 4 : 12;
            p.m_uAngle = t.m_nIndex == 0 ? kAnglePlusX : kAngleMinusX;
            p.m_CoachOrders.Init(&p);
        }
    ResetPlayers();
    if (Player* holder = m_Context.m_pHolder)
        holder->LoseBall();
    ClearPassTargets();
    ClearOffsideList();
}
