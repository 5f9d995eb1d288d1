// One squad member of the game database, decoded from his 26-byte record in
// "db_player.bin" and his name in "db_name.bin". The player, team and competition
// code address the record by byte offset, so the layout is fixed.
#pragma once
#include <cstddef>
#include <cstdint>

// Position bits of m_uPosition and m_uSecondPosition.
constexpr uint8_t kPositionDefence = 1;
constexpr uint8_t kPositionMidfield = 2;
constexpr uint8_t kPositionAttack = 4;
constexpr uint8_t kPositionKeeper = 8;

constexpr int kSquadSize = 21;
constexpr int kPlayerNameSize = 16;

struct PlayerInfo
{
    uint8_t m_uTeamId;
    uint8_t m_uSquadSlot;           // 0 keeper, 1..10 starters, 11..20 bench
    char m_szName[kPlayerNameSize]; // zero-padded, not terminated at full length
    char m_szShort[4];              // zero-terminated
    // Bytes 22..30. Byte 25 is the strength in challenges, 26 the running speed,
    // 27 the pass accuracy; 22, 25 and 30 carry the easy-mode handicap.
    uint8_t m_auAttributes[9];
    uint8_t m_uSkin;      // 0..2
    uint8_t m_uHairColor; // 0..3
    uint8_t m_uHairStyle; // 0..3 (2: no hair colour)
    uint8_t m_uHeight;    // cm
    uint8_t m_uWeight;    // kg
    uint8_t m_uAge;       // 0 for the special teams
    uint8_t m_uUnused37;
    int16_t m_nBirthYear;
    uint8_t m_uBirthMonth;
    uint8_t m_uBirthDay;
    uint8_t m_uPosition; // position bits
    uint8_t m_uUnused43;
    uint8_t m_uSecondPosition; // position bits
    uint8_t m_abFlags[9];      // ability flags 0/1; 0 and 2 are the set-piece (free-kick) flags

    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(this); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this); }
};

static_assert(sizeof(PlayerInfo) == 54);
static_assert(offsetof(PlayerInfo, m_szName) == 2);
static_assert(offsetof(PlayerInfo, m_szShort) == 18);
static_assert(offsetof(PlayerInfo, m_auAttributes) == 22);
static_assert(offsetof(PlayerInfo, m_uSkin) == 31);
static_assert(offsetof(PlayerInfo, m_uHeight) == 34);
static_assert(offsetof(PlayerInfo, m_uAge) == 36);
static_assert(offsetof(PlayerInfo, m_nBirthYear) == 38);
static_assert(offsetof(PlayerInfo, m_uBirthDay) == 41);
static_assert(offsetof(PlayerInfo, m_uPosition) == 42);
static_assert(offsetof(PlayerInfo, m_uSecondPosition) == 44);
static_assert(offsetof(PlayerInfo, m_abFlags) == 45);
