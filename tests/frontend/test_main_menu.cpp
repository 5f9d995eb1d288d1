// The main and play menus: where each item leads, and the footballer who finishes his move
// before a choice takes effect.
#include "DamagedPack.h"
#include "FrontendFixture.h"

#include "app/CKeyInput.h"
#include "app/KeyBits.h"
#include "frontend/CCompetitionSelectScreen.h"
#include "frontend/CLineupScreen.h"
#include "frontend/CMainMenuScreen.h"
#include "frontend/CPlayMenuScreen.h"
#include "game/CMatchController.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

namespace
{
class MainMenuTest : public FrontendFixture
{
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        Start();
        App().m_nSceneId = 2;
        Manager().SwitchScreen(0);
    }
    CMainMenuScreen& Main() { return *static_cast<CMainMenuScreen*>(Manager().m_apScreens[0]); }
    CPlayMenuScreen& Play() { return *static_cast<CPlayMenuScreen*>(Manager().m_apScreens[7]); }
    CCupLeague& Competition() { return App().m_pMatch->m_pController->m_CupLeague; }
    // One frame of the current screen: update with these new presses, then draw.
    void Frame(KeyBits pressed = 0)
    {
        App().m_pKeyInput->m_nPressed = pressed;
        Manager().UpdateCurrent();
        Manager().DrawCurrent(Graphics());
    }
};
} // namespace

TEST_F(MainMenuTest, EachItemLeadsToItsScreen)
{
    const struct
    {
        int item, screen, competition;
    } cases[] = {{0, 4, -1}, {1, 7, -1}, {2, 9, 2}, {3, 19, -1}, {4, 33, -1}, {5, 34, -1}};
    for (const auto& c : cases)
    {
        Manager().SwitchScreen(0);
        App().m_nMatchType = 7;
        Main().m_nCursor = c.item;
        Main().SelectItem();
        EXPECT_EQ(Manager().m_nCurrentScreen, c.screen) << c.item;
        EXPECT_EQ(Competition().m_nType, c.competition) << c.item;
        EXPECT_EQ(Competition().m_bActive, c.competition >= 0) << c.item;
        EXPECT_EQ(Competition().m_bVariant, 0);
        EXPECT_EQ(App().m_nMatchType, c.item < 3 ? 0 : 7) << c.item;
    }
    // Entering clears the competition, the shoot-out flag and the menu mode.
    App().m_pMatch->m_pController->m_bShootoutOnly = 1;
    Manager().m_nMenuMode = 6;
    Manager().SwitchScreen(0);
    EXPECT_EQ(Competition().m_nType, -1);
    EXPECT_EQ(Competition().m_bActive, 0);
    EXPECT_EQ(App().m_pMatch->m_pController->m_bShootoutOnly, 0);
    EXPECT_EQ(Manager().m_nMenuMode, -1);
}

TEST_F(MainMenuTest, PlayMenuItemsSetTheModeOrTheCompetitionAndActAtOnce)
{
    const struct
    {
        int item, screen, mode, competition, variant;
    } cases[] = {{0, 8, -1, -1, 0},
                 {1, 8, -1, -1, 0},
                 {2, 9, -1, 12, 1},
                 {3, 4, 2, -1, 0},
                 {4, 12, 6, -1, 0}};
    for (const auto& c : cases)
    {
        Manager().SwitchScreen(7);
        Manager().m_nMenuMode = -1;
        for (int i = 0; i < c.item; ++i)
            Frame(kKeyDown);
        Frame(kKeySelect);
        EXPECT_EQ(Manager().m_nCurrentScreen, c.screen) << c.item;
        EXPECT_EQ(Manager().m_nMenuMode, c.mode) << c.item;
        // The chooser takes its mode (cups or leagues) on entry.
        if (c.screen == 8)
        {
            EXPECT_EQ(
                static_cast<CCompetitionSelectScreen*>(Manager().m_apScreens[8])->m_nTitleText,
                c.item == 0 ? 70 : 106);
        }
        EXPECT_EQ(Competition().m_nType, c.competition) << c.item;
        EXPECT_EQ(Competition().m_bActive, c.competition >= 0) << c.item;
        if (c.competition >= 0)
        {
            EXPECT_EQ(Competition().m_bVariant, c.variant) << c.item;
        }
    }
    Manager().SwitchScreen(7);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, 0);
}

TEST_F(MainMenuTest, AChoiceWaitsForTheMoveThenOneIdleMoveAndTheExitMove)
{
    CMainMenuScreen& menu = Main();
    CSprite& actor = *menu.m_pActor;
    menu.m_nActorState = 6;
    actor.SetAnim(6, 6, false);
    menu.m_nCursor = 3;
    Frame(kKeySelect);
    EXPECT_EQ(menu.m_bSelectPending, 1);
    Frame(kKeySelect | kKeyDown); // ignored while the choice is pending
    EXPECT_EQ(menu.m_nCursor, 3);
    std::vector<int> states = {6};
    int frames = 0;
    for (; Manager().m_nCurrentScreen == 0 && frames < 200; ++frames)
    {
        Frame();
        if (Manager().m_nCurrentScreen == 0 && menu.m_nActorState != states.back())
            states.push_back(menu.m_nActorState);
    }
    EXPECT_EQ(Manager().m_nCurrentScreen, 19); // the options, item 3 at the press
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(states[1] == 2 || states[1] == 3) << states[1];
    EXPECT_EQ(states[2], CMainMenuScreen::kChoiceState);
    const int expected =
        2 * (actor.GetAnimLength(6) + actor.GetAnimLength(states[1]) + actor.GetAnimLength(10));
    EXPECT_NEAR(frames, expected, 4);
}

TEST_F(MainMenuTest, IdleMovesCycleThroughTheStateTable)
{
    CMainMenuScreen& menu = Main();
    std::vector<int> states = {menu.m_nActorState};
    for (int frame = 0; frame < 400; ++frame)
    {
        Frame();
        if (menu.m_nActorState != states.back())
            states.push_back(menu.m_nActorState);
    }
    ASSERT_GT(states.size(), 8u);
    for (size_t i = 1; i < states.size(); ++i)
    {
        const int from = states[i - 1], to = states[i];
        const int expected = from <= 1 ? 6 : from <= 3 ? 7 : from <= 5 ? 8 : -1;
        if (expected >= 0)
            EXPECT_EQ(to, expected) << from;
        else
            EXPECT_TRUE(from == 6   ? (to == 2 || to == 3)
                        : from == 7 ? (to == 4 || to == 5)
                                    : (to == 0 || to == 1))
                << from << " -> " << to;
    }
}

TEST_F(MainMenuTest, MainMenuHasNoRightSoftKey)
{
    ClearScreen(0xFF000000);
    Manager().DrawCurrent(Graphics());
    const uint16_t background = PixelAt(230, 318);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, 0);
    EXPECT_EQ(Main().m_bSelectPending, 0);
    // Where the play menu draws its right soft key, the main menu shows the background.
    Manager().SwitchScreen(7);
    Manager().DrawCurrent(Graphics());
    EXPECT_NE(PixelAt(230, 318), background);
}

// The actor plays twelve moves, each of which must have a step to end on: a sprite with
// fewer animations (the line-up's status icons) or none will not do.
TEST_F(MainMenuTest, AnActorNeedsEveryMoveItPlays)
{
    EXPECT_TRUE(CMainMenuScreen::IsActorUsable(*Main().m_pActor));
    EXPECT_FALSE(CMainMenuScreen::IsActorUsable(CSprite()));
    const CSprite status(CLineupScreen::kStatusSpriteName);
    ASSERT_GT(status.GetAnimCount(), 0);
    ASSERT_LT(status.GetAnimCount(), CMainMenuScreen::kActorMoves);
    EXPECT_FALSE(CMainMenuScreen::IsActorUsable(status));
}

// A footballer sprite that does not read leaves no moves to wait for: every choice acts at
// once, and the log names the file.
class MenuWithoutActorTest : public FrontendFixture
{
};

TEST_F(MenuWithoutActorTest, AChoiceActsAtOnce)
{
    std::filesystem::remove(m_root / "Data" / "res.pak");
    ASSERT_TRUE(WritePackWithEmptyEntry(m_root, "menu_actor.bsprite"));
    testing::internal::CaptureStderr();
    Start();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("menu_actor.bsprite"), std::string::npos) << log;
    App().m_nSceneId = 2;
    for (const auto& [item, next] : {std::pair{3, 19}, {1, 7}, {0, 4}})
    {
        Manager().SwitchScreen(0);
        CMainMenuScreen& menu = *static_cast<CMainMenuScreen*>(Manager().m_apScreens[0]);
        EXPECT_EQ(menu.m_pActor, nullptr);
        menu.m_nCursor = item;
        App().m_pKeyInput->m_nPressed = kKeySelect;
        Manager().UpdateCurrent();
        Manager().DrawCurrent(Graphics());
        EXPECT_EQ(Manager().m_nCurrentScreen, next) << item;
    }
}
