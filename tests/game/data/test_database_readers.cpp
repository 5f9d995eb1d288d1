/*
 * Exercises the database readers on small files built byte by byte in memory. The helper functions
 * produce team, player and name files, CTestDatabase serves them through its OpenStream override,
 * and the decoded structs are compared field by field. Output structs are often filled with 0xCC
 * first, so a byte that still reads 0xCC shows that the reader did not write it. The team file has
 * to be in m_files before the first read, because the database keeps its stream open.
 */
#include "app/CMemoryStream.h"
#include "game/data/CGameDatabase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// The database over files held in memory; a name it lacks opens as an empty stream.
class CTestDatabase : public CGameDatabase
{
public:
    std::map<std::string, Bytes> m_files;
    int m_nOpens = 0;

protected:
    CStream* OpenStream(const char* name) override
    {
        ++m_nOpens;
        // Indexing adds an empty entry for an unknown name, so a missing file becomes a stream of
        // size 0. Map entries stay where they are when others are added.
        const Bytes& b = m_files[name];
        return new CMemoryStream(b.data(), int32_t(b.size()));
    }
};

void PutU32(Bytes& b, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        b.push_back(uint8_t(v >> (8 * k)));
}

// A team file with `words` header words and the given team records.
Bytes TeamFile(uint32_t words, uint32_t count, const std::vector<Bytes>& records)
{
    Bytes b;
    // The first word is the header's length in words, itself included. With words = 1 there is no
    // filler, the count is at byte 4 and the records begin at 8. The filler is a value that would
    // stand out if it were read as a count.
    PutU32(b, words);
    for (uint32_t k = 1; k < words; ++k)
        PutU32(b, 0xDEADBEEF);
    PutU32(b, count);
    for (const Bytes& r : records)
        b.insert(b.end(), r.begin(), r.end());
    return b;
}

Bytes TeamRecord(uint8_t formation, uint8_t strength)
{
    // The bytes 0xA3, 0x5C and 0x71 each pack two values, one per half byte, and their halves
    // differ so that a swap shows up.
    return {0xA3, 0x5C, formation, 0x71, strength, 61, 62, 63, 64, 65, 66, 67};
}

Bytes PlayerRecord(uint32_t nameOffset, uint8_t nameLength, uint16_t birth)
{
    Bytes r(26, 0);
    for (int k = 0; k < 4; ++k)
        r[k] = uint8_t(nameOffset >> (8 * k));
    std::memcpy(&r[4], "DF", 3);
    r[8] = uint8_t(birth);
    r[9] = uint8_t(birth >> 8);
    r[10] = 0x21; // second position midfield, position defence
    for (int k = 0; k < 9; ++k)
        r[11 + k] = uint8_t(40 + k);
    // Two bits each from the top: 0xE4 is 11 10 01 00, giving skin 3, hair colour 2 and hair style
    // 1.
    r[20] = 0xE4; // 3, 2, 1
    r[21] = 183;
    r[22] = 79;
    r[23] = 0x05; // flags 0 and 2
    r[24] = 0x01; // flag 8
    r[25] = nameLength;
    return r;
}

class DatabaseReaders : public ::testing::Test
{
protected:
    // teams teams, every player named "Name<slot>" in a shared name file.
    void Build(int teams, uint16_t birth = 0x2A6F)
    {
        std::vector<Bytes> records;
        for (int t = 0; t < teams; ++t)
            records.push_back(TeamRecord(uint8_t(t % 24), uint8_t(50 + t)));
        m_db.m_files["db_team.bin"] = TeamFile(1, uint32_t(teams), records);
        Bytes players, names;
        for (int i = 0; i < teams * 21; ++i)
        {
            const std::string name = "Name" + std::to_string(i);
            // The offset is the size of the name file so far, so it must be taken before the
            // insert below. Names lie end to end without separators: Name0 to Name9 take 50 bytes,
            // so Name10 starts at 50 with length 6.
            const Bytes r = PlayerRecord(uint32_t(names.size()), uint8_t(name.size()), birth);
            players.insert(players.end(), r.begin(), r.end());
            names.insert(names.end(), name.begin(), name.end());
        }
        m_db.m_files["db_player.bin"] = players;
        m_db.m_files["db_name.bin"] = names;
    }

    CTestDatabase m_db;
};

TEST_F(DatabaseReaders, TeamRecordDecodes)
{
    Build(3);
    TeamInfo t;
    std::memset(&t, 0xCC, sizeof t);
    m_db.LoadTeamInfo(2, &t);
    const uint8_t* b = t.Bytes();
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(t.m_nNameText, 428);
    EXPECT_EQ(t.m_nShortNameText, 636);
    // The high halves of the first two record bytes go to 12 and 13, the low halves to 14 and 15.
    EXPECT_EQ(b[12], 0xA);
    EXPECT_EQ(b[14], 0x3);
    EXPECT_EQ(b[13], 0x5);
    EXPECT_EQ(b[15], 0xC);
    EXPECT_EQ(b[16], 2);
    EXPECT_EQ(b[25], 7);
    EXPECT_EQ(b[26], 1);
    EXPECT_EQ(b[17], 52);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(b[18 + k], 61 + k);
    EXPECT_EQ(b[1], 0xCC); // bytes the reader does not write
    EXPECT_EQ(b[27], 0xCC);
    EXPECT_EQ(m_db.GetTeamCount(), 3);
}

TEST_F(DatabaseReaders, HeaderWordsMoveTheTable)
{
    // W = 3: the count at offset 12, team 0 at offset 16.
    m_db.m_files["db_team.bin"] = TeamFile(3, 2, {TeamRecord(5, 70), TeamRecord(6, 71)});
    ASSERT_EQ(m_db.m_files["db_team.bin"].size(), 16u + 24u);
    TeamInfo t = {};
    m_db.LoadTeamInfo(0, &t);
    EXPECT_EQ(t.m_uDefaultFormation, 5);
    EXPECT_EQ(t.m_uStrength, 70);
    m_db.LoadTeamInfo(1, &t);
    EXPECT_EQ(t.m_uStrength, 71);
    EXPECT_EQ(m_db.m_nOpens, 1); // kept open
}

TEST_F(DatabaseReaders, PlayerRecordDecodes)
{
    Build(6);
    PlayerInfo p;
    std::memset(&p, 0xCC, sizeof p);
    m_db.LoadClubNationalInfo(21 * 5 + 3, &p);
    const uint8_t* b = p.Bytes();
    EXPECT_EQ(p.m_uTeamId, 5);
    EXPECT_EQ(p.m_uSquadSlot, 3);
    EXPECT_STREQ(p.m_szName, "Name108");
    EXPECT_EQ(b[2 + 15], 0); // zero-filled after the name
    EXPECT_STREQ(p.m_szShort, "DF");
    // The file's attribute order is not the struct's: the third value goes to byte 26, and the
    // fourth and fifth to 24 and 25.
    const int targets[9] = {22, 23, 26, 24, 25, 27, 28, 29, 30};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(b[targets[k]], 40 + k) << k;
    EXPECT_EQ(p.m_uSkin, 3);
    EXPECT_EQ(p.m_uHairColor, 2);
    EXPECT_EQ(p.m_uHairStyle, 1);
    EXPECT_EQ(p.m_uHeight, 183);
    EXPECT_EQ(p.m_uWeight, 79);
    EXPECT_EQ(p.m_uPosition, 1);
    EXPECT_EQ(p.m_uSecondPosition, 2);
    const int flags[9] = {1, 0, 1, 0, 0, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(p.m_abFlags[k], flags[k]) << k;
    // Build's default birth 0x2A6F has 15 in its low five bits, 3 in the next four and 21 in the
    // top seven, and 1960 + 21 = 1981.
    EXPECT_EQ(p.m_uBirthDay, 15);
    EXPECT_EQ(p.m_uBirthMonth, 3);
    EXPECT_EQ(p.m_nBirthYear, 1981);
    EXPECT_EQ(p.m_uAge, 27);
    EXPECT_EQ(b[37], 0xCC);
    EXPECT_EQ(b[43], 0xCC);
}

TEST_F(DatabaseReaders, AgeFromBirthDate)
{
    struct Case
    {
        int team, day, month, year, age;
    };
    // Ages count to 2008, with the turn between 30 September and 1 October: 2008 - 1981 is 27 for
    // the first date and one less for the second. Teams 77, 80 and 85 get age 0, while 76 and 86
    // on either side of them get 2008 - 1970 = 38.
    const Case cases[] = {
        {0, 15, 3, 1981, 27}, {0, 1, 11, 1981, 26}, {0, 1, 10, 1981, 26}, {0, 30, 9, 1981, 27},
        {80, 15, 3, 1981, 0}, {77, 1, 1, 1970, 0},  {85, 1, 1, 1970, 0},  {86, 1, 1, 1970, 38},
        {76, 1, 1, 1970, 38}, {0, 1, 1, 2087, 0}, // born after the reference year
    };
    for (const Case& c : cases)
    {
        CTestDatabase db;
        const uint16_t birth = uint16_t(c.day | c.month << 5 | (c.year - 1960) << 9);
        db.m_files["db_team.bin"] = TeamFile(1, 90, std::vector<Bytes>(90, TeamRecord(0, 60)));
        // The table has 90 teams so that team 86 exists. Record 21 x team is slot 0 of that team,
        // and the other players stay zero.
        Bytes players(26 * 21 * 90, 0);
        const Bytes r = PlayerRecord(0, 0, birth);
        std::copy(r.begin(), r.end(), players.begin() + 26 * 21 * c.team);
        db.m_files["db_player.bin"] = players;
        PlayerInfo p = {};
        db.LoadClubNationalInfo(21 * c.team, &p);
        EXPECT_EQ(p.m_uAge, c.age) << c.team << " " << c.year << "-" << c.month;
        EXPECT_EQ(p.m_nBirthYear, c.year);
    }
}

TEST_F(DatabaseReaders, IndexesOutsideTheTableLeaveOutputUntouched)
{
    Build(2);
    TeamInfo t;
    std::memset(&t, 0xCC, sizeof t);
    for (int id : {-1, 2, 1000, INT32_MIN})
        m_db.LoadTeamInfo(id, &t);
    PlayerInfo p;
    std::memset(&p, 0xCC, sizeof p);
    // Two teams have 42 players, so 42 is the first index past the end.
    for (int i : {-1, 42, 43, INT32_MAX})
        m_db.LoadClubNationalInfo(i, &p);
    for (size_t k = 0; k < sizeof t; ++k)
        EXPECT_EQ(t.Bytes()[k], 0xCC);
    for (size_t k = 0; k < sizeof p; ++k)
        EXPECT_EQ(p.Bytes()[k], 0xCC);
}

TEST_F(DatabaseReaders, PlayerReaderReadsTheTeamCountItself)
{
    Build(2);
    PlayerInfo p = {};
    m_db.LoadClubNationalInfo(41, &p); // no team read before
    EXPECT_EQ(p.m_uTeamId, 1);
    EXPECT_EQ(p.m_uSquadSlot, 20);
    EXPECT_STREQ(p.m_szName, "Name41");
}

TEST_F(DatabaseReaders, MissingFilesReadAsEmpty)
{
    testing::internal::CaptureStderr();
    TeamInfo t;
    std::memset(&t, 0xCC, sizeof t);
    m_db.LoadTeamInfo(0, &t);
    PlayerInfo p;
    std::memset(&p, 0xCC, sizeof p);
    // With a team count of 0 the player table has no valid index either, so even player 0 is
    // refused.
    m_db.LoadClubNationalInfo(0, &p);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("db_team.bin"), std::string::npos);
    EXPECT_EQ(m_db.GetTeamCount(), 0);
    EXPECT_EQ(t.Bytes()[0], 0xCC);
    EXPECT_EQ(p.Bytes()[0], 0xCC);
}

TEST_F(DatabaseReaders, CorruptTeamFilesAreLimitedAndReported)
{
    struct Case
    {
        Bytes file;
        int count;
    };
    // A header of 0x3FFFFFFF words is 0xFFFFFFFC bytes, and adding the 4 bytes of the count wraps
    // to 0 in 32 bits, so a size check in that width would accept it. The limit of 255 comes from
    // storing id + 1 in a byte: id 254 gives 255, but id 255 would give 0.
    const Case cases[] = {
        {TeamFile(1, 5, {TeamRecord(0, 60), TeamRecord(0, 61)}), 2},           // short file
        {TeamFile(1, 0xFFFFFFFF, {TeamRecord(0, 60)}), 1},                     // huge count
        {Bytes{0xFF, 0xFF, 0xFF, 0x3F, 0, 0, 0, 0}, 0},                        // huge header
        {Bytes{0, 0, 0, 0, 1, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0}, // W = 0
        {Bytes{1, 0, 0}, 0},                                                   // no header
        {TeamFile(1, 300, std::vector<Bytes>(300, TeamRecord(0, 60))), 255},   // ids beyond a byte
    };
    for (const Case& c : cases)
    {
        CTestDatabase db;
        db.m_files["db_team.bin"] = c.file;
        testing::internal::CaptureStderr();
        EXPECT_EQ(db.GetTeamCount(), c.count);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("db_team.bin"), std::string::npos);
        TeamInfo t;
        std::memset(&t, 0xCC, sizeof t);
        // The limited count is itself the first id refused, and count - 1 is the last one
        // accepted.
        db.LoadTeamInfo(c.count, &t);
        EXPECT_EQ(t.Bytes()[0], 0xCC);
        if (c.count > 0)
        {
            db.LoadTeamInfo(c.count - 1, &t);
            EXPECT_EQ(t.m_uTeamIdPlus1, c.count);
        }
    }
}

TEST_F(DatabaseReaders, FormationIndexIsClamped)
{
    m_db.m_files["db_team.bin"] =
        TeamFile(1, 3, {TeamRecord(23, 60), TeamRecord(24, 60), TeamRecord(255, 60)});
    TeamInfo t = {};
    m_db.LoadTeamInfo(0, &t);
    EXPECT_EQ(t.m_uDefaultFormation, 23);
    // Capturing starts after team 0, whose index 23 is the last valid one, so the message found
    // below comes from a clamped index.
    testing::internal::CaptureStderr();
    m_db.LoadTeamInfo(1, &t);
    EXPECT_EQ(t.m_uDefaultFormation, 23);
    m_db.LoadTeamInfo(2, &t);
    EXPECT_EQ(t.m_uDefaultFormation, 23);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("db_team.bin"), std::string::npos);
}

TEST_F(DatabaseReaders, ShortPlayerFileIsReported)
{
    Build(2);
    // Records 0 to 29 are whole and record 30 has 10 of its 26 bytes. Player 29 is slot 8 of team
    // 1.
    m_db.m_files["db_player.bin"].resize(26 * 30 + 10);
    testing::internal::CaptureStderr();
    PlayerInfo p = {};
    m_db.LoadClubNationalInfo(29, &p);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("db_player.bin"), std::string::npos);
    EXPECT_EQ(p.m_uSquadSlot, 8);
    std::memset(&p, 0xCC, sizeof p);
    m_db.LoadClubNationalInfo(30, &p); // the cut record
    EXPECT_EQ(p.m_uTeamId, 0xCC);
}

TEST_F(DatabaseReaders, NamesAreCutToTheirFieldAndTheFile)
{
    m_db.m_files["db_team.bin"] = TeamFile(1, 1, {TeamRecord(0, 60)});
    const std::string names = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    m_db.m_files["db_name.bin"] = Bytes(names.begin(), names.end());
    Bytes players;
    const Bytes recs[] = {
        PlayerRecord(0, 200, 0),         // longer than 16: cut to 16
        PlayerRecord(20, 10, 0),         // runs past the end: the 6 bytes there
        PlayerRecord(0xFFFFFFF0u, 5, 0), // far beyond the end: empty
        PlayerRecord(3, 0, 0),           // empty name
    };
    for (const Bytes& r : recs)
        players.insert(players.end(), r.begin(), r.end());
    Bytes shortText = PlayerRecord(0, 1, 0);
    std::memcpy(&shortText[4], "WXYZ", 4); // not terminated in the file
    players.insert(players.end(), shortText.begin(), shortText.end());
    // Padding to 21 records gives the one team a full squad, so the player file is not short in
    // this test.
    players.resize(26 * 21, 0);
    m_db.m_files["db_player.bin"] = players;

    PlayerInfo p;
    testing::internal::CaptureStderr();
    const char* expected[] = {"ABCDEFGHIJKLMNOP", "UVWXYZ", "", "", "A"};
    for (int i = 0; i < 5; ++i)
    {
        std::memset(&p, 0xCC, sizeof p);
        m_db.LoadClubNationalInfo(i, &p);
        // A 16-character name fills its field and leaves no room for a terminator, hence the
        // bounded length.
        EXPECT_EQ(std::string(p.m_szName, strnlen(p.m_szName, 16)), expected[i]) << i;
    }
    // Here p still holds the fifth player, whose short text keeps three characters because the
    // fourth byte is needed for the terminator.
    EXPECT_STREQ(p.m_szShort, "WXY");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("db_name.bin"), std::string::npos);
}
} // namespace
