// The options, the orientation setting with its screen, and the controls: rows by context,
// where select and back lead, the save file after each change, the turns the setting
// allows, and the controls' pages with the held pen.
#include "ScreenTest.h"

#include "app/CSaveData.h"
#include "app/CSoundManager.h"
#include "frontend/CControlsScreen.h"
#include "frontend/COptionsScreen.h"
#include "frontend/COrientationScreen.h"
#include "frontend/COrientationSetting.h"

#include <fstream>
#include <iterator>

namespace
{
// Drives the options, orientation and controls screens one frame at a time with a key or the pen,
// then reads the state of the screen, the app and the save file. The accessors cast the manager's
// screen pointers, so each is used for the screen of its own id. Sounds are checked through the
// trace, by counting lines before and after a step. One test works on the orientation setting
// alone, without the app, and fixes the turning rules that the orientation screen's rows depend
// on.
class SettingsScreens : public ScreenTest
{
protected:
    COptionsScreen& Options()
    {
        return *static_cast<COptionsScreen*>(Manager().m_apScreens[SCREEN_OPTIONS]);
    }
    CControlsScreen& Controls()
    {
        return *static_cast<CControlsScreen*>(Manager().m_apScreens[SCREEN_CONTROLS]);
    }
    COrientationScreen& Orientation()
    {
        return *static_cast<COrientationScreen*>(Manager().m_apScreens[SCREEN_ORIENTATION]);
    }
    // Reads the file from disk on each call, so a test sees what was really written and not the
    // copy in memory.
    std::vector<uint8_t> SaveFile() const
    {
        std::ifstream in(SavePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The trace keeps growing during a test, so callers compare two counts instead of expecting a
    // total.
    static size_t Browses() { return Lines("sound effect 25").size(); }
};

// Only the first m_nItemCount entries of the array are copied, as those are the rows on show.
std::vector<int> RowActions(const COrientationScreen& screen)
{
    return std::vector<int>(screen.m_anRowAction, screen.m_anRowAction + screen.m_nItemCount);
}
} // namespace

TEST_F(SettingsScreens, MenusShowFiveRowsAndAMatchOnlyTheControlsAndTheVolume)
{
    // The values are set before the switch because the screen takes them over when it is shown.
    // Volume 66 turns up as level 2, the last of the values expected below.
    App().m_nDefaultHalfLength = 2;
    App().m_nDefaultSetting2 = 1;
    App().m_nLanguage = 4;
    App().m_pSoundManager->SetVolume(66);
    Manager().SwitchScreen(SCREEN_OPTIONS);
    EXPECT_EQ(Options().m_nItemCount, 5);
    EXPECT_EQ(Options().m_nTouchVariant, 1);
    EXPECT_EQ(std::vector<int>(Options().m_anRowSlot, Options().m_anRowSlot + 5),
              (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(std::vector<int>(Options().m_anSettingValue, Options().m_anSettingValue + 5),
              (std::vector<int>{0, 2, 1, 4, 2}));
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_MAIN_MENU);

    Manager().m_nMenuMode = MENU_MODE_IN_MATCH;
    Manager().SwitchScreen(SCREEN_OPTIONS);
    EXPECT_EQ(Options().m_nItemCount, 2);
    EXPECT_EQ(Options().m_nTouchVariant, 0);
    // In a match the volume sits in row 1, where the menus have the half length, so code must go
    // through the row's slot and never take the row number for it.
    EXPECT_EQ(Options().m_anRowSlot[1], COptionsScreen::kSlotVolume);
    EXPECT_EQ(Options().m_aRows[1].nOptions, 4);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_PAUSE_MENU);
}

TEST_F(SettingsScreens, SelectOpensTheControlsFromTheFirstRowOnlyAndTheirBackReturns)
{
    Manager().SwitchScreen(SCREEN_OPTIONS);
    Frame(kKeyDown);
    // Row 1 holds a value, which select neither changes nor opens: the half length stays 0 and the
    // options stay current.
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_OPTIONS);
    EXPECT_EQ(Options().m_anSettingValue[COptionsScreen::kSlotHalfLength], 0);
    Frame(kKeyUp);
    Frame(kKeySelect);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_CONTROLS);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_OPTIONS);
}

TEST_F(SettingsScreens, EachValueChangeTakesEffectAndRewritesTheSaveFile)
{
    Manager().SwitchScreen(SCREEN_OPTIONS);
    const struct
    {
        int row;
        KeyBits key;
        int offset, value;
        // A reference, so the check after the key reads the app's new value and not the one from
        // when the table was built.
        const int& setting;
    } cases[] = {
        {1, kKeyRight, CSaveData::kDefaultHalfLengthOffset, 1, App().m_nDefaultHalfLength},
        {1, kKeyLeft, CSaveData::kDefaultHalfLengthOffset, 0, App().m_nDefaultHalfLength},
        {1, kKeyLeft, CSaveData::kDefaultHalfLengthOffset, 2, App().m_nDefaultHalfLength},
        {2, kKeyLeft, CSaveData::kDefaultSetting2Offset, 2, App().m_nDefaultSetting2},
        {3, kKeyRight, CSaveData::kLanguageOffset, 1, App().m_nLanguage},
    };
    // The cases build on each other. The half length goes 0, 1, 0 and then wraps left to 2; the
    // second setting also wraps from 0 to 2.
    for (const auto& c : cases)
    {
        Options().m_nCursor = c.row;
        Frame(c.key);
        EXPECT_EQ(c.setting, c.value) << c.row;
        const std::vector<uint8_t> saved = SaveFile();
        ASSERT_EQ(saved.size(), size_t(CSaveData::kSize));
        EXPECT_EQ(saved[size_t(c.offset)], c.value) << c.row;
    }
    // The action row has no values: left and right leave the file alone.
    std::filesystem::remove(SavePath());
    // With the file removed beforehand, its absence after the key proves that nothing was written.
    Options().m_nCursor = 0;
    Frame(kKeyRight);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SettingsScreens, TheLeftSoftKeyActsOnlyForTheSlotsNoRowCarries)
{
    Manager().SwitchScreen(SCREEN_OPTIONS);
    // Values that differ from the erased state are written to the file first, so an unwanted erase
    // by one of the five ordinary rows would show in the volume byte.
    App().m_pSaveData->SetByte(CSaveData::kVolumeOffset, 2);
    App().m_pSaveData->SetByte(CSaveData::kSlotsOffset, 1);
    App().m_pSaveData->ReadWrite(true);
    for (int row = 0; row < 5; ++row)
    {
        Options().m_nCursor = row;
        Options().OnLeftSoftKey();
        EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_OPTIONS) << row;
    }
    EXPECT_EQ(SaveFile()[CSaveData::kVolumeOffset], 2);
    // Slot 5 erases the save data, slot 6 opens the orientation screen.
    Options().m_nCursor = 0;
    // Slots 5 and 6 have no row of their own, so the test puts them into row 0 by hand to reach
    // their actions.
    Options().m_anRowSlot[0] = COptionsScreen::kSlotEraseSave;
    Options().OnLeftSoftKey();
    const std::vector<uint8_t> saved = SaveFile();
    ASSERT_EQ(saved.size(), size_t(CSaveData::kSize));
    EXPECT_EQ(saved[CSaveData::kVolumeOffset], 0);
    EXPECT_EQ(saved[CSaveData::kSlotsOffset], 0xFF);
    // kSlotsEnd is one past the last slot byte, so this and the line before check both ends of the
    // erased range.
    EXPECT_EQ(saved[CSaveData::kSlotsEnd - 1], 0xFF);
    Options().m_anRowSlot[0] = COptionsScreen::kSlotOrientation;
    Options().OnLeftSoftKey();
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_ORIENTATION);
}

TEST(OrientationSetting, TurnsOnlyWhenEnabledAndAllowedAndNeverToTheCurrentOne)
{
    COrientationSetting setting;
    EXPECT_EQ(setting.SetCurrent(2), 0);
    setting.TurnForward();
    EXPECT_EQ(setting.m_nCurrent, 1);
    // Orientations are single bits, so the mask allows 1, 2 and 8 and leaves out 4.
    setting.SetSupported(1 | 2 | 8);
    EXPECT_EQ(setting.SetCurrent(2), 0) << "disabled";
    setting.m_bEnabled = 1;
    EXPECT_EQ(setting.SetCurrent(1), 0) << "the current one";
    EXPECT_EQ(setting.SetCurrent(4), 0) << "not allowed";
    // From each orientation: can forward / half / back, and where each turn leads.
    const struct
    {
        int from;
        bool bForward, bHalf, bBack;
        int forward, half, back;
    } cases[] = {{1, true, false, true, 2, 1, 8},
                 {2, false, true, true, 2, 8, 1},
                 {8, true, true, false, 1, 2, 8}};
    for (const auto& c : cases)
    {
        setting.m_nCurrent = c.from;
        EXPECT_EQ(setting.CanTurnForward(), c.bForward) << c.from;
        EXPECT_EQ(setting.CanTurnHalf(), c.bHalf) << c.from;
        EXPECT_EQ(setting.CanTurnBack(), c.bBack) << c.from;
        setting.TurnForward();
        EXPECT_EQ(setting.m_nCurrent, c.forward) << c.from;
        setting.m_nCurrent = c.from;
        setting.TurnHalf();
        EXPECT_EQ(setting.m_nCurrent, c.half) << c.from;
        setting.m_nCurrent = c.from;
        setting.TurnBack();
        EXPECT_EQ(setting.m_nCurrent, c.back) << c.from;
    }
    setting.m_nCurrent = 2;
    setting.m_nWanted = 1;
    setting.ApplyWanted();
    EXPECT_EQ(setting.m_nCurrent, 1);
}

TEST_F(SettingsScreens, OrientationScreenOffersTheTurnsTheSettingAllows)
{
    COrientationSetting& setting = *App().m_pOrientation;
    // As created: one row, and selecting it changes nothing.
    Manager().SwitchScreen(SCREEN_ORIENTATION);
    // Action 0 is offered even when no turn is. The others follow the setting: 1 is forward, 2 is
    // half and 3 is back.
    EXPECT_EQ(RowActions(Orientation()), (std::vector<int>{0}));
    EXPECT_EQ(Orientation().m_nSeenOrientation, 1);
    Frame(kKeySelect);
    EXPECT_EQ(setting.m_nCurrent, 1);
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_OPTIONS);
    // Leaving the screen clears the orientation it has seen.
    EXPECT_EQ(Orientation().m_nSeenOrientation, -1);

    setting.SetSupported(1 | 2 | 8);
    setting.m_bEnabled = 1;
    Manager().SwitchScreen(SCREEN_ORIENTATION);
    EXPECT_EQ(RowActions(Orientation()), (std::vector<int>{0, 1, 3}));
    const size_t browses = Browses();
    Frame(kKeyDown);
    EXPECT_EQ(Browses(), browses) << "no sounds";
    // The cursor is on row 1, which carries action 1, so the setting turns forward from 1 to 2.
    // From 2 forward would reach 4, so the half turn takes its place in the rows.
    Frame(kKeySelect);
    EXPECT_EQ(setting.m_nCurrent, 2);
    EXPECT_EQ(RowActions(Orientation()), (std::vector<int>{0, 2, 3}));
    // A turn made elsewhere rebuilds the rows; one that takes away the cursor's row keeps
    // the cursor on a row.
    Orientation().m_nCursor = 2;
    // The fields are written directly, behind the screen's back. From 1 with only 1 and 2 allowed
    // just the forward turn is left, so the cursor on row 2 has to come down to row 1.
    setting.m_uSupported = 1 | 2;
    setting.m_nCurrent = 1;
    Frame();
    EXPECT_EQ(RowActions(Orientation()), (std::vector<int>{0, 1}));
    EXPECT_EQ(Orientation().m_nSeenOrientation, 1);
    EXPECT_EQ(Orientation().m_nCursor, 1);
}

TEST_F(SettingsScreens, ControlsPagesTurnWithABrowseSoundEvenWhereTheyStay)
{
    Manager().SwitchScreen(SCREEN_CONTROLS);
    EXPECT_EQ(Controls().m_nPage, 0);
    const size_t browses = Browses();
    Frame(kKeyDown);
    EXPECT_EQ(Controls().m_nPage, 1);
    Frame(kKeyDown);
    EXPECT_EQ(Controls().m_nPage, 1);
    // The second press stays on the last page but sounds all the same. Select and right further
    // down add nothing to the count.
    EXPECT_EQ(Browses(), browses + 2);
    Frame(kKeyUp);
    EXPECT_EQ(Controls().m_nPage, 0);
    Frame(kKeySelect);
    Frame(kKeyRight);
    EXPECT_EQ(Controls().m_nPage, 0);
    EXPECT_EQ(Browses(), browses + 3);
}

TEST_F(SettingsScreens, APenHeldOnThePageZoneTurnsAtThePressAndOnTheFifthAndNinthHeldFrames)
{
    Manager().SwitchScreen(SCREEN_CONTROLS);
    // The second-page zone is (60, 245, 120, 30).
    std::vector<int> turns;
    for (int frame = 1; frame <= 12; ++frame)
    {
        // The page number cannot show repeated turns, because it stays at 1 after the first. The
        // browse sound marks each of them instead.
        const size_t before = Browses();
        PenFrame(100, 250);
        if (Browses() > before)
            turns.push_back(frame);
    }
    // Frame 1 is the press and frame 2 the first held one, so the fifth and ninth held frames are
    // 6 and 10.
    EXPECT_EQ(turns, (std::vector<int>{1, 6, 10}));
    EXPECT_EQ(Controls().m_nPage, 1);
    // Held outside the zones, the count stays; back on the first-page zone it goes on.
    PenUp();
    PenFrame(100, 250);
    for (int frame = 0; frame < 3; ++frame)
        PenFrame(10, 150);
    // The press left the count at 0, and three frames outside both zones neither raise nor restart
    // it.
    EXPECT_EQ(Controls().m_nHoldFrames, 0);
    PenFrame(100, 40);
    // Sliding onto the other zone counts as holding and not as a new press, so the count rises to
    // 1 and the page does not turn yet.
    EXPECT_EQ(Controls().m_nHoldFrames, 1);
    EXPECT_EQ(Controls().m_nPage, 1);
}
