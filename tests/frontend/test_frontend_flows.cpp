// The front end driven through the runner's input script, asserted on the run trace: the
// boot into the main menu, the language choice and the sound question, taps and keys in the
// menus, and golden frames of the start-up scenes and the two menus.
#include "FrontendFixture.h"

#include "app/CSoundManager.h"
#include "app/StringInGame.h"
#include "frontend/CMainMenuScreen.h"

namespace
{
class FlowTest : public FrontendFixture
{
protected:
    // Frames presented from the start of the scene of id until it requested the next
    // (the request stops all sound).
    static int FramesBeforeRequest(int id)
    {
        int frames = 0;
        bool bIn = false;
        for (const std::string& line : HeadlessTraceLines())
        {
            if (line.find(" scene ") != std::string::npos)
                bIn = line.substr(line.find(" scene ") + 7) == std::to_string(id);
            else if (bIn && line.find(" sound stop all") != std::string::npos)
                return frames;
            else if (bIn && line.find(" present ") != std::string::npos)
                ++frames;
        }
        return -1;
    }
    CMainMenuScreen& Main() { return *static_cast<CMainMenuScreen*>(Manager().m_apScreens[0]); }
};
} // namespace

TEST_F(FlowTest, BootRunsTheStartUpScenesIntoTheMainMenuAndStartsTheTitleMusicOnce)
{
    Start(kBoot);
    RunFrames(170);
    EXPECT_EQ(EventsOf({" scene ", " screen "}),
              (std::vector<std::string>{"scene 5", "scene 6", "scene 9", "scene 7", "scene 4",
                                        "screen 0", "scene 2"}));
    EXPECT_EQ(FramesBeforeRequest(5), 51);
    EXPECT_EQ(FramesBeforeRequest(6), 51);
    EXPECT_EQ(Lines("sound music 5 plays").size(), 1u);
    EXPECT_EQ(Manager().m_nCurrentScreen, 0);
    EXPECT_EQ(App().m_bDemo, 0);
}

TEST_F(FlowTest, LeftFromTheFirstLanguageSelectsTheLastAndReloadsItsTextsAtOnce)
{
    Start(Press(105, "left"));
    RunFrames(108);
    EXPECT_EQ(App().m_nLanguage, 6);
    EXPECT_STREQ(StringInGame::GetText(270), "Idioma");
    EXPECT_STREQ(StringInGame::GetText(946), "Voltar");
    Restart(Press(105, "left") + Press(107, "right"));
    RunFrames(110);
    EXPECT_EQ(App().m_nLanguage, 0);
    EXPECT_STREQ(StringInGame::GetText(270), "Language");
}

TEST_F(FlowTest, SoundOnKeepsAVolumeThatIsSetAndSoundOffSetsZero)
{
    const std::string language = Press(110, "return"); // the sound question from frame 112
    // Sound on with the volume already at 66 keeps it.
    Start(language + Press(115, "up") + Press(118, "return"));
    RunFrames(114);
    App().m_pSoundManager->SetVolume(66);
    const size_t before = Lines("sound set volume").size();
    RunFrames(8);
    EXPECT_EQ(App().m_nSceneId, 4);
    EXPECT_EQ(App().m_pSoundManager->GetVolumeLevel(), 2);
    EXPECT_EQ(Lines("sound set volume").size(), before);
    // Sound on from silence gives the lowest level; sound off always 0.
    Restart(language + Press(115, "down") + Press(118, "return"));
    RunFrames(122);
    EXPECT_EQ(App().m_nSceneId, 4);
    EXPECT_EQ(App().m_pSoundManager->m_nVolume, 33 * 256 / 100);
    Restart(language + Press(118, "return"));
    RunFrames(114);
    App().m_pSoundManager->SetVolume(66);
    RunFrames(8);
    EXPECT_EQ(App().m_nSceneId, 4);
    EXPECT_EQ(App().m_pSoundManager->m_nVolume, 0);
}

TEST_F(FlowTest, UpAndSelectInOneFrameRunOnlyThePreviousItemMove)
{
    Start(std::string(kBoot) + "f150 key down up\nf150 key down return\nf152 key up up\n"
                               "f152 key up return\n");
    RunFrames(160);
    EXPECT_EQ(Main().m_nCursor, 5);
    EXPECT_EQ(Main().m_bSelectPending, 0);
    EXPECT_EQ(Lines("sound effect 25").size(), 1u);
    EXPECT_TRUE(Lines("sound effect 26").empty());
}

TEST_F(FlowTest, AKeyHeldOverManyFramesActsOnceAndAgainAfterItsRelease)
{
    const auto hold = [](int from, int to, const char* key)
    {
        return "f" + std::to_string(from) + " key down " + key + "\nf" + std::to_string(to) +
               " key up " + key + "\n";
    };
    // Down held for 20 frames moves the cursor one row; pressed again, one more.
    Start(std::string(kBoot) + hold(150, 170, "down"));
    RunFrames(180);
    EXPECT_EQ(Main().m_nCursor, 1);
    Restart(std::string(kBoot) + hold(150, 170, "down") + Press(180, "down"));
    RunFrames(190);
    EXPECT_EQ(Main().m_nCursor, 2);
    // The right soft key held for 20 frames on the competition choice goes back to the play
    // menu only; a second press goes on to the main menu.
    Restart(std::string(kBoot) + Tap(150, 80, 68 + 26 + 12) + Tap(230, 80, 101 + 12) +
            hold(250, 270, "f2"));
    RunFrames(290);
    EXPECT_EQ(Switches(), (std::vector<std::string>{"screen 0", "scene 2", "screen 7", "screen 8",
                                                    "screen 7"}));
    Restart(std::string(kBoot) + Tap(150, 80, 68 + 26 + 12) + Tap(230, 80, 101 + 12) +
            hold(250, 270, "f2") + hold(290, 300, "f2"));
    RunFrames(310);
    EXPECT_EQ(Switches(), (std::vector<std::string>{"screen 0", "scene 2", "screen 7", "screen 8",
                                                    "screen 7", "screen 0"}));
}

TEST_F(FlowTest, ATapOnAZonesRightOrBottomEdgeMisses)
{
    // The first item's zone is x 20..169, y 68..91.
    Start(std::string(kBoot) + Tap(150, 170, 80) + Tap(154, 100, 92));
    RunFrames(158);
    EXPECT_EQ(Main().m_bSelectPending, 0);
    EXPECT_EQ(Main().m_nCursor, 0);
    Restart(std::string(kBoot) + Tap(150, 169, 91));
    RunFrames(153);
    EXPECT_EQ(Main().m_bSelectPending, 1);
    EXPECT_EQ(Main().m_nCursor, 0);
    EXPECT_EQ(Main().m_nLastTouch, 0);
}

TEST_F(FlowTest, PlayMenuBackReturnsToTheMainMenuWithoutRestartingTheTitleMusic)
{
    Start(std::string(kBoot) + Press(150, "down") + Press(152, "return") + Press(230, "f2"));
    RunFrames(240);
    EXPECT_EQ(EventsOf({" screen "}),
              (std::vector<std::string>{"screen 0", "screen 7", "screen 0"}));
    EXPECT_EQ(Lines("sound music 5 plays").size(), 1u);
    EXPECT_TRUE(Lines("sound stop all").size() >= 1);
    EXPECT_EQ(App().m_pSoundManager->m_nCurrentMusic, 5);
}

TEST_F(FlowTest, EveryRowOfBothMenusIsReachableByThePenAndBackLeavesEachScreen)
{
    const int mainTargets[6] = {4, 7, 9, 19, 33, 34};
    for (int item = 0; item < 6; ++item)
    {
        Restart(std::string(kBoot) + Tap(150, 60, 68 + 26 * item + 12));
        RunFrames(230);
        EXPECT_EQ(Manager().m_nCurrentScreen, mainTargets[item]) << item;
    }
    // The play menu's rows, then the back soft key by the pen: to the play menu, except
    // from the training's team choice, which goes back to the main menu.
    const int playTargets[5] = {8, 8, 9, 4, 12};
    const int backTargets[5] = {7, 7, 7, 7, 0};
    for (int item = 0; item < 5; ++item)
    {
        Restart(std::string(kBoot) + Tap(150, 60, 68 + 26 + 12) +
                Tap(230, 80, 101 + 26 * item + 12) + Tap(240, 210, 310));
        RunFrames(235);
        EXPECT_EQ(Manager().m_nCurrentScreen, playTargets[item]) << item;
        RunFrames(10);
        EXPECT_EQ(Manager().m_nCurrentScreen, backTargets[item]) << item;
    }
}

TEST_F(FlowTest, GoldenFramesOfTheStartUpScenesAndTheMenus)
{
    ExpectGoldenFrames(std::string(kBoot) + Press(180, "down") + Press(182, "return"),
                       {{"language_choice", 108},
                        {"sound_question", 118},
                        {"splash", 128},
                        {"main_menu", 160},
                        {"play_menu", 230}});
}
