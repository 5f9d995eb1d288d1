// The readable sources of the game database in data/db/: kit colours, teams,
// formations and the player-name flavours. Every parser checks its lines and reports
// the file and line of the first fault.
#pragma once
#include "databuild/DataSet.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int kDbTeamCount = 208;
constexpr int kDbFormationCount = 24;
constexpr int kDbRatingCount = 6;
constexpr int kDbMinRating = 30;
constexpr int kDbMaxRating = 95;
constexpr const char* kWorldRegion = "world"; // every player of the team from any flavour

struct KitSource
{
    int nShirt = 0, nShorts = 0, nSocks = 0; // kit colour indexes 0..15
};

struct TeamSource
{
    int nId = 0;
    std::string shortName;
    std::string region;
    int nFormation = 0;
    int nStrength = 0;
    int anRatings[kDbRatingCount] = {};
    KitSource home, away;
    std::string names[kLanguageCount]; // UTF-8
};

struct FormationSource
{
    std::string name; // defenders, midfielders, attackers, variant letter
    int nAttack = 0, nDefence = 0;
    int anZones[10][6] = {};
};

struct NameRegion
{
    std::string name;
    int anSkin[3] = {};
    int anHair[4] = {};
    std::vector<std::string> initials, starts, middles, ends; // Latin-1 bytes
};

struct DatabaseSources
{
    std::vector<std::string> colours; // by index
    std::vector<uint32_t> colourRgb;  // 0xRRGGBB by index
    std::vector<TeamSource> teams;    // by id
    std::vector<FormationSource> formations;
    std::vector<NameRegion> regions;
};

// Names by index, and their 0xRRGGBB values when rgb is given.
bool ParseKitColours(const std::string& text, const char* file, std::vector<std::string>& out,
                     std::vector<uint32_t>* rgb = nullptr);
bool ParseTeams(const std::string& text, const char* file, const std::vector<std::string>& colours,
                std::vector<TeamSource>& out);
bool ParseFormations(const std::string& text, const char* file, std::vector<FormationSource>& out);
bool ParseNameRegions(const std::string& text, const char* file, std::vector<NameRegion>& out);

// The four parsers over text already read, then the checks across files: exactly
// kDbTeamCount teams and kDbFormationCount formations, every team's flavour known.
bool ParseDatabaseSources(const std::string& colours, const std::string& teams,
                          const std::string& formations, const std::string& names,
                          DatabaseSources& out);
// ParseDatabaseSources of the files in data/db/.
bool LoadDatabaseSources(DatabaseSources& out);

const NameRegion* FindNameRegion(const DatabaseSources& sources, const std::string& name);
