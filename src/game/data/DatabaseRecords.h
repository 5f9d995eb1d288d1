// Layout of the game database files and the decoding of their records.
#pragma once
#include "game/data/PlayerInfo.h"
#include "game/data/TeamInfo.h"

#include <cstdint>

constexpr const char* kTeamFileName = "db_team.bin";
constexpr const char* kPlayerFileName = "db_player.bin";
constexpr const char* kNameFileName = "db_name.bin";

constexpr int kTeamRecordSize = 12;
constexpr int kPlayerRecordSize = 26;
// Team ids must fit the byte fields of both records (team id + 1, record index / 21).
constexpr int kMaxTeamCount = 255;
constexpr int kSpecialTeamFirst = 77; // 77..85 play friendlies only; their players have no age
constexpr int kSpecialTeamLast = 85;
constexpr int kAgeReferenceYear = 2008;

// Fills out from a team record; the formation index is limited to 0..23 (the return
// value is false when it had to be).
bool DecodeTeamRecord(const uint8_t rec[kTeamRecordSize], int teamId, TeamInfo* out);

// Fills out from player record index, all but the name (bytes 2..17 are zeroed). The
// short text is always terminated.
void DecodePlayerRecord(const uint8_t rec[kPlayerRecordSize], int index, PlayerInfo* out);
uint32_t PlayerNameOffset(const uint8_t rec[kPlayerRecordSize]);
int PlayerNameLength(const uint8_t rec[kPlayerRecordSize]); // at most 16
