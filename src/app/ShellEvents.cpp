// The shell's event handler and the state it keeps: keys, pen, activation, orientation.
#include "app/CApp.h"
#include "app/CDisplay.h"
#include "app/MapKeyToBit.h"
#include "app/Shell.h"
#include "app/ShellGlobals.h"
#include "platform/Platform.h"

#include <cstring>
#include <string>

void WndProc(const PlatformEvent& event)
{
    switch (event.type)
    {
    case PlatformEventType::ACTIVATE:
        g_bActive = 1;
        UpdateDisplayOrientation();
        // The window's first activation arrives before the application exists, hence the null
        // test.
        if (g_pApp != nullptr && !g_bLandscape)
            g_pApp->Resume();
        break;
    case PlatformEventType::DEACTIVATE:
        g_bActive = 0;
        if (g_pApp != nullptr)
            g_pApp->OnFocusLost();
        break;
    case PlatformEventType::SETTINGS_CHANGE:
        // An inactive window can skip this, because activation reads the orientation again.
        if (g_bActive)
            UpdateDisplayOrientation();
        break;
    case PlatformEventType::KEY_DOWN:
    case PlatformEventType::KEY_UP:
        MapKeyToBit(event.key, event.type == PlatformEventType::KEY_DOWN);
        break;
    case PlatformEventType::PEN_DOWN:
        g_bPenDown = 1;
        // The pen counts as down even when its point is off the screen; the previous point then
        // stays.
        SetPenPosition(event.x, event.y);
        break;
    case PlatformEventType::PEN_MOVE:
        SetPenPosition(event.x, event.y);
        break;
    case PlatformEventType::PEN_UP:
        g_bPenDown = 0;
        break;
    case PlatformEventType::CLOSE:
        // Only posts the request: the main loop destroys the objects when the quit event reaches
        // it.
        PlatformPostQuit(0);
        break;
    case PlatformEventType::QUIT:
        break;
    }
}

void SetPenPosition(int x, int y)
{
    // The limits follow the current orientation, so x 300 is accepted in landscape (width 320) but
    // not in portrait (width 240). An outside point is dropped whole, not clamped.
    if (x < 0 || y < 0 || x >= g_nScreenWidth || y >= g_nScreenHeight)
        return;
    g_nPenX = x;
    g_nPenY = y;
}

void UpdateDisplayOrientation()
{
    int value = 0;
    // A failed read keeps the last known orientation.
    if (PlatformReadOrientation(value))
        g_nDisplayOrientation = value;
    g_bLandscape = g_nDisplayOrientation != 0 ? 1 : 0;
    g_nScreenWidth = g_bLandscape ? 320 : 240;
    g_nScreenHeight = g_bLandscape ? 240 : 320;
    // The globals above are set even without an application; start-up calls this again after Init
    // so that the display gets its target too.
    if (g_pApp == nullptr || g_pApp->m_pDisplay == nullptr)
        return;
    g_pApp->m_pDisplay->SetOrientation(g_bLandscape ? CDisplay::kOrientationLandscape
                                                    : CDisplay::kOrientationPortrait);
    g_pApp->TargetBackBuffer(g_bLandscape ? CDisplay::kLandscape : CDisplay::kPortrait,
                             g_nScreenWidth, g_nScreenHeight);
}

void GetModuleDirectory(const char* szFolder)
{
    std::string folder = szFolder != nullptr ? szFolder : "";
    // An empty folder stays empty: adding '/' would turn relative paths into paths from the root.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    std::memset(g_szExeDir, 0, sizeof g_szExeDir);
    // strncpy writes no NUL when it fills its limit; the cleared last byte ends a folder cut at
    // 259 characters.
    std::strncpy(g_szExeDir, folder.c_str(), sizeof g_szExeDir - 1);
}
