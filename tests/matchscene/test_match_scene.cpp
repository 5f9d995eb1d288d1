// The match scene in the running program: the pause by key and pen and the states that
// refuse it, the full-time switch to the statistics, the pause menu's rows, the loading
// bar, and the scene's own helpers (clock, league flags, goal bar, screen points).
#include "MatchSceneFixture.h"

#include "app/CSoundManager.h"
#include "frontend/CPauseMenuScreen.h"
#include "game/player/ShotRange.h"

#include "match/CTutorialHud.h"
#include "match/MatchCaption.h"
#include <cstring>

namespace
{
class MatchSceneTest : public MatchSceneFixture
{
};

// One row of the pause test: the match state and camera type in force when the key is pressed, and
// whether the press should pause. Both have to allow it, except in a shoot-out alone, where the
// last row pauses at a period end under the aim camera.
struct PauseCase
{
    const char* szWhat;
    int state;
    int camera;
    bool bShootoutOnly;
    bool bPauses;
};
} // namespace

TEST_F(MatchSceneTest, TheLeftSoftKeyPausesOnlyInOpenPlayOrRestartsUnderTheBroadcastCameras)
{
    StartMatch();
    const PauseCase cases[] = {
        {"open play", MATCH_PLAY, CAMERA_NORMAL, false, true},
        {"open play, far view", MATCH_PLAY, CAMERA_FAR, false, true},
        {"a throw-in", MATCH_THROWIN, CAMERA_NEAR, false, true},
        {"a goal", MATCH_GOAL, CAMERA_GOAL, false, false},
        {"a card", MATCH_CARD, CAMERA_NORMAL, false, false},
        {"the period end", MATCH_PERIODEND, CAMERA_NORMAL, false, false},
        {"the intro", MATCH_INTRO, CAMERA_NORMAL, false, false},
        {"the line-up", MATCH_LINEUP, CAMERA_NORMAL, false, false},
        {"a scripted camera", MATCH_PLAY, CAMERA_HALFTIME, false, false},
        {"the aim view", MATCH_PENALTY, CAMERA_AIM, false, false},
        {"a shoot-out alone, period end", MATCH_PERIODEND, CAMERA_AIM, true, true},
    };
    for (const PauseCase& c : cases)
    {
        Controller().m_bShootoutOnly = c.bShootoutOnly ? 1 : 0;
        Context().m_nState = c.state;
        Context().m_nStateTicks = 1;
        Scene().m_pCamera->m_nType = c.camera;
        // Puts the scene back to running. The throw-in row ends paused, and the goal row straight
        // after it has to start unpaused for its result to mean anything.
        Scene().m_nStage = CScene::kRunning;
        PressKey(kKeySoftLeft);
        EXPECT_EQ(IsPaused(), c.bPauses) << c.szWhat;
        if (c.bPauses)
        {
            EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_PAUSE_MENU) << c.szWhat;
        }
        RunFrames(1);
    }
}

TEST_F(MatchSceneTest, APenPressOnThePauseCornerPausesAndOneAboveItDoesNot)
{
    StartMatch();
    StartOpenPlay();
    // Both taps use column 5, so only the row decides: 299 is outside the corner and 305 inside.
    // The miss has to come first, since after a pause the second tap would go to the menu.
    TapAt(5, 299);
    EXPECT_FALSE(IsPaused());
    TapAt(5, 305);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_PAUSE_MENU);
    // The pause stops the sound and the crowd.
    EXPECT_EQ(App().m_pSoundManager->m_bCrowdStopped, 1);
    EXPECT_FALSE(Lines("screen 1").empty());
}

TEST_F(MatchSceneTest, FullTimeSwitchesToTheStatisticsOnceAndTheMenuHostFollows)
{
    StartMatch();
    StartOpenPlay();
    RunFrames(3);
    // No team and no position go with full time, hence the null and the two -1. Six frames follow
    // so that a switch repeated on every frame would show up as more than one "screen 21" line.
    Teams().SetMatchState(MATCH_FULLTIME, nullptr, -1, -1);
    RunFrames(6);
    EXPECT_EQ(Lines("screen 21").size(), 1u);
    EXPECT_EQ(App().m_nSceneId, SCENE_MENU);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_MATCH_STATS);
    EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_NONE);
    // The statistics are switched to before the menu scene takes over.
    std::vector<std::string> order = EventsOf({" screen 21", " scene 2"});
    order.erase(order.begin()); // the main menu's scene
    EXPECT_EQ(order, (std::vector<std::string>{"screen 21", "scene 2"}));
}

TEST_F(MatchSceneTest, AShootOutAloneEndsInTheShootOutMenuMode)
{
    StartMatch();
    // The flag is set before full time because the switch to the statistics chooses the menu mode
    // by it. The same switch without the flag gives MENU_MODE_NONE in the test above.
    Controller().m_bShootoutOnly = 1;
    Teams().SetMatchState(MATCH_FULLTIME, nullptr, -1, -1);
    RunFrames(4);
    EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_SHOOTOUT);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_MATCH_STATS);
}

TEST_F(MatchSceneTest, ThePauseMenuCyclesTheBroadcastCamerasAndSavesOnEveryOpening)
{
    StartMatch();
    StartOpenPlay();
    // The save is deleted first, so finding it after the key press proves that this opening of the
    // menu wrote it.
    std::filesystem::remove(SavePath());
    PressKey(kKeySoftLeft);
    ASSERT_TRUE(IsPaused());
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    auto& menu = static_cast<CPauseMenuScreen&>(*Manager().GetCurrentScreen());
    EXPECT_EQ(menu.m_nItemCount, 6);
    for (int i = 0; i < 3; ++i)
        PressKey(kKeyDown);
    ASSERT_EQ(menu.m_nCursor, 3); // the camera row
    // The list starts with the type before any press. Four presses then give 1, 2, 3 and 0, which
    // shows both the order and the step from the last broadcast camera back to the first.
    std::vector<int> types{App().m_pMatchCamera->m_nType};
    for (int i = 0; i < 4; ++i)
    {
        PressKey(kKeySelect);
        types.push_back(App().m_pMatchCamera->m_nType);
    }
    EXPECT_EQ(types, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_TRUE(IsPaused()); // the screen stays
    // From a scripted type the row does nothing.
    App().m_pMatchCamera->m_nType = CAMERA_GOAL;
    PressKey(kKeySelect);
    EXPECT_EQ(App().m_pMatchCamera->m_nType, CAMERA_GOAL);
    // A broadcast camera has to be back before the second pause below, because the left soft key
    // is refused under CAMERA_GOAL.
    App().m_pMatchCamera->m_nType = CAMERA_NORMAL;
    // Resume, then pause again: the save is written again.
    PressKey(kKeySoftRight);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(App().m_pSoundManager->m_bCrowdStopped, 0);
    RunFrames(2);
    std::filesystem::remove(SavePath());
    PressKey(kKeySoftLeft);
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(MatchSceneTest, ThePauseMenuOffersFewerRowsInAShootOutAndInTraining)
{
    StartMatch();
    StartOpenPlay();
    Controller().m_bShootoutOnly = 1;
    PressKey(kKeySoftLeft);
    ASSERT_TRUE(IsPaused());
    // This reference is used again after the options and quit screens have been open, so the test
    // relies on the manager keeping the same pause menu object throughout.
    auto& menu = static_cast<CPauseMenuScreen&>(*Manager().GetCurrentScreen());
    EXPECT_EQ(menu.m_nItemCount, 3);
    PressKey(kKeyDown);
    PressKey(kKeySelect); // the second row: the options
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_OPTIONS);
    EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_IN_MATCH);
    PressKey(kKeySoftRight); // back from the options to the pause menu
    ASSERT_EQ(Manager().m_nCurrentScreen, SCREEN_PAUSE_MENU);
    menu.m_nCursor = 2;
    PressKey(kKeySelect); // the third: quit
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_QUIT_MATCH);

    Controller().m_bShootoutOnly = 0;
    App().m_nMatchType = MATCH_TYPE_FREE_PRACTICE;
    // The rows are worked out when the menu opens. Changing the flag and the match type is not
    // enough, and the screen is switched to again before the count is read.
    Manager().SwitchScreen(SCREEN_PAUSE_MENU);
    EXPECT_EQ(menu.m_nItemCount, 5);
    EXPECT_EQ(menu.m_bTraining, 1);
    menu.m_nCursor = 3;
    PressKey(kKeySelect); // the fourth: back to training
    RunFrames(2);
    EXPECT_EQ(App().m_nSceneId, SCENE_MENU);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_TRAINING_MENU);
}

TEST_F(MatchSceneTest, TheReplayRowPlaysAManualReplayAndTheRightSoftKeyEndsIt)
{
    StartMatch();
    StartOpenPlay();
    RunFrames(30);
    PressKey(kKeySoftLeft);
    ASSERT_TRUE(IsPaused());
    auto& menu = static_cast<CPauseMenuScreen&>(*Manager().GetCurrentScreen());
    // The cursor is set directly to the third row, the replay. Choosing it leaves the pause and
    // starts the replay in mode 1; the select key then goes to mode 2 for playing and 3 for
    // paused, and mode 0 means no replay.
    menu.m_nCursor = 2;
    PressKey(kKeySelect);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Match().m_bReplay, 1);
    EXPECT_EQ(Scene().m_nReplayMode, 1);
    PressKey(kKeySelect); // play
    EXPECT_EQ(Scene().m_nReplayMode, 2);
    PressKey(kKeySelect); // pause
    EXPECT_EQ(Scene().m_nReplayMode, 3);
    // Resuming from the pause menu while the replay runs only resets the sprite slots.
    menu.OnRightSoftKey();
    EXPECT_EQ(Match().m_bReplay, 1);
    PressKey(kKeySoftRight);
    EXPECT_EQ(Match().m_bReplay, 0);
    EXPECT_EQ(Scene().m_nReplayMode, 0);
}

TEST_F(MatchSceneTest, TheLoadingBarFillsToAtMost130Pixels)
{
    EXPECT_EQ(CMatchScene::LoadingBarWidth(0, 0), 0);
    EXPECT_EQ(CMatchScene::LoadingBarWidth(10, 2), 74);
    EXPECT_EQ(CMatchScene::LoadingBarWidth(19, 2), 130);
    EXPECT_EQ(CMatchScene::LoadingBarWidth(20, 3), 130);
    // Steps beyond the real count must not run past the frame of the bar, and the negative step on
    // the next line must not give a negative width.
    EXPECT_EQ(CMatchScene::LoadingBarWidth(1000, 6), 130);
    EXPECT_EQ(CMatchScene::LoadingBarWidth(-5, 0), 0);

    Start(kBoot);
    RunFrames(kMenuFrame);
    SetUpTeams(3, 20);
    App().RequestScene(SCENE_MATCH);
    // One frame lets the requested scene take over. Before that m_pScene is still the menu's, and
    // the loop would be looking at the wrong scene's stage.
    RunFrames(1);
    int last = 0, loadingFrames = 0;
    // The frame limit turns a load that never finishes into a failed check instead of an endless
    // loop. The width is read before each frame is run, so last ends as the width of the final
    // loading frame.
    while (App().m_pScene->m_nStage == CScene::kLoading && loadingFrames < kMaxLoadingFrames)
    {
        const int width = CMatchScene::LoadingBarWidth(Scene().m_nModelStep, Scene().m_nLoadStage);
        EXPECT_GE(width, last);
        EXPECT_LE(width, 130);
        last = width;
        RunFrames(1);
        ++loadingFrames;
    }
    EXPECT_EQ(last, 130);
    EXPECT_LT(loadingFrames, kMaxLoadingFrames);
    EXPECT_EQ(Scene().m_nModelStep, CMatchScene::kModelSteps);
}

TEST(MatchSceneHelpers, TheClockShowsMinutesAndSeconds)
{
    char sz[16];
    // The clock counts hundredths of a second: 270000 / 100 = 2700 seconds, which is 45:00, and
    // 5999 is cut to 59 seconds, not rounded up. Negative values show as zero, and the largest
    // int32_t gives 357913 minutes, which still fits the 16 characters.
    const struct
    {
        int32_t clock;
        const char* szShown;
    } cases[] = {{270000, "45:00"}, {5999, "00:59"}, {0, "00:00"},
                 {540000, "90:00"}, {-100, "00:00"}, {2147483647, "357913:56"}};
    for (const auto& c : cases)
    {
        CMatchScene::FormatClock(c.clock, sz, sizeof sz);
        EXPECT_STREQ(sz, c.szShown) << c.clock;
    }
}

TEST(MatchSceneHelpers, TheLeagueFlagOfAShortNameIsItsRowInItsGroupsAtlas)
{
    // Rows of group 0 count from id 633, so 634 is row 1 and 719 is row 86. Later groups start
    // again at row 0, as at 720, 740 and 818. An id below the range is not clamped: 600 gives 600
    // - 633 = -33.
    const struct
    {
        int id, group, row;
    } cases[] = {{634, 0, 1},  {719, 0, 86}, {720, 1, 0},  {739, 1, 19}, {740, 2, 0},
                 {817, 5, 17}, {818, 6, 0},  {841, 6, 23}, {600, 0, -33}};
    for (const auto& c : cases)
    {
        int group = -1, row = -1;
        CMatchScene::LeagueFlagOf(c.id, group, row);
        EXPECT_EQ(group, c.group) << c.id;
        EXPECT_EQ(row, c.row) << c.id;
    }
}

TEST(MatchSceneHelpers, TheGoalBarShowsTheMouthWithinTheReach)
{
    int G = 0, P = 0;
    ShotRange mouth{-10586, 10586, -10586, 10586, 0};
    CMatchScene::GoalBarSegment(mouth, 62, G, P);
    EXPECT_EQ(G, 62); // a reach of the goal mouth: the whole bar
    EXPECT_EQ(P, 0);
    // The first pair is the reach and the second the goal mouth. The reach is 42344 wide and the
    // mouth 21172, so the mouth takes 62 * 21172 / 42344 = 31 pixels and starts at 62 * 10586 /
    // 42344 = 15, rounded down.
    ShotRange wide{-21172, 21172, -10586, 10586, 0};
    CMatchScene::GoalBarSegment(wide, 62, G, P);
    EXPECT_EQ(G, 31);
    EXPECT_EQ(P, 15);
    ShotRange none{0, 0, -10586, 10586, 0}; // no reach at all: no division by zero
    CMatchScene::GoalBarSegment(none, 62, G, P);
    EXPECT_EQ(G, 62);
    EXPECT_EQ(P, 0);
}

TEST_F(MatchSceneTest, APlayerAtTheEyesDepthKeepsHisScreenPoint)
{
    StartMatch();
    Player& p = Teams().m_aTeams[0].m_aPlayers[5];
    // The offsets 10 and 20 are added to the screen's middle at 120, 160, giving 130, 180. The
    // depth is 0 here, so the lift of 120000 / depth has to be left out instead of dividing by
    // zero.
    p.m_Proj = ProjectedPoint{1, 10, 20, 0, 0};
    int side = -1, x = 0, y = 0;
    Scene().GetScreenPos(&p, side, x, y);
    EXPECT_EQ(side, 0);
    EXPECT_EQ(x, 130);
    EXPECT_EQ(y, 180);
    p.m_Proj = ProjectedPoint{1, 10, 20, 1000, 0};
    Scene().GetScreenPos(&p, side, x, y);
    EXPECT_EQ(y, 60); // 120000 / 1000 pixels above
    // A point behind the eye has no usable place and goes to -100, -100, off the screen. Points
    // past an edge are held at that edge instead, x = 0 on the left and y = 4 at the top, and side
    // tells which way: 3 with the left flag set, 2 for above alone.
    p.m_Proj = ProjectedPoint{0, 0, 0, 1000, kProjectBehind};
    Scene().GetScreenPos(&p, side, x, y);
    EXPECT_EQ(x, -100);
    EXPECT_EQ(y, -100);
    p.m_Proj = ProjectedPoint{0, 0, 0, 1000, kProjectLeft | kProjectAbove};
    Scene().GetScreenPos(&p, side, x, y);
    EXPECT_EQ(side, 3);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 4);
    p.m_Proj = ProjectedPoint{0, 0, 0, 1000, kProjectAbove};
    Scene().GetScreenPos(&p, side, x, y);
    EXPECT_EQ(side, 2);
}

TEST_F(MatchSceneTest, ACaptionShowsForItsMessagesTime)
{
    StartMatch();
    MatchCaption& caption = *Scene().m_pCaption;
    const struct
    {
        int row, message, frames;
    } cases[] = {{2, 1047, 69}, {24, 1028, 199}, {6, 1036, 45}};
    for (const auto& c : cases)
    {
        caption.Start(c.row);
        // The message is replaced after Start and before Build, so the row's own choice of message
        // does not matter and the text and time belong to the one under test.
        caption.m_nMessage = c.message;
        caption.Build();
        int shown = 0;
        // 300 frames are well beyond the longest expected time of 199, so a caption that stayed
        // too long would be counted as such. Clearing on each pass keeps an old outline from being
        // counted again.
        for (int frame = 0; frame < 300; ++frame)
        {
            // The box's black outline on a white screen, right of the commentator.
            ClearScreen(0xFFFFFFFF);
            caption.Draw(Graphics());
            shown += PixelAt(230, 239) == 0 ? 1 : 0;
        }
        EXPECT_EQ(shown, c.frames) << c.message;
    }
}

TEST(MatchSceneHelpers, ACaptionsTextStaysInsideItsBuffer)
{
    using Arg = MatchCaption::Arg;
    const std::string longName(300, 'x');
    const Arg args[] = {MatchCaption::Text("Riverside"), MatchCaption::Number(-12),
                        MatchCaption::Text(nullptr)};
    // The three arguments are passed in every row and count says how many may be used. A format
    // sign that is not known is dropped, as is a lone one at the end, so "odd %x end %" becomes
    // "odd  end ".
    const struct
    {
        const char* szFormat;
        int size, count;
        const char* szWant;
    } cases[] = {
        {"%s and %d", 64, 2, "Riverside and -12"},
        {"%s and %d", 8, 2, "Riversi"}, // cut at the buffer's last byte
        {"100%% %s!", 64, 1, "100% Riverside!"},
        {"%s, %d, %s, then", 64, 3, "Riverside, -12, "}, // a null text ends the caption
        {"%s %s %s", 64, 1, "Riverside "},               // so does a missing argument
        {"odd %x end %", 64, 0, "odd  end "},
        {"abc", 1, 0, ""},
    };
    for (const auto& c : cases)
    {
        char sz[64];
        // Filling the buffer with a mark lets the check below see a write one byte past the size
        // given. In 8 bytes there is room for the 7 letters "Riversi" and the closing zero.
        std::memset(sz, '#', sizeof sz);
        MatchCaption::FormatText(sz, c.size, c.szFormat, args, c.count);
        EXPECT_STREQ(sz, c.szWant) << c.szFormat << " in " << c.size;
        if (c.size < int(sizeof sz))
        {
            EXPECT_EQ(sz[c.size], '#') << c.szFormat << ": written past the buffer";
        }
    }
    char big[MatchCaption::kTextSize];
    const Arg name = MatchCaption::Text(longName.c_str());
    MatchCaption::FormatText(big, sizeof big, "%s", &name, 1);
    EXPECT_EQ(std::strlen(big), size_t(MatchCaption::kTextSize - 1));
}

TEST_F(MatchSceneTest, AHintLongerThanItsBoxIsCut)
{
    StartMatch();
    CTutorialHud hud(&App());
    const std::string longHint(400, 'h');
    hud.SetText(longHint.c_str());
    EXPECT_EQ(std::strlen(hud.m_szText), size_t(CTutorialHud::kTextSize - 1));
    // A null hint is accepted and empties the text, so the long hint from before does not stay.
    hud.SetText(nullptr);
    EXPECT_STREQ(hud.m_szText, "");
}

TEST_F(MatchSceneTest, ThePowerGaugeShowsTheKickOrderedForAComputerControlledKicker)
{
    StartMatch();
    StartOpenPlay();
    Player& human = *Human();
    // The gauge is read only for the man on the ball in open play, so without this every row would
    // give 0 for the wrong reason.
    human.TakeBall();
    ASSERT_EQ(Context().m_pHolder, &human);
    const int e = (240 - 115) / 2;
    const struct
    {
        int control, state;
        int32_t kind;
        int power, gauge;
    } cases[] = {
        {2, MATCH_PLAY, 0x400000, 60, e * 60 / 100}, // a shot
        {2, MATCH_PLAY, 0x100000, 2, e * 5 / 100},   // a long pass, at least 5 %
        {2, MATCH_PLAY, 0x200000, 80, 0},            // a short pass shows nothing
        {2, MATCH_CORNER, 0x400000, 60, 0},          // nor a shot from a corner
        {2, MATCH_PLAY, 0, 60, 0},                   // nothing ordered
        {1, MATCH_PLAY, 0x400000, 60, 0},            // the human's own kick is his aim's
    };
    for (const auto& c : cases)
    {
        // Value and hold are reset for each row so that the 37 pixels of the first one (62 * 60 /
        // 100) cannot carry over into the rows that expect 0.
        Scene().m_nGaugeValue = 0;
        Scene().m_nGaugeHold = -1;
        human.m_nControl = c.control;
        Context().m_nState = c.state;
        Context().m_ComputerShot = {c.kind, uint16_t(c.power)};
        Scene().DrawPowerGauge(Graphics());
        EXPECT_EQ(Scene().m_nGaugeValue, c.gauge) << c.control << " " << c.state << " " << c.kind;
    }
    // A computer player's shot order is what the gauge reads; a new match state clears it.
    human.m_nControl = 2;
    Context().m_nState = MATCH_PLAY;
    // The order is emptied first, so the kind and power read below must have been written when the
    // shoot command ran.
    Context().m_ComputerShot = {};
    ShootOrderParam shot;
    shot.nPower = 70;
    human.SetCommand(COMMAND_SHOOT, &shot);
    human.m_pCommand->Execute();
    EXPECT_EQ(Context().m_ComputerShot.nKind, 0x400000);
    EXPECT_EQ(Context().m_ComputerShot.uPower, 70);
    Teams().SetMatchState(MATCH_CORNER, &Teams().m_aTeams[0], 0, 0);
    EXPECT_EQ(Context().m_ComputerShot.nKind, 0);
}
