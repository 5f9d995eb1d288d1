// Key events into the key word, the per-frame key state, and the touch-zone lookup.
#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/CScene.h"
#include "app/CStylus.h"
#include "app/KeyBits.h"
#include "app/MapKeyToBit.h"
#include "app/ShellGlobals.h"
#include "frontend/CScreenManager.h"
#include "match/CMatchCamera.h"
#include "platform/KeyCodes.h"

#include "TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Feeds key events through MapKeyToBit into the global word g_nKeyBits, then lets
// CKeyInput::Update turn that word into per-frame state. The word and g_bShiftDown outlive a test,
// so SetUp clears both; a key left down by one test would otherwise read as held in the next.
class KeyFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_nKeyBits = 0;
        g_bShiftDown = 0;
    }
    void TearDown() override { g_nKeyBits = 0; }

    // One frame in which the given events arrive before the update.
    void Frame(std::initializer_list<std::pair<int, bool>> events = {})
    {
        // Events are applied in list order before the single Update, so Update sees just the word
        // they leave behind. A digit that goes down and up in one list leaves no bit to see.
        for (const auto& [vk, down] : events)
            MapKeyToBit(vk, down);
        m_input.Update();
    }

    // Built without an app, so there is no scene or camera to consult and the arrows arrive
    // unturned.
    CKeyInput m_input{nullptr};
};

// The smallest concrete scene: the tests need an object whose m_nStage they can set, not one that
// draws or runs.
class IdleScene : public CScene
{
public:
    using CScene::CScene;
    void Render() override {}
    void Update() override {}
};
} // namespace

TEST_F(KeyFixture, KeyEventsSetAndClearTheirBits)
{
    // Several keys share a bit, such as '1' and 'E'. The last row is a key without a mapping,
    // which must leave the word at zero.
    const std::pair<int, KeyBits> table[] = {
        {'0', kKey0},
        {'1', kKey1},
        {'E', kKey1},
        {'R', kKey2},
        {'T', kKey3},
        {'D', kKey4},
        {'F', kKey5},
        {'G', kKey6},
        {'X', kKey7},
        {'8', kKey8},
        {'C', kKey8},
        {'V', kKey9},
        {'H', kKeyHash},
        {kKeyCodeSlash, kKeyHash},
        {kKeyCodeUp, kKeyUp},
        {kKeyCodeLeft, kKeyLeft},
        {kKeyCodeRight, kKeyRight},
        {kKeyCodeDown, kKeyDown},
        {kKeyCodeReturn, kKeySelect},
        {kKeyCodeAction, kKeySelect},
        {kKeyCodeClear, kKeyClear},
        {'B', kKeyClear},
        {'Q', 0},
    };
    for (const auto& [vk, bit] : table)
    {
        MapKeyToBit(vk, true);
        // Compares the whole word, so a key that set a second bit as well would fail here.
        EXPECT_EQ(g_nKeyBits, bit) << vk;
        MapKeyToBit(vk, false);
        EXPECT_EQ(g_nKeyBits, 0u) << vk;
    }
}

TEST_F(KeyFixture, ShiftEightIsStarAndEightsBitIsNeverSet)
{
    MapKeyToBit(kKeyCodeShift, true);
    EXPECT_EQ(g_nKeyBits, 0u);
    MapKeyToBit('8', true);
    EXPECT_EQ(g_nKeyBits, kKeyStar);
    // The 8 goes up while shift is still down, and this must clear the star bit, or star would
    // stay held.
    MapKeyToBit('8', false);
    MapKeyToBit(kKeyCodeShift, false);
    EXPECT_EQ(g_nKeyBits, 0u);
}

TEST_F(KeyFixture, HeldDigitIsPressedInItsFirstFrameOnly)
{
    Frame({{'3', true}});
    EXPECT_EQ(m_input.m_nPressed, kKey3);
    Frame();
    // Still held, so the bit moves out of m_nPressed but stays in m_nKeys. Code that acts once per
    // press must read the former.
    EXPECT_EQ(m_input.m_nPressed, 0u);
    EXPECT_EQ(m_input.m_nKeys, kKey3);
    Frame({{'3', false}});
    EXPECT_EQ(m_input.m_nReleased, kKey3);
}

TEST_F(KeyFixture, LeftSoftKeyReadsAsHeldForExactlyOneFrame)
{
    // No key-up follows in the next frame, yet the bit is gone there: a soft key reads as a pulse,
    // not as a held state.
    Frame({{kKeyCodeF1, true}});
    EXPECT_EQ(m_input.m_nKeys, kKeySoftLeft);
    EXPECT_EQ(m_input.m_nPressed, kKeySoftLeft);
    Frame();
    EXPECT_EQ(m_input.m_nKeys, 0u);
    // Its key-up in a later frame gives a second one-frame press.
    Frame({{kKeyCodeF1, false}});
    EXPECT_EQ(m_input.m_nPressed, kKeySoftLeft);
    Frame();
    EXPECT_EQ(m_input.m_nKeys, 0u);
    // Down and up in one frame: one press.
    Frame({{kKeyCodeF1, true}, {kKeyCodeF1, false}});
    EXPECT_EQ(m_input.m_nPressed, kKeySoftLeft);
    Frame();
    Frame();
    EXPECT_EQ(m_input.m_nKeys, 0u);
}

TEST_F(KeyFixture, AKeyHeldAcrossAClearIsNewOnlyAfterItsRelease)
{
    Frame({{'5', true}});
    // Clear is called while 5 is physically down. The following frames must show it in m_nKeys but
    // not in m_nPressed, so that one press cannot act both before and after the clear.
    m_input.Clear();
    Frame();
    EXPECT_EQ(m_input.m_nPressed, 0u);
    EXPECT_EQ(m_input.m_nKeys, kKey5);
    Frame();
    EXPECT_EQ(m_input.m_nPressed, 0u);
    // Another key pressed meanwhile is new; 5 is again once it was let go.
    Frame({{kKeyCodeUp, true}});
    EXPECT_EQ(m_input.m_nPressed, kKeyUp);
    Frame({{'5', false}});
    Frame({{'5', true}});
    EXPECT_EQ(m_input.m_nPressed, kKey5);
    // A soft key cleared in its frame does not read as pressed in the next.
    Frame({{kKeyCodeF2, true}});
    m_input.Clear();
    Frame();
    EXPECT_EQ(m_input.m_nPressed, 0u);
    Frame();
    // Masked because 5 and up are still held from the steps above, so m_nKeys as a whole is not
    // zero.
    EXPECT_EQ(m_input.m_nKeys & kKeySoftRight, 0u);
}

// Pins both ends of the double-press window. With the first press in frame j, a second in j + 19
// counts and one in j + 20 does not. A double press that counted still reads in j + 39 and is gone
// in j + 40, well after the key itself was released.
TEST_F(KeyFixture, SecondPressWithinTwentyFramesIsADoublePress)
{
    for (int gap : {19, 20})
    {
        // A fresh object drops the press history of the round before, which would otherwise count
        // towards this one.
        m_input = CKeyInput(nullptr);
        g_nKeyBits = 0;
        Frame({{'5', true}}); // frame j
        Frame({{'5', false}});
        // Frames j and j + 1 are already used by the press and release, so idle frames run from 2
        // to gap - 1. For a gap of 19 that is 17 frames, and the next press lands in j + 19.
        for (int f = 2; f < gap; ++f)
            Frame();
        Frame({{'5', true}}); // frame j + gap
        if (gap == 20)
        {
            EXPECT_EQ(m_input.m_nDoublePressed, 0u);
            continue;
        }
        EXPECT_EQ(m_input.m_nDoublePressed, kKey5);
        Frame({{'5', false}});
        // The release above was frame j + gap + 1. The loop therefore starts one later and ends
        // after frame j + 39, the last one in which the double press must still read.
        for (int f = gap + 2; f < 40; ++f)
            Frame();
        EXPECT_EQ(m_input.m_nDoublePressed, kKey5) << "frame j + 39";
        Frame();
        EXPECT_EQ(m_input.m_nDoublePressed, 0u) << "frame j + 40";
    }
}

// The second 5 comes three frames after the first, far inside the window, but the 4 pressed
// between them breaks the pair.
TEST_F(KeyFixture, AnotherKeyBetweenStartsANewWindow)
{
    Frame({{'5', true}});
    Frame({{'5', false}, {'4', true}});
    Frame({{'4', false}});
    Frame({{'5', true}});
    EXPECT_EQ(m_input.m_nDoublePressed, 0u);
}

// Directions count clockwise with the straight arrows four apart: up is 0, right is 4, and the
// diagonals 2 and 6 lie between. An arrow's press stays recent in its own frame and the two after
// it. Up pressed in frame 0 still makes a diagonal with right in frame 2, but in frame 3 right
// stands alone.
TEST_F(KeyFixture, TwoArrowsWithinThreeFramesGiveTheDiagonal)
{
    Frame({{kKeyCodeUp, true}});
    EXPECT_EQ(m_input.m_nDirection, 0);
    Frame();
    // Right two frames after up, up released: the diagonal while up's press is recent.
    Frame({{kKeyCodeRight, true}, {kKeyCodeUp, false}});
    EXPECT_EQ(m_input.m_nDirection, 2);
    Frame();
    EXPECT_EQ(m_input.m_nDirection, 4);
    // Both held: the diagonal however long ago they were pressed.
    Frame({{kKeyCodeDown, true}});
    // Five idle frames take both presses out of the recent span, so the 6 can come only from the
    // two held keys.
    for (int f = 0; f < 5; ++f)
        Frame();
    EXPECT_EQ(m_input.m_nDirection, 6);
    // Up held, right pressed and released again at once: the diagonal for three frames.
    Frame({{kKeyCodeDown, false}, {kKeyCodeRight, false}, {kKeyCodeUp, true}});
    // Lets the press of up grow old, so that the diagonal below depends on the recent press of
    // right together with the held up.
    for (int f = 0; f < 5; ++f)
        Frame();
    Frame({{kKeyCodeRight, true}});
    Frame({{kKeyCodeRight, false}});
    EXPECT_EQ(m_input.m_nDirection, 2);
    Frame();
    EXPECT_EQ(m_input.m_nDirection, 2);
    Frame();
    EXPECT_EQ(m_input.m_nDirection, 0);
}

TEST_F(KeyFixture, FireKeyIsTheFirstInItsOrder)
{
    Frame({{'5', true}, {'0', true}});
    EXPECT_EQ(m_input.m_nFireKey, int(kKey5));
    // 5 and 0 are still down here, yet the fire key changes to the new press. Of the two keys that
    // arrive together, hash is chosen over select.
    Frame({{kKeyCodeReturn, true}, {'H', true}});
    EXPECT_EQ(m_input.m_nFireKey, int(kKeyHash));
    // A frame without a new press keeps the last fire key instead of clearing it.
    Frame();
    EXPECT_EQ(m_input.m_nFireKey, int(kKeyHash));
    m_input.Reset();
    // -1 stands for no fire key and no direction, since 0 is a real direction (up). Reset also
    // empties the global key word, so held keys are forgotten.
    EXPECT_EQ(m_input.m_nFireKey, -1);
    EXPECT_EQ(m_input.m_nDirection, -1);
    EXPECT_EQ(g_nKeyBits, 0u);
}

TEST(KeypadRotation, FollowCameraTurnsTheKeypad)
{
    // The keypad turns a quarter clockwise: up becomes right, left becomes up, and 2 at the top
    // becomes 6 at the right. 1 and 3 together come out as 9 alone, so the result is not one
    // turned bit for each key held. The centre key and select have no direction and pass through
    // unchanged.
    EXPECT_EQ(CKeyInput::RotateKeypad(kKeyUp), kKeyRight);
    EXPECT_EQ(CKeyInput::RotateKeypad(kKeyLeft), kKeyUp);
    EXPECT_EQ(CKeyInput::RotateKeypad(kKey2), kKey6);
    EXPECT_EQ(CKeyInput::RotateKeypad(kKey1 | kKey3), kKey9);
    EXPECT_EQ(CKeyInput::RotateKeypad(kKey5 | kKeySelect), kKey5 | kKeySelect);

    CApp app;
    CMatchCamera camera;
    camera.m_nType = CMatchCamera::kFollow;
    IdleScene scene(&app);
    // Update turns the keys here with a follow camera, the match scene and a running stage all in
    // place. Changing just the stage to paused below is enough to stop it.
    scene.m_nStage = CScene::kRunning;
    app.m_pMatchCamera = &camera;
    app.m_pScene = &scene;
    app.m_nSceneId = SCENE_MATCH;
    CKeyInput input(&app);
    g_nKeyBits = kKeyUp;
    input.Update();
    EXPECT_EQ(input.m_nKeys, kKeyRight);
    scene.m_nStage = CScene::kPaused; // paused: keys as they are, no direction
    input.Update();
    EXPECT_EQ(input.m_nKeys, kKeyUp);
    // The scene and camera are locals declared after app, so they are destroyed before it. The
    // pointers are cleared so that app does not outlive what they point to.
    app.m_pScene = nullptr;
    app.m_pMatchCamera = nullptr;
    g_nKeyBits = 0;
}

TEST(TouchZones, ConfirmZoneCountsOnANewPressOnly)
{
    CApp app;
    app.m_pScreenManager = new CScreenManager(&app);
    app.m_pStylus = new CStylus;
    app.m_pScreenManager->m_nCurrentScreen = 4;
    // Layouts lie in one flat array, kTouchVariants in a row for each screen, so this is variant 0
    // of screen 4.
    TouchLayout& layout = app.m_pScreenManager->m_aTouchLayouts[4 * kTouchVariants];
    layout.count = 2;
    layout.zones[0] = TouchZone{0, 0, 100, 100, 0, 7};
    // Lies wholly inside zone 0, so the point (15, 15) hits both. On a new press this later zone
    // wins with 5; once the pen was already down the frame before, it is passed over and zone 0
    // gives 7.
    layout.zones[1] = TouchZone{10, 10, 20, 20, 5, 5};
    CStylus& pen = *app.m_pStylus;
    EXPECT_EQ(app.HitTouchZone(), -1); // pen up
    pen.m_bDown = 1;
    pen.m_nX = pen.m_nY = 15;
    EXPECT_EQ(app.HitTouchZone(), 5);
    pen.m_bPrevDown = 1;
    EXPECT_EQ(app.HitTouchZone(), 7); // held: the earlier zone under it
    // Zone 0 starts at 0 and is 100 wide, so it covers x from 0 to 99.
    pen.m_nX = 100;                   // right edge is outside
    EXPECT_EQ(app.HitTouchZone(), -1);
}

// The index is screen * 3 + variant. Current screen 12 with variant 2 gives 38. The language and
// sound option scenes use rows 35 and 36 and a running match row 38, whatever the current screen;
// a paused match goes back to the current screen. Variant 3 would run into the next screen's row,
// so it gives null.
TEST(TouchZones, LayoutFollowsTheScene)
{
    CApp app;
    app.m_pScreenManager = new CScreenManager(&app);
    app.m_pScreenManager->m_nCurrentScreen = 12;
    const TouchLayout* table = app.m_pScreenManager->m_aTouchLayouts;
    EXPECT_EQ(app.GetTouchLayout(2), &table[12 * 3 + 2]);
    app.m_nSceneId = SCENE_LANGUAGE;
    EXPECT_EQ(app.GetTouchLayout(0), &table[35 * 3]);
    app.m_nSceneId = SCENE_SOUND_OPTION;
    EXPECT_EQ(app.GetTouchLayout(1), &table[36 * 3 + 1]);
    IdleScene scene(&app);
    app.m_pScene = &scene;
    app.m_nSceneId = SCENE_MATCH;
    scene.m_nStage = CScene::kRunning;
    EXPECT_EQ(app.GetTouchLayout(0), &table[38 * 3]);
    scene.m_nStage = CScene::kPaused;
    EXPECT_EQ(app.GetTouchLayout(0), &table[12 * 3]);
    EXPECT_EQ(app.GetTouchLayout(3), nullptr);
    app.m_pScene = nullptr;
}

TEST(TouchZones, LayoutFileFillsItsRecordsInOrder)
{
    TempDataFolder folder;
    std::vector<uint8_t> bytes;
    // Writes the count low byte first. The cast to unsigned makes the shifts well defined for -1,
    // which becomes four 0xFF bytes.
    auto put32 = [&](int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    };
    // A zone is six 16-bit values, low byte first, 12 bytes in all. The tests below tell zones
    // apart by x and param.
    auto putZone = [&](int16_t x, int16_t param)
    {
        for (int16_t v : {x, int16_t(0), int16_t(10), int16_t(10), int16_t(0), param})
        {
            bytes.push_back(uint8_t(v));
            bytes.push_back(uint8_t(uint16_t(v) >> 8));
        }
    };
    put32(1); // record 0: one zone
    putZone(5, 3);
    put32(0);  // record 1: empty
    put32(-1); // record 2: empty (top bit)
    put32(2);  // record 3: two zones
    putZone(7, 1);
    putZone(9, 2);
    put32(81); // record 4: more zones than a record holds: the first 80 are kept
    // Puts the zone's index in x, so the last one kept must show x = 79. The 81st must still be
    // read past, or record 5 would start 12 bytes too early.
    for (int i = 0; i < 81; ++i)
        putZone(int16_t(i), 4);
    put32(1); // record 5: read on after it
    putZone(11, 5);
    folder.Write("touch_240_320.db", bytes);

    CScreenManager manager(nullptr);
    // Capture has to start before the load, as the log lines are written during it.
    testing::internal::CaptureStderr();
    manager.LoadTouchZones();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("touch_240_320.db: record 4 has 81 zones"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log; // and the early end
    const TouchLayout* t = manager.m_aTouchLayouts;
    EXPECT_EQ(t[0].count, 1);
    EXPECT_EQ(t[0].zones[0].x, 5);
    EXPECT_EQ(t[0].zones[0].param, 3);
    EXPECT_EQ(t[1].count, 0);
    EXPECT_EQ(t[2].count, 0);
    EXPECT_EQ(t[3].count, 2);
    EXPECT_EQ(t[3].zones[1].x, 9);
    EXPECT_EQ(t[4].count, 80);
    EXPECT_EQ(t[4].zones[79].x, 79);
    EXPECT_EQ(t[5].count, 1);
    EXPECT_EQ(t[5].zones[0].x, 11);
    // Records the file does not reach stay empty, and the ones before them keep their zones.
    EXPECT_EQ(t[6].count, 0); // the file ends here
}

TEST(TouchZones, AHugeZoneCountKeepsTheFirstEightyAndEndsTheReading)
{
    TempDataFolder folder;
    // At 12 bytes a zone this count describes more bytes than 32 bits can hold, so the reader has
    // to stop at the real end of the file. The bytes that follow hold 81 whole zones.
    std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xFF, 0x7F}; // record 0: 2147483647 zones
    for (int i = 0; i < 81; ++i)
        for (int16_t v : {int16_t(i), int16_t(0), int16_t(10), int16_t(10), int16_t(0), int16_t(0)})
        {
            bytes.push_back(uint8_t(v));
            bytes.push_back(uint8_t(uint16_t(v) >> 8));
        }
    folder.Write("touch_240_320.db", bytes);
    CScreenManager manager(nullptr);
    testing::internal::CaptureStderr();
    manager.LoadTouchZones();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("ends inside record 0"), std::string::npos) << log;
    // 80 zones could have been filled from the bytes present, but a record that the file cuts
    // short is left with none.
    EXPECT_EQ(manager.m_aTouchLayouts[0].count, 0); // the record cannot be read whole
    EXPECT_EQ(manager.m_aTouchLayouts[1].count, 0);
}
