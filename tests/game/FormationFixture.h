// A 4-4-2 with known zones: home columns of the ten outfield players (four defenders,
// four midfielders, two attackers), rows spread across, extents 3 back, 3 forward, 2 to
// each side; attack level 8, defence level -8.
#pragma once
#include "game/data/FormationRecord.h"

inline FormationRecord Make442()
{
    FormationRecord f{};
    f.m_acName[0] = '4';
    f.m_acName[1] = '4';
    f.m_acName[2] = '2';
    f.m_acName[3] = '0';
    const int8_t columns[10] = {-10, -10, -10, -10, -2, -2, -2, -2, 8, 8};
    const int8_t rows[10] = {-6, -2, 2, 6, -6, -2, 2, 6, -2, 2};
    for (int s = 0; s < 10; ++s)
    {
        int8_t* z = f.m_aanZones[s];
        z[0] = columns[s];
        z[1] = rows[s];
        z[2] = 3;
        z[3] = 3;
        z[4] = 2;
        z[5] = 2;
    }
    f.m_nAttackLevel = 8;
    f.m_nDefenceLevel = -8;
    return f;
}
