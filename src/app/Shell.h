// The program's entry and its only loop: one instance, one window, the two global objects,
// and the 40 ms paced main loop that calls the application once per frame.
#pragma once
#include <cstdint>

struct PlatformEvent;

struct ShellOptions
{
    bool bSeed = false; // seed the random generators with uSeed, else with the tick
    uint32_t uSeed = 0;
    const char* szExeDir =
        nullptr; // folder holding "Data/" (PlatformExeDir); null: the current one
};

// Start-up up to the main loop. False when the program must end at once with exit code 0
// (another copy runs, or no window): then no object was made.
bool ShellStartUp(const ShellOptions& options);
// One pass of the main loop. False once the quit message came: the objects are gone and
// nExitCode holds its code.
bool ShellRunPass(int& nExitCode);
// Destroys the objects if they still exist, closes the window and releases the instance.
void ShellShutDown();
// Start-up, the loop until quit, shut-down; the exit code.
int ShellMain(const ShellOptions& options);

// The event handler: key, pen, activation and settings-change events into the shell state.
void WndProc(const PlatformEvent& event);
// Reads the display orientation into the globals and, once the application exists, points
// the display and the 2D context at the back buffer of that orientation.
void UpdateDisplayOrientation();
// g_szExeDir := the folder, ending in '/' (empty for null: the current directory).
void GetModuleDirectory(const char* szFolder);
// Keeps a pen point only when it lies inside the screen.
void SetPenPosition(int x, int y);
