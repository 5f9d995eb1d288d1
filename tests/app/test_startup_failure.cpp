// Start-up stops with one clear error when the match container cannot be built, or when
// the pack is refused and the data folder cannot stand in for it, and the program ends with
// a failure instead of running on without its match machinery or its texts.
#include "DamagedPack.h"
#include "FailingNothrowNew.h"
#include "ShellFixture.h"
#include "app/StringInGame.h"
#include "game/CMatchController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
// The built pack with one bit of its directory flipped: record 3 then points past the end
// of the file, and the whole pack is refused.
void WriteRefusedPack(const std::filesystem::path& root)
{
    std::ifstream in(std::string(STK_DATA_DIR) + "/res.pak", std::ios::binary);
    std::vector<char> pack((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(pack.size(), 64u);
    pack[kPackHeaderSize + 3 * kPackDirRecordSize + 7] ^= char(0x80);
    std::filesystem::remove(root / "Data" / "res.pak");
    std::ofstream(root / "Data" / "res.pak", std::ios::binary)
        .write(pack.data(), std::streamsize(pack.size()));
}

bool TraceHas(const std::string& part)
{
    for (const std::string& line : HeadlessTraceLines())
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

TEST_F(ShellFixture, AMatchMemberThatCannotBeMadeStopsTheStartUp)
{
    std::string error;
    ASSERT_TRUE(HeadlessSetScript("", error)) << error;
    ShellOptions options;
    options.bSeed = true;
    options.uSeed = 1;
    options.szExeDir = m_exeDir.c_str();
    FailNextNothrowNew(sizeof(CMatchController));
    testing::internal::CaptureStderr();
    const int code = ShellMain(options);
    const std::string log = testing::internal::GetCapturedStderr();
    DisarmNothrowNew();
    EXPECT_EQ(code, 1);
    EXPECT_NE(log.find("the match controller cannot be made; start-up stops"), std::string::npos)
        << log;
    EXPECT_EQ(g_pApp, nullptr) << "everything made so far is destroyed";
    EXPECT_EQ(HeadlessFrameCount(), 0u) << "no frame is drawn";
}

// The built entries of these names written as loose files of the data folder.
void WriteLoose(const std::filesystem::path& root, const std::vector<std::string>& names)
{
    for (std::string name : names)
    {
        const std::vector<uint8_t> bytes = ReadBuiltEntry(name.c_str());
        ASSERT_FALSE(bytes.empty()) << name;
        for (char& c : name)
            c = c == '\\' ? '/' : c;
        const std::filesystem::path path = root / "Data" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
}

const std::vector<std::string> kFonts = {"font_s.bsprite", "font_s.gtx",     "font_m.bsprite",
                                         "font_m.gtx",     "font_l.bsprite", "font_l.gtx"};
} // namespace

TEST_F(ShellFixture, ARefusedPackWhoseFolderCannotStandInStopsWithAMessage)
{
    WriteRefusedPack(m_root);
    const std::string pack = (m_root / "Data" / "res.pak").string();
    const std::string texts = StringInGame::GetFileName(0);
    // Nothing in the folder, the texts without the fonts, the fonts without the texts.
    for (const std::vector<std::string>& loose :
         {std::vector<std::string>{}, std::vector<std::string>{texts}, kFonts})
    {
        std::filesystem::remove_all(m_root / "Data" / "text");
        WriteLoose(m_root, loose);
        HeadlessReset();
        HeadlessSetLockDir(m_root.string());
        std::string error;
        ASSERT_TRUE(HeadlessSetScript("", error)) << error;
        ShellOptions options;
        options.szExeDir = m_exeDir.c_str();
        testing::internal::CaptureStderr();
        const bool started = ShellStartUp(options);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_FALSE(started) << loose.size() << ": a failed start-up exits with 1";
        EXPECT_NE(log.find("error: The game data " + pack + " is damaged"), std::string::npos)
            << log;
        EXPECT_NE(log.find("Install the game again."), std::string::npos) << log;
        EXPECT_TRUE(TraceHas("error box The game data " + pack));
        EXPECT_EQ(g_pApp, nullptr);
        EXPECT_EQ(HeadlessFrameCount(), 0u) << "no frame is drawn";
    }
}

TEST_F(ShellFixture, ARefusedPackWithItsTextsAndFontsInTheFolderStillStarts)
{
    WriteRefusedPack(m_root);
    std::vector<std::string> names = kFonts;
    names.push_back(StringInGame::GetFileName(0));
    WriteLoose(m_root, names);
    testing::internal::CaptureStderr();
    Start();
    testing::internal::GetCapturedStderr();
    EXPECT_NE(g_pApp, nullptr);
    EXPECT_FALSE(TraceHas("error box"));
}
