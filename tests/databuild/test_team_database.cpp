/*
 * Takes the team database on a round trip: the text sources are loaded, encoded into binary files
 * and read back through the game's own readers, and each field is compared with its source. The
 * encoded files and their sources are built once and shared by the tests, which only read them.
 * Squads are not kept but generated again where needed, so the comparisons rest on generation
 * being repeatable. Further tests check rules on the data itself, such as squad make-up, strength
 * spread and team names per language.
 */
#include "app/CMemoryStream.h"
#include "databuild/PlayerGenerator.h"
#include "databuild/TeamDatabase.h"
#include "game/data/CGameDatabase.h"
#include "game/data/FormationTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace
{
// The game's readers over the files the builder encoded.
class CBuiltDatabase : public CGameDatabase
{
public:
    // Keeps a reference to the files, so they must outlive the database object.
    explicit CBuiltDatabase(const DatabaseFiles& files) : m_files(files) {}

protected:
    CStream* OpenStream(const char* name) override
    {
        const std::string n = name;
        // Names other than the team and player files fall through to the name file, so a misspelt
        // name would read the wrong bytes instead of failing.
        const Bytes& b = n == "db_team.bin"     ? m_files.team
                         : n == "db_player.bin" ? m_files.player
                                                : m_files.name;
        return new CMemoryStream(b.data(), int32_t(b.size()));
    }

private:
    const DatabaseFiles& m_files;
};

class TeamDatabase : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. If the sources fail to load, the ASSERT
    // returns early and s_files stays null, which the delete in the teardown accepts.
    static void SetUpTestSuite()
    {
        s_sources = new DatabaseSources;
        ASSERT_TRUE(LoadDatabaseSources(*s_sources));
        s_files = new DatabaseFiles(EncodeDatabase(*s_sources));
    }
    static void TearDownTestSuite()
    {
        delete s_files;
        delete s_sources;
    }
    static DatabaseSources* s_sources;
    static DatabaseFiles* s_files;
};
DatabaseSources* TeamDatabase::s_sources = nullptr;
DatabaseFiles* TeamDatabase::s_files = nullptr;

TEST_F(TeamDatabase, FileSizes)
{
    // Sizes are pinned to the byte for the team, player and formation files, so a change of record
    // layout shows up here first; the name file only has to hold something.
    EXPECT_EQ(s_files->team.size(), 2504u);
    EXPECT_EQ(s_files->player.size(), 113568u);
    EXPECT_EQ(s_files->formation.size(), 1608u);
    EXPECT_GT(s_files->name.size(), 0u);
}

TEST_F(TeamDatabase, GenerationIsDeterministic)
{
    // Encodes the same sources a second time and compares whole files, so state carried over from
    // the first run would show as a difference.
    const DatabaseFiles again = EncodeDatabase(*s_sources);
    EXPECT_EQ(again.team, s_files->team);
    EXPECT_EQ(again.player, s_files->player);
    EXPECT_EQ(again.name, s_files->name);
    EXPECT_EQ(again.formation, s_files->formation);
}

TEST_F(TeamDatabase, TeamsReadBackAsTheSourcesSay)
{
    CBuiltDatabase db(*s_files);
    ASSERT_EQ(db.GetTeamCount(), kDbTeamCount);
    for (const TeamSource& src : s_sources->teams)
    {
        // Zeroed first, so a field the reader leaves alone shows up as 0 and not as stack garbage.
        TeamInfo t = {};
        db.LoadTeamInfo(src.nId, &t);
        // The record holds the id plus one: team 0 reads back as 1.
        EXPECT_EQ(t.m_uTeamIdPlus1, src.nId + 1);
        // Text ids run in step with team ids: team 1 has its name at 427 and its short name at
        // 635.
        EXPECT_EQ(t.m_nNameText, 426 + src.nId);
        EXPECT_EQ(t.m_nShortNameText, 634 + src.nId);
        EXPECT_EQ(t.m_uDefaultFormation, src.nFormation);
        EXPECT_EQ(t.m_uStrength, src.nStrength);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(t.m_auRatings[k], src.anRatings[k]);
        EXPECT_EQ(t.m_uHomeShirtColor, src.home.nShirt);
        EXPECT_EQ(t.m_uHomeShortsColor, src.home.nShorts);
        EXPECT_EQ(t.m_uHomeSocksColor, src.home.nSocks);
        EXPECT_EQ(t.m_uAwayShirtColor, src.away.nShirt);
        EXPECT_EQ(t.m_uAwayShortsColor, src.away.nShorts);
        EXPECT_EQ(t.m_uAwaySocksColor, src.away.nSocks);
    }
}

TEST_F(TeamDatabase, PlayersReadBackAsGenerated)
{
    CBuiltDatabase db(*s_files);
    // Byte offsets inside PlayerInfo where the nine attributes land, in generator order:
    // anAttributes[0] at 22, anAttributes[8] at 30. Moving those fields in the struct means
    // changing this list.
    const int targets[9] = {22, 23, 24, 25, 26, 27, 28, 29, 30};
    for (const TeamSource& src : s_sources->teams)
    {
        const auto squad = GenerateSquad(*s_sources, src);
        ASSERT_EQ(squad.size(), 21u);
        for (int s = 0; s < 21; ++s)
        {
            const GeneratedPlayer& g = squad[size_t(s)];
            PlayerInfo p = {};
            // Players are numbered through all squads, 21 to a team: slot 3 of team 2 is player 2
            // * 21 + 3 = 45.
            db.LoadClubNationalInfo(src.nId * 21 + s, &p);
            // Fatal, because with the wrong record loaded every comparison after it would be
            // noise.
            ASSERT_EQ(p.m_uTeamId, src.nId);
            ASSERT_EQ(p.m_uSquadSlot, s);
            // The length is capped at 16, so a name field without a terminator is not read past
            // its end.
            EXPECT_EQ(std::string(p.m_szName, strnlen(p.m_szName, 16)), g.name);
            EXPECT_EQ(std::string(p.m_szShort), g.shortText);
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ(p.Bytes()[targets[k]], g.anAttributes[k]) << src.nId << "/" << s;
            EXPECT_EQ(p.m_uPosition, g.nPosition);
            EXPECT_EQ(p.m_uSecondPosition, g.nSecondPosition);
            EXPECT_EQ(p.m_nBirthYear, g.nYear);
            EXPECT_EQ(p.m_uBirthMonth, g.nMonth);
            EXPECT_EQ(p.m_uBirthDay, g.nDay);
            EXPECT_EQ(p.m_uHeight, g.nHeight);
            EXPECT_EQ(p.m_uWeight, g.nWeight);
            EXPECT_EQ(p.m_uSkin, g.nSkin);
            EXPECT_EQ(p.m_uHairColor, g.nHairColor);
            EXPECT_EQ(p.m_uHairStyle, g.nHairStyle);
            // Each flag byte holds one bit of uFlags, lowest first: a value of 5 sets m_abFlags[0]
            // and m_abFlags[2].
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ(p.m_abFlags[k], (g.uFlags >> k) & 1);
        }
    }
}

TEST_F(TeamDatabase, SquadsAreComplete)
{
    for (const TeamSource& src : s_sources->teams)
    {
        const auto squad = GenerateSquad(*s_sources, src);
        const std::string& form = s_sources->formations[size_t(src.nFormation)].name;
        // The first two digits of the formation name give the sizes of the first two lines. For
        // "442A", slots 1 to 4 must have position 1, slots 5 to 8 position 2 and slots 9 and 10
        // position 4.
        const int d = form[0] - '0', m = form[1] - '0';
        EXPECT_EQ(squad[0].nPosition, 8) << src.nId;
        int takers = 0, benchKeepers = 0;
        std::set<std::string> names;
        for (int s = 0; s < 21; ++s)
        {
            const GeneratedPlayer& p = squad[size_t(s)];
            if (s >= 1 && s <= 10)
            {
                EXPECT_EQ(p.nPosition, s <= d ? 1 : s <= d + m ? 2 : 4) << src.nId << "/" << s;
            }
            // Slots from 11 up are the bench, and position 8 is the keeper, as in slot 0.
            benchKeepers += s >= 11 && p.nPosition == 8;
            // Mask 5 covers bits 0 and 2; a player with both set still counts as one taker.
            takers += (p.uFlags & 5) != 0;
            if (p.uFlags & 5)
            {
                EXPECT_TRUE(s >= 1 && s <= 10) << "free-kick taker on the bench";
            }
            EXPECT_FALSE(p.name.empty());
            EXPECT_LE(p.name.size(), 15u);
            EXPECT_LE(p.shortText.size(), 3u);
            names.insert(p.name);
            for (int a : p.anAttributes)
            {
                EXPECT_GE(a, 30);
                EXPECT_LE(a, 95);
            }
            EXPECT_GE(p.nYear, kDbFirstBirthYear);
            EXPECT_LE(p.nYear, kDbLastBirthYear);
            EXPECT_GE(p.nMonth, 1);
            EXPECT_LE(p.nMonth, 12);
            EXPECT_GE(p.nDay, 1);
            EXPECT_LE(p.nDay, 31);
            EXPECT_GE(p.nHeight, 160);
            EXPECT_LE(p.nHeight, 200);
        }
        EXPECT_GE(benchKeepers, 1) << src.nId;
        EXPECT_GE(takers, 1) << src.nId;
        EXPECT_LE(takers, 2) << src.nId;
        // The set drops duplicates, so 21 entries mean that no two players of the squad share a
        // name.
        EXPECT_EQ(names.size(), 21u) << src.nId;
    }
}

TEST_F(TeamDatabase, StrengthsStayCloseInEveryCompetitionPool)
{
    // First and last team id of each pool, both included. Pools overlap, so a team may have to fit
    // several: team 90 counts in 86..207 and in 86..105. Ids 77 to 85 are in none.
    const int pools[][2] = {{0, 76},   {0, 51},    {52, 59},   {60, 67},   {68, 76},  {86, 207},
                            {86, 105}, {106, 125}, {126, 145}, {146, 165}, {166, 183}};
    for (const auto& pool : pools)
    {
        int lo = 255, hi = 0;
        for (int id = pool[0]; id <= pool[1]; ++id)
        {
            // Looks teams up by position, so the list has to be in id order.
            lo = std::min(lo, s_sources->teams[size_t(id)].nStrength);
            hi = std::max(hi, s_sources->teams[size_t(id)].nStrength);
        }
        EXPECT_LE(hi - lo, 20) << pool[0] << ".." << pool[1];
    }
}

TEST_F(TeamDatabase, FormationsAreValid)
{
    CMemoryStream s(s_files->formation.data(), int32_t(s_files->formation.size()));
    FormationRecord table[kFormationCount];
    ASSERT_TRUE(ReadFormationTable(s, "form.bin", table));
    for (int i = 0; i < kFormationCount; ++i)
    {
        const FormationSource& src = s_sources->formations[size_t(i)];
        EXPECT_TRUE(IsValidFormation(table[i])) << i;
        // Takes exactly four characters, because the array is not assumed to end in a terminator.
        EXPECT_EQ(std::string(table[i].m_acName, 4), src.name);
        EXPECT_EQ(table[i].m_nAttackLevel, src.nAttack);
        EXPECT_EQ(table[i].m_nDefenceLevel, src.nDefence);
        for (int z = 0; z < 10; ++z)
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(table[i].m_aanZones[z][k], src.anZones[z][k]);
    }
}

TEST_F(TeamDatabase, EveryTeamIsNamedInEveryLanguage)
{
    CDataSet data("unused");
    ASSERT_TRUE(AddDatabase(data, *s_sources));
    EXPECT_EQ(data.GetFiles().count("db_team.bin"), 1u);
    EXPECT_EQ(data.GetFiles().count("db_name.bin"), 1u);
    for (int lang = 0; lang < kLanguageCount; ++lang)
    {
        const auto& texts = data.GetTexts(lang);
        for (int id = 0; id < kDbTeamCount; ++id)
        {
            // Fatal, since at() in the lines below would throw on a missing id.
            ASSERT_EQ(texts.count(426 + id), 1u) << lang << " " << id;
            EXPECT_FALSE(texts.at(426 + id).empty());
            // Short names are the same in every language; only the full names are looked up per
            // language.
            EXPECT_EQ(texts.at(634 + id), s_sources->teams[size_t(id)].shortName);
            EXPECT_EQ(texts.at(426 + id), s_sources->teams[size_t(id)].names[lang]);
        }
    }
    // The names differ by language where the source says so.
    EXPECT_EQ(data.GetTexts(2).at(426 + 1), "Deutschland");
    EXPECT_EQ(data.GetTexts(1).at(426 + 1), "Allemagne");
}
} // namespace
