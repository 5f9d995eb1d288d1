// Start-up makes the achievements record and restores it from the first 60 bytes of the
// save file.
#include "ShellFixture.h"
#include "app/CSaveData.h"
#include "game/CAchievements.h"

#include <fstream>
#include <vector>

namespace
{
// Puts the block at the start of a save file of full size and fills the rest with zeros. The block
// must not be longer than CSaveData::kSize.
void WriteSave(const std::filesystem::path& path, const std::vector<uint8_t>& block)
{
    std::vector<uint8_t> bytes(CSaveData::kSize, 0);
    std::copy(block.begin(), block.end(), bytes.begin());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
} // namespace

TEST_F(ShellFixture, FreshStartGivesAClearedAchievementsRecord)
{
    Start();
    const CAchievements* pAch = g_pApp->m_pAchievements;
    ASSERT_NE(pAch, nullptr);
    EXPECT_EQ(pAch->m_pApp, g_pApp);
    EXPECT_EQ(pAch->m_uUnlocked, 0u);
    EXPECT_EQ(pAch->m_nResults, 0);
    EXPECT_EQ(pAch->GetScore(), 0);
}

TEST_F(ShellFixture, StartUpRestoresTheSavedAchievementsBlock)
{
    std::vector<uint8_t> block(CSaveData::kAchievementsSize, 0);
    block[0] = 0x03; // ids 1 and 2
    block[1] = 0x08; // id 12
    block[4] = 51;   // wins
    block[8] = 9;    // goals
    block[12] = 7;   // results
    for (int i = 16; i < 20; ++i)
        block[i] = 0xFF; // a damaged, negative competition count
    block[20] = 4;       // oldest result: 4-1
    block[22] = 1;
    // The file has to be there before Start, since start-up is what reads it.
    WriteSave(SavePath(), block);
    Start();
    const CAchievements& ach = *g_pApp->m_pAchievements;
    // The bytes are read low byte first, 0x03 then 0x08, and id n is bit n - 1: ids 1, 2 and 12
    // set bits 0, 1 and 11.
    EXPECT_EQ(ach.m_uUnlocked, 0x0803u);
    EXPECT_EQ(ach.GetScore(), 140);
    EXPECT_EQ(ach.m_nWins, 51);
    EXPECT_EQ(ach.m_nGoals, 9);
    EXPECT_EQ(ach.m_nResults, 7);
    // Four 0xFF bytes make -1 as a signed count, which comes back as 0 while the fields around it
    // keep their saved values.
    EXPECT_EQ(ach.m_nCupResults, 0);
    EXPECT_EQ(ach.m_aLastResults[0].nFor, 4);
    EXPECT_EQ(ach.m_aLastResults[0].nAgainst, 1);
}
