// Process-wide values set by the shell: the window's state, the raw input written by the
// event handler, the two global objects and the frame pacing of the main loop.
#pragma once
#include "app/Types.h"

#include <cstdint>

class CApp;
class CDevice;

// The executable's folder, ending in a path separator; every data file path starts
// with it. Empty means the current directory.
extern char g_szExeDir[260];

extern uint8_t g_bActive;         // 1 while the window is active
extern uint8_t g_bLandscape;      // 1 while the display is not in its normal orientation
extern int g_nDisplayOrientation; // last orientation read (0 normal)
extern int g_nScreenWidth;        // 240 portrait, 320 landscape
extern int g_nScreenHeight;       // 320 portrait, 240 landscape
extern KeyBits g_nKeyBits;        // raw key word of the key events
extern uint8_t g_bShiftDown;      // shift held (shift + 8 is star)
extern uint8_t g_bPenDown;        // between a pen press and its release
extern int g_nPenX, g_nPenY;      // last pen point inside the screen
extern CApp* g_pApp;              // the application object
extern CDevice* g_pDevice;        // the device object
extern uint32_t g_nSecondStart;   // tick at which the current pacing second began
extern uint32_t g_nFrameCount;    // frames drawn in the current pacing second
extern uint32_t g_nLastTick;      // tick after the previous pass of the loop
extern uint8_t g_bInterrupted;    // set by a stall, cleared when the sound resumes
