// The message, notice and credits screens and the achievements: where their keys lead, the
// credits' roll and its restart, and the achievements list, detail and bounds.
#include "ScreenTest.h"

#include "frontend/CAchievementsScreen.h"
#include "frontend/TextScreens.h"
#include "game/CAchievements.h"

namespace
{
class TextScreens : public ScreenTest
{
protected:
    CCreditsScreen& Credits()
    {
        return *static_cast<CCreditsScreen*>(Manager().m_apScreens[SCREEN_CREDITS]);
    }
    CAchievementsScreen& Achievements()
    {
        return *static_cast<CAchievementsScreen*>(Manager().m_apScreens[SCREEN_ACHIEVEMENTS]);
    }
    static size_t Sounds(int effect)
    {
        return Lines("sound effect " + std::to_string(effect) + " ").size();
    }
};
} // namespace

TEST_F(TextScreens, MessageGoesBackToTheMainMenuAndTheNoticeHasNoWayOut)
{
    Manager().SwitchScreen(SCREEN_MESSAGE);
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_MESSAGE);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_MAIN_MENU);
    Manager().SwitchScreen(SCREEN_NOTICE);
    for (KeyBits key : {kKeySelect, kKeySoftLeft, kKeySoftRight, kKeyUp, kKeyDown})
    {
        Frame(key);
        EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_NOTICE) << key;
    }
}

TEST_F(TextScreens, CreditsRollUpAPixelAFrameHoldEveryTwentySixthAndStartAgain)
{
    Manager().SwitchScreen(SCREEN_CREDITS);
    EXPECT_EQ(Credits().m_nFirstLine, -9);
    // Text 313 starts below the box (y 285) and moves up one pixel a frame; the frame after
    // offset 25 shows the same place with the next first line.
    std::vector<int> tops, expected;
    for (int frame = 1; frame <= 28; ++frame)
    {
        tops.push_back(60 - 25 * Credits().m_nFirstLine - Credits().m_nScrollOffset);
        expected.push_back(frame <= 26 ? 286 - frame : 287 - frame);
        Frame();
    }
    EXPECT_EQ(tops, expected);
    // After the last text the roll starts again from below: 123 steps of 26 frames.
    for (int frame = 29; frame <= 123 * 26; ++frame)
        Frame();
    EXPECT_EQ(Credits().m_nFirstLine, -9);
    EXPECT_EQ(Credits().m_nScrollOffset, 0);
    // Select does nothing; back sounds and returns to the main menu.
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_CREDITS);
    const size_t backs = Sounds(24);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_MAIN_MENU);
    EXPECT_EQ(Sounds(24), backs + 1);
}

TEST_F(TextScreens, AchievementsScrollByOneRowWithoutWrappingAndKeepTheirIconsWhileCurrent)
{
    App().m_pAchievements->Unlock(1);
    App().m_pAchievements->Unlock(11);
    Manager().SwitchScreen(SCREEN_ACHIEVEMENTS);
    CAchievementsScreen& screen = Achievements();
    ASSERT_NE(screen.m_pIconSprite, nullptr);
    EXPECT_EQ(screen.m_nScore, 10 + 120);
    EXPECT_EQ(screen.m_nItemCount, 20);
    const size_t browses = Sounds(25);
    Frame(kKeyUp);
    EXPECT_EQ(screen.m_nCursor, 0);
    EXPECT_EQ(Sounds(25), browses);
    for (int k = 0; k < 3; ++k)
        Frame(kKeyDown);
    EXPECT_EQ(screen.m_nFirstVisible, 0);
    Frame(kKeyDown); // entry 3 to 4 scrolls one row
    EXPECT_EQ(screen.m_nCursor, 4);
    EXPECT_EQ(screen.m_nFirstVisible, 1);
    Frame(kKeyUp);
    EXPECT_EQ(screen.m_nFirstVisible, 1);
    for (int k = 0; k < 3; ++k)
        Frame(kKeyUp);
    EXPECT_EQ(screen.m_nFirstVisible, 0);
    EXPECT_EQ(Sounds(25), browses + 8);
    // Locks on the entries not earned; an index past the 20 entries is never earned,
    // whatever the mask holds.
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(screen.IsEarned(k), k == 1 || k == 11) << k;
    App().m_pAchievements->m_uUnlocked = 0xFFFFFFFF;
    for (int k = 20; k < 24; ++k)
        EXPECT_FALSE(screen.IsEarned(k)) << k;
    // Out-of-range list and detail indexes draw nothing past the 20 entries.
    screen.m_nFirstVisible = 40;
    Frame();
    EXPECT_EQ(screen.m_nFirstVisible, 16);
    screen.m_nCursor = 25;
    screen.m_bDetail = 1;
    Frame();
    screen.m_nCursor = 0;
    screen.m_bDetail = 0;
    Frame(kKeySoftRight);
    EXPECT_EQ(screen.m_pIconSprite, nullptr);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_MAIN_MENU);
}

TEST_F(TextScreens, SelectOpensTheDetailAndBackClosesItBeforeLeaving)
{
    Manager().SwitchScreen(SCREEN_ACHIEVEMENTS);
    Frame(kKeyDown);
    Frame(kKeySelect);
    EXPECT_EQ(Achievements().m_bDetail, 1);
    EXPECT_EQ(Achievements().m_nCursor, 1);
    Frame(kKeySoftRight);
    EXPECT_EQ(Achievements().m_bDetail, 0);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_ACHIEVEMENTS);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_MAIN_MENU);
    EXPECT_EQ(Manager().m_nSwitchHighlight, 11);
}
