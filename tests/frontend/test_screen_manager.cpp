// The screen manager: team groups, grid taps, switching with the title music and the
// highlight, and the flag and box helpers.
#include "FrontendFixture.h"

#include "app/CDevice.h"
#include "app/CSoundManager.h"
#include "frontend/CMenuScreen.h"
#include "graphics/2d/CPalettedImage.h"

// Checks the screen manager at three levels: pure team and group arithmetic, screen switching, and
// drawing read back pixel by pixel. The first two tests need no running app, while the others call
// Start() before they fetch the manager. The switching tests read the manager's fields and the
// trace lines of the sound and screen calls. The drawing tests clear the screen to a known colour
// first, so that any pixel a helper touches or leaves alone can be told apart.
TEST(TeamGroups, TeamIdsMapOneToOneOntoTheGroupsInRowOrder)
{
    // Most rows sit at the ends of a group. Ids do not rise with the group number: 52 and 59
    // belong to group 4, but 60 opens group 3.
    const struct
    {
        int team, group, index;
    } cases[] = {{0, 0, 0},  {23, 0, 23},   {24, 1, 0},   {51, 2, 3},    {52, 4, 0},
                 {59, 4, 7}, {60, 3, 0},    {76, 5, 8},   {77, 6, 0},    {85, 6, 8},
                 {86, 7, 0}, {165, 10, 19}, {166, 11, 0}, {183, 11, 17}, {207, 12, 23}};
    for (const auto& c : cases)
    {
        int group = -1, index = -1;
        CScreenManager::FindTeamGroup(c.team, group, index);
        EXPECT_EQ(group, c.group) << c.team;
        EXPECT_EQ(index, c.index) << c.team;
        EXPECT_EQ(CScreenManager::TeamIdOfCell(group, index), c.team);
    }
    for (int team : {-1, 208, 1000})
    {
        // 42 and 43 are no result the lookup could give here, so finding them afterwards proves
        // that neither output was written.
        int group = 42, index = 43;
        CScreenManager::FindTeamGroup(team, group, index);
        EXPECT_EQ(group, 42) << team; // left unchanged
        EXPECT_EQ(index, 43) << team;
    }
    EXPECT_EQ(CScreenManager::TeamIdOfCell(13, 4), 49); // the fixed list
    // Index 4 is one past the last of group 2's four teams, which gives -1 and not the first team
    // of the next group.
    EXPECT_EQ(CScreenManager::TeamIdOfCell(2, 4), -1);
}

TEST(TeamGroups, GridTapPicksACellAndASecondTapOnItSelects)
{
    CScreenManager manager(nullptr); // portrait: 6 columns of 30, rows of 21
    int cursor = 0;
    EXPECT_EQ(manager.PickGridCell(4 * 30 + 3, 3, 2, cursor), 0); // group 2 holds 4 teams
    EXPECT_EQ(cursor, 0);
    // x = 63 lies in column 2. The first tap only moves the cursor and returns 0; the same tap
    // again returns 5, the select key, and leaves the cursor there.
    EXPECT_EQ(manager.PickGridCell(2 * 30 + 3, 3, 2, cursor), 0);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(manager.PickGridCell(2 * 30 + 3, 3, 2, cursor), 5);
    EXPECT_EQ(cursor, 2);
    // Misses: left of or above the grid, right of the last column's flag, below the rows.
    for (auto [x, y] : {std::pair{-1, 3}, {3, -1}, {5 * 30 + 22, 3}, {3, 4 * 21 - 6}})
    {
        // Starting from 7 shows that a miss keeps the cursor. The last two misses are x = 172,
        // past the flag that starts at 150, and y = 78, below the flag that starts at 63; a flag
        // is 21 x 14.
        int c = 7;
        EXPECT_EQ(manager.PickGridCell(x, y, 0, c), 0) << x << "," << y;
        EXPECT_EQ(c, 7);
    }
    EXPECT_EQ(manager.PickGridCell(25, 3, 0, cursor), 0); // the gap after a flag is its cell
    EXPECT_EQ(cursor, 0);
}

TEST_F(FrontendFixture, SwitchingStartsTheTitleMusicOnlyOnTitleScreensAndOnlyOnce)
{
    Start();
    CScreenManager& manager = Manager();
    CSoundManager& sound = *App().m_pSoundManager;
    // Silence gives a known start, so the -1 after the switch to screen 7 means that screen
    // started nothing.
    sound.StopAll();
    manager.SwitchScreen(7);
    EXPECT_EQ(sound.m_nCurrentMusic, -1); // the play menu never touches the music
    manager.SwitchScreen(1);
    EXPECT_EQ(sound.m_nCurrentMusic, 5);
    const size_t starts = Lines("sound music 5").size();
    manager.SwitchScreen(0);
    EXPECT_EQ(Lines("sound music 5").size(), starts); // already playing
    EXPECT_EQ(manager.m_nPreviousScreen, 1);
    // Each trace line has text before the word "screen", so the comparison begins at that word.
    EXPECT_EQ(Lines(" screen ").back().substr(Lines(" screen ").back().find("screen")), "screen 0");
}

TEST_F(FrontendFixture, SwitchNotesTheLeftScreensHighlightAndResetsTheNewOnesCursor)
{
    Start();
    CScreenManager& manager = Manager();
    manager.SwitchScreen(0);
    manager.SwitchScreenHighlighted(7);
    EXPECT_EQ(manager.m_nSwitchHighlight, 0); // from the main menu
    CMenuScreen& play = *manager.m_apScreens[7];
    // Stale values on the play menu make the reset visible when it is entered again from screen
    // 19.
    play.m_nCursor = 3;
    play.m_nLastTouch = 2;
    manager.SwitchScreenHighlighted(19);
    EXPECT_EQ(manager.m_nSwitchHighlight, 0); // from the play menu, seed -1 too
    manager.SwitchScreenHighlighted(7);
    EXPECT_EQ(manager.m_nSwitchHighlight, 11); // from any other screen
    EXPECT_EQ(play.m_nCursor, 0);
    EXPECT_EQ(play.m_nLastTouch, CMenuScreen::kNoTouch);
    EXPECT_EQ(manager.m_nCurrentScreen, 7);
}

TEST_F(FrontendFixture, ATeamInNoGroupDrawsTheBlankFlagWithoutABorder)
{
    Start();
    CScreenManager& manager = Manager();
    // Green reads back as 0x07E0 in the 16-bit frame, so a border pixel at (9, 9) would show.
    ClearScreen(0xFF00FF00);
    manager.DrawTeamFlag(Graphics(), 500, 10, 10);
    manager.DrawFlag(Graphics(), -1, 0, 40, 10);
    manager.DrawFlag(Graphics(), 2, 9, 70, 10); // group 2 has 4 teams
    for (int x : {40, 70})
        for (int y = 0; y < 14; ++y)
            for (int dx = 0; dx < 21; ++dx)
                ASSERT_EQ(PixelAt(x + dx, 10 + y), PixelAt(10 + dx, 10 + y)) << x;
    EXPECT_EQ(PixelAt(9, 9), 0x07E0); // no border round it
    manager.DrawTeamFlag(Graphics(), 3, 100, 10);
    EXPECT_EQ(PixelAt(99, 9), 0x0000); // a team's flag has its black border
    // Both points lie at offset (10, 7) inside their flags, so the difference comes from the
    // picture and not from the border.
    EXPECT_NE(PixelAt(110, 17), PixelAt(20, 17));
}

TEST_F(FrontendFixture, BoxFillsItsRoundedPanelAndFrameLeavesItsCornersCut)
{
    Start();
    CScreenManager& manager = Manager();
    ClearScreen(0xFF000000);
    // The helper paints in the current colour, so it is set before each shape. The box covers x 20
    // to 79 and y 20 to 59.
    Graphics().m_uColor = 0xFFFFFFFF;
    manager.DrawBox(Graphics(), 20, 20, 60, 40);
    EXPECT_EQ(PixelAt(20, 20), 0x0000); // rounded away
    EXPECT_EQ(PixelAt(29, 20), 0xFFFF);
    EXPECT_EQ(PixelAt(20, 39), 0xFFFF);
    EXPECT_EQ(PixelAt(79, 59), 0x0000);
    EXPECT_EQ(PixelAt(79, 40), 0xFFFF);
    EXPECT_EQ(PixelAt(80, 40), 0x0000);
    ClearScreen(0xFF000000);
    Graphics().m_uColor = 0xFFFFFFFF;
    manager.DrawFrame(Graphics(), 100, 100, 60, 40);
    EXPECT_EQ(PixelAt(120, 100), 0xFFFF); // outer and inner lines
    EXPECT_EQ(PixelAt(120, 101), 0xFFFF);
    EXPECT_EQ(PixelAt(120, 102), 0x0000);
    EXPECT_EQ(PixelAt(159, 120), 0xFFFF);
    EXPECT_EQ(PixelAt(130, 120), 0x0000);
}

TEST_F(FrontendFixture, TeamPanelOfNoTeamShowsTheBlankFlagAndNoRatingChart)
{
    Start();
    CScreenManager& manager = Manager();
    auto orangePixels = [&](int x0, int y0)
    {
        int n = 0;
        // The area counted is one panel wide, so the panel beside it adds nothing. The colour is
        // converted because the frame holds 16-bit pixels.
        for (int y = y0; y < y0 + 120; ++y)
            for (int x = x0; x < x0 + 110; ++x)
                n += PixelAt(x, y) == Graphics().ToRGB565(0xFFE98000);
        return n;
    };
    ClearScreen(0xFFFFFFFF);
    CTeamSlot none;
    none.m_nIndex = CTeamSlot::kNotChosen;
    manager.DrawTeamBox(Graphics(), none, 10, 40, 0);
    EXPECT_EQ(orangePixels(10, 40), 0);
    // Its flag: the blank one (at x + (110 - 21) / 2 - 8, y + 5).
    manager.DrawFlag(Graphics(), -1, 0, 100, 200);
    // For the panel at x = 10 the flag starts at 10 + 44 - 8 = 46, as the halved 89 rounds down to
    // 44, and at y = 40 + 5 = 45.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 21; ++x)
            ASSERT_EQ(PixelAt(100 + x, 200 + y), PixelAt(10 + 36 + x, 45 + y)) << x << "," << y;

    CTeamSlot chosen;
    chosen.m_nTeamId = 10;
    CScreenManager::FindTeamGroup(10, chosen.m_nGroup, chosen.m_nIndex);
    CDevice::GetInstance()->LoadTeamInfo(10, &chosen.m_Info);
    const int ratings[6] = {60, 70, 80, 90, 70, 60};
    chosen.m_Chart.SetValues(ratings, nullptr);
    ClearScreen(0xFFFFFFFF);
    manager.DrawTeamBox(Graphics(), none, 10, 40, 0);
    manager.DrawTeamBox(Graphics(), chosen, 120, 40, 2);
    EXPECT_GT(orangePixels(120, 40), 100);
    manager.DrawTeamGrid(Graphics(), 0, 7, 35, 210, true, true);
    SaveScreen("team_panels_and_grid.png");
}
