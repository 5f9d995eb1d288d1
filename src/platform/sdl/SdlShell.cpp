// The SDL2 window: events, orientation hotkey, present, clock and the small services.
//
// Keys (SDL key -> virtual-key code):
//   0..9, keypad 0..9        -> '0'..'9'
//   A..Z                     -> 'A'..'Z'
//   arrow keys               -> up, down, left, right
//   Return, keypad Enter     -> return (select)
//   Space                    -> action (select)
//   F1, F2                   -> F1, F2 (left and right soft keys)
//   Backspace, Delete        -> clear
//   left and right Shift     -> shift (Shift+8 is star)
//   '/' and keypad '/'       -> slash (hash)
//   F3                       -> not a key: rotates the display (orientation 0 <-> 1), then a
//                               settings-change event
// Auto-repeated key-downs and the key-ups of F1 and F2 are dropped. The left mouse button is
// the stylus.
#include "platform/InstanceLock.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/PlatformSound.h"
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <deque>

namespace
{
// Everything the window owns. PlatformCloseWindow puts it back to these defaults, so a null
// renderer or window means nothing is open, and the functions below test for that.
struct SdlState
{
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // Size of the current texture, 0 when there is none. PlatformPresent compares each frame with
    // it to decide whether MakeTexture must run.
    int textureWidth = 0;
    int textureHeight = 0;
    // Chosen once when the window opens and used again whenever the frame size changes.
    int scale = 1;
    int orientation = 0;
    std::deque<PlatformEvent> events;
};

SdlState g_sdl;

void Push(PlatformEventType type, int key = 0, int x = 0, int y = 0)
{
    g_sdl.events.push_back(PlatformEvent{type, key, x, y, 0});
}

// Returns 0 for a key without a mapping, which Translate drops. SDL names a letter key by its
// lower-case character whether or not Shift is held, so one range covers both cases.
int KeyCodeOf(SDL_Keycode key)
{
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + int(key - SDLK_0);
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + int(key - SDLK_a);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return '1' + int(key - SDLK_KP_1);
    switch (key)
    {
    // SDL places keypad 0 after keypad 9, so the range test above cannot include it.
    case SDLK_KP_0:
        return '0';
    case SDLK_UP:
        return kKeyCodeUp;
    case SDLK_DOWN:
        return kKeyCodeDown;
    case SDLK_LEFT:
        return kKeyCodeLeft;
    case SDLK_RIGHT:
        return kKeyCodeRight;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return kKeyCodeReturn;
    case SDLK_SPACE:
        return kKeyCodeAction;
    case SDLK_F1:
        return kKeyCodeF1;
    case SDLK_F2:
        return kKeyCodeF2;
    case SDLK_BACKSPACE:
    case SDLK_DELETE:
        return kKeyCodeClear;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return kKeyCodeShift;
    case SDLK_SLASH:
    case SDLK_KP_DIVIDE:
        return kKeyCodeSlash;
    default:
        return 0;
    }
}

void Translate(const SDL_Event& e)
{
    switch (e.type)
    {
    case SDL_QUIT:
        Push(PlatformEventType::CLOSE);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            Push(PlatformEventType::ACTIVATE);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Push(PlatformEventType::DEACTIVATE);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        // Holding a key makes SDL repeat its key-down; only the first press gets through.
        if (e.key.repeat != 0)
            break;
        const bool down = e.type == SDL_KEYDOWN;
        if (e.key.keysym.sym == SDLK_F3)
        {
            if (down)
            {
                // Changed on the press alone, or the release would turn the display back. The
                // event carries no value: its receiver reads the new one with
                // PlatformReadOrientation.
                g_sdl.orientation = g_sdl.orientation == 0 ? 1 : 0;
                Push(PlatformEventType::SETTINGS_CHANGE);
            }
            break;
        }
        const int code = KeyCodeOf(e.key.keysym.sym);
        if (code != 0 && (down || KeyUpIsSent(code)))
            Push(down ? PlatformEventType::KEY_DOWN : PlatformEventType::KEY_UP, code);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        // MakeTexture sets a logical size, so SDL already gives mouse positions in frame pixels
        // and they need no division by the scale.
        if (e.button.button == SDL_BUTTON_LEFT)
            Push(PlatformEventType::PEN_DOWN, 0, e.button.x, e.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            Push(PlatformEventType::PEN_UP, 0, e.button.x, e.button.y);
        break;
    case SDL_MOUSEMOTION:
        // Only the latest point of a run of moves matters.
        if (!g_sdl.events.empty() && g_sdl.events.back().type == PlatformEventType::PEN_MOVE)
            g_sdl.events.pop_back();
        // Just a move at the very end of the queue is replaced, so moves never merge across a
        // press or release: down, move, move, up becomes down, move, up. Moves are queued whether
        // or not the button is held.
        Push(PlatformEventType::PEN_MOVE, 0, e.motion.x, e.motion.y);
        break;
    default:
        break;
    }
}

// The largest whole scale at which a 320-pixel side fits in nine tenths of the desktop.
int ChooseScale()
{
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return 2;
    // A usable area 1040 high gives 936 / 320 = 2. One 300 high gives 0, raised to 1, and one 2160
    // high gives 6, cut to 4.
    return std::clamp(std::min(bounds.w, bounds.h) * 9 / 10 / 320, 1, 4);
}

// Replaces the frame texture and fits the window to the new frame size, which undoes any resizing
// by the user. On failure no texture is left and the stored size is 0, so the next present tries
// again.
bool MakeTexture(int width, int height)
{
    if (g_sdl.texture != nullptr)
        SDL_DestroyTexture(g_sdl.texture);
    g_sdl.texture = SDL_CreateTexture(g_sdl.renderer, SDL_PIXELFORMAT_RGB565,
                                      SDL_TEXTUREACCESS_STREAMING, width, height);
    if (g_sdl.texture == nullptr)
    {
        std::fprintf(stderr, "cannot make the %dx%d frame texture: %s\n", width, height,
                     SDL_GetError());
        g_sdl.textureWidth = g_sdl.textureHeight = 0;
        return false;
    }
    g_sdl.textureWidth = width;
    g_sdl.textureHeight = height;
    SDL_RenderSetLogicalSize(g_sdl.renderer, width, height);
    SDL_SetWindowSize(g_sdl.window, width * g_sdl.scale, height * g_sdl.scale);
    return true;
}
} // namespace

bool PlatformOpenWindow(const char* title, int width, int height)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    // Hints must be set before the renderer and texture are created, since SDL reads them then.
    // They turn off waiting for the display's refresh and pick nearest-pixel scaling, which keeps
    // pixels sharp.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    g_sdl.scale = ChooseScale();
    g_sdl.window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * g_sdl.scale,
                         height * g_sdl.scale, SDL_WINDOW_RESIZABLE);
    if (g_sdl.window == nullptr)
    {
        std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    // Any driver will do at first; the software renderer is the fallback where no other can be
    // made.
    g_sdl.renderer = SDL_CreateRenderer(g_sdl.window, -1, 0);
    if (g_sdl.renderer == nullptr)
        g_sdl.renderer = SDL_CreateRenderer(g_sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (g_sdl.renderer == nullptr || !MakeTexture(width, height))
    {
        std::fprintf(stderr, "cannot draw into the window: %s\n", SDL_GetError());
        // From here on a window exists, so the failure path goes through PlatformCloseWindow,
        // which copes with a renderer or texture that was not made.
        PlatformCloseWindow();
        return false;
    }
    // Scales by whole factors only, so a window of odd size gets a border instead of uneven
    // pixels.
    SDL_RenderSetIntegerScale(g_sdl.renderer, SDL_TRUE);
    SDL_ShowCursor(SDL_ENABLE);
    // Queued here so that activation does not depend on the window system reporting focus; a later
    // focus event adds a second ACTIVATE.
    Push(PlatformEventType::ACTIVATE);
    return true;
}

// Takes things down in reverse order: audio while SDL still runs, then the texture before the
// renderer that owns it, the window, and SDL last. Destroying the renderer first would free the
// texture too and leave the pointer dangling.
void PlatformCloseWindow()
{
    SdlCloseAudio();
    if (g_sdl.texture != nullptr)
        SDL_DestroyTexture(g_sdl.texture);
    if (g_sdl.renderer != nullptr)
        SDL_DestroyRenderer(g_sdl.renderer);
    if (g_sdl.window != nullptr)
        SDL_DestroyWindow(g_sdl.window);
    // Also drops events not yet read and returns orientation to 0.
    g_sdl = SdlState{};
    SDL_Quit();
}

bool PlatformNextEvent(PlatformEvent& event)
{
    SoundSyncBlocks();
    // The request is taken before the window is tested, so it is asked for even when no window is
    // open.
    if (TakeRaiseRequest() && g_sdl.window != nullptr)
    {
        SDL_RestoreWindow(g_sdl.window);
        SDL_RaiseWindow(g_sdl.window);
    }
    // SDL is asked only once the own queue is empty, and then drained completely, which is what
    // lets Translate merge a run of moves. The queue may still be empty afterwards, since many SDL
    // events translate to nothing.
    if (g_sdl.events.empty())
    {
        for (SDL_Event e; SDL_PollEvent(&e);)
            Translate(e);
    }
    if (g_sdl.events.empty())
        return false;
    event = g_sdl.events.front();
    g_sdl.events.pop_front();
    return true;
}

void PlatformPostQuit(int exitCode)
{
    g_sdl.events.push_back(PlatformEvent{PlatformEventType::QUIT, 0, 0, 0, exitCode});
}

bool PlatformReadOrientation(int& value)
{
    value = g_sdl.orientation;
    return true;
}

void PlatformPresent(const uint16_t* pixels, int width, int height, int pitchBytes)
{
    if (g_sdl.renderer == nullptr || pixels == nullptr || width <= 0 || height <= 0)
        return;
    // A rotated display presents with width and height swapped, which ends up here as a new size.
    // If the texture cannot be made, this frame is dropped.
    if ((width != g_sdl.textureWidth || height != g_sdl.textureHeight) &&
        !MakeTexture(width, height))
        return;
    SDL_UpdateTexture(g_sdl.texture, nullptr, pixels, pitchBytes);
    SDL_SetRenderDrawColor(g_sdl.renderer, 0, 0, 0, 255);
    // Clears the border that whole-factor scaling leaves around the frame.
    SDL_RenderClear(g_sdl.renderer);
    SDL_RenderCopy(g_sdl.renderer, g_sdl.texture, nullptr, nullptr);
    SDL_RenderPresent(g_sdl.renderer);
}

uint32_t PlatformTicks()
{
    // Milliseconds since SDL started, in 32 bits: the value wraps after about 49 days, so compare
    // times by unsigned difference.
    return SDL_GetTicks();
}

void PlatformSleep(uint32_t milliseconds)
{
    SDL_Delay(milliseconds);
}

bool PlatformClaimSingleInstance(const char* name)
{
    return ClaimInstanceLock(InstanceLockDir() + name + ".lock");
}

void PlatformRaiseRunningInstance(const char* name)
{
    SignalInstanceLockHolder(InstanceLockDir() + name + ".lock");
}

void PlatformReleaseSingleInstance()
{
    ReleaseInstanceLock();
}

void PlatformMessageBox(const char* text)
{
    std::fprintf(stderr, "message: %s\n", text);
}

void PlatformErrorBox(const char* text)
{
    // Written before the dialog opens, because the dialog blocks until it is dismissed. Without a
    // window it has an empty title and no parent.
    std::fprintf(stderr, "error: %s\n", text);
    const char* title = g_sdl.window != nullptr ? SDL_GetWindowTitle(g_sdl.window) : "";
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, g_sdl.window) != 0)
        std::fprintf(stderr, "cannot show the message box: %s\n", SDL_GetError());
}

// The beep is silent in the window.
void PlatformBeep(int) {}
