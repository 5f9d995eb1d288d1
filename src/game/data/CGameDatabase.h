// The readers of the game database: "db_team.bin" and "db_player.bin" are opened on
// first use and kept open for the run, "db_name.bin" is opened for each player read.
// Every count, offset and index taken from the files is checked against their sizes;
// a short or corrupt file is reported naming it, and what lies beyond its end reads
// as absent.
#pragma once
#include "game/data/PlayerInfo.h"
#include "game/data/TeamInfo.h"

#include <cstdint>

class CStream;

class CGameDatabase
{
public:
    CGameDatabase() = default;
    CGameDatabase(const CGameDatabase&) = delete;
    CGameDatabase& operator=(const CGameDatabase&) = delete;
    virtual ~CGameDatabase();

    // Team teamId into out; an id outside the table leaves out untouched.
    void LoadTeamInfo(int teamId, TeamInfo* out);
    // Player record index (team id x 21 + squad slot) with his name into out; an index
    // outside the table leaves out untouched.
    void LoadClubNationalInfo(int index, PlayerInfo* out);
    // Number of teams the team file holds (0 when it is missing or unreadable).
    int GetTeamCount();

protected:
    // A stream over the named resource (pack first, then the data folder); the caller
    // deletes it. Tests and fuzzers supply their own bytes.
    virtual CStream* OpenStream(const char* name);

private:
    void OpenTeamFile();
    void OpenPlayerFile();

    CStream* m_pTeamStream = nullptr;
    CStream* m_pPlayerStream = nullptr;
    CStream* m_pNameStream = nullptr; // opened with the first name read
    int m_nTeamCount = 0;
    int64_t m_nTeamRecordBase = 0; // offset of team 0's record
    int m_nPlayerRecordCount = 0;  // records the player file really holds, at most 21 x teams
};
