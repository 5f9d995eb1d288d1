// The competition screens by their numbers: the chooser's cursor, the save slot and the
// overwrite question, the settings, the manual draw, the hub's round line, form and save,
// the fixtures' list, the tables' scrolling, the bracket's colours and the statistics' pages.
#include "CompetitionScreenFixture.h"
#include "DamagedPack.h"

#include "app/CSaveData.h"
#include "app/CStylus.h"
#include "app/StringInGame.h"
#include "frontend/CCompetitionConfirmScreen.h"
#include "frontend/CCompetitionDrawScreen.h"
#include "frontend/CCompetitionHubScreen.h"
#include "frontend/CCompetitionLoadScreen.h"
#include "frontend/CCompetitionOverScreen.h"
#include "frontend/CCompetitionSelectScreen.h"
#include "frontend/CCompetitionSettingsScreen.h"
#include "frontend/CCompetitionStatsScreen.h"
#include "frontend/CCupBracketScreen.h"
#include "frontend/CFixturesScreen.h"
#include "frontend/CStandingsScreen.h"
#include "graphics/2d/CFont.h"
#include "graphics/model/CM3DAnimTrack.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DFrame.h"
#include "graphics/model/CM3DModel.h"

#include <fstream>
#include <iterator>

namespace
{
class CompetitionScreens : public CompetitionScreenFixture
{
protected:
    // A file that cannot be opened gives an empty vector, not an error, so a test that relies on
    // the bytes should check the size first.
    std::vector<uint8_t> SaveFile() const
    {
        std::ifstream file(SavePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // The space after the number ends it, so that asking for effect 2 does not also count the
    // lines of effect 26.
    size_t Effects(int effect) const
    {
        return Lines("sound effect " + std::to_string(effect) + " ").size();
    }
};

// The values index the key array in the chooser's cursor test, so their order has to stay that of
// the array: down, up, left, right.
enum Move
{
    DOWN,
    UP,
    LEFT,
    RIGHT
};
} // namespace

TEST_F(CompetitionScreens, ChooserCursorMovesInBothGrids)
{
    // Left and right run through all icons and wrap, 4 to 0 among the cups and 5 to 0 among the
    // leagues. Up and down move by three. The cups wrap there too (3 down to 0, 0 up to 3), while
    // 2 has nothing below it and stays. The leagues stop at the edge: 3 stays on down and 2 stays
    // on up.
    const struct
    {
        int mode, from;
        Move move;
        int to;
    } cases[] = {
        // Five cups: three icons above, two below.
        {0, 0, DOWN, 3},
        {0, 1, DOWN, 4},
        {0, 2, DOWN, 2},
        {0, 3, DOWN, 0},
        {0, 4, DOWN, 1},
        {0, 3, UP, 0},
        {0, 4, UP, 1},
        {0, 0, UP, 3},
        {0, 2, UP, 2},
        {0, 4, RIGHT, 0},
        {0, 0, LEFT, 4},
        // Six leagues.
        {1, 2, DOWN, 5},
        {1, 3, DOWN, 3},
        {1, 5, UP, 2},
        {1, 2, UP, 2},
        {1, 5, RIGHT, 0},
        {1, 0, LEFT, 5},
    };
    auto& chooser = Screen<CCompetitionSelectScreen>(SCREEN_COMPETITION_SELECT);
    for (const auto& c : cases)
    {
        // Opening the chooser uses the mode up, as the check after the switch shows, so each case
        // has to set it again.
        Manager().m_nMenuMode = c.mode;
        Show(SCREEN_COMPETITION_SELECT);
        EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_NONE);
        chooser.m_nCursor = c.from;
        // Any value other than 120 will do here: it makes the return to the start position visible
        // after the move.
        chooser.m_nNameX = 5;
        // The count is taken before the key so that the comparison afterwards covers just this
        // move, which has to be silent.
        const size_t sounds = Lines("sound effect").size();
        const KeyBits keys[4] = {kKeyDown, kKeyUp, kKeyLeft, kKeyRight};
        Frame(keys[c.move]);
        EXPECT_EQ(chooser.m_nCursor, c.to) << c.mode << " " << c.from << " " << c.move;
        EXPECT_EQ(chooser.m_nNameX, 120) << "a move puts the name back";
        EXPECT_EQ(Lines("sound effect").size(), sounds);
    }
}

TEST_F(CompetitionScreens, ChooserStartsTheChosenTypeAndBackClearsIt)
{
    auto& chooser = Screen<CCompetitionSelectScreen>(SCREEN_COMPETITION_SELECT);
    // The cursor's item is not always the type. Items 0 and 1 of the cups are types 0 and 1, but
    // item 3 is type 4. The leagues begin at type 6, so their item 4 is type 10.
    const struct
    {
        int mode, item, type;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {0, 3, 4}, {1, 0, 6}, {1, 4, 10}, {1, 5, 11}};
    for (const auto& c : cases)
    {
        Manager().m_nMenuMode = c.mode;
        Show(SCREEN_COMPETITION_SELECT);
        // From the second case on the competition of the case before is still active at the
        // switch, so this shows that opening the chooser ends it.
        EXPECT_EQ(Cup().m_bActive, 0);
        chooser.m_nCursor = c.item;
        Frame(kKeySelect);
        EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_LOAD);
        EXPECT_EQ(Cup().m_nType, c.type);
        EXPECT_EQ(Cup().m_bActive, 1);
        EXPECT_EQ(Cup().m_bVariant, 0);
    }
    Manager().m_nMenuMode = 0;
    Show(SCREEN_COMPETITION_SELECT);
    // The type is set after the chooser has opened, since opening would end the competition and
    // leave the back key nothing to clear.
    Cup().SetType(3);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_PLAY_MENU);
    EXPECT_EQ(Cup().m_nType, -1);
    EXPECT_EQ(Cup().m_bActive, 0);
}

TEST_F(CompetitionScreens, ChooserNameWaitsThreeSecondsThenScrollsAPixelAFrame)
{
    Manager().m_nMenuMode = 0;
    Show(SCREEN_COMPETITION_SELECT);
    auto& chooser = Screen<CCompetitionSelectScreen>(SCREEN_COMPETITION_SELECT);
    // The start of the wait is moved into the past so the test need not wait. At exactly 3000 ms
    // the name still stands at 120; at 3001 it moves, and two frames bring it to 118.
    chooser.m_uNameTime = PlatformTicks() - 3000;
    Frame();
    EXPECT_EQ(chooser.m_nNameX, 120);
    chooser.m_uNameTime = PlatformTicks() - 3001;
    Frame();
    Frame();
    EXPECT_EQ(chooser.m_nNameX, 118);
    // Past the left end it comes back in from the right.
    chooser.m_nNameX = 10;
    Frame();
    EXPECT_GT(chooser.m_nNameX, 204);
}

TEST_F(CompetitionScreens, SettingsStoreTheClockStepDifficultyAndDrawMode)
{
    auto& settings = Screen<CCompetitionSettingsScreen>(SCREEN_COMPETITION_SETTINGS);
    // Setting values 0, 1 and 2 stand for clock steps of 90, 45 and 30, which is 90 / (value + 1).
    const int steps[3] = {90, 45, 30};
    for (int length = 0; length < 3; ++length)
    {
        Cup().SetType(0);
        Show(SCREEN_COMPETITION_SETTINGS);
        settings.m_anSettingValue[0] = length;
        settings.m_anSettingValue[1] = 2;
        Frame(kKeySoftLeft);
        EXPECT_EQ(Cup().m_nClockStep, steps[length]) << length;
        // The clock step and the difficulty are each held in two fields of the competition, and OK
        // has to write both of each pair.
        EXPECT_EQ(Cup().m_nClockStepByte, steps[length]) << length;
        EXPECT_EQ(Cup().m_nDifficulty, 2);
        EXPECT_EQ(Cup().m_nDifficultyByte, 2);
        EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_TEAM_SELECT);
        EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_RANDOM_DRAW);
    }
    // The draw row by type: its first value, its values in turn, and the menu mode of OK.
    const struct
    {
        int type;
        bool bQualifying;
        int first;
        std::vector<int> values;
        int mode;
    } cases[] = {{7, false, 0, {0, 0}, 7},
                 {2, false, 2, {0, 1, 2}, 9},
                 {12, true, 2, {0, 1, 2}, 9},
                 {4, false, 0, {1, 0}, 7}};
    // The mode follows the value the row ends on: 0 gives 7 and 2 gives 9. Types 2 and 12 open on
    // 2 and have three values, so right steps to 0, 1, 2. Type 4 has two and steps 0, 1, 0. Type 7
    // has just the one value and stays on 0.
    for (const auto& c : cases)
    {
        Cup().SetType(c.type);
        Show(SCREEN_COMPETITION_SETTINGS);
        EXPECT_EQ(settings.m_anSettingValue[2], c.first) << c.type;
        settings.m_nCursor = 2;
        for (int v : c.values)
        {
            Frame(kKeyRight);
            EXPECT_EQ(settings.m_anSettingValue[2], v) << c.type;
        }
        Frame(kKeySoftLeft);
        EXPECT_EQ(Manager().m_nMenuMode, c.mode) << c.type;
    }
    // Back: the nations cup to the main menu, a league to the league chooser.
    Cup().SetType(2);
    Show(SCREEN_COMPETITION_SETTINGS);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_MAIN_MENU);
    Cup().SetType(8);
    Show(SCREEN_COMPETITION_SETTINGS);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_SELECT);
    // The type base tells which chooser was opened: 5 for the leagues, 0 for the cups.
    EXPECT_EQ(Screen<CCompetitionSelectScreen>(SCREEN_COMPETITION_SELECT).m_nTypeBase, 5);
}

TEST_F(CompetitionScreens, NewOnAnEmptySlotGoesToTheSettingsAndContinueDoesNothing)
{
    auto& load = Screen<CCompetitionLoadScreen>(SCREEN_COMPETITION_LOAD);
    Cup().SetType(1);
    // Round 4 is a marker: it must survive a continue on the empty slot and be back at 0 once a
    // new competition starts.
    Cup().m_nRound = 4;
    Show(SCREEN_COMPETITION_LOAD);
    // Cursor 1 is continue and cursor 0 is new.
    load.m_nCursor = 1;
    // Effect 26 is the sound of an accepted choice, so an unchanged count shows that continue was
    // refused.
    const size_t confirms = Effects(26);
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_LOAD);
    EXPECT_EQ(Effects(26), confirms);
    EXPECT_EQ(Cup().m_nRound, 4);
    load.m_nCursor = 0;
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_SETTINGS);
    EXPECT_EQ(Effects(26), confirms + 1);
    EXPECT_EQ(Cup().m_nRound, 0) << "the competition starts afresh";
    EXPECT_EQ(Cup().m_nTeamCount, 16);
}

TEST_F(CompetitionScreens, OverwritingAUsedSlotAsksFirstAndNoKeepsIt)
{
    NewCompetition(0, 3, 2);
    PlayRound(1, 0);
    ASSERT_TRUE(Screen<CCompetitionHubScreen>(SCREEN_COMPETITION_HUB).SaveCompetition());
    const std::vector<uint8_t> saved = SaveFile();
    // The file is compared as a whole at the end; the size check keeps two empty reads from
    // passing as equal.
    ASSERT_EQ(saved.size(), size_t(CSaveData::kSize));

    auto& confirm = Screen<CCompetitionConfirmScreen>(SCREEN_COMPETITION_CONFIRM);
    // The competition in memory is dropped and just its type chosen again, so that the slot can be
    // seen as used from the save data alone.
    Cup().Reset();
    Cup().SetType(0);
    Show(SCREEN_COMPETITION_LOAD);
    Frame(kKeySelect);
    ASSERT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_CONFIRM);
    EXPECT_EQ(confirm.m_nCursor, 0) << "the question opens on yes";
    // Down moves from yes to no, and select on no goes back to the save slot.
    Frame(kKeyDown);
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_LOAD);
    Frame(kKeySelect);
    // The right soft key on the question is a second way to say no and leads to the same screen.
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_LOAD);
    // After an interruption the question waits on no.
    Frame(kKeySelect);
    // Setting the flag plays the part of a resumed program. One frame takes it up, moves the
    // cursor from yes (0) to no (1) and clears the flag, so that it acts once.
    Manager().m_bResumed = 1;
    Frame();
    EXPECT_EQ(confirm.m_nCursor, 1);
    EXPECT_EQ(Manager().m_bResumed, 0);
    // Yes starts the new competition; the file keeps the old one until the hub saves.
    confirm.m_nCursor = 0;
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_SETTINGS);
    EXPECT_EQ(Cup().m_nRound, 0);
    // A human team of -1 means that none has been chosen yet; the old team 3 must not carry over.
    EXPECT_EQ(Cup().m_nHumanTeam, -1);
    EXPECT_EQ(SaveFile(), saved);
}

TEST_F(CompetitionScreens, ContinueRestoresTheSavedCompetitionWithItsFixtures)
{
    // Three rounds drawn 2:2 give the human's slot a count of three draws, which is looked for
    // again after the load.
    NewCompetition(6, 95, 3);
    for (int r = 0; r < 3; ++r)
        PlayRound(2, 2);
    ASSERT_TRUE(Screen<CCompetitionHubScreen>(SCREEN_COMPETITION_HUB).SaveCompetition());
    // The opponent of the coming round is kept aside: finding the same one after the load shows
    // that the fixtures have come back along with the table.
    const int opponent = Cup().m_nOpponentSlot;
    // Wiping the competition first makes sure that what is compared below has come from the save
    // and is not left over in memory.
    Cup().Init();
    Cup().Reset();
    Cup().SetType(6);
    Show(SCREEN_COMPETITION_LOAD);
    Screen<CCompetitionLoadScreen>(SCREEN_COMPETITION_LOAD).m_nCursor = 1;
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_HUB);
    EXPECT_EQ(Cup().m_nRound, 3);
    EXPECT_EQ(Cup().m_nHumanTeam, 95);
    EXPECT_EQ(Cup().m_nOpponentSlot, opponent);
    EXPECT_EQ(Cup().m_aStandings[Cup().m_nHumanSlot].uDrawn, 3);
}

TEST_F(CompetitionScreens, ADamagedSlotShowsAsEmptyAndIsNeverLoadedHalf)
{
    NewCompetition(0, 3, 2);
    ASSERT_TRUE(Screen<CCompetitionHubScreen>(SCREEN_COMPETITION_HUB).SaveCompetition());
    // A team the cup does not take in its first slot.
    CSaveData& save = *App().m_pSaveData;
    const int offset = CSaveData::CompetitionSlotOffset(0);
    // The first byte of a slot holds the team in the competition's first place, so 200 there
    // damages the saved cup in one byte.
    save.SetByte(offset, 200);
    Cup().Reset();
    Cup().SetType(0);
    Cup().Init();
    Cup().m_nRound = 0;
    // With the first place and the human's team known from before, a load that gave up halfway
    // would show as a change in one of them.
    const uint8_t firstSlot = Cup().m_aSlots[0];
    Show(SCREEN_COMPETITION_LOAD);
    Screen<CCompetitionLoadScreen>(SCREEN_COMPETITION_LOAD).m_nCursor = 1;
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_LOAD);
    EXPECT_EQ(Cup().m_aSlots[0], firstSlot);
    EXPECT_EQ(Cup().m_nHumanTeam, -1);
    Screen<CCompetitionLoadScreen>(SCREEN_COMPETITION_LOAD).m_nCursor = 0;
    // A damaged slot counts as empty for new as well, so the choice leads straight to the settings
    // and not through the overwrite question.
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_SETTINGS) << "no question";
}

TEST_F(CompetitionScreens, BackFromTheSaveSlotByType)
{
    // Screen 0 is the main menu, 7 the play menu and 8 the chooser. A chooser base of -1 means
    // that the way back does not lead to the chooser, so its base is not looked at.
    const struct
    {
        int type, screen, chooserBase;
    } cases[] = {{2, 0, -1}, {12, 7, -1}, {4, 8, 0}, {9, 8, 5}};
    for (const auto& c : cases)
    {
        Cup().SetType(c.type);
        Show(SCREEN_COMPETITION_LOAD);
        Frame(kKeySoftRight);
        EXPECT_EQ(Manager().m_nCurrentScreen, c.screen) << c.type;
        if (c.chooserBase >= 0)
        {
            EXPECT_EQ(Screen<CCompetitionSelectScreen>(SCREEN_COMPETITION_SELECT).m_nTypeBase,
                      c.chooserBase);
        }
        // The main and play menus end any competition as they open.
        EXPECT_EQ(Cup().m_bActive, 0) << c.type;
    }
}

namespace
{
class DrawScreenTest : public CompetitionScreens
{
protected:
    // A new competition of the type for the team, nothing placed yet, on the draw screen.
    void OpenDraw(int type, int team)
    {
        // The fixed seed makes whatever is rolled during the draw the same in each run.
        GameSrand(9);
        Cup().SetType(type);
        Cup().Init();
        Cup().SetMatchSettings(0, 1);
        // The type has to be set before the team, because the competition can refuse a team it
        // does not take. A failed assertion ends just this helper; the test that called it goes
        // on.
        ASSERT_TRUE(Cup().SetHumanTeam(team));
        Show(SCREEN_COMPETITION_DRAW);
    }
    CCompetitionDrawScreen& Draw()
    {
        return Screen<CCompetitionDrawScreen>(SCREEN_COMPETITION_DRAW);
    }
    // Gives the team in a place, or CCupLeague::kEmpty for a free one. Places are numbered through
    // all groups: in a cup with groups of four, place 1 of group 2 is slot 9.
    int Placed(int slot) { return Cup().m_aSlots[slot]; }
};
} // namespace

TEST_F(DrawScreenTest, BackBeforeAnyPlacementPlacesTheHumansTeamAndItsRowKeepsIt)
{
    OpenDraw(0, 3);
    EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GROUP);
    EXPECT_EQ(Draw().GridTeam(), 3) << "the grid opens on the human's team";
    Frame(kKeyDown);
    // The group cursor stands on row 1 of the first group, so the human's team lands in slot 1.
    // The same key that would leave the screen from the grid here places the team and hands the
    // focus to the grid.
    Frame(kKeySoftRight);
    EXPECT_EQ(Placed(1), 3);
    EXPECT_EQ(Cup().m_nHumanSlot, 1);
    EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GRID);
    // Another team for the human's row: the row keeps the human's team.
    Frame(kKeyRight);
    // The team under the grid's cursor is remembered because it is the one that is offered to the
    // human's row and later placed twice.
    const int other = Draw().GridTeam();
    Frame(kKeySelect);
    EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GROUP);
    // The focus goes back to the grid just as after a placement, although the row was left as it
    // was.
    Frame(kKeySelect);
    EXPECT_EQ(Placed(1), 3);
    EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GRID);
    // Placed elsewhere, then moved: a team is never in two places.
    Frame(kKeySelect);
    // Select in the grid has carried the team to the group panel; down moves from row 1 to row 2,
    // and the next select puts it there. Each placement returns the focus to the grid, so moving
    // the team again takes a select before the next down.
    Frame(kKeyDown);
    Frame(kKeySelect);
    EXPECT_EQ(Placed(2), other);
    Frame(kKeySelect);
    Frame(kKeyDown);
    Frame(kKeySelect);
    EXPECT_EQ(Placed(3), other);
    // Placing the team in slot 3 has emptied slot 2: the move clears the old place by itself.
    EXPECT_EQ(Placed(2), CCupLeague::kEmpty);
    // Back in the group panel with teams placed only moves the focus; back in the grid
    // leaves the competition.
    Frame(kKeySelect);
    Frame(kKeySoftRight);
    EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GRID);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_PLAY_MENU);
    EXPECT_EQ(Cup().m_bActive, 0);
}

TEST_F(DrawScreenTest, AFocusZoneFocusesItsPanelAndMovesNothingInIt)
{
    OpenDraw(0, 3);
    TouchLayout& layout = *Manager().GetTouchRecord(0, SCREEN_COMPETITION_DRAW);
    // The zones are added behind those the screen already has. Each is 20 by 10 pixels, from (70,
    // 290) and from (100, 290), so the taps at (75, 295) and (105, 295) fall inside them.
    layout.zones[layout.count++] = {70, 290,         20,
                                    10, TOUCH_FOCUS, CCompetitionDrawScreen::FOCUS_GRID};
    layout.zones[layout.count++] = {100, 290,         20,
                                    10,  TOUCH_FOCUS, CCompetitionDrawScreen::FOCUS_GROUP};
    // The grid opens on the human's team, so its index is read here and not taken to be 0.
    const int index = Draw().m_nGridIndex;
    TapFrame(75, 295);
    EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GRID);
    EXPECT_EQ(Draw().m_nGroupRow, 0);
    EXPECT_EQ(Draw().m_nGridIndex, index);
    TapFrame(105, 295);
    EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GROUP);
    EXPECT_EQ(Draw().m_nGroupRow, 0);
    EXPECT_EQ(Draw().m_nGridIndex, index);
}

TEST_F(DrawScreenTest, PagesWrapAndTheGridSpansTheTypesGroups)
{
    OpenDraw(3, 52);
    EXPECT_EQ(Draw().PageCount(), 2);
    // Key 3 goes a page forward and key 1 a page back. With two pages both lead from page 0 to
    // page 1, so the wrap is seen in either direction.
    Frame(kKey3);
    EXPECT_EQ(Draw().m_nGroup, 1);
    Frame(kKey3);
    EXPECT_EQ(Draw().m_nGroup, 0) << "'3' on page B returns to A";
    Frame(kKey1);
    EXPECT_EQ(Draw().m_nGroup, 1);
    // A one-group range keeps its group; the nations' cup wraps through six.
    Draw().m_nCursor = CCompetitionDrawScreen::FOCUS_GRID;
    // With the focus on the grid the same two keys change the grid's group instead of the page of
    // the draw.
    const int group = Draw().m_nGridGroup;
    Frame(kKey3);
    EXPECT_EQ(Draw().m_nGridGroup, group);
    OpenDraw(0, 3);
    Draw().m_nCursor = CCompetitionDrawScreen::FOCUS_GRID;
    // One entry for each type, in order. The cup of 32 teams has eight pages of four places, the
    // league of 20 has five, and the qualifying, type 12, has seven.
    const int pages[] = {8, 4, 4, 2, 2, 2, 5, 5, 5, 5, 4, 5, 7};
    for (int type = 0; type < CCupLeague::kTypeCount; ++type)
    {
        Cup().SetType(type);
        EXPECT_EQ(Draw().PageCount(), pages[type]) << type;
    }
    // The loop has left the last type set, so the type is put back before the grid's groups are
    // stepped through.
    Cup().SetType(0);
    for (int k = 0; k < 6; ++k)
        Frame(kKey3);
    EXPECT_EQ(Draw().m_nGridGroup, 0);
    EXPECT_EQ(Draw().m_nGridIndex, 0);
    // The grid's rows: down wraps to the top, up from the top goes to the last row that
    // holds the column.
    const int n = CScreenManager::GroupCellCount(0);
    Draw().m_nGridIndex = 2;
    Frame(kKeyUp);
    // The last cell in column 2 lies (n - 1 - 2) / 6 whole rows below the first. With 20 cells,
    // for example, 17 / 6 gives 2 rows and so cell 14; cell 20 would already be past the end.
    EXPECT_EQ(Draw().m_nGridIndex, 2 + 6 * ((n - 1 - 2) / 6));
    Frame(kKeyDown);
    EXPECT_EQ(Draw().m_nGridIndex, 2);
    // Left steps from cell 2 to 1 and 0, and the third press wraps to the last cell of the group.
    Frame(kKeyLeft);
    Frame(kKeyLeft);
    Frame(kKeyLeft);
    EXPECT_EQ(Draw().m_nGridIndex, n - 1);
}

TEST_F(DrawScreenTest, QualifyingGroupsHaveTwoHalvesAndNoSeededTeams)
{
    OpenDraw(12, 0);
    EXPECT_EQ(Draw().PageCount(), 7);
    // Group B has seven places: down past place 7 comes back to place 1.
    Frame(kKey3);
    // The place is half * 4 + row + 1. Seven presses from place 1 pass places 2 to 7 and return to
    // 1: place 5 is row 0 of the second half, and place 7 is its row 2.
    const int rowsDown[] = {1, 2, 3, 0, 1, 2, 0};
    const int halves[] = {0, 0, 0, 1, 1, 1, 0};
    for (int k = 0; k < 7; ++k)
    {
        Frame(kKeyDown);
        EXPECT_EQ(Draw().m_nGroupRow, rowsDown[k]) << k;
        EXPECT_EQ(Draw().m_nHalf, halves[k]) << k;
    }
    // Up from place 1 goes to place 7 of group B, place 8 of group A.
    Frame(kKeyUp);
    EXPECT_EQ(Draw().m_nHalf, 1);
    EXPECT_EQ(Draw().m_nGroupRow, 2);
    Frame(kKeyDown);
    // The group is changed from place 1, a place both groups have, so the up that follows shows
    // the wrap of group A by itself: to place 8, row 3 of the second half.
    Frame(kKey1);
    Frame(kKeyUp);
    EXPECT_EQ(Draw().m_nGroup, 0);
    EXPECT_EQ(Draw().m_nHalf, 1);
    EXPECT_EQ(Draw().m_nGroupRow, 3);
    // On place 8 of group A, '3' moves to group B's place 7.
    Frame(kKey3);
    EXPECT_EQ(Draw().m_nGroupRow, 2);
    // The two seeded teams cannot be picked.
    Draw().m_nCursor = CCompetitionDrawScreen::FOCUS_GRID;
    for (int seeded : {CCupLeague::kSeededTeamA, CCupLeague::kSeededTeamB})
    {
        // The call writes into the screen's own group and index and so puts the grid's cursor
        // right on the seeded team. Select would move the focus to the group panel if the team
        // could be taken.
        CScreenManager::FindTeamGroup(seeded, Draw().m_nGridGroup, Draw().m_nGridIndex);
        Frame(kKeySelect);
        EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GRID) << seeded;
    }
}

TEST_F(DrawScreenTest, FinishingFillsEveryPlaceAndOpensTheRightScreen)
{
    // The 8-team cup, type 3, has no groups and opens screen 26; the others open 14, the fixtures.
    const struct
    {
        int type, team, screen;
    } cases[] = {{0, 3, 14}, {3, 52, 26}, {12, 0, 14}, {1, 90, 14}};
    for (const auto& c : cases)
    {
        OpenDraw(c.type, c.team);
        // The mode is set as the settings screen leaves it for a manual draw; finishing the draw
        // has to clear it.
        Manager().m_nMenuMode = MENU_MODE_MANUAL_DRAW;
        Frame(kKeySoftLeft);
        EXPECT_EQ(Manager().m_nCurrentScreen, c.screen) << c.type;
        EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_NONE);
        int filled = 0;
        for (int s = 0; s < Cup().m_nTeamCount; ++s)
            filled += Placed(s) != CCupLeague::kEmpty;
        // The qualifying has one group of eight and six of seven: 8 + 6 * 7 = 50 teams. The places
        // left over stay empty, so the team count is not the number to expect there.
        EXPECT_EQ(filled, c.type == 12 ? 50 : Cup().m_nTeamCount) << c.type;
        EXPECT_EQ(Placed(Cup().m_nHumanSlot), c.team) << c.type;
        // A finished draw must also have laid out the matches of the first round.
        EXPECT_GT(Cup().m_nMatches, 0) << c.type;
    }
}

TEST_F(DrawScreenTest, PlacedTeamsAreVeiledInTheGrid)
{
    OpenDraw(0, 3);
    Cup().SetTeamSlot(5, 2, 1);
    Draw().m_nCursor = CCompetitionDrawScreen::FOCUS_GRID;
    ClearScreen(0xFF000000);
    // Just the veils are drawn, on black, so any pixel that is not 0 belongs to a veil and not to
    // a flag.
    Draw().MarkPlacedTeams(Graphics());
    // Team 5 is cell 5 of group 0 (after the blank flag row): cell 4 is not placed.
    int group = -1, index = -1;
    CScreenManager::FindTeamGroup(5, group, index);
    ASSERT_EQ(group, 0);
    // Cells are 30 by 21 pixels, six to a row from (35, 190), and are sampled five pixels in. Cell
    // 5 is read at (190, 195); its neighbour, cell 6, starts the next row and is read at (40,
    // 216).
    EXPECT_NE(PixelAt(35 + 30 * (index % 6) + 5, 190 + 21 * (index / 6) + 5), 0);
    EXPECT_EQ(PixelAt(35 + 30 * ((index + 1) % 6) + 5, 190 + 21 * ((index + 1) / 6) + 5), 0);
}

TEST_F(CompetitionScreens, HubRoundLineCountsBothHalvesAndTheEightTeamCups)
{
    // The number is the rounds played plus one. The totals are 3 for the 8-team knock-out, 3 + 4
    // for the cup with groups, and two halves for the rest: 2 * 19 for 20 teams, 2 * 17 for 18
    // teams and 2 * 7 in the qualifying.
    const struct
    {
        int type, team, rounds, number, total;
    } cases[] = {{3, 52, 0, 1, 3},    {3, 52, 1, 2, 3},      {0, 3, 0, 1, 7},
                 {6, 90, 19, 20, 38}, {10, 170, 17, 18, 34}, {12, 0, 0, 1, 14}};
    for (const auto& c : cases)
    {
        NewCompetition(c.type, c.team, 6);
        for (int r = 0; r < c.rounds; ++r)
            PlayRound(3, 0);
        EXPECT_EQ(CCompetitionHubScreen::CurrentRoundNumber(Cup()), c.number) << c.type;
        EXPECT_EQ(CCompetitionHubScreen::RoundsInAll(Cup()), c.total) << c.type;
    }
    // The league of 20 in the first round of its second half: its round counter began again.
    NewCompetition(6, 90, 6);
    for (int r = 0; r < 19; ++r)
        PlayRound(1, 1);
    // The number has to add the first half: 19 rounds, plus the counter's 0, plus one, is round
    // 20.
    EXPECT_EQ(Cup().m_bSecondHalf, 1);
    EXPECT_EQ(Cup().m_nRound, 0);
    char line[64];
    std::snprintf(line, sizeof line, "%s : %d/%d", StringInGame::GetText(62),
                  CCompetitionHubScreen::CurrentRoundNumber(Cup()),
                  CCompetitionHubScreen::RoundsInAll(Cup()));
    EXPECT_STREQ(line, "Round : 20/38");
}

TEST_F(CompetitionScreens, HubGoesToEachScreenAndAWonCompetitionHasNoNextMatch)
{
    auto& hub = Screen<CCompetitionHubScreen>(SCREEN_COMPETITION_HUB);
    NewCompetition(0, 3, 5);
    // Item 0 is the next match, 1 the table and 2 the statistics. The table alone sets a menu
    // mode, which tells that screen that it was opened from the hub; -1 is the cleared mode.
    const struct
    {
        int item, screen, mode;
    } cases[] = {{0, 2, -1}, {1, 27, 5}, {2, 24, -1}};
    for (const auto& c : cases)
    {
        // The table's case leaves its mode behind, so it is cleared before each visit.
        Manager().m_nMenuMode = MENU_MODE_NONE;
        Show(SCREEN_COMPETITION_HUB);
        hub.m_nCursor = c.item;
        Frame(kKeySelect);
        EXPECT_EQ(Manager().m_nCurrentScreen, c.screen) << c.item;
        EXPECT_EQ(Manager().m_nMenuMode, c.mode) << c.item;
    }
    // In the knock-out the table is the bracket.
    for (int r = 0; r < 3; ++r)
        PlayRound(3, 0);
    Show(SCREEN_COMPETITION_HUB);
    hub.m_nCursor = 1;
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_CUP_BRACKET);
    // Won: the cursor leaves the first icon and the next match does nothing.
    for (int r = 0; r < 4; ++r)
        PlayRound(3, 0);
    // Three group rounds and four knock-out rounds, all won 3:0, are the seven rounds of this cup.
    ASSERT_TRUE(Cup().IsWon());
    Show(SCREEN_COMPETITION_HUB);
    Frame();
    EXPECT_EQ(hub.m_nCursor, 1);
    hub.m_nCursor = 0;
    // The key's handler is called without a frame, because a frame would move the cursor off the
    // first icon again.
    hub.OnLeftSoftKey();
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_HUB);
}

TEST_F(CompetitionScreens, HubNextMatchLoadsBothTeamsAndKeepsTheSquadsForm)
{
    auto& hub = Screen<CCompetitionHubScreen>(SCREEN_COMPETITION_HUB);
    NewCompetition(6, 90, 5);
    // Where the hub is entered from matters for the squad's form. Here it is as if from the save
    // slot; the visits in the loop below come from the kit selection and keep the form, and the
    // last one comes from the quit screen and does not.
    Manager().m_nPreviousScreen = SCREEN_COMPETITION_LOAD;
    Show(SCREEN_COMPETITION_HUB);
    Frame(kKeySelect);
    ASSERT_EQ(Manager().m_nCurrentScreen, SCREEN_KIT_SELECT);
    // Team 0 of the match is the home side, so the human is 0 at home and 1 away, and 1 - human is
    // the other side.
    const int human = Cup().m_bHumanHome != 0 ? 0 : 1;
    // The fixtures name places in the draw, not teams, so the opponent's team has to be looked up
    // through its slot.
    const int opponent = Cup().m_aSlots[Cup().m_nOpponentSlot];
    EXPECT_EQ(Teams().m_aTeams[human].m_nTeamId, 90);
    EXPECT_EQ(Teams().m_aTeams[1 - human].m_nTeamId, opponent);
    EXPECT_EQ(Manager().m_aTeamSlots[human].m_nTeamId, 90);
    // The names of the teams follow one another in the texts: team t has text 426 + t.
    EXPECT_EQ(Manager().m_aTeamSlots[1 - human].m_Info.m_nNameText, 426 + opponent);
    // The forms of all 21 squad members are copied out, since the next match loads the teams again
    // on each visit.
    int form[21];
    for (int i = 0; i < 21; ++i)
        form[i] = Teams().m_aTeams[human].m_aMatchRecords[i].m_nForm;
    // Back from the kit selection and the next match again: the same form.
    for (int visit = 0; visit < 3; ++visit)
    {
        Show(SCREEN_COMPETITION_HUB);
        Frame(kKeySelect);
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(Teams().m_aTeams[human].m_aMatchRecords[i].m_nForm, form[i]) << i;
    }
    // A new round rolls it afresh.
    Manager().SwitchScreen(SCREEN_QUIT_MATCH);
    Show(SCREEN_COMPETITION_HUB);
    EXPECT_EQ(hub.m_bFormSaved, 0);
}

TEST_F(CompetitionScreens, ARoundWithoutAMatchForTheHumanIsPlayedByTheFixtures)
{
    NewCompetition(12, 10, 5);
    // Group B has seven teams: a round gives the human a bye, a place without a team.
    auto opponent = [this]() { return Cup().m_aSlots[Cup().m_nOpponentSlot]; };
    // The qualifying has 14 rounds, so the guard ends the loop even if no bye ever comes; the
    // assertion below then tells the two endings apart.
    int guard = 0;
    while (opponent() != CCupLeague::kEmpty && guard++ < 14)
        PlayRound(1, 0);
    ASSERT_EQ(opponent(), CCupLeague::kEmpty);
    // Still type 12: the search for a bye has not run past the qualifying into the finals, where
    // the groups are different.
    ASSERT_EQ(Cup().m_nType, 12);
    const int round = Cup().GetPlayedRounds();
    Show(SCREEN_COMPETITION_HUB);
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_FIXTURES);
    // This mode is what makes OK on the fixtures play the round. It is cleared on the way out, so
    // that a later look at the fixtures cannot play another one.
    EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_HUB_ROUND);
    Frame(kKeySoftLeft);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_HUB);
    EXPECT_EQ(Cup().GetPlayedRounds(), round + 1);
    EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_NONE);
    // In any other mode OK only returns.
    Show(SCREEN_FIXTURES);
    Frame(kKeySoftLeft);
    EXPECT_EQ(Cup().GetPlayedRounds(), round + 1);
}

TEST_F(CompetitionScreens, SavingWritesOnlyTheSlotOfTheTypeAndKeepsTheChecksumRight)
{
    // Something in another slot first.
    NewCompetition(7, 110, 4);
    auto& hub = Screen<CCompetitionHubScreen>(SCREEN_COMPETITION_HUB);
    // A league saved first gives the file a second used slot, which the cup's save could spoil.
    ASSERT_TRUE(hub.SaveCompetition());
    const std::vector<uint8_t> before = SaveFile();
    NewCompetition(0, 3, 4);
    PlayRound(2, 0);
    Show(SCREEN_COMPETITION_HUB);
    // Item 3 of the hub is save and leave.
    hub.m_nCursor = 3;
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_SELECT);
    EXPECT_EQ(Screen<CCompetitionSelectScreen>(SCREEN_COMPETITION_SELECT).m_nTypeBase, 0);
    const std::vector<uint8_t> after = SaveFile();
    ASSERT_EQ(after.size(), before.size());
    const int offset = CSaveData::CompetitionSlotOffset(0);
    for (size_t i = 0; i < size_t(CSaveData::kChecksumOffset); ++i)
    {
        // Outside the slot each byte up to the checksum has to be as before. The checksum itself
        // is left out of the comparison, as it must change with the slot.
        const bool bInSlot = int(i) >= offset && int(i) < offset + CSaveData::kSlotSize;
        ASSERT_TRUE(bInSlot || after[i] == before[i]) << "byte " << i;
    }
    // 0xFF in the first byte marks an empty slot, so any other value shows that the cup was
    // written.
    EXPECT_NE(after[size_t(offset)], 0xFF);
    uint32_t stored = 0;
    // The checksum is stored lowest byte first: bytes 78 56 34 12 read as 0x12345678. What the
    // file holds is the complement of the sum over the bytes before it.
    for (int k = 0; k < 4; ++k)
        stored |= uint32_t(after[size_t(CSaveData::kChecksumOffset + k)]) << (8 * k);
    EXPECT_EQ(stored, ~App().m_pSaveData->Checksum(after.data(), CSaveData::kChecksumOffset));
    // The qualifying and its finals keep the qualifying's slot.
    NewCompetition(12, 0, 4);
    ASSERT_TRUE(hub.SaveCompetition());
    EXPECT_NE(SaveFile()[size_t(CSaveData::CompetitionSlotOffset(12))], 0xFF);
    // The slot of type 2 must stay empty: the qualifying is not to be written there.
    EXPECT_EQ(SaveFile()[size_t(CSaveData::CompetitionSlotOffset(2))], 0xFF);
}

TEST_F(CompetitionScreens, FixturesListHeadingsAndPairingsGroupByGroup)
{
    auto& fixtures = Screen<CFixturesScreen>(SCREEN_FIXTURES);
    const struct
    {
        // Each group takes one heading row and its matches. The cup has 8 * (2 + 1) = 24 rows and
        // the qualifying 7 * (4 + 1) = 35. The league has no groups, so its ten matches are listed
        // in five blocks of two.
        int type, team, groups, perGroup;
    } cases[] = {{0, 3, 8, 2}, {12, 0, 7, 4}, {1, 90, 4, 2}, {6, 90, 5, 2}};
    for (const auto& c : cases)
    {
        NewCompetition(c.type, c.team, 8);
        Show(SCREEN_FIXTURES);
        EXPECT_EQ(fixtures.m_nFirstRow, -6) << "the list starts below the panel";
        EXPECT_EQ(fixtures.RowCount(), c.groups * (c.perGroup + 1)) << c.type;
        const int groupSize = c.type == 12 ? 8 : 4;
        int headings = 0;
        for (int row = 0; row < fixtures.RowCount(); ++row)
        {
            const int fixture = fixtures.FixtureOfRow(row);
            const int group = fixtures.GroupOfRow(row);
            if (fixture < 0)
            {
                // Counting up in the expectation checks the order too: the headings must come as
                // group 0, 1, 2 and so on, with none left out.
                EXPECT_EQ(group, headings++) << c.type << " row " << row;
                continue;
            }
            // In the cup, row 4 is the first match under the second heading: group 1, 4 % 3 = 1,
            // so fixture 1 * 2 + 1 - 1 = 2.
            EXPECT_EQ(fixture, group * c.perGroup + row % (c.perGroup + 1) - 1);
            // The cups and the qualifying pair the places of the heading's group.
            const CCupLeague::Fixture& f = Cup().m_aFixtures[fixture];
            // The leagues are left out because their blocks are just for reading and say nothing
            // about the places that meet.
            if (c.type < 6 || c.type == 12)
            {
                EXPECT_EQ(f.uHome / groupSize, group) << c.type << " row " << row;
                EXPECT_EQ(f.uAway / groupSize, group) << c.type << " row " << row;
            }
        }
        EXPECT_EQ(headings, c.groups) << c.type;
        // Each name is the short name of the slot's team.
        for (int s = 0; s < Cup().m_nTeamCount; ++s)
            EXPECT_EQ(fixtures.m_anShortNameText[s],
                      Cup().m_aSlots[s] == CCupLeague::kEmpty ? 0 : 634 + Cup().m_aSlots[s]);
    }
    // The finals after a won qualifying are listed by eight teams.
    NewCompetition(12, 0, 8);
    // The finals are put in place by hand instead of playing 14 rounds to win the qualifying.
    // Sixteen teams make eight matches, so there are two headings with four matches each.
    Cup().m_nType = CCupLeague::kFinals;
    Cup().m_nTeamCount = 16;
    Show(SCREEN_FIXTURES);
    EXPECT_EQ(fixtures.RowCount(), 2 * 5);
}

TEST_F(CompetitionScreens, FixturesListScrollsAPixelAFrameAndComesBackFromBelow)
{
    auto& fixtures = Screen<CFixturesScreen>(SCREEN_FIXTURES);
    NewCompetition(3, 52, 8);
    Show(SCREEN_FIXTURES);
    // The switch has already run one frame of the screen, so the list has moved by one pixel.
    EXPECT_EQ(fixtures.m_nScrollY, 1);
    for (int k = 0; k < 35; ++k)
        Frame();
    // Another 35 frames complete the 36 pixels of a row: the offset returns to 0 and the first row
    // goes from -6 to -5.
    EXPECT_EQ(fixtures.m_nScrollY, 0);
    EXPECT_EQ(fixtures.m_nFirstRow, -5);
    // Three rows of an 8-team cup's knock-out... past the last one it starts again.
    fixtures.m_nFirstRow = fixtures.RowCount();
    // This is the last pixel of a row that already lies past the end, so the next frame finishes
    // it and has to start the list again below the panel.
    fixtures.m_nScrollY = 35;
    Frame();
    EXPECT_EQ(fixtures.m_nFirstRow, -6);
}

TEST_F(CompetitionScreens, StandingsScrollLimitsByKindOfTable)
{
    auto& table = Screen<CStandingsScreen>(SCREEN_STANDINGS);
    const struct
    {
        // The limit grows with the table. A league of 18 stops at 10 and one of 20 at 12; the
        // qualifying's group of eight stops at 2 and its groups of seven at 1. A group of four
        // does not scroll at all.
        int type, team, group, limit;
    } cases[] = {{10, 170, 0, 10}, {6, 90, 0, 12}, {12, 0, 0, 2},
                 {12, 0, 1, 1},    {12, 0, 6, 1},  {0, 3, 0, 0}};
    for (const auto& c : cases)
    {
        NewCompetition(c.type, c.team, 2);
        Show(SCREEN_STANDINGS);
        table.m_nGroup = c.group;
        // Thirty steps are more than any limit here, so the cursor is seen to stop at the end and
        // not to wrap; the same holds on the way back to 0.
        for (int k = 0; k < 30; ++k)
            table.NextItem();
        EXPECT_EQ(table.m_nCursor, c.limit) << c.type << " group " << c.group;
        for (int k = 0; k < 30; ++k)
            table.PrevItem();
        EXPECT_EQ(table.m_nCursor, 0);
    }
    // '3' steps through a 32-team cup's groups A-H and wraps; a league has no groups.
    NewCompetition(0, 3, 2);
    Show(SCREEN_STANDINGS);
    for (int k = 1; k <= 8; ++k)
    {
        Frame(kKey3);
        // The eighth press gives 8 % 8 = 0, back at group A.
        EXPECT_EQ(table.m_nGroup, k % 8);
    }
    Frame(kKey1);
    EXPECT_EQ(table.m_nGroup, 7);
    NewCompetition(6, 90, 2);
    Show(SCREEN_STANDINGS);
    Frame(kKey3);
    EXPECT_EQ(table.m_nGroup, 0);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_HUB);
}

TEST_F(CompetitionScreens, StandingsRepeatWhileHeldAndTheHumansFlagBlinks)
{
    auto& table = Screen<CStandingsScreen>(SCREEN_STANDINGS);
    NewCompetition(6, 90, 2);
    Show(SCREEN_STANDINGS);
    // A press steps at once, then every third frame while held.
    Manager().UpdateCurrent();
    std::vector<int> cursor;
    for (int k = 0; k < 8; ++k)
    {
        // The held keys and the new presses are separate fields: down stays held for all eight
        // updates but is new in the first alone. Frame sets just the new presses, so the updates
        // are run directly here.
        App().m_pKeyInput->m_nKeys = kKeyDown;
        App().m_pKeyInput->m_nPressed = k == 0 ? kKeyDown : 0;
        Manager().UpdateCurrent();
        cursor.push_back(table.m_nCursor);
    }
    // The press gives 1 at once; the hold then adds a step at the fourth and the seventh update.
    EXPECT_EQ(cursor, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3}));
    // An update with the key released ends the hold, so that it cannot add steps to the pen's
    // count below.
    App().m_pKeyInput->m_nKeys = 0;
    Manager().UpdateCurrent();
    // The pen held on the down arrow: every fourth frame, after the press's own step.
    CStylus& pen = *App().m_pStylus;
    std::vector<int> pens;
    for (int k = 0; k < 9; ++k)
    {
        // The pen was up before the first pass alone, which makes that one the new press and the
        // others a hold.
        pen.m_bPrevDown = k > 0;
        pen.m_bDown = 1;
        pen.m_nX = 120;
        pen.m_nY = 258;
        Manager().UpdateCurrent();
        pens.push_back(table.m_nCursor);
    }
    // The cursor starts from 3. The press steps to 4, and the fourth held update after it steps to
    // 5.
    EXPECT_EQ(pens, (std::vector<int>{4, 4, 4, 4, 4, 5, 5, 5, 5}));
    pen.m_bDown = pen.m_bPrevDown = 0;
    // The human's flag is hidden in three frames of every eight; another team's never.
    int human = 0;
    // The table lists the slots by rank, so the search gives the row in which the human's team
    // stands.
    while (Cup().m_aTable[human] != Cup().m_nHumanSlot)
        ++human;
    const int other = human == 0 ? 1 : 0;
    std::vector<int> shown;
    for (int blink = 0; blink < 8; ++blink)
    {
        table.m_nFlagBlink = blink;
        // White behind the row lets the flag's black border be told from an empty place.
        ClearScreen(0xFFFFFFFF);
        table.DrawRow(Graphics(), human, 15, 100);
        table.DrawRow(Graphics(), other, 15, 140);
        // Each row is sampled one pixel above its own y: 99 for the row drawn at 100 and 139 for
        // the one at 140.
        shown.push_back(PixelAt(34, 99) == 0 ? 1 : 0);
        EXPECT_EQ(PixelAt(34, 139), 0) << "the flag's black border";
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1}));
    Manager().DrawCurrent(Graphics());
    // The loop left the blink at 7, so one drawn frame steps it round to 0.
    EXPECT_EQ(table.m_nFlagBlink, 0) << "each frame steps it";
}

namespace
{
class BracketTest : public CompetitionScreens
{
protected:
    // The colour of the bracket's line through (x, y) of the upper half (side -1) or the
    // lower half mirrored about the panel's middle: 1 orange, 0 dark grey, -1 neither.
    int LineAt(int x, int y, int side)
    {
        // The halves mirror about y = 150: a line at 86 in the upper half is looked for at 214 in
        // the lower.
        const uint16_t c = PixelAt(x, side < 0 ? y : 300 - y);
        // The back buffer holds 16-bit pixels, so the screen's colours are reduced the same way
        // before they are compared.
        if (c == Graphics().ToRGB565(CCupBracketScreen::kWinnerColour))
            return 1;
        return c == Graphics().ToRGB565(CCupBracketScreen::kLineColour) ? 0 : -1;
    }
    void DrawBracket()
    {
        Show(SCREEN_CUP_BRACKET);
        // The switch has drawn a whole frame; clearing it and drawing the body alone leaves just
        // the bracket's own pixels to be read.
        ClearScreen(0xFF000000);
        Screen<CCupBracketScreen>(SCREEN_CUP_BRACKET).DrawBody(Graphics());
    }
    // The legs of the 16-team bracket's ties of a level: (x of the left leg, x of the right
    // leg) for the upper half, and a y between the bar and the level below (clear of the
    // human flag's marker).
    struct Legs
    {
        std::vector<std::pair<int, int>> x;
        int y;
    };
    static Legs LevelLegs(int level)
    {
        // Each leg of a level stands midway between two legs below it: (26 + 52) / 2 = 39 and (80
        // + 106) / 2 = 93, then (39 + 93) / 2 = 66. The final's stub at 120 lies midway between 66
        // and 174.
        switch (level)
        {
        case 0:
            return {{{26, 52}, {80, 106}, {134, 160}, {188, 214}}, 86};
        case 1:
            return {{{39, 93}, {147, 201}}, 100};
        default:
            return {{{66, 174}}, 120};
        }
    }
};
} // namespace

TEST_F(BracketTest, ColoursBeforeTheKnockOutAfterTheQuarterFinalsAndAfterTheFinal)
{
    NewCompetition(0, 3, 11);
    for (int r = 0; r < 3; ++r)
        PlayRound(2, 0);
    // Three rounds finish the groups; no tie has been played, so each line must still be grey.
    ASSERT_EQ(Cup().m_nRound, 3);
    DrawBracket();
    for (int side : {-1, 1})
    {
        for (int level = 0; level < 3; ++level)
            for (const auto& legs : LevelLegs(level).x)
            {
                EXPECT_EQ(LineAt(legs.first, LevelLegs(level).y, side), 0) << level;
                EXPECT_EQ(LineAt(legs.second, LevelLegs(level).y, side), 0) << level;
            }
        EXPECT_EQ(LineAt(120, 140, side), 0) << "the final's stub";
    }
    // After the quarter-finals each played tie is orange on one leg only, up to the
    // semi-finals' bars, which stay grey.
    PlayRound(2, 0);
    PlayRound(2, 0);
    ASSERT_EQ(Cup().m_nRound, 5);
    DrawBracket();
    for (int side : {-1, 1})
    {
        for (int level = 0; level < 2; ++level)
            for (const auto& legs : LevelLegs(level).x)
            {
                const int a = LineAt(legs.first, LevelLegs(level).y, side);
                const int b = LineAt(legs.second, LevelLegs(level).y, side);
                // One orange leg (1) and one grey leg (0) add up to 1. Two winners would give 2
                // and no winner 0.
                EXPECT_EQ(a + b, 1) << "level " << level << " side " << side;
                EXPECT_TRUE(a >= 0 && b >= 0);
            }
        EXPECT_EQ(LineAt(66, 120, side), 0);
        EXPECT_EQ(LineAt(174, 120, side), 0);
        EXPECT_EQ(LineAt(120, 140, side), 0);
    }
    // A side of 0 means that there is no champion yet; -1 is the upper half and 1 the lower.
    EXPECT_EQ(Screen<CCupBracketScreen>(SCREEN_CUP_BRACKET).m_nChampionSide, 0);
    // After the final only the champion's stub is orange.
    PlayRound(2, 0);
    PlayRound(2, 0);
    ASSERT_EQ(Cup().m_nRound, 7);
    DrawBracket();
    // The order holds the rounds one after another: 16 places, then 8, 4, 2 and 1. The finalists
    // are therefore entries 28 and 29, the upper half's first, and the champion is entry 30.
    const int champion = Cup().m_aOrder[30];
    const int side = champion == Cup().m_aOrder[28] ? -1 : 1;
    EXPECT_EQ(Screen<CCupBracketScreen>(SCREEN_CUP_BRACKET).m_nChampionSide, side);
    EXPECT_EQ(LineAt(120, 140, side), 1);
    EXPECT_EQ(LineAt(120, 140, -side), 0);
    for (int s : {-1, 1})
        EXPECT_EQ(LineAt(66, 120, s) + LineAt(174, 120, s), 1);
}

TEST_F(BracketTest, OnlyTheShownSoftKeyLeadsToTheHub)
{
    NewCompetition(3, 52, 2);
    auto& bracket = Screen<CCupBracketScreen>(SCREEN_CUP_BRACKET);
    // Opened from the hub's table the bracket offers the way back alone, on the right soft key.
    // Select stands for the left one and must do nothing while that is hidden.
    Manager().m_nMenuMode = MENU_MODE_HUB_TABLE;
    Show(SCREEN_CUP_BRACKET);
    EXPECT_EQ(bracket.m_bShowLeftSoftKey, 0);
    EXPECT_EQ(bracket.m_bShowRightSoftKey, 1);
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_CUP_BRACKET);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_HUB);
    // After the draw of an 8-team cup: continue only.
    Manager().m_nMenuMode = MENU_MODE_NONE;
    Show(SCREEN_CUP_BRACKET);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_CUP_BRACKET);
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_HUB);
}

TEST_F(CompetitionScreens, StatisticsPagesAndTheirFigures)
{
    const struct
    {
        // Page 2 holds ratings in hundredths, shown with two decimals: 805 is 8.05, and 7 needs
        // its leading zero to become 0.07. The other pages show the plain number, so 805 stays
        // 805.
        int page, value;
        const char* szText;
    } cases[] = {{2, 805, "8.05"}, {2, 850, "8.50"}, {2, 1000, "10.00"},
                 {2, 7, "0.07"},   {0, 12, "12"},    {1, 805, "805"}};
    for (const auto& c : cases)
    {
        char text[16];
        CCompetitionStatsScreen::FormatValue(c.page, c.value, text, sizeof text);
        EXPECT_STREQ(text, c.szText);
    }
    auto& stats = Screen<CCompetitionStatsScreen>(SCREEN_COMPETITION_STATS);
    NewCompetition(0, 3, 2);
    Show(SCREEN_COMPETITION_STATS);
    // The page points at the competition's own table and not at a copy, so later rounds show
    // without opening the screen again.
    EXPECT_EQ(stats.m_apStatTable[2], Cup().m_aRatingStats);
    // There are three pages: left from page 0 wraps to 2, and right from there wraps back to 0.
    Frame(kKeyLeft);
    EXPECT_EQ(stats.m_nCursor, 2);
    Frame(kKeyRight);
    EXPECT_EQ(stats.m_nCursor, 0);
    Frame(kKeyDown);
    EXPECT_EQ(stats.m_nCursor, 0);
    // Before the first round only the ranks show.
    auto frameWithRows = [&](bool bRows)
    {
        // The table's pointer is set aside and put back after the drawing. Without a table the
        // screen draws its ranks but no rows, which gives the picture to compare with.
        const auto* tables = stats.m_apStatTable[0];
        if (!bRows)
            stats.m_apStatTable[0] = nullptr;
        ClearScreen(0xFF000000);
        stats.DrawBody(Graphics());
        stats.m_apStatTable[0] = tables;
        const CSurfaceImage* pImage = App().m_pDisplay->GetImage(CDisplay::kPortrait);
        // The pixels are copied out, because the next call draws over the same buffer.
        return std::vector<uint16_t>(pImage->GetPixels16(), pImage->GetPixels16() + 240 * 320);
    };
    EXPECT_EQ(frameWithRows(true), frameWithRows(false));
    PlayRound(2, 1);
    EXPECT_NE(frameWithRows(true), frameWithRows(false));
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_HUB);
    // Leaving the screen lets go of the table, so the pointer is not kept while the competition
    // may change.
    EXPECT_EQ(stats.m_apStatTable[0], nullptr);
}

TEST_F(CompetitionScreens, EveryTextFitsItsPlaceInEveryLanguage)
{
    CApp& app = App();
    auto width = [](CFont* pFont, const char* szText)
    {
        // Measuring returns its result through a field of the font, so the width has to be read
        // before the same font measures another text.
        pFont->Measure(szText);
        return pFont->m_nMeasuredWidth;
    };
    const struct
    {
        // Each entry is a place on a screen: the font used there, the texts that can appear in it
        // and the pixels they have. A text shown in two places is listed under both, with the
        // width of each.
        CFont* pFont;
        std::vector<int> texts;
        int width;
        const char* place;
    } places[] = {
        {app.m_pFontSmall, {26, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37}, 119, "chooser's name"},
        {app.m_pFontSmall, {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}, 164, "hub name"},
        {app.m_pFontLarge, {70, 106, 75, 124, 84, 78, 44, 45, 64}, 228, "title"},
        {app.m_pFontLarge, {868}, 236, "competition over"},
        {app.m_pFontMedium, {76, 77, 204, 205}, 125, "button"},
        {app.m_pFontSmall, {67, 68, 69}, 86, "setting's label"},
        {app.m_pFontSmall, {9, 10, 11, 12, 13, 14, 15, 302, 54}, 90, "setting's value"},
        {app.m_pFontSmall, {87}, 88, "draw's name column"},
        {app.m_pFontSmall, {300, 299, 301}, 58, "draw's player column"},
        {app.m_pFontSmall, {63, 64, 65, 44, 45}, 200, "hub label"},
        {app.m_pFontMedium, {237, 238, 239}, 120, "statistics page"},
        {app.m_pFontSmall, {86}, 33, "statistics rank"},
        {app.m_pFontSmall, {88}, 38, "statistics team"},
        {app.m_pFontSmall, {240, 241, 242}, 40, "statistics figure"},
        {app.m_pFontSmall, {56, 57, 58, 59, 60}, 28, "table column"},
    };
    for (int language = 0; language < StringInGame::kLanguageCount; ++language)
    {
        StringInGame::Load(language);
        for (const auto& place : places)
            for (int id : place.texts)
            {
                const int w = width(place.pFont, StringInGame::GetText(id));
                // A text that is missing or empty would fit anywhere, so a width above 0 is asked
                // for as well.
                EXPECT_GT(w, 0) << "language " << language << " text " << id;
                EXPECT_LE(w, place.width)
                    << place.place << ", language " << language << " text " << id;
            }
        char header[64];
        std::snprintf(header, sizeof header, "%s G-2", StringInGame::GetText(218));
        EXPECT_LE(width(app.m_pFontSmall, header), 118) << language;
        // The round line is tried with its longest count, that of the last round in a league of
        // 20.
        std::snprintf(header, sizeof header, "%s : 38/38", StringInGame::GetText(62));
        EXPECT_LE(width(app.m_pFontSmall, header), 200) << language;
        // Wrapped texts are limited by their number of lines at the given width, not by the width
        // of the whole text.
        EXPECT_LE(app.m_pFontSmall->WrapText(StringInGame::GetText(975), 208), 2) << language;
        EXPECT_LE(app.m_pFontMedium->WrapText(StringInGame::GetText(304), 160), 3) << language;
        EXPECT_GT(width(app.m_pFontSmall, StringInGame::GetText(991)), 0) << language;
    }
}

TEST_F(CompetitionScreens, CompetitionOverPlaysTheAngryMoveOnceThenLoopsTheLosingPose)
{
    auto& over = Screen<CCompetitionOverScreen>(SCREEN_COMPETITION_OVER);
    NewCompetition(0, 3, 5);
    Show(SCREEN_COMPETITION_OVER);
    ASSERT_NE(over.m_pAngry, nullptr);
    ASSERT_NE(over.m_pLose, nullptr);
    // The length counts 1024 to a frame, so the division gives the number of frames of the move.
    const int frames = over.m_pAngry->GetLength() / 1024;
    ASSERT_GT(frames, 1);
    // The counter starts at minus the number of frames. A move of 30 frames stands at -29 after
    // the switch and reaches 0 after 29 more.
    EXPECT_EQ(over.m_nAnimFrame, -frames + 1) << "the first frame is drawn at the switch";
    CM3DAnimTrack* pTrack = over.m_pLose->GetTrack(0);
    // A track drives the part of the model that carries its name. Whether the pose is at work can
    // be told from the track's binding to that part's animated matrix.
    CM3DFrame* pFrame = over.m_Figure.m_pModel->GetRoot()->FindByName(pTrack->GetName());
    ASSERT_NE(pFrame, nullptr);
    for (int k = 1; k < frames; ++k)
    {
        // While the angry move plays, the losing pose must not be bound, or both would drive the
        // same part.
        EXPECT_NE(pTrack->GetBound(0), &pFrame->m_mAnimated) << k;
        Frame();
    }
    // The angry move has had its frames; the next frame binds the pose and draws its time 0.
    EXPECT_EQ(over.m_nAnimFrame, 0);
    EXPECT_NE(pTrack->GetBound(0), &pFrame->m_mAnimated);
    Frame();
    EXPECT_EQ(over.m_nAnimFrame, 1);
    EXPECT_EQ(pTrack->GetBound(0), &pFrame->m_mAnimated);
    // Three visits, one animation in each list; leaving unbinds them from the model.
    for (int visit = 0; visit < 3; ++visit)
    {
        Manager().SwitchScreen(SCREEN_COMPETITION_HUB);
        // The binding points into the model, so it must be gone once the screen has been left.
        EXPECT_EQ(pTrack->GetBound(0), nullptr);
        Show(SCREEN_COMPETITION_OVER);
    }
    // A count of 1 after several visits shows that the screen does not add its animations to the
    // lists again each time.
    EXPECT_EQ(over.m_AngryAnims.Count(), 1);
    EXPECT_EQ(over.m_LoseAnims.Count(), 1);
}

// Without either clip the figure would be drawn unposed over half the screen: it is left
// out, and the screen shows its text on black.
TEST_F(CompetitionScreens, CompetitionOverWithoutItsClipsLeavesTheFigureOut)
{
    auto litShare = [this]
    {
        ClearScreen(0xFF000000);
        Frame();
        int lit = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 240; ++x)
                lit += PixelAt(x, y) != 0;
        // The share is a whole percentage of the 76800 pixels, so fewer than 768 lit pixels count
        // as 0.
        return lit * 100 / (240 * 320);
    };
    NewCompetition(0, 3, 5);
    Show(SCREEN_COMPETITION_OVER);
    const int withFigure = litShare();
    // The pack is replaced by one in which the two clips are present but empty; the program reads
    // it at the restart below.
    std::filesystem::remove(m_root / "Data" / "res.pak");
    ASSERT_TRUE(WritePackWithEmptyEntries(m_root, {"Act\\Angry.anim", "Act\\Lose_Pose.anim"}));
    // Messages about the empty clips are caught here so that they do not fill the test's output.
    testing::internal::CaptureStderr();
    Reboot("");
    testing::internal::GetCapturedStderr();
    // The restart has made the program anew, so the scene and the competition are set up again,
    // and the screen is looked up after it and not before.
    App().m_nSceneId = SCENE_MENU;
    NewCompetition(0, 3, 5);
    auto& over = Screen<CCompetitionOverScreen>(SCREEN_COMPETITION_OVER);
    Show(SCREEN_COMPETITION_OVER);
    EXPECT_EQ(over.m_pAngry, nullptr);
    EXPECT_EQ(over.m_pLose, nullptr);
    const int without = litShare();
    SaveScreen("competition_over_without_clips.png");
    EXPECT_LT(without, withFigure) << "the figure is left out";
    EXPECT_GT(without, 0) << "the text stays";
}

TEST_F(CompetitionScreens, CompetitionOverShowsTheTopScorerAndLeadsToTheMenus)
{
    NewCompetition(0, 3, 5);
    // With no goals at all the screen falls back on squad member 10.
    EXPECT_EQ(CCompetitionOverScreen::ShownSquadMember(Cup()), 10) << "nobody has scored";
    Cup().m_anHumanGoals[7] = 2;
    Cup().m_anHumanGoals[4] = 3;
    Cup().m_anHumanGoals[12] = 3;
    // Members 4 and 12 both have three goals; on a tie the lower number is shown.
    EXPECT_EQ(CCompetitionOverScreen::ShownSquadMember(Cup()), 4);
    auto& over = Screen<CCompetitionOverScreen>(SCREEN_COMPETITION_OVER);
    Show(SCREEN_COMPETITION_OVER);
    ASSERT_NE(over.m_pPlayerInfo, nullptr);
    EXPECT_EQ(over.m_pPlayerInfo->m_uTeamId, 3);
    EXPECT_EQ(over.m_pPlayerInfo->m_uSquadSlot, 4);
    EXPECT_EQ(over.m_bShowRightSoftKey, 0);
    // Select does nothing; OK goes to the play menu while the competition is active, with
    // the music as it was.
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_OVER);
    // Counting the music lines around the key shows that the way to the play menu neither starts
    // nor changes the music.
    const size_t music = Lines("sound music").size();
    Frame(kKeySoftLeft);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_PLAY_MENU);
    EXPECT_EQ(Lines("sound music").size(), music);
    // After a reset no competition is active, and the same key then leads to the main menu.
    Cup().Reset();
    Show(SCREEN_COMPETITION_OVER);
    Frame(kKeySoftLeft);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_MAIN_MENU);
}
