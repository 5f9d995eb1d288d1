// The scene base's staged loading and the application's scene runner, scene requests,
// resume paths, screen size, key map and debug key sequences.
#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CDisplay.h"
#include "app/CKeyInput.h"
#include "app/CScene.h"
#include "app/CSoundManager.h"
#include "app/CStylus.h"
#include "app/DebugSequences.h"
#include "app/KeyBits.h"
#include "app/RunTrace.h"
#include "app/ShellGlobals.h"
#include "frontend/COrientationSetting.h"
#include "frontend/CScreenManager.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSurfaceImage.h"
#include "match/CMatch.h"
#include "match/CMatchScene.h"
#include "match/CTutorialHud.h"
#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class StagedScene : public CScene
{
public:
    using CScene::CScene;
    // Each loading hook logs its number and answers through Stage, so a test can see which stages
    // ran, how often and in what order.
    bool LoadStage1() override { return Stage(1); }
    bool LoadStage2() override { return Stage(2); }
    bool LoadStage3() override { return Stage(3); }
    bool LoadStage4() override { return Stage(4); }
    bool LoadStage5() override { return Stage(5); }
    bool LoadStage6() override { return Stage(6); }
    void Render() override {}
    // Stores the frame number as it stands during the call, which shows whether the runner counts
    // before or after updating.
    void Update() override { m_anUpdateFrames.push_back(m_nFrame); }

    bool Stage(int n)
    {
        m_anCalls.push_back(n);
        // False means the stage needs another call. With m_nUnfinished at 0 no stage matches, so
        // all six finish.
        return n != m_nUnfinished;
    }

    int m_nUnfinished = 0; // the stage that reports unfinished
    std::vector<int> m_anCalls;
    std::vector<int> m_anUpdateFrames;
};

// An application with the parts the runner and the resume paths use, and the device.
class RunnerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HeadlessReset();
        // Sends the run trace into the headless trace, which is where Events reads it.
        // HeadlessReset comes first, so each test starts with its own lines.
        SetRunTraceSink([](const char* szLine) { HeadlessTrace("%s", szLine); });
        m_app.m_pKeyInput = new CKeyInput(&m_app);
        m_app.m_pStylus = new CStylus;
        m_app.m_pSoundManager = new CSoundManager;
        m_app.m_pScreenManager = new CScreenManager(&m_app);
        m_app.m_pMatch = new CMatch(&m_app);
        CDevice::SetInstance(&m_device);
    }
    void TearDown() override
    {
        // The device dies first here: release the surface on its render context now.
        m_app.m_renderDevice.DestroySurface();
        // The instance pointer refers to a member of this fixture and must not outlast it. The
        // sink and the key bits are global as well, and would otherwise reach the next test.
        CDevice::SetInstance(nullptr);
        SetRunTraceSink(nullptr);
        g_nKeyBits = 0;
    }

    static std::vector<std::string> Events()
    {
        std::vector<std::string> events;
        // Cuts the prefix off a trace line: the search starts at column 5 and the text after the
        // first space found there is kept. A line without such a space is kept whole, since npos +
        // 1 wraps to 0.
        for (const std::string& line : HeadlessTraceLines())
            events.push_back(line.substr(line.find(' ', 5) + 1));
        return events;
    }

    // The application comes before the device because the device's initializer takes its address.
    // Members die in reverse order, so the device goes first.
    CApp m_app;
    CDevice m_device{&m_app};
};
} // namespace

TEST(SceneBase, UnfinishedStageStopsTheCallAndResumesThere)
{
    CApp app;
    StagedScene scene(&app);
    scene.m_nUnfinished = 1;
    EXPECT_FALSE(scene.LoadStep());
    // The count stays at 0 because stage 1 did not finish; the next call starts with stage 1
    // again.
    EXPECT_EQ(scene.m_nLoadStage, 0);
    EXPECT_EQ(scene.m_anCalls, std::vector<int>{1});

    scene.m_nUnfinished = 4;
    scene.m_anCalls.clear();
    EXPECT_FALSE(scene.LoadStep());
    EXPECT_EQ(scene.m_anCalls, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(scene.m_nStage, CScene::kLoading);

    scene.m_nUnfinished = 0;
    scene.m_anCalls.clear();
    EXPECT_TRUE(scene.LoadStep());
    // Stage 4 runs a second time, since it was the one that reported unfinished, while 1 to 3 are
    // not repeated. A stage that returns false must therefore cope with being called again.
    EXPECT_EQ(scene.m_anCalls, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(scene.m_nStage, CScene::kRunning);
    EXPECT_TRUE(scene.LoadStep()); // again: still done, still running
    EXPECT_EQ(scene.m_nStage, CScene::kRunning);
}

TEST_F(RunnerFixture, SceneUpdatesInTheFrameItsLoadingEndsAndCountsFromTheNext)
{
    StagedScene* pScene = new StagedScene(&m_app);
    m_app.m_pScene = pScene;
    pScene->m_nUnfinished = 2;
    m_app.Update();
    EXPECT_TRUE(pScene->m_anUpdateFrames.empty());
    pScene->m_nUnfinished = 0;
    m_app.Update();
    // The update in which loading ends also updates the scene, but leaves the frame count at 0.
    EXPECT_EQ(pScene->m_anUpdateFrames, std::vector<int>{0});
    EXPECT_EQ(pScene->m_nFrame, 0);
    m_app.Update();
    m_app.Update();
    // The next update sees frame 0 again and then counts to 1; the one after sees 1 and counts to
    // 2. Frame 0 is thus seen twice, which matters to scene code that does something once at frame
    // 0.
    EXPECT_EQ(pScene->m_anUpdateFrames, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(pScene->m_nFrame, 2);
    pScene->m_nStage = 3; // no such stage: nothing runs
    m_app.Update();
    EXPECT_EQ(pScene->m_nFrame, 2);
}

TEST_F(RunnerFixture, UnknownSceneLeavesNoSceneAndNoInputUpdate)
{
    m_app.m_pScene = new StagedScene(&m_app);
    // No scene has the number 42. The request is still consumed and recorded as the current scene,
    // but the old scene is gone and nothing takes its place.
    m_app.m_nNextSceneId = 42;
    g_nKeyBits = kKey1;
    m_app.Update();
    EXPECT_EQ(m_app.m_pScene, nullptr);
    EXPECT_EQ(m_app.m_nSceneId, 42);
    EXPECT_EQ(m_app.m_nNextSceneId, SCENE_NONE);
    // The pressed key is not taken over while there is no scene. Once SCENE_TEST exists, the same
    // update that creates it reads the key.
    EXPECT_EQ(m_app.m_pKeyInput->m_nKeys, 0u);
    m_app.m_nNextSceneId = SCENE_TEST;
    m_app.Update();
    ASSERT_NE(m_app.m_pScene, nullptr);
    EXPECT_EQ(m_app.m_pKeyInput->m_nKeys, kKey1);
}

TEST_F(RunnerFixture, RequestStopsAllSoundExceptFromTheSplash)
{
    // The splash starts the title music, which has to play on into the menu, so a request made
    // from the splash must not stop it. From the menu the same call stops all sound.
    m_app.m_nSceneId = SCENE_SPLASH;
    m_app.RequestScene(SCENE_MENU);
    EXPECT_EQ(m_app.m_nNextSceneId, SCENE_MENU);
    EXPECT_TRUE(Events().empty());
    m_app.m_nSceneId = SCENE_MENU;
    m_app.RequestScene(SCENE_MATCH);
    EXPECT_EQ(Events(), std::vector<std::string>{"sound stop all"});
}

TEST_F(RunnerFixture, ResumeInARunningMatchOpensThePauseMenu)
{
    CMatchScene* pScene = new CMatchScene(&m_app);
    m_app.m_pScene = pScene;
    m_app.m_nSceneId = SCENE_MATCH;
    pScene->m_nStage = CScene::kRunning;
    m_app.m_pMatch->m_bReplay = 1;
    CScreenManager& manager = *m_app.m_pScreenManager;
    // The screen is put in its slot by hand, because this test never runs the code that would load
    // the match screens.
    manager.m_apScreens[1] = manager.CreateScreen(1); // the pause screen
    m_app.Resume();
    EXPECT_EQ(m_app.m_pMatch->m_bReplay, 0);
    EXPECT_EQ(pScene->m_nStage, CScene::kPaused);
    EXPECT_EQ(m_app.m_pScreenManager->m_nCurrentScreen, 1);
    EXPECT_EQ(m_app.m_pSoundManager->m_nCurrentMusic, 5);
    EXPECT_EQ(m_app.m_pScreenManager->m_bResumed, 1);
    const std::vector<std::string> events = Events();
    // Guards the three index reads below. Further events may follow them, so only the start of the
    // list is fixed.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "app resume");
    EXPECT_EQ(events[1], "sound restart");
    EXPECT_EQ(events[2], "sound stop all"); // the replay ended before the pause menu
}

TEST_F(RunnerFixture, ResumeWithTheTrainingHintOnlyRestartsTheCrowd)
{
    CMatchScene* pScene = new CMatchScene(&m_app);
    m_app.m_pScene = pScene;
    m_app.m_nSceneId = SCENE_MATCH;
    pScene->m_nStage = CScene::kRunning;
    pScene->m_pTutorialHud = std::make_unique<CTutorialHud>(&m_app);
    // The active hint is what separates this case from the one above: the match stays running and
    // no pause screen opens, though the screen manager is still told of the resume.
    pScene->m_pTutorialHud->m_bActive = 1;
    m_app.m_pSoundManager->m_bCrowdStopped = 1;
    m_app.Resume();
    EXPECT_EQ(pScene->m_nStage, CScene::kRunning);
    EXPECT_EQ(m_app.m_pSoundManager->m_bCrowdStopped, 0);
    EXPECT_EQ(m_app.m_pScreenManager->m_nCurrentScreen, 0);
    EXPECT_EQ(m_app.m_pScreenManager->m_bResumed, 1);
}

TEST_F(RunnerFixture, StallPathBringsSoundBackThroughResumeSound)
{
    CSoundManager& sound = *m_app.m_pSoundManager;
    // The order of a long stall: pause, focus loss, resume. Resume clears the focus flag but
    // leaves the application paused, so sound stays off until ResumeSound.
    m_app.Pause();
    m_app.OnFocusLost();
    m_app.Resume();
    EXPECT_TRUE(m_app.m_bPaused);
    EXPECT_FALSE(m_app.m_bFocusLost);
    EXPECT_FALSE(sound.CanPlay()); // Resume does not restart while paused
    m_app.ResumeSound();
    EXPECT_FALSE(m_app.m_bPaused);
    EXPECT_TRUE(sound.CanPlay());
    // After a focus loss the restart waits for the reactivation.
    m_app.OnFocusLost();
    // Sound and application are paused separately here, with the focus flag still set. That flag
    // alone must keep ResumeSound from starting the sound.
    sound.Pause();
    m_app.m_bPaused = 1;
    m_app.ResumeSound();
    EXPECT_FALSE(sound.CanPlay());
}

TEST_F(RunnerFixture, ScreenSizeKeepsTheSurfaceOfTheKitScreen)
{
    m_app.m_pDisplay = new CDisplay;
    ASSERT_TRUE(m_app.m_pDisplay->Create());
    m_app.m_pGraphics = new CGraphics;
    m_app.SetScreenSize(0);
    // Width is in the low 16 bits and height in the high 16, so 240 by 320 is 0x014000F0.
    EXPECT_EQ(m_app.m_renderDevice.m_display, 240u | 320u << 16);
    EXPECT_EQ(m_app.m_renderDevice.m_pCamera, &m_app.m_camera);
    m_app.m_nSceneId = SCENE_MENU;
    // On menu screen 2 the switch to landscape changes the application's size and the 2D target,
    // while the render device keeps its portrait surface. On screen 3 the same call changes the
    // render device too.
    m_app.m_pScreenManager->m_nCurrentScreen = 2;
    m_app.SetScreenSize(1);
    EXPECT_EQ(m_app.m_nScreenWidth, 320);
    EXPECT_EQ(m_app.m_nScreenHeight, 240);
    EXPECT_EQ(m_app.m_pGraphics->m_pTarget, m_app.m_pDisplay->GetImage(CDisplay::kLandscape));
    EXPECT_EQ(m_app.m_renderDevice.m_display, 240u | 320u << 16);
    m_app.m_pScreenManager->m_nCurrentScreen = 3;
    m_app.SetScreenSize(1);
    EXPECT_EQ(m_app.m_renderDevice.m_display, 320u | 240u << 16);
}

TEST(KeyMap, RowFollowsTheOrientationSetting)
{
    // The first eight entries walk the outer keys clockwise, and 5, 0, 10 and 11 follow unchanged.
    // Orientation 1 starts at key 1, 2 at key 3, 4 at key 9 and 8 at key 7, so each step shifts
    // the walk by two. The value 3 is none of these and gets the row of orientation 1.
    const std::pair<int, std::vector<int>> rows[] = {
        {1, {1, 2, 3, 6, 9, 8, 7, 4, 5, 0, 10, 11}}, {2, {3, 6, 9, 8, 7, 4, 1, 2, 5, 0, 10, 11}},
        {4, {9, 8, 7, 4, 1, 2, 3, 6, 5, 0, 10, 11}}, {8, {7, 4, 1, 2, 3, 6, 9, 8, 5, 0, 10, 11}},
        {3, {1, 2, 3, 6, 9, 8, 7, 4, 5, 0, 10, 11}},
    };
    for (const auto& [orientation, row] : rows)
    {
        // A new application for each row, so a map left by the previous orientation cannot pass
        // for the right one.
        CApp app;
        app.m_pOrientation = new COrientationSetting;
        app.m_pOrientation->m_nCurrent = orientation;
        app.SetKeyMap();
        EXPECT_EQ(std::vector<int>(app.m_pKeyMap, app.m_pKeyMap + 12), row) << orientation;
        EXPECT_EQ(app.m_anKeyMapAlt[11], -1);
    }
}

TEST_F(RunnerFixture, DebugSequencesMatchTheirWords)
{
    // These four words are sequence 2. Progress is kept in the device for each sequence
    // separately, so the fixture's device must be installed.
    const uint32_t sequence[] = {kKeyStar, kKeyHash, kKeyStar, kKeyHash};
    for (uint32_t word : sequence)
    {
        CheckDebugSequences(word);
        CheckDebugSequences(0); // a release between presses
    }
    EXPECT_TRUE(IsDebugSequenceDone(2));
    EXPECT_FALSE(IsDebugSequenceDone(0));
    CheckDebugSequences(0);
    EXPECT_TRUE(IsDebugSequenceDone(2)); // 0 words keep it
    CheckDebugSequences(kKey7);
    EXPECT_FALSE(IsDebugSequenceDone(2)); // a breaking word clears it

    // The same word twice without a 0 between counts once; a wrong word restarts.
    CheckDebugSequences(kKey1);
    CheckDebugSequences(kKey1);
    CheckDebugSequences(kKey2);
    // The first key 1 moves sequence 1 to position 1, the repeat is ignored and key 2 moves it to
    // 2. Key 9 does not fit and sends it back to 0.
    EXPECT_EQ(m_device.m_anDebugSequencePos[1], 2);
    CheckDebugSequences(kKey9);
    EXPECT_EQ(m_device.m_anDebugSequencePos[1], 0);
    const uint32_t second[] = {kKey1, kKey2, kKey3, kKey4, kKey5, kKey6, kKey7, kKey8};
    // No releases are needed between these words, because neighbours differ and none is taken for
    // a held key.
    for (uint32_t word : second)
        CheckDebugSequences(word);
    EXPECT_TRUE(IsDebugSequenceDone(1));
    EXPECT_FALSE(IsDebugSequenceDone(3));
}
