// The options, the credits and the achievements driven through the runner's input script:
// the options change the volume and the language at once and keep them in the save file
// across a restart; the credits' first text comes into the box on its frame; the
// achievements list stops at both ends and locks the entries never earned.
#include "FrontendFixture.h"

#include "app/CSoundManager.h"
#include "app/StringInGame.h"
#include "frontend/CAchievementsScreen.h"
#include "frontend/COptionsScreen.h"
#include "frontend/TextScreens.h"
#include "game/CAchievements.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace
{
class SettingsFlow : public FrontendFixture
{
protected:
    std::vector<uint8_t> SaveFile() const
    {
        std::ifstream in(SavePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Runs single frames until the screen of id is current; false after 300 frames.
    bool RunUntilScreen(int id)
    {
        for (int i = 0; i < 300 && Manager().m_nCurrentScreen != id; ++i)
            RunFrames(1);
        return Manager().m_nCurrentScreen == id;
    }
    // Pixels of the rectangle that differ from the colour.
    int PixelsOtherThan(int x, int y, int w, int h, uint16_t colour) const
    {
        int n = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                n += PixelAt(px, py) != colour;
        return n;
    }
    // The rows of the box inside the credits' frame, as drawn.
    std::vector<uint16_t> CreditsBox() const
    {
        std::vector<uint16_t> pixels;
        for (int y = 65; y < 255; ++y)
            for (int x = 25; x < 215; ++x)
                pixels.push_back(PixelAt(x, y));
        return pixels;
    }
};
} // namespace

TEST_F(SettingsFlow, OptionsWrapLanguageAndVolumeAtOnceAndARestartReadsThemBack)
{
    // Brazilian Portuguese and no sound from the start-up scenes; the options are the main
    // menu's fourth item; then down to the language (right: 6 -> 0) and the volume (left:
    // 0 -> 3).
    std::string script = Press(105, "left") + kBoot;
    for (int k = 0; k < 3; ++k)
        script += Press(150 + 4 * k, "down");
    script += Press(162, "return");
    for (int k = 0; k < 3; ++k)
        script += Press(260 + 4 * k, "down");
    script += Press(272, "right") + Press(276, "down") + Press(280, "left");
    Start(script);
    RunFrames(271);
    ASSERT_EQ(Manager().m_nCurrentScreen, SCREEN_OPTIONS);
    EXPECT_EQ(App().m_nLanguage, 6);
    EXPECT_STREQ(StringInGame::GetText(110), "Op\xE7\xF5"
                                             "es");
    const size_t effects = Lines("sound effect 26").size();
    RunFrames(3);
    EXPECT_EQ(App().m_nLanguage, 0);
    EXPECT_STREQ(StringInGame::GetText(110), "Options");
    EXPECT_STREQ(StringInGame::GetText(992), "Volume");
    EXPECT_EQ(SaveFile()[CSaveData::kLanguageOffset], 0);
    EXPECT_EQ(App().m_pSoundManager->GetVolumeLevel(), 0);
    RunFrames(9);
    EXPECT_EQ(App().m_pSoundManager->GetVolumeLevel(), 3);
    // The confirm effect sounds at the new volume.
    std::vector<std::string> sound;
    for (const std::string& line : HeadlessTraceLines())
        if (line.find(" sound set volume ") != std::string::npos ||
            line.find(" sound effect ") != std::string::npos)
            sound.push_back(line);
    ASSERT_GE(sound.size(), 2u);
    EXPECT_NE(sound[sound.size() - 2].find("sound set volume 253"), std::string::npos);
    EXPECT_NE(sound.back().find("sound effect 26"), std::string::npos);
    EXPECT_EQ(Lines("sound effect 26").size(), effects + 1);
    const std::vector<uint8_t> saved = SaveFile();
    ASSERT_EQ(saved.size(), size_t(CSaveData::kSize));
    EXPECT_EQ(saved[CSaveData::kVolumeOffset], 3);
    EXPECT_EQ(saved[CSaveData::kLanguageOffset], 0);
    EXPECT_EQ(saved[CSaveData::kDefaultHalfLengthOffset], 0);

    Reboot("");
    EXPECT_EQ(App().m_nLanguage, 0);
    EXPECT_STREQ(StringInGame::GetText(110), "Options");
    EXPECT_EQ(App().m_pSoundManager->GetVolumeLevel(), 3);
}

TEST_F(SettingsFlow, CreditsFirstDrawTheirFirstTextInThe28thFrameAndShowItInThe33rd)
{
    std::string script = kBoot;
    for (int k = 0; k < 4; ++k)
        script += Press(150 + 4 * k, "down");
    Start(script + Press(166, "return"));
    RunFrames(168);
    ASSERT_TRUE(RunUntilScreen(SCREEN_CREDITS));
    // The pass that switched drew the first frame.
    const auto& credits = *static_cast<CCreditsScreen*>(Manager().m_apScreens[SCREEN_CREDITS]);
    std::vector<int> tops = {CCreditsScreen::kNotDrawn};
    std::vector<uint16_t> empty;
    for (int frame = 2; frame <= 40; ++frame)
    {
        tops.push_back(credits.LineTop(0));
        RunFrames(1);
        if (frame == 2)
            empty = CreditsBox();
        if (frame == 32)
        {
            EXPECT_EQ(CreditsBox(), empty) << "nothing shows in the box yet";
        }
    }
    for (int frame = 1; frame < 28; ++frame)
        EXPECT_EQ(tops[size_t(frame - 1)], CCreditsScreen::kNotDrawn) << frame;
    EXPECT_EQ(tops[27], 259);
    EXPECT_EQ(tops[32], 254);
    // In the 40th frame (top 247) the text's top rows show above the box's inner edge.
    const std::vector<uint16_t> shown = CreditsBox();
    int changed = 0, first = 255;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != empty[i])
        {
            ++changed;
            first = std::min(first, 65 + int(i / 190));
        }
    EXPECT_GT(changed, 0);
    EXPECT_GE(first, 247);
}

TEST_F(SettingsFlow, AchievementsListStopsAtBothEndsAndLocksTheEntriesNeverEarned)
{
    std::string script = Press(150, "up");
    for (int k = 0; k < 20; ++k)
        script += Press(154 + 4 * k, "down");
    Start(kBoot + script);
    RunFrames(140);
    App().m_pAchievements->Unlock(0);
    App().m_pAchievements->Unlock(15);
    Manager().SwitchScreenHighlighted(SCREEN_ACHIEVEMENTS);
    const auto& screen =
        *static_cast<CAchievementsScreen*>(Manager().m_apScreens[SCREEN_ACHIEVEMENTS]);
    EXPECT_EQ(screen.m_nScore, 10 + 40);
    RunFrames(13);
    EXPECT_EQ(screen.m_nCursor, 0);
    EXPECT_TRUE(Lines("sound effect 25").empty());
    // The earned first entry (the cursor's, orange) shows no lock, the second one does.
    const uint16_t grey = 0x8410, orange = 0xFCC2;
    constexpr int kLockX = 200, kFirstRowY = 65;
    EXPECT_EQ(PixelsOtherThan(kLockX, kFirstRowY + 12, 16, 20, orange), 0);
    EXPECT_GT(PixelsOtherThan(kLockX, kFirstRowY + 48 + 12, 16, 20, grey), 40);
    RunFrames(80);
    EXPECT_EQ(screen.m_nCursor, 19);
    EXPECT_EQ(screen.m_nFirstVisible, 16);
    EXPECT_EQ(Lines("sound effect 25").size(), 19u);
    // Entries 17 to 20 fill the list, each with its lock; entry 16 (earned) scrolled away.
    for (int row = 0; row < 4; ++row)
    {
        const uint16_t behind = row == 3 ? orange : grey;
        EXPECT_GT(PixelsOtherThan(kLockX, kFirstRowY + 48 * row + 12, 16, 20, behind), 40) << row;
    }
}
