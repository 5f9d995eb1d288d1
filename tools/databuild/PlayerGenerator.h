// Seeded, deterministic squads for the teams of the database: 21 players a team, a
// keeper in slot 0, starters 1..10 in the order of the team's default formation
// (defenders, midfielders, attackers), a bench 11..20 led by a second keeper.
#pragma once
#include "databuild/TeamDatabaseSource.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int kDbSquadSize = 21;
constexpr int kDbAttributeCount = 9;
constexpr int kDbMaxNameBytes = 15;
constexpr int kDbFirstBirthYear = 1970;
constexpr int kDbLastBirthYear = 1990;

struct GeneratedPlayer
{
    std::string name;      // Latin-1, at most kDbMaxNameBytes
    std::string shortText; // "GK", "DF", "MF" or "FW"
    int nDay = 1, nMonth = 1, nYear = 1980;
    int nPosition = 0;       // position bits: 8 keeper, 1 defence, 2 midfield, 4 attack
    int nSecondPosition = 0; // 0 or one adjacent line
    // In squad-record order (bytes 22..30 of the decoded record): 25 is the strength in
    // challenges, 26 the speed, 27 the pass accuracy.
    int anAttributes[kDbAttributeCount] = {};
    int nSkin = 0, nHairColor = 0, nHairStyle = 0;
    int nHeight = 180, nWeight = 75;
    uint16_t uFlags = 0; // bits 0 and 2: free-kick takers; bit 7: tireless
};

// The squad of the team; the same sources always give the same squad.
std::vector<GeneratedPlayer> GenerateSquad(const DatabaseSources& sources, const TeamSource& team);
