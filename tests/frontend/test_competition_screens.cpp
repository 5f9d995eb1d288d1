// The competition screens by their numbers: the chooser's cursor, the save slot and the
// overwrite question, the settings, the manual draw, the hub's round line, form and save,
// the fixtures' list, the tables' scrolling, the bracket's colours and the statistics' pages.
#include "CompetitionScreenFixture.h"

#include "app/CSaveData.h"
#include "app/StringInGame.h"
#include "frontend/CCompetitionConfirmScreen.h"
#include "frontend/CCompetitionDrawScreen.h"
#include "frontend/CCompetitionHubScreen.h"
#include "frontend/CCompetitionLoadScreen.h"
#include "frontend/CCompetitionSelectScreen.h"
#include "frontend/CCompetitionSettingsScreen.h"
#include "frontend/CCompetitionStatsScreen.h"
#include "frontend/CCupBracketScreen.h"
#include "frontend/CFixturesScreen.h"
#include "frontend/CStandingsScreen.h"
#include "graphics/2d/CFont.h"

#include <fstream>
#include <iterator>

namespace
{
class CompetitionScreens : public CompetitionScreenFixture
{
protected:
    std::vector<uint8_t> SaveFile() const
    {
        std::ifstream file(SavePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    size_t Effects(int effect) const
    {
        return Lines("sound effect " + std::to_string(effect) + " ").size();
    }
};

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
        Manager().m_nMenuMode = c.mode;
        Show(SCREEN_COMPETITION_SELECT);
        EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_NONE);
        chooser.m_nCursor = c.from;
        chooser.m_nNameX = 5;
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
    const struct
    {
        int mode, item, type;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {0, 3, 4}, {1, 0, 6}, {1, 4, 10}, {1, 5, 11}};
    for (const auto& c : cases)
    {
        Manager().m_nMenuMode = c.mode;
        Show(SCREEN_COMPETITION_SELECT);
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
    const int steps[3] = {90, 45, 30};
    for (int length = 0; length < 3; ++length)
    {
        Cup().SetType(0);
        Show(SCREEN_COMPETITION_SETTINGS);
        settings.m_anSettingValue[0] = length;
        settings.m_anSettingValue[1] = 2;
        Frame(kKeySoftLeft);
        EXPECT_EQ(Cup().m_nClockStep, steps[length]) << length;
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
    EXPECT_EQ(Screen<CCompetitionSelectScreen>(SCREEN_COMPETITION_SELECT).m_nTypeBase, 5);
}

TEST_F(CompetitionScreens, NewOnAnEmptySlotGoesToTheSettingsAndContinueDoesNothing)
{
    auto& load = Screen<CCompetitionLoadScreen>(SCREEN_COMPETITION_LOAD);
    Cup().SetType(1);
    Cup().m_nRound = 4;
    Show(SCREEN_COMPETITION_LOAD);
    load.m_nCursor = 1;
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
    ASSERT_EQ(saved.size(), size_t(CSaveData::kSize));

    auto& confirm = Screen<CCompetitionConfirmScreen>(SCREEN_COMPETITION_CONFIRM);
    Cup().Reset();
    Cup().SetType(0);
    Show(SCREEN_COMPETITION_LOAD);
    Frame(kKeySelect);
    ASSERT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_CONFIRM);
    EXPECT_EQ(confirm.m_nCursor, 0) << "the question opens on yes";
    Frame(kKeyDown);
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_LOAD);
    Frame(kKeySelect);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_LOAD);
    // After an interruption the question waits on no.
    Frame(kKeySelect);
    Manager().m_bResumed = 1;
    Frame();
    EXPECT_EQ(confirm.m_nCursor, 1);
    EXPECT_EQ(Manager().m_bResumed, 0);
    // Yes starts the new competition; the file keeps the old one until the hub saves.
    confirm.m_nCursor = 0;
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_SETTINGS);
    EXPECT_EQ(Cup().m_nRound, 0);
    EXPECT_EQ(Cup().m_nHumanTeam, -1);
    EXPECT_EQ(SaveFile(), saved);
}

TEST_F(CompetitionScreens, ContinueRestoresTheSavedCompetitionWithItsFixtures)
{
    NewCompetition(6, 95, 3);
    for (int r = 0; r < 3; ++r)
        PlayRound(2, 2);
    ASSERT_TRUE(Screen<CCompetitionHubScreen>(SCREEN_COMPETITION_HUB).SaveCompetition());
    const int opponent = Cup().m_nOpponentSlot;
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
    save.SetByte(offset, 200);
    Cup().Reset();
    Cup().SetType(0);
    Cup().Init();
    Cup().m_nRound = 0;
    const uint8_t firstSlot = Cup().m_aSlots[0];
    Show(SCREEN_COMPETITION_LOAD);
    Screen<CCompetitionLoadScreen>(SCREEN_COMPETITION_LOAD).m_nCursor = 1;
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_LOAD);
    EXPECT_EQ(Cup().m_aSlots[0], firstSlot);
    EXPECT_EQ(Cup().m_nHumanTeam, -1);
    Screen<CCompetitionLoadScreen>(SCREEN_COMPETITION_LOAD).m_nCursor = 0;
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_COMPETITION_SETTINGS) << "no question";
}

TEST_F(CompetitionScreens, BackFromTheSaveSlotByType)
{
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
        GameSrand(9);
        Cup().SetType(type);
        Cup().Init();
        Cup().SetMatchSettings(0, 1);
        ASSERT_TRUE(Cup().SetHumanTeam(team));
        Show(SCREEN_COMPETITION_DRAW);
    }
    CCompetitionDrawScreen& Draw()
    {
        return Screen<CCompetitionDrawScreen>(SCREEN_COMPETITION_DRAW);
    }
    int Placed(int slot) { return Cup().m_aSlots[slot]; }
};
} // namespace

TEST_F(DrawScreenTest, BackBeforeAnyPlacementPlacesTheHumansTeamAndItsRowKeepsIt)
{
    OpenDraw(0, 3);
    EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GROUP);
    EXPECT_EQ(Draw().GridTeam(), 3) << "the grid opens on the human's team";
    Frame(kKeyDown);
    Frame(kKeySoftRight);
    EXPECT_EQ(Placed(1), 3);
    EXPECT_EQ(Cup().m_nHumanSlot, 1);
    EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GRID);
    // Another team for the human's row: the row keeps the human's team.
    Frame(kKeyRight);
    const int other = Draw().GridTeam();
    Frame(kKeySelect);
    EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GROUP);
    Frame(kKeySelect);
    EXPECT_EQ(Placed(1), 3);
    EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GRID);
    // Placed elsewhere, then moved: a team is never in two places.
    Frame(kKeySelect);
    Frame(kKeyDown);
    Frame(kKeySelect);
    EXPECT_EQ(Placed(2), other);
    Frame(kKeySelect);
    Frame(kKeyDown);
    Frame(kKeySelect);
    EXPECT_EQ(Placed(3), other);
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

TEST_F(DrawScreenTest, PagesWrapAndTheGridSpansTheTypesGroups)
{
    OpenDraw(3, 52);
    EXPECT_EQ(Draw().PageCount(), 2);
    Frame(kKey3);
    EXPECT_EQ(Draw().m_nGroup, 1);
    Frame(kKey3);
    EXPECT_EQ(Draw().m_nGroup, 0) << "'3' on page B returns to A";
    Frame(kKey1);
    EXPECT_EQ(Draw().m_nGroup, 1);
    // A one-group range keeps its group; the nations' cup wraps through six.
    Draw().m_nCursor = CCompetitionDrawScreen::FOCUS_GRID;
    const int group = Draw().m_nGridGroup;
    Frame(kKey3);
    EXPECT_EQ(Draw().m_nGridGroup, group);
    OpenDraw(0, 3);
    Draw().m_nCursor = CCompetitionDrawScreen::FOCUS_GRID;
    const int pages[] = {8, 4, 4, 2, 2, 2, 5, 5, 5, 5, 4, 5, 7};
    for (int type = 0; type < CCupLeague::kTypeCount; ++type)
    {
        Cup().SetType(type);
        EXPECT_EQ(Draw().PageCount(), pages[type]) << type;
    }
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
    EXPECT_EQ(Draw().m_nGridIndex, 2 + 6 * ((n - 1 - 2) / 6));
    Frame(kKeyDown);
    EXPECT_EQ(Draw().m_nGridIndex, 2);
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
        CScreenManager::FindTeamGroup(seeded, Draw().m_nGridGroup, Draw().m_nGridIndex);
        Frame(kKeySelect);
        EXPECT_EQ(Draw().m_nCursor, CCompetitionDrawScreen::FOCUS_GRID) << seeded;
    }
}

TEST_F(DrawScreenTest, FinishingFillsEveryPlaceAndOpensTheRightScreen)
{
    const struct
    {
        int type, team, screen;
    } cases[] = {{0, 3, 14}, {3, 52, 26}, {12, 0, 14}, {1, 90, 14}};
    for (const auto& c : cases)
    {
        OpenDraw(c.type, c.team);
        Manager().m_nMenuMode = MENU_MODE_MANUAL_DRAW;
        Frame(kKeySoftLeft);
        EXPECT_EQ(Manager().m_nCurrentScreen, c.screen) << c.type;
        EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_NONE);
        int filled = 0;
        for (int s = 0; s < Cup().m_nTeamCount; ++s)
            filled += Placed(s) != CCupLeague::kEmpty;
        EXPECT_EQ(filled, c.type == 12 ? 50 : Cup().m_nTeamCount) << c.type;
        EXPECT_EQ(Placed(Cup().m_nHumanSlot), c.team) << c.type;
        EXPECT_GT(Cup().m_nMatches, 0) << c.type;
    }
}

TEST_F(DrawScreenTest, PlacedTeamsAreVeiledInTheGrid)
{
    OpenDraw(0, 3);
    Cup().SetTeamSlot(5, 2, 1);
    Draw().m_nCursor = CCompetitionDrawScreen::FOCUS_GRID;
    ClearScreen(0xFF000000);
    Draw().MarkPlacedTeams(Graphics());
    // Team 5 is cell 5 of group 0 (after the blank flag row): cell 4 is not placed.
    int group = -1, index = -1;
    CScreenManager::FindTeamGroup(5, group, index);
    ASSERT_EQ(group, 0);
    EXPECT_NE(PixelAt(35 + 30 * (index % 6) + 5, 190 + 21 * (index / 6) + 5), 0);
    EXPECT_EQ(PixelAt(35 + 30 * ((index + 1) % 6) + 5, 190 + 21 * ((index + 1) / 6) + 5), 0);
}
