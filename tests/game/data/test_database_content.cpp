// The database of the built data folder, read the way the game reads it: from the pack.
#include "app/CMemoryStream.h"
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"
#include "app/StringInGame.h"
#include "game/data/CGameDatabase.h"
#include "game/data/FormationTable.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Tests here run against a freshly opened pack. SetUp makes m_list the current list, which is
// where a CMemoryStream given just a name finds its bytes; if the pack fails to open, the fatal
// assertion keeps the test body from running.
class BuiltDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pack.OpenPath(STK_DATA_DIR "/res.pak"));
        m_list.Add(&m_pack);
        CResourcePackList::SetCurrent(&m_list);
    }
    void TearDown() override
    {
        // Loaded texts are freed while the pack list is still current, and the shared pointer is
        // cleared before the fixture destroys m_list.
        StringInGame::Free();
        CResourcePackList::SetCurrent(nullptr);
    }

    CResourcePack m_pack;
    CResourcePackList m_list;
};

TEST_F(BuiltDatabase, FilesHaveTheirSizes)
{
    // The sizes follow from the records: 8 header bytes + 208 teams x 12 = 2504, 208 x 21 players
    // x 26 = 113568, and 24 formations x 67 = 1608.
    const struct
    {
        const char* name;
        int size;
    } files[] = {{"db_team.bin", 2504}, {"db_player.bin", 113568}, {"form.bin", 1608}};
    for (const auto& f : files)
        EXPECT_EQ(CMemoryStream(f.name).GetSize(), f.size) << f.name;
    EXPECT_GT(CMemoryStream("db_name.bin").GetSize(), 0);
}

TEST_F(BuiltDatabase, EveryTeamHasASquadAndANameInEveryLanguage)
{
    CGameDatabase db;
    ASSERT_EQ(db.GetTeamCount(), 208);
    for (int lang = 0; lang < StringInGame::kLanguageCount; ++lang)
    {
        ASSERT_TRUE(StringInGame::Load(lang));
        for (int id = 0; id < 208; ++id)
        {
            TeamInfo t = {};
            db.LoadTeamInfo(id, &t);
            ASSERT_EQ(t.m_uTeamIdPlus1, id + 1);
            EXPECT_GT(std::strlen(StringInGame::GetText(t.m_nNameText)), 0u) << lang << " " << id;
            const size_t shortLen = std::strlen(StringInGame::GetText(t.m_nShortNameText));
            EXPECT_GE(shortLen, 1u);
            EXPECT_LE(shortLen, 3u);
        }
    }
    // A player's index is team x 21 + slot, so the last one, 4367, is slot 20 of team 207.
    for (int i = 0; i < 208 * 21; ++i)
    {
        PlayerInfo p = {};
        db.LoadClubNationalInfo(i, &p);
        ASSERT_EQ(p.m_uTeamId * 21 + p.m_uSquadSlot, i);
        EXPECT_NE(p.m_szName[0], 0) << i;
        for (uint8_t a : p.m_auAttributes)
        {
            EXPECT_GE(a, 30) << i;
            EXPECT_LE(a, 95) << i;
        }
    }
}

TEST_F(BuiltDatabase, FormationsLoadWithoutRepair)
{
    FormationRecord table[kFormationCount];
    EXPECT_TRUE(LoadFormationTable(table));
}
} // namespace
