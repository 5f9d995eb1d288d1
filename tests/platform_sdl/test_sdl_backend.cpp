// The SDL2 backend under the dummy video and audio drivers: window, key translation, the
// rotation hotkey, present in both orientations, and one sound block played to its end.
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/PlatformSound.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Opens a real backend window for each test, but with drivers that need neither a display nor a
// sound card.
class SdlBackend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both variables must be set before the window opens, because SDL picks its drivers when
        // it starts its subsystems.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(PlatformOpenWindow("test", 240, 320));
    }
    void TearDown() override { PlatformCloseWindow(); }

    // Takes events until the backend reports none. Tests that count events call it first, so that
    // those from opening the window are out of the way.
    static std::vector<PlatformEvent> Drain()
    {
        std::vector<PlatformEvent> events;
        for (PlatformEvent e; PlatformNextEvent(e);)
            events.push_back(e);
        return events;
    }

    // Puts a key event into SDL's own queue, so it takes the same way through the backend as a
    // real key press. SDL copies the event, so the local one may go out of scope.
    static void PushKey(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0)
    {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlBackend, ActivatesAndTranslatesKeys)
{
    std::vector<PlatformEvent> events = Drain();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].type, PlatformEventType::ACTIVATE);

    // Letters arrive as their capitals, and the digits of the keypad as the same codes as those of
    // the main row.
    const struct
    {
        SDL_Keycode sym;
        int code;
    } rows[] = {{SDLK_e, 'E'},
                {SDLK_7, '7'},
                {SDLK_KP_9, '9'},
                {SDLK_KP_0, '0'},
                {SDLK_UP, kKeyCodeUp},
                {SDLK_RETURN, kKeyCodeReturn},
                {SDLK_SPACE, kKeyCodeAction},
                {SDLK_F1, kKeyCodeF1},
                {SDLK_F2, kKeyCodeF2},
                {SDLK_BACKSPACE, kKeyCodeClear},
                {SDLK_LSHIFT, kKeyCodeShift},
                {SDLK_SLASH, kKeyCodeSlash}};
    for (const auto& row : rows)
    {
        PushKey(SDL_KEYDOWN, row.sym);
        PushKey(SDL_KEYDOWN, row.sym, 1); // auto-repeat: dropped
        PushKey(SDL_KEYUP, row.sym);
        events = Drain();
        // A soft key sends its key-down only: one press however long it is held.
        const bool bSoft = row.code == kKeyCodeF1 || row.code == kKeyCodeF2;
        // Three events go in and at most two come out. The check is fatal because events[1] is
        // read below.
        ASSERT_EQ(events.size(), bSoft ? 1u : 2u) << row.code;
        EXPECT_EQ(events[0].type, PlatformEventType::KEY_DOWN);
        EXPECT_EQ(events[0].key, row.code);
        if (bSoft)
            continue;
        EXPECT_EQ(events[1].type, PlatformEventType::KEY_UP);
        EXPECT_EQ(events[1].key, row.code);
    }
    // A key without a translation gives no event at all.
    PushKey(SDL_KEYDOWN, SDLK_F5);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(SdlBackend, RunsOfPenMovesKeepTheirLastPoint)
{
    Drain();
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    // Five moves in a row must come out as one PEN_MOVE. The button press ends the run, so the
    // move after it is reported separately: seven events in, three out.
    for (int i = 0; i < 5; ++i)
        SDL_PushEvent(&e);
    // The members of SDL_Event share their storage, so the same object serves for the press and,
    // with its type set back, for the last move.
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&e);
    std::vector<PlatformEventType> types;
    for (const PlatformEvent& event : Drain())
        types.push_back(event.type);
    EXPECT_EQ(types, (std::vector<PlatformEventType>{PlatformEventType::PEN_MOVE,
                                                     PlatformEventType::PEN_DOWN,
                                                     PlatformEventType::PEN_MOVE}));
}

TEST_F(SdlBackend, HotkeyRotatesTheDisplay)
{
    Drain();
    // Starts at a value that is no expected answer, so the check for 0 shows that the call wrote
    // it.
    int value = -1;
    ASSERT_TRUE(PlatformReadOrientation(value));
    EXPECT_EQ(value, 0);
    PushKey(SDL_KEYDOWN, SDLK_F3);
    PushKey(SDL_KEYUP, SDLK_F3);
    std::vector<PlatformEvent> events = Drain();
    // The press and release of F3 together give one settings event and no key events, so the game
    // never sees the hotkey as a key.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, PlatformEventType::SETTINGS_CHANGE);
    ASSERT_TRUE(PlatformReadOrientation(value));
    EXPECT_NE(value, 0);

    // Presents a frame in each shape while the display is rotated. Nothing is compared here; the
    // calls only have to come through.
    std::vector<uint16_t> landscape(320 * 240, 0xF800), portrait(240 * 320, 0x001F);
    PlatformPresent(landscape.data(), 320, 240, 640);
    PlatformPresent(portrait.data(), 240, 320, 480);
}

// Colours of the window's pixels at frame points, as 0xRRGGBB, for a frame frameWidth wide.
std::vector<uint32_t> WindowPixels(int frameWidth, const std::vector<SDL_Point>& points)
{
    SDL_Renderer* renderer = nullptr;
    // The window's id is not handed out by the backend, and SDL counts ids upwards as tests open
    // new windows, so the first 15 are searched for one that has a renderer.
    for (Uint32 id = 1; id < 16 && renderer == nullptr; ++id)
    {
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            renderer = SDL_GetRenderer(window);
    }
    if (renderer == nullptr)
        return {};
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // The window may show each frame pixel as a larger square. With an output 480 wide and a frame
    // 240 wide the scale is 2, and frame point (239, 0) is read at (478, 0).
    const int scale = width / frameWidth;
    SDL_RenderSetLogicalSize(renderer, 0, 0); // read in window pixels
    std::vector<uint32_t> colours;
    for (const SDL_Point& p : points)
    {
        const SDL_Rect at{p.x * scale, p.y * scale, 1, 1};
        uint32_t argb = 0;
        // Reads a single pixel, so the pitch is the 4 bytes of one ARGB value.
        SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        // Drops the alpha byte so that only the colour is compared.
        colours.push_back(argb & 0xFFFFFF);
    }
    return colours;
}

TEST_F(SdlBackend, FramePixelsReachTheWindow)
{
    // Blue everywhere, with red at the start and green at the end of the first row. The point (0,
    // 1) is element 240 and must still be blue, which would show a wrong width or pitch.
    std::vector<uint16_t> frame(240 * 320, 0x001F);
    frame[0] = 0xF800;
    frame[239] = 0x07E0;
    PlatformPresent(frame.data(), 240, 320, 480);
    // A full 5-bit or 6-bit channel must widen to 0xFF.
    EXPECT_EQ(WindowPixels(240, {{0, 0}, {239, 0}, {0, 1}}),
              (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF}));
}

TEST_F(SdlBackend, BlockPlaysToTheEnd)
{
    // 441 samples of 2 bytes are 882 bytes, which at 88200 bytes a second last 10 ms.
    std::vector<uint8_t> samples(441 * 2, 0);
    SoundBlock block{samples.data(), uint32_t(samples.size()), 0, 0};
    const SoundFormat format{kSoundFormatPcm, 1, 44100, 88200, 2, 16};
    SoundHandle device = 0;
    ASSERT_EQ(SoundOpen(&device, format), SOUND_OK);
    ASSERT_EQ(SoundPrepare(device, &block), SOUND_OK);
    ASSERT_EQ(SoundSetVolume(device, 0x80008000u), SOUND_OK);
    ASSERT_EQ(SoundWrite(device, &block), SOUND_OK);
    // 10 ms of sound; the bound only keeps a broken mixer from hanging the test.
    for (int i = 0; i < 10000 && (block.flags & kSoundBlockInQueue) != 0; ++i)
    {
        PlatformSleep(1);
        // The loop calls nothing but the sleep and the event poll, so the block's flags have to
        // change through these, as they do in the main loop.
        Drain();
    }
    EXPECT_EQ(block.flags & (kSoundBlockDone | kSoundBlockInQueue), kSoundBlockDone);
    // Comes after the check that the block has left the queue, and before the close, so the device
    // is given up with nothing prepared on it.
    EXPECT_EQ(SoundUnprepare(device, &block), SOUND_OK);
    EXPECT_EQ(SoundClose(device), SOUND_OK);
}
} // namespace
