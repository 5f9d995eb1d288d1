// The game database files: "db_team.bin", "db_player.bin", "db_name.bin" and
// "form.bin", written from the sources in data/db/, with the team names and short names
// in every language.
#pragma once
#include "databuild/DataSet.h"
#include "databuild/TeamDatabaseSource.h"

constexpr int kDbNameTextBase = 426;
constexpr int kDbShortNameTextBase = 634;

// The four files' bytes from parsed sources.
struct DatabaseFiles
{
    Bytes team, player, name, formation;
};
DatabaseFiles EncodeDatabase(const DatabaseSources& sources);

// Adds the four files to the set as pack entries and the names as texts.
bool AddDatabase(CDataSet& data, const DatabaseSources& sources);

// The build step: loads the sources of data/db/, then AddDatabase.
bool BuildTeamDatabase(CDataSet& data);
