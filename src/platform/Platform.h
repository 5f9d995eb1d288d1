// The few operating-system services the game uses: one window with its event queue, the
// display orientation, presenting a frame, a millisecond clock, single-instance start, a
// message line, the error box, the beep and the executable's folder. Two backends implement
// it: the SDL2 window (platform/sdl) and the headless one (platform/headless). Sound is in
// PlatformSound.h.
// Everything here is called from the main thread only.
#pragma once
#include <cstdint>
#include <string>

enum class PlatformEventType : uint8_t
{
    KEY_DOWN,        // key: virtual-key code (KeyCodes.h)
    KEY_UP,          // key: virtual-key code
    PEN_DOWN,        // x, y: logical pixels of the screen
    PEN_MOVE,        // x, y (also while the pen is up)
    PEN_UP,          // x, y: where it was lifted
    ACTIVATE,        // the window became active (also posted once right after it is opened)
    DEACTIVATE,      // the window lost the focus
    SETTINGS_CHANGE, // system settings changed: read the orientation again
    CLOSE,           // the user closed the window; the shell answers with PlatformPostQuit
    QUIT,            // posted by PlatformPostQuit; exitCode as given
};

struct PlatformEvent
{
    PlatformEventType type;
    int key;
    int x;
    int y;
    int exitCode;
};

// Opens the window for a screen of width x height logical pixels and posts an Activate event.
// False when no window can be made.
bool PlatformOpenWindow(const char* title, int width, int height);
void PlatformCloseWindow();

// Takes the next event, false when the queue is empty. Each call first copies finished sound
// blocks into their headers (SoundSyncBlocks), so the loop that drains the queue keeps them
// current.
bool PlatformNextEvent(PlatformEvent& event);
void PlatformPostQuit(int exitCode);

// The display orientation: 0 normal portrait, any other value rotated. False when it cannot
// be read (the caller keeps its last value).
bool PlatformReadOrientation(int& value);

// Shows width x height RGB565 pixels, rows pitchBytes apart, top row first. The window follows
// the frame's size, so a 320x240 frame turns it into landscape.
void PlatformPresent(const uint16_t* pixels, int width, int height, int pitchBytes);

// Milliseconds on a 32-bit counter that wraps; unsigned differences stay valid across the wrap.
uint32_t PlatformTicks();
void PlatformSleep(uint32_t milliseconds);

// Single instance: true when this is the only copy that holds the lock named name (kept until
// PlatformReleaseSingleInstance or exit). False when another copy holds it: exit at once.
bool PlatformClaimSingleInstance(const char* name);
void PlatformReleaseSingleInstance();
// Asks the copy that holds the lock named name to bring its window to the front.
void PlatformRaiseRunningInstance(const char* name);

// One line on stderr; never waits for the user.
void PlatformMessageBox(const char* text);
// An error the program ends on: a message box with an OK button over the window, which
// returns once the user has closed it; the text also goes to stderr.
void PlatformErrorBox(const char* text);
void PlatformBeep(int type);

// The folder of the running executable, ending in '/'; "./" when it cannot be found.
std::string PlatformExeDir();
