// One of the 24 formations of "form.bin", read whole into the match controller's
// table and applied by the team.
#pragma once
#include <cstdint>

constexpr int kFormationCount = 24;

struct FormationRecord
{
    uint8_t m_uUnused;
    // m_acName[0] defenders and m_acName[1] midfielders as ASCII digits, m_acName[2]
    // attackers; printed as "%c-%c-%c-%c".
    char m_acName[4];
    // Per outfield player 1..10, in pitch cells of the team frame: home column, home
    // row, columns back, columns forward, rows toward -z, rows toward +z.
    int8_t m_aanZones[10][6];
    int8_t m_nAttackLevel;  // -15..15
    int8_t m_nDefenceLevel; // -15..15

    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(this); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this); }
};

static_assert(sizeof(FormationRecord) == 67);
