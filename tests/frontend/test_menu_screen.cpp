// The menu-screen base: key and touch dispatch, the item cursor, the menu sounds and the
// soft-key bar, on a screen that records the operations called.
#include "FrontendFixture.h"

#include "app/CKeyInput.h"
#include "app/CStylus.h"
#include "app/KeyBits.h"
#include "frontend/CMenuScreen.h"

namespace
{
constexpr int kTestScreen = 30; // a screen no flow switches to

class RecordingScreen : public CMenuScreen
{
public:
    explicit RecordingScreen(CScreenManager* pManager) : CMenuScreen(pManager) {}
    int LoadStep() override { return 1; }
    void DrawTitle(CGraphics&) override {}
    void Enter() override {}
    void Leave() override {}
    void DrawBody(CGraphics&) override {}
    void PrevItem() override
    {
        m_calls += "prev ";
        CMenuScreen::PrevItem();
    }
    void NextItem() override
    {
        m_calls += "next ";
        CMenuScreen::NextItem();
    }
    void OnLeft() override { m_calls += "left "; }
    void OnRight() override { m_calls += "right "; }
    void OnKey1() override { m_calls += "key1 "; }
    void OnKey3() override { m_calls += "key3 "; }
    void OnSelect() override { m_calls += "select "; }
    void OnLeftSoftKey() override { m_calls += "ok "; }
    void OnRightSoftKey() override { m_calls += "back "; }

    std::string m_calls;
};

class MenuScreenTest : public FrontendFixture
{
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        Start();
        CScreenManager& manager = Manager();
        delete manager.m_apScreens[kTestScreen];
        m_pScreen = new RecordingScreen(&manager);
        manager.m_apScreens[kTestScreen] = m_pScreen;
        manager.m_nCurrentScreen = kTestScreen;
        App().m_nSceneId = 2;
        m_pScreen->m_nItemCount = 5;
        Layout().count = 0;
    }

    TouchLayout& Layout() { return *Manager().GetTouchRecord(0, kTestScreen); }
    void AddZone(TouchZone zone) { Layout().zones[Layout().count++] = zone; }

    // One frame of the screen with these new presses and, when x >= 0, a new pen press.
    std::string Frame(KeyBits pressed, int x = -1, int y = -1)
    {
        CKeyInput& keys = *App().m_pKeyInput;
        keys.m_nPressed = pressed;
        keys.m_nKeys = pressed;
        CStylus& pen = *App().m_pStylus;
        pen.m_bPrevDown = 0;
        pen.m_bDown = x >= 0;
        pen.m_nX = x;
        pen.m_nY = y;
        m_pScreen->m_calls.clear();
        const size_t before = HeadlessTraceLines().size();
        m_pScreen->Update();
        std::string sounds;
        const auto& lines = HeadlessTraceLines();
        for (size_t i = before; i < lines.size(); ++i)
            if (lines[i].find("sound effect") != std::string::npos)
                sounds += lines[i].substr(lines[i].find("effect")) + "; ";
        m_sounds = sounds;
        return m_pScreen->m_calls;
    }

    RecordingScreen* m_pScreen = nullptr;
    std::string m_sounds;
};
} // namespace

TEST_F(MenuScreenTest, KeysCallTheFirstMatchingOperationWithItsSound)
{
    const struct
    {
        KeyBits keys;
        const char* calls;
        const char* sound;
    } cases[] = {
        {kKeyUp, "prev ", "effect 25"},
        {kKey2, "prev ", "effect 25"},
        {kKeyDown, "next ", "effect 25"},
        {kKey8, "next ", "effect 25"},
        {kKeySelect, "select ", "effect 26"},
        {kKey5, "select ", "effect 26"},
        {kKeyLeft, "left ", ""},
        {kKey4, "left ", ""},
        {kKeyRight, "right ", ""},
        {kKey6, "right ", ""},
        {kKeySoftLeft, "ok ", "effect 26"},
        {kKeySoftRight, "back ", "effect 24"},
        {kKey1, "key1 ", ""},
        {kKey3, "key3 ", ""},
        {kKeyUp | kKeySelect, "prev ", "effect 25"}, // one operation a frame
        {kKeyClear | kKey0 | kKeyStar, "", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Frame(c.keys), c.calls) << std::hex << c.keys;
        EXPECT_EQ(m_sounds.substr(0, std::string(c.sound).size()), c.sound) << std::hex << c.keys;
    }
    m_pScreen->m_uSoundFlags = 0;
    for (KeyBits keys : {kKeyUp, kKeyDown, kKeySelect, kKeySoftLeft, kKeySoftRight})
    {
        Frame(keys);
        EXPECT_EQ(m_sounds, "") << std::hex << keys;
    }
}

TEST_F(MenuScreenTest, CursorWrapsBothWaysAndOneItemStaysWithItsSound)
{
    m_pScreen->m_nCursor = 0;
    Frame(kKeyUp);
    EXPECT_EQ(m_pScreen->m_nCursor, 4);
    Frame(kKeyDown);
    EXPECT_EQ(m_pScreen->m_nCursor, 0);
    m_pScreen->m_nItemCount = 1;
    Frame(kKeyDown);
    EXPECT_EQ(m_pScreen->m_nCursor, 0);
    EXPECT_EQ(m_sounds, "effect 25 plays sfx_menu_browse loops=0; ");
    // Held keys do nothing after the frame of their press.
    App().m_pKeyInput->m_nPressed = 0;
    App().m_pKeyInput->m_nKeys = kKeyDown;
    m_pScreen->m_calls.clear();
    m_pScreen->Update();
    EXPECT_EQ(m_pScreen->m_calls, "");
}

TEST_F(MenuScreenTest, TapActsByTheLastZoneUnderThePen)
{
    AddZone({0, 0, 100, 20, 0, 3});    // select item 3
    AddZone({0, 20, 100, 20, 1, 255}); // left for any item
    AddZone({0, 40, 100, 20, 2, 255}); // right
    AddZone({0, 60, 100, 20, 3, 0});   // previous item
    AddZone({0, 80, 100, 20, 4, 0});   // next item
    AddZone({0, 100, 100, 20, 5, 0});  // left soft key
    AddZone({0, 120, 100, 20, 6, 0});  // right soft key
    AddZone({0, 140, 100, 20, 7, 0});  // key 1
    AddZone({0, 160, 100, 20, 8, 0});  // key 3
    AddZone({0, 180, 100, 20, 9, 2});  // focus item 2
    AddZone({0, 200, 100, 20, 42, 0}); // unknown action: nothing
    m_pScreen->m_nCursor = 1;
    EXPECT_EQ(Frame(0, 50, 10), "next select "); // moves there with the browse sound
    EXPECT_EQ(m_pScreen->m_nCursor, 3);
    EXPECT_EQ(m_pScreen->m_nLastTouch, 3);
    EXPECT_EQ(m_sounds, "effect 25 plays sfx_menu_browse loops=0; "); // no confirm sound
    EXPECT_EQ(Frame(0, 50, 10), "select ");                           // already there
    const struct
    {
        int y;
        const char* calls;
        int lastTouch;
    } cases[] = {{30, "left ", 3},   {50, "right ", 3},  {70, "prev ", 3},   {90, "next ", 3},
                 {110, "ok ", 128},  {130, "back ", 64}, {150, "key1 ", 64}, {170, "key3 ", 64},
                 {190, "next ", 64}, {210, "", 64}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Frame(0, 50, c.y), c.calls) << c.y;
        EXPECT_EQ(m_pScreen->m_nLastTouch, c.lastTouch) << c.y;
    }
    EXPECT_EQ(m_pScreen->m_nCursor, 2); // the focus zone
    EXPECT_EQ(Frame(0, 50, 230), "");   // no zone
    // Held, the pen does nothing after its press.
    App().m_pStylus->m_bPrevDown = 1;
    m_pScreen->m_calls.clear();
    m_pScreen->Update();
    EXPECT_EQ(m_pScreen->m_calls, "");
}

TEST_F(MenuScreenTest, ZoneEdgesOverlapsAndPassedOverZones)
{
    AddZone({10, 10, 50, 30, 0, 0});
    AddZone({30, 10, 50, 30, 0, 1});   // later: wins where both lie
    AddZone({100, 100, 20, 20, 1, 3}); // left for item 3 only: passed over on item 1
    AddZone({100, 100, 20, 20, 1, 1}); // ... unless it is the cursor's
    AddZone({0, 200, 40, 40, 0, 7});   // an item this screen lacks: passed over
    AddZone({0, 200, 40, 40, 9, 9});
    AddZone({0, 200, 10, 10, 5, 0}); // under them: reached
    m_pScreen->m_nCursor = 0;
    EXPECT_EQ(Frame(0, 40, 20), "next select ");
    EXPECT_EQ(m_pScreen->m_nCursor, 1);
    EXPECT_EQ(Frame(0, 79, 39), "select "); // the last pixel inside
    EXPECT_EQ(Frame(0, 80, 20), "");        // the right edge is outside
    EXPECT_EQ(Frame(0, 40, 40), "");        // the bottom edge too
    EXPECT_EQ(Frame(0, 9, 20), "");
    m_pScreen->m_nCursor = 2;
    Layout().zones[3].param = 2;
    EXPECT_EQ(Frame(0, 105, 105), "left ");
    m_pScreen->m_nCursor = 1;
    Layout().zones[3].param = 4;
    EXPECT_EQ(Frame(0, 105, 105), ""); // neither zone is for item 1
    EXPECT_EQ(Frame(0, 5, 205), "ok ");
    EXPECT_EQ(m_pScreen->m_nCursor, 1);
}

TEST_F(MenuScreenTest, SoftKeysAreDrawnOnlyWhenShownWithTheirTexts)
{
    ClearScreen(0xFF000000);
    m_pScreen->m_bShowLeftSoftKey = 1;
    m_pScreen->m_bShowRightSoftKey = 0;
    m_pScreen->DrawSoftKeys(Graphics());
    EXPECT_NE(PixelAt(10, 310), 0x0000); // the left bar from y 301
    EXPECT_EQ(PixelAt(10, 299), 0x0000);
    EXPECT_EQ(PixelAt(230, 310), 0x0000); // no right bar
    int textRows = 0;                     // the text from y 307
    for (int y = 301; y < 320; ++y)
        for (int x = 15; x < 40; ++x)
            if ((PixelAt(x, y) >> 11) > 26 && (PixelAt(x, y) & 0x1F) > 26) // white ink
            {
                EXPECT_GE(y, 307);
                ++textRows;
                break;
            }
    EXPECT_GT(textRows, 5);
    SaveScreen("menu_soft_keys.png");
}
