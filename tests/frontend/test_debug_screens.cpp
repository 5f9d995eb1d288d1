// The debug camera and debug situation screens over a match: the broadcast views cycled and
// their distance and angle tuned by held keys, the "???" rows of other camera types, the
// player-speed switch; each of the 13 situations put into the match.
#include "ScreenTest.h"

#include "frontend/CDebugCameraScreen.h"
#include "frontend/CDebugSituationScreen.h"
#include "game/MatchFixture.h"

namespace
{
// Puts a private match world behind the application's match and camera pointers, so that the two
// debug screens act on it and the tests read the effects back from the world. Keys go in through
// Frame as single presses or through HeldFrame as held keys, which stay held until Release. Choose
// puts the match back into open play before it opens the situation screen, so one test can run
// many situations in a row.
class DebugScreens : public ScreenTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the lines below already need App(). The application's
        // own match pointer is saved before it is replaced.
        ScreenTest::SetUp();
        m_pWorld = std::make_unique<MatchWorld>(kNoTeam, &App());
        m_pWorld->LoadTeams(0, 1);
        m_pWorld->controller.StartMatch(0);
        m_pAppMatch = App().m_pMatch;
        App().m_pMatch = &m_pWorld->match;
        App().m_pMatchCamera = &m_pWorld->camera;
        m_pWorld->camera.SetType(CAMERA_NORMAL);
    }
    void TearDown() override
    {
        // The application lets go of the world before the world is destroyed, so the base
        // tear-down does not run with pointers into freed memory.
        App().m_pMatch = m_pAppMatch;
        App().m_pMatchCamera = nullptr;
        m_pWorld.reset();
        ScreenTest::TearDown();
    }
    CDebugCameraScreen& Camera()
    {
        return *static_cast<CDebugCameraScreen*>(Manager().m_apScreens[SCREEN_DEBUG_CAMERA]);
    }
    CMatchCamera& MatchCamera() { return m_pWorld->camera; }
    MatchContext& Context() { return m_pWorld->Context(); }
    // One frame with these keys held (new presses where they were up the frame before).
    void HeldFrame(KeyBits held)
    {
        CKeyInput& keys = *App().m_pKeyInput;
        // Worked out before m_nKeys is overwritten: with right held for two frames, pressed is
        // right in the first and 0 in the second, as the key was already down.
        const KeyBits pressed = held & ~keys.m_nKeys;
        keys.m_nKeys = held;
        Frame(pressed);
    }
    void Release() { App().m_pKeyInput->m_nKeys = 0; }
    // The situation item chosen from a match in open play with the ball at (x, z).
    void Choose(int item, int ballX = 0, int ballZ = 0)
    {
        // Without this reset, a state left by the previous choice could pass for the result of
        // this one. The ball is placed before the selection because the throw-in, corner and free
        // kick depend on where it lies.
        m_pWorld->manager.SetMatchState(MATCH_PLAY, nullptr, -1, -1);
        m_pWorld->ball.m_vPos.x = ballX;
        m_pWorld->ball.m_vPos.z = ballZ;
        Manager().SwitchScreen(SCREEN_DEBUG_SITUATION);
        Manager().m_apScreens[SCREEN_DEBUG_SITUATION]->m_nCursor = item;
        Frame(kKeySelect);
    }

    std::unique_ptr<MatchWorld> m_pWorld;
    CMatch* m_pAppMatch = nullptr;
};
} // namespace

TEST_F(DebugScreens, CameraRowCyclesTheFourBroadcastViews)
{
    // Set to 1 first, as a flag that was already 0 would prove nothing.
    App().m_bShowPlayerSpeed = 1;
    Manager().SwitchScreen(SCREEN_DEBUG_CAMERA);
    EXPECT_EQ(App().m_bShowPlayerSpeed, 0) << "switched off on every entry";
    EXPECT_EQ(Camera().m_nCursor, 0);
    for (int expected : {1, 2, 3, 0})
    {
        Frame(kKeyRight);
        EXPECT_EQ(MatchCamera().m_nType, expected);
    }
    // Left wraps the other way: from view 0 straight to 3, then down to 0 again.
    for (int expected : {3, 2, 1, 0})
    {
        Frame(kKeyLeft);
        EXPECT_EQ(MatchCamera().m_nType, expected);
    }
}

// Held right: +5 a frame, the step 5 more every fourth frame; held left likewise downwards;
// let go, the step starts again. Distance and angle of the view in portrait.
TEST_F(DebugScreens, HeldKeysTuneTheDistanceAndAngleFasterEveryFourthFrame)
{
    const struct
    {
        int nRow;
        int nEntry; // into the camera's view table: view 1 in portrait
    } rows[] = {{CDebugCameraScreen::kRowDistance, 2}, {CDebugCameraScreen::kRowAngle, 8 + 2}};
    MatchCamera().SetType(CAMERA_NEAR);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.nRow);
        Manager().SwitchScreen(SCREEN_DEBUG_CAMERA);
        Camera().m_nCursor = row.nRow;
        // The frame counter decides which held frame raises the step, so it starts from 0 to make
        // the growth fall on the fifth value in both directions.
        Camera().m_nFrame = 0;
        // A reference into the live table, so each later read of value shows what the frame has
        // just written.
        int32_t& value = MatchCamera().m_ViewTable[row.nEntry];
        const int start = value;
        // Flipping bit 3 leads to the same view's other value: entry 2 (distance) pairs with 10
        // (angle), and 10 with 2.
        const int others = MatchCamera().m_ViewTable[row.nEntry ^ 8];
        std::vector<int> steps;
        for (int f = 0; f < 6; ++f)
        {
            const int before = value;
            HeldFrame(kKeyRight);
            steps.push_back(value - before);
        }
        EXPECT_EQ(steps, (std::vector<int>{5, 5, 5, 5, 10, 10}));
        Release();
        // Release clears the key mask but runs no frame; the screen needs this one without keys to
        // drop its step to 0.
        Frame();
        EXPECT_EQ(Camera().m_nStep, 0);
        steps.clear();
        Camera().m_nFrame = 0;
        for (int f = 0; f < 5; ++f)
        {
            const int before = value;
            HeldFrame(kKeyLeft);
            steps.push_back(value - before);
        }
        EXPECT_EQ(steps, (std::vector<int>{-5, -5, -5, -5, -10}));
        Release();
        // Six frames right add 4 * 5 + 2 * 10 = 40, five frames left take off 4 * 5 + 10 = 30, so
        // the value ends 10 above its start.
        EXPECT_EQ(value, start + 40 - 30);
        EXPECT_EQ(MatchCamera().m_ViewTable[row.nEntry ^ 8], others) << "only this row's value";
        EXPECT_EQ(MatchCamera().m_nType, CAMERA_NEAR);
    }
}

TEST_F(DebugScreens, OtherCameraTypesShowQuestionMarksAndKeysChangeNothing)
{
    Manager().SwitchScreen(SCREEN_DEBUG_CAMERA);
    MatchCamera().SetType(CAMERA_GOAL);
    // The whole table is kept, so a write to another view's entry would be noticed as well.
    int32_t table[16];
    std::copy(std::begin(MatchCamera().m_ViewTable), std::end(MatchCamera().m_ViewTable), table);
    for (int row : {0, 1, 2})
    {
        Camera().m_nCursor = row;
        for (int f = 0; f < 5; ++f)
            HeldFrame(kKeyRight);
        Release();
        HeldFrame(kKeyLeft);
        Release();
    }
    EXPECT_EQ(MatchCamera().m_nType, CAMERA_GOAL);
    EXPECT_TRUE(std::equal(std::begin(table), std::end(table), MatchCamera().m_ViewTable));
    ClearScreen(0xFF208020);
    Manager().DrawCurrent(Graphics());
    ExpectGolden("debug_camera_other_type");
}

TEST_F(DebugScreens, SpeedRowSwitchesThePlayerSpeedDisplay)
{
    Manager().SwitchScreen(SCREEN_DEBUG_CAMERA);
    Frame(kKeyLeft); // on the camera row: a view change only
    EXPECT_EQ(App().m_bShowPlayerSpeed, 0);
    Camera().m_nCursor = CDebugCameraScreen::kRowSpeed;
    for (KeyBits key : {kKeyRight, kKeyLeft, kKeySelect})
    {
        // Three presses take the flag from 0 to 1, 0 and 1, so the golden image below is drawn
        // with the display switched on.
        const int before = App().m_bShowPlayerSpeed;
        Frame(key);
        EXPECT_EQ(App().m_bShowPlayerSpeed, before ? 0 : 1) << key;
    }
    ClearScreen(0xFF208020);
    Camera().m_nCursor = CDebugCameraScreen::kRowDistance;
    Frame();
    ExpectGolden("debug_camera");
}

// Team A attacks toward +x here (side 1) for the side-dependent restarts.
TEST_F(DebugScreens, SituationsSetTheirMatchStateTeamAndPlace)
{
    Team& a = m_pWorld->A();
    Team& b = m_pWorld->B();
    a.m_nSide = 1;
    // A throw-in keeps the ball's x and takes the touchline from the sign of its z: 500 gives
    // 0x15000 and -1 already gives -0x15000. A free kick is taken where the ball lies, while a
    // penalty and the period's end carry -1, -1 as their place.
    const struct
    {
        int nItem;
        int nBallX, nBallZ;
        int nState;
        Team* pTeam;
        int nX, nZ;
    } cases[] = {
        {0, 1234, 500, MATCH_THROWIN, &a, 1234, 0x15000},
        {0, -800, -1, MATCH_THROWIN, &a, -800, -0x15000},
        {1, 0, 0, MATCH_GOALKICK, &a, -120064, 0xB200},
        {2, 0, 10, MATCH_CORNER, &a, 0x21000, 0x15000},
        {3, 4321, -765, MATCH_FREEKICK, &a, 4321, -765},
        {4, 0, 0, MATCH_PENALTY, &a, -1, -1},
        {6, 0, 0, MATCH_PERIODEND, &a, -1, -1},
        {7, 500, 500, MATCH_KICKOFF, &a, 0, 0},
        {8, 500, 500, MATCH_KICKOFF, &b, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nItem);
        Choose(c.nItem, c.nBallX, c.nBallZ);
        EXPECT_EQ(Context().m_nState, c.nState);
        EXPECT_EQ(Context().m_pRestartTeam, c.pTeam);
        // The place is not compared for kick-offs, so the zeros in their rows have no effect.
        if (c.nState != MATCH_KICKOFF)
        {
            EXPECT_EQ(Context().m_nRestartX, c.nX);
            EXPECT_EQ(Context().m_nRestartZ, c.nZ);
        }
    }
    // With the side turned round, the x of the goal kick and of the corner changes sign.
    a.m_nSide = 0;
    Choose(1);
    EXPECT_EQ(Context().m_nRestartX, 120064);
    Choose(2, 0, 10);
    EXPECT_EQ(Context().m_nRestartX, -0x21000);
}

TEST_F(DebugScreens, ShootoutCardWinLoseAndFoul)
{
    // A count left over from earlier kicks, to show that the item clears it.
    Context().m_nShootoutKicks = 3;
    Choose(5);
    EXPECT_EQ(Context().m_nPeriod, 5);
    EXPECT_EQ(Context().m_nShootoutKicks, 0);
    EXPECT_EQ(Context().m_nState, MATCH_PENALTY);

    Context().m_nPeriod = 1;
    Team& b = m_pWorld->B();
    Player* pSentOff = b.GetActivePlayer(10);
    ASSERT_NE(pSentOff, nullptr);
    const int redCards = b.m_nRedCards;
    Choose(9, 700, 800);
    EXPECT_EQ(b.m_nCardSlot, pSentOff->m_nIndex);
    EXPECT_TRUE(b.IsRedCarded(pSentOff->m_nIndex));
    EXPECT_EQ(b.m_nRedCards, redCards + 1);
    EXPECT_EQ(Context().m_nState, MATCH_CARD);
    EXPECT_EQ(Context().m_pRestartTeam, &m_pWorld->A());

    // No competition: the human is Team A.
    for (const auto& [item, winner] : {std::pair{10, 0}, std::pair{11, 1}})
    {
        SCOPED_TRACE(item);
        Context().m_nPeriod = 1;
        // Read anew for each item because goals add up: from 0-0, item 10 makes it 4-0 and item 11
        // then 4-4.
        const int goals[2] = {m_pWorld->A().m_nGoals, b.m_nGoals};
        Choose(item);
        EXPECT_EQ(m_pWorld->manager.m_aTeams[winner].m_nGoals, goals[winner] + 4);
        EXPECT_EQ(m_pWorld->manager.m_aTeams[1 - winner].m_nGoals, goals[1 - winner]);
        EXPECT_EQ(Context().m_nClock, 540000);
        EXPECT_EQ(Context().m_nPeriod, 2);
    }

    Choose(12);
    // Compared by address: the victim must be the very player in Team A's array, at the index that
    // the card slot names.
    EXPECT_EQ(Context().m_pFoulVictim, &m_pWorld->A().m_aPlayers[10]);
    EXPECT_EQ(m_pWorld->A().m_nCardSlot, 10);
}

TEST_F(DebugScreens, SituationListIsDrawnOverTheMatchWithoutSounds)
{
    EXPECT_EQ(Manager().m_apScreens[SCREEN_DEBUG_SITUATION]->m_uSoundFlags, 0);
    ClearScreen(0xFF208020);
    Manager().SwitchScreen(SCREEN_DEBUG_SITUATION);
    Manager().m_apScreens[SCREEN_DEBUG_SITUATION]->m_nCursor = 4;
    Manager().DrawCurrent(Graphics());
    ExpectGolden("debug_situation");
}
