#include "app/Shell.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CDisplay.h"
#include "app/CKeyInput.h"
#include "app/Random.h"
#include "app/ShellGlobals.h"
#include "platform/Platform.h"

namespace
{
constexpr const char* kTitle = "stk";
constexpr uint32_t kFrameMs = 40;
constexpr uint32_t kSecondMs = 1000;
constexpr uint32_t kStallMs = 2000;
constexpr uint32_t kInactiveSleepMs = 500;
constexpr uint32_t kResumeFrames = 15;

bool g_bWindowOpen = false;
bool g_bStartUpFailed = false; // the application could not be built

bool InitInstance()
{
    if (!PlatformClaimSingleInstance(kTitle))
    {
        PlatformRaiseRunningInstance(kTitle);
        return false;
    }
    if (!PlatformOpenWindow(kTitle, 240, 320))
    {
        PlatformReleaseSingleInstance();
        return false;
    }
    g_bWindowOpen = true;
    // The events of the new window (its activation) arrive before the objects exist.
    PlatformEvent event;
    while (PlatformNextEvent(event))
        WndProc(event);
    return true;
}

void DestroyObjects()
{
    delete g_pApp;
    g_pApp = nullptr;
    delete g_pDevice;
    g_pDevice = nullptr;
}

// Sleeps, then restarts the stall measure: the loop's own sleeps are not a stall.
void SleepInLoop(uint32_t milliseconds)
{
    PlatformSleep(milliseconds);
    g_nLastTick = PlatformTicks();
}
} // namespace

bool ShellStartUp(const ShellOptions& options)
{
    if (!InitInstance())
        return false;
    UpdateDisplayOrientation();
    GetModuleDirectory(options.szExeDir);
    const uint32_t seed = options.bSeed ? options.uSeed : PlatformTicks();
    GameSrand(seed);
    ViewSrand(seed);
    g_nSecondStart = PlatformTicks();
    g_nFrameCount = 0;
    g_pApp = new CApp;
    g_pDevice = new CDevice(g_pApp);
    if (!g_pApp->Init())
    {
        g_bStartUpFailed = true;
        ShellShutDown();
        return false;
    }
    UpdateDisplayOrientation();
    g_nLastTick = PlatformTicks();
    return true;
}

bool ShellRunPass(int& nExitCode)
{
    PlatformEvent event;
    const bool bEvent = PlatformNextEvent(event);
    if (bEvent)
    {
        if (event.type == PlatformEventType::QUIT)
        {
            DestroyObjects();
            nExitCode = event.exitCode;
            return false;
        }
        WndProc(event);
    }
    if (!g_bActive)
    {
        PlatformSleep(kInactiveSleepMs);
        return true;
    }
    CApp& app = *g_pApp;
    const uint32_t now = PlatformTicks();
    // Unsigned, so a clock that wraps past 0xFFFFFFFF is no stall. After a stall the
    // process was most likely frozen: it pauses (opening the pause menu in a match), then
    // resumes; the sound comes back a few frames later.
    if (now - g_nLastTick > kStallMs)
    {
        g_bInterrupted = 1;
        app.Pause();
        app.OnFocusLost();
        app.Resume();
    }
    g_nLastTick = now;
    if (g_nFrameCount > kResumeFrames && (g_bInterrupted || app.m_bPaused))
    {
        g_bInterrupted = 0;
        app.ResumeSound();
        g_nKeyBits = 0;
        app.m_pKeyInput->Reset();
    }
    // A frame starts only once the tick is strictly past its slot; until then, with no
    // event waiting, sleep to the slot's first tick.
    const uint32_t elapsed = now - g_nSecondStart;
    const uint64_t slot = uint64_t(g_nFrameCount) * kFrameMs;
    if (elapsed <= slot)
    {
        if (!bEvent)
            SleepInLoop(uint32_t(slot - elapsed + 1));
        return true;
    }
    if (app.m_bQuit)
        PlatformPostQuit(0);
    if (g_bLandscape)
    {
        app.DrawLandscapeMessage(g_nScreenWidth, g_nScreenHeight);
    }
    else
    {
        app.Update();
        app.RenderScene();
    }
    app.m_pDisplay->Present();
    if (elapsed > kSecondMs)
    {
        g_nFrameCount = 0;
        g_nSecondStart = now;
    }
    else
    {
        ++g_nFrameCount;
    }
    SleepInLoop(1);
    return true;
}

void ShellShutDown()
{
    DestroyObjects();
    if (g_bWindowOpen)
        PlatformCloseWindow();
    g_bWindowOpen = false;
    PlatformReleaseSingleInstance();
}

int ShellMain(const ShellOptions& options)
{
    if (!ShellStartUp(options))
        return g_bStartUpFailed ? 1 : 0;
    int exitCode = 0;
    while (ShellRunPass(exitCode))
    {
    }
    ShellShutDown();
    return exitCode;
}
