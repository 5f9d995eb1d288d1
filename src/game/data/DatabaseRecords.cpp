/*
 * Turns raw team and player records into the fixed-layout structs, unpacking nibbles, bit fields
 * and low-byte-first numbers. It works on memory alone and does not check the index, so the caller
 * must pass a complete record and an index in range. The player's name is only located here: its
 * offset and length go back to the caller, who reads the text.
 */
#include "game/data/DatabaseRecords.h"

#include "game/data/FormationRecord.h"

#include <cstring>

namespace
{
// Where attribute bytes 11..19 of a player record go in PlayerInfo.
constexpr int kAttributeTargets[9] = {22, 23, 26, 24, 25, 27, 28, 29, 30};

inline int High(uint8_t b)
{
    return b >> 4;
}
inline int Low(uint8_t b)
{
    return b & 15;
}
} // namespace

bool DecodeTeamRecord(const uint8_t rec[kTeamRecordSize], int teamId, TeamInfo* out)
{
    out->m_uTeamIdPlus1 = static_cast<uint8_t>(teamId + 1);
    out->m_nNameText = teamId + kTeamNameTextBase;
    out->m_nShortNameText = teamId + kTeamShortNameTextBase;
    out->m_uHomeShirtColor = static_cast<uint8_t>(High(rec[0]));
    out->m_uHomeShortsColor = static_cast<uint8_t>(Low(rec[0]));
    out->m_uAwayShirtColor = static_cast<uint8_t>(High(rec[1]));
    out->m_uAwayShortsColor = static_cast<uint8_t>(Low(rec[1]));
    // Index 30 becomes 23 and the result is false, but the rest of the team is still filled in.
    const bool bFormationValid = rec[2] < kFormationCount;
    out->m_uDefaultFormation = bFormationValid ? rec[2] : kFormationCount - 1;
    out->m_uHomeSocksColor = static_cast<uint8_t>(High(rec[3]));
    out->m_uAwaySocksColor = static_cast<uint8_t>(Low(rec[3]));
    out->m_uStrength = rec[4];
    std::memcpy(out->m_auRatings, rec + 5, sizeof out->m_auRatings);
    out->m_uReserved = rec[11];
    return bFormationValid;
}

void DecodePlayerRecord(const uint8_t rec[kPlayerRecordSize], int index, PlayerInfo* out)
{
    uint8_t* b = out->Bytes();
    const int teamId = index / kSquadSize;
    b[0] = static_cast<uint8_t>(teamId);
    b[1] = static_cast<uint8_t>(index % kSquadSize);
    std::memset(b + 2, 0, kPlayerNameSize);
    std::memcpy(b + 18, rec + 4, 4);
    // The last copied byte gives way to the terminator, so at most three characters survive.
    b[21] = 0;

    // Day in bits 0..4, month in 5..8, years since 1960 above: 0x334F is 15 October 1985. The age
    // is then 2008 - 1985 - 1 = 22, as months from October on count one year less.
    const int date = rec[8] | rec[9] << 8;
    const int day = date & 31;
    const int month = (date >> 5) & 15;
    const int year = (date >> 9) + 1960;
    int age = kAgeReferenceYear - year - (month >= 10 ? 1 : 0);
    // Years can reach 2087, and a negative age would wrap in its byte.
    if (age < 0 || (teamId >= kSpecialTeamFirst && teamId <= kSpecialTeamLast))
        age = 0;
    b[36] = static_cast<uint8_t>(age);
    out->m_nBirthYear = static_cast<int16_t>(year);
    b[40] = static_cast<uint8_t>(month);
    b[41] = static_cast<uint8_t>(day);

    b[44] = static_cast<uint8_t>(High(rec[10]));
    b[42] = static_cast<uint8_t>(Low(rec[10]));
    // The targets are not in sequence: record byte 13 goes to 26, while 14 and 15 go to 24 and 25.
    for (int k = 0; k < 9; ++k)
        b[kAttributeTargets[k]] = rec[11 + k];
    b[31] = static_cast<uint8_t>((rec[20] >> 6) & 3);
    b[32] = static_cast<uint8_t>((rec[20] >> 4) & 3);
    b[33] = static_cast<uint8_t>((rec[20] >> 2) & 3);
    b[34] = rec[21];
    b[35] = rec[22];
    // Nine flags need a second byte; flag 8 is the lowest bit of rec[24].
    const int flags = rec[23] | rec[24] << 8;
    for (int k = 0; k < 9; ++k)
        b[45 + k] = static_cast<uint8_t>((flags >> k) & 1);
}

uint32_t PlayerNameOffset(const uint8_t rec[kPlayerRecordSize])
{
    // Widening before the shift keeps the top byte out of the sign bit of an int.
    return uint32_t(rec[0]) | uint32_t(rec[1]) << 8 | uint32_t(rec[2]) << 16 |
           uint32_t(rec[3]) << 24;
}

int PlayerNameLength(const uint8_t rec[kPlayerRecordSize])
{
    return rec[25] < kPlayerNameSize ? rec[25] : kPlayerNameSize;
}
