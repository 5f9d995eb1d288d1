// The program headless: start-up on a fresh data folder, the boot scenes, frame pacing,
// stalls, activation, the rotated display and quitting.
#include "ShellFixture.h"

#include "app/CDisplay.h"
#include "app/CScene.h"
#include "app/CSoundManager.h"
#include "graphics/2d/CFont.h"

#include <sys/wait.h>

#include <algorithm>

namespace
{
std::vector<int> SceneSwitches()
{
    std::vector<int> scenes;
    for (const std::string& line : HeadlessTraceLines())
    {
        const size_t at = line.find(" scene ");
        // The offset 7 is the length of " scene ". stoi reads the number there and ignores
        // whatever follows it on the line.
        if (at != std::string::npos)
            scenes.push_back(std::stoi(line.substr(at + 7)));
    }
    return scenes;
}
} // namespace

TEST_F(ShellFixture, FreshDataFolderCreatesTheSaveMutedAndRequestsTheLogo)
{
    ASSERT_FALSE(std::filesystem::exists(SavePath()));
    Start();
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(std::filesystem::file_size(SavePath()), 6063u);
    // Start leaves the logo as a request. The switch itself happens in the first frame, which is
    // why the scene number is checked after RunFrames(1).
    EXPECT_EQ(g_pApp->m_nNextSceneId, SCENE_LOGO);
    EXPECT_EQ(g_pApp->m_pSoundManager->m_nVolume, 0);
    // The traced call shows that the volume was really set; the value 0 alone would not prove it.
    EXPECT_FALSE(Lines("sound set volume 0").empty());
    RunFrames(1);
    EXPECT_EQ(g_pApp->m_nSceneId, SCENE_LOGO);
    EXPECT_EQ(SceneSwitches(), std::vector<int>{5});
}

TEST_F(ShellFixture, BootScenesRunInOrderIntoTheMenus)
{
    // The logo scenes hand over on their own; language, sound question and splash wait
    // for a press.
    Start("f110 key down return\n"
          "f112 key up return\n"
          "f120 key down return\n"
          "f122 key up return\n"
          "f130 key down 5\n"
          "f132 key up 5\n");
    // The last release comes at frame 132, so 140 leaves a few frames for the splash to hand over
    // to the menu.
    RunFrames(140);
    EXPECT_EQ(SceneSwitches(), (std::vector<int>{5, 6, 9, 7, 4, 2}));
    EXPECT_EQ(g_pApp->m_nSceneId, SCENE_MENU);
    // The splash started the title music, and leaving the splash did not stop it.
    EXPECT_EQ(g_pApp->m_pSoundManager->m_nCurrentMusic, 5);
}

TEST_F(ShellFixture, MissingPackIsLoggedOnceForAllTheDataItHeld)
{
    // The pack has to go before Start, so that the program never gets to open it.
    std::filesystem::remove(m_root / "Data" / "res.pak");
    testing::internal::CaptureStderr();
    Start("f110 key down return\n"
          "f112 key up return\n"
          "f120 key down return\n"
          "f122 key up return\n"
          "f130 key down 5\n"
          "f132 key up 5\n");
    RunFrames(140);
    const std::string log = testing::internal::GetCapturedStderr();
    // Each log line ends in a newline, so counting newlines counts messages. However many items
    // the pack held, a single line may appear.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find((m_root / "Data" / "res.pak").string() + ": cannot open"), std::string::npos)
        << log;
    EXPECT_EQ(SceneSwitches(), (std::vector<int>{5, 6, 9, 7, 4, 2})) << "and the game runs on";
}

TEST_F(ShellFixture, LogoHandsOverInTheFrameAfterItsFiftyFirstRender)
{
    Start();
    // Frame 52 is the last one in the logo and frame 53 makes the switch, so a count that is off
    // by one either way fails here.
    RunFrames(52);
    EXPECT_EQ(g_pApp->m_nSceneId, SCENE_LOGO);
    RunFrames(1);
    EXPECT_EQ(g_pApp->m_nSceneId, SCENE_PARTNER_LOGO);
}

TEST_F(ShellFixture, IdealTimingPresentsTwentySixFramesPerThousandAndOneMs)
{
    Start("", 1000);
    // Three seconds of 1001 ms and half a second more, so the last counted window is complete.
    RunUntil(1000 + 3 * 1001 + 500);
    const std::vector<std::string> presents = Lines(" present ");
    ASSERT_FALSE(presents.empty());
    // The first second opens with the first frame; each second then holds 26 frames.
    for (uint32_t second = 0; second < 3; ++second)
    {
        // The windows include their start and exclude their end: ticks 1001 to 2001, 2002 to 3002,
        // 3003 to 4003.
        const uint32_t from = 1000 + second * 1001 + 1, to = from + 1001;
        int count = 0;
        for (const std::string& line : presents)
            count += TickOf(line) >= from && TickOf(line) < to;
        EXPECT_EQ(count, 26) << "second " << second;
    }
    // A frame starts only when the tick is strictly past its slot.
    EXPECT_EQ(TickOf(presents[0]), 1001u);
    // Slots are 40 ms apart. The slot at 1040 is passed at 1041, and the 26th frame comes at 1001
    // + 25 * 40 = 2001. The next second then opens one tick later, at 2002.
    EXPECT_EQ(TickOf(presents[1]), 1041u);
    EXPECT_EQ(TickOf(presents[25]), 2001u);
    EXPECT_EQ(TickOf(presents[26]), 2002u);
}

TEST_F(ShellFixture, PacingSurvivesTheTickWrap)
{
    // The tick wraps to 0 after 256 ms, within the first ten frames. If frames come at start + 1
    // and every 40 ms after, one falls on 0xFFFFFFF1 and the next on 25, and their unsigned
    // difference is still 40.
    const uint32_t start = 0xFFFFFF00u;
    Start("", start);
    RunFrames(30);
    const std::vector<std::string> presents = Lines(" present ");
    ASSERT_EQ(presents.size(), 30u);
    // Stops after the first 26 frames, because the 27th opens a new second and follows after a
    // shorter gap.
    for (size_t i = 1; i < 26; ++i)
        EXPECT_EQ(TickOf(presents[i]) - TickOf(presents[i - 1]), 40u) << i;
    // A signed or widened tick difference would look like a huge stall at the wrap and pause the
    // game.
    EXPECT_TRUE(Lines("app pause").empty());
}

TEST_F(ShellFixture, StallOfMoreThanTwoSecondsRunsPauseFocusLossAndResume)
{
    struct Case
    {
        int stall;
        bool paused;
    };
    // The limit is exclusive: 2000 ms passes unnoticed, 2001 ms takes the pause path.
    for (const Case& c : {Case{2000, false}, Case{2001, true}})
    {
        // Restarts the fixture by hand so that each case gets a fresh program. The framework's own
        // SetUp and TearDown still surround the whole test, so the calls stay paired.
        TearDown();
        SetUp();
        Start("f10 stall " + std::to_string(c.stall) + "\n");
        RunFrames(12);
        std::vector<std::string> path;
        for (const std::string& line : HeadlessTraceLines())
            if (line.find(" app ") != std::string::npos)
                path.push_back(line.substr(line.find(" app ") + 1));
        if (!c.paused)
        {
            EXPECT_TRUE(path.empty()) << c.stall;
            continue;
        }
        ASSERT_EQ(path.size(), 3u) << c.stall;
        EXPECT_EQ(path[0], "app pause");
        EXPECT_EQ(path[1], "app focus lost");
        EXPECT_EQ(path[2], "app resume");
        // The resume on this path does not bring the sound back; that is left to the later "app
        // resume sound".
        EXPECT_TRUE(g_pApp->m_pSoundManager->m_bPaused);
        // Sound resumes once more than 15 frames of the new second were drawn.
        RunFrames(15);
        EXPECT_TRUE(Lines("app resume sound").empty());
        RunFrames(2);
        EXPECT_EQ(Lines("app resume sound").size(), 1u);
        EXPECT_FALSE(g_pApp->m_bPaused);
    }
}

TEST_F(ShellFixture, RotatedDisplayShowsTheMessageAndFreezesTheScene)
{
    Start("f5 orientation 2\nf15 orientation 0\n");
    RunFrames(5);
    // Read after the five portrait frames. The scene must not advance from here while the display
    // is rotated, although frames are still presented.
    const int frameBefore = g_pApp->m_pScene->m_nFrame;
    RunFrames(5);
    const std::vector<std::string> presents = Lines(" present ");
    for (size_t i = 5; i < 10; ++i)
        EXPECT_NE(presents[i].find("320x240"), std::string::npos) << presents[i];
    EXPECT_EQ(g_pApp->m_pScene->m_nFrame, frameBefore);
    EXPECT_EQ(g_pApp->m_nScreenWidth, 240); // the application's own size stays

    // The message: the wrapped text 1060 centred, the rest black.
    const uint16_t* pixels = g_pApp->m_pDisplay->GetPixels(CDisplay::kLandscape);
    // Pixels are stored row by row, 320 to a row. The permitted box is centred on (160, 120), the
    // middle of the screen, and the minimum of 100 lit pixels keeps a blank screen from passing.
    int lit = 0, outside = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (pixels[y * 320 + x] != 0)
            {
                ++lit;
                outside += y < 80 || y > 160 || x < 20 || x > 300;
            }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(outside, 0);
    EXPECT_GE(g_pApp->m_pFontMedium->m_nLineCount, 1);

    // These frames pass the script's frame 15, which turns the display back, so the size and the
    // scene's count must both move again.
    RunFrames(10);
    const std::vector<std::string> after = Lines(" present ");
    EXPECT_NE(after.back().find("240x320"), std::string::npos);
    EXPECT_GT(g_pApp->m_pScene->m_nFrame, frameBefore);
}

TEST_F(ShellFixture, InactiveWindowDrawsNothingAndActivationResumes)
{
    // A number with f is a frame, one without is a tick. No frames are drawn while the window is
    // inactive, so the return of focus has to be given as a tick.
    Start("f3 focus lost\n3000 focus gained\n");
    RunUntil(2900);
    const size_t presents = Lines(" present ").size();
    EXPECT_EQ(presents, 3u);
    EXPECT_TRUE(g_pApp->m_bFocusLost);
    RunFrames(3);
    EXPECT_FALSE(g_pApp->m_bFocusLost);
    EXPECT_FALSE(Lines("app focus lost").empty());
}

TEST_F(ShellFixture, PenOutsideTheScreenKeepsTheLastPointAndReleaseKeepsIt)
{
    // On the 240 by 320 screen the first move is too far right and the second too far down. The
    // release lies inside the screen, yet its position is not taken over either.
    Start("f2 pen down 10 20\nf3 pen move 300 20\nf4 pen move 30 400\nf5 pen up 50 60\n");
    RunFrames(7);
    EXPECT_EQ(g_nPenX, 10);
    EXPECT_EQ(g_nPenY, 20);
    EXPECT_EQ(g_bPenDown, 0);
}

TEST_F(ShellFixture, QuitFlagStillPresentsItsFrameThenEndsWithZero)
{
    Start();
    RunFrames(2);
    g_pApp->m_bQuit = 1;
    const size_t before = Lines(" present ").size();
    // Starts at a value other than 0, so the 0 checked below must come from ShellRunPass.
    int exitCode = -1;
    int passes = 0;
    // A pass need not draw a frame, so passes are not counted against presents. The limit of 100
    // keeps the test from hanging if the program does not end.
    while (ShellRunPass(exitCode) && ++passes < 100)
    {
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(g_pApp, nullptr);
    EXPECT_EQ(g_pDevice, nullptr);
    EXPECT_EQ(Lines(" present ").size(), before + 1);
}

TEST_F(ShellFixture, SecondStartExitsWithZeroAndMakesNoObjects)
{
    Start();
    // The parent's running program holds the lock. The child uses the same lock folder and so
    // meets it as a second start would.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        HeadlessReset();
        HeadlessSetLockDir(m_root.string());
        // The child inherits the parent's pointer. It is cleared so that a non-null value
        // afterwards can come only from ShellMain.
        g_pApp = nullptr;
        const int code = ShellMain(ShellOptions{});
        const bool clean = g_pApp == nullptr && Lines("window open").empty();
        // _exit skips the exit handlers and static destructors copied from the parent. The exit
        // status carries the result back, since a failed expectation in the child would not reach
        // the parent.
        _exit(code == 0 && clean ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
