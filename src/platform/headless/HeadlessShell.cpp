/*
 * Runs the platform calls without a display, with clock, input and output held in g_state.
 * PlatformSleep and script stalls move the clock through Advance, presents count frames, and
 * PlatformNextEvent compares both with the script, turns due items into queued events and hands
 * out one event a call. What happens on the way becomes trace lines stamped with the virtual tick.
 * Polling by itself moves no time, so a caller waiting for a timed item has to sleep between
 * polls.
 */
#include "platform/InstanceLock.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/PlatformSound.h"
#include "platform/PngFile.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessInternal.h"
#include "platform/headless/HeadlessScript.h"

#include <algorithm>
#include <cstdarg>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <zlib.h>

namespace
{
struct HeadlessState
{
    // Wraps past 0xFFFFFFFF as a 32-bit tick does; elapsed is wider, so script times still compare
    // correctly after the wrap.
    uint32_t now = 0;
    uint64_t elapsed = 0; // milliseconds since the start tick, for script times
    std::deque<PlatformEvent> events;
    std::vector<ScriptItem> script;
    size_t nextItem = 0;
    std::vector<std::string> trace;
    bool keepTrace = true;
    FILE* echo = nullptr;
    uint32_t frames = 0;
    bool capture = false;
    std::string captureFolder;
    std::vector<uint32_t> captureFrames;
    int orientation = 0;
    std::string lockFolder;
};

HeadlessState g_state;

void Push(PlatformEventType type, int key = 0, int x = 0, int y = 0)
{
    g_state.events.push_back(PlatformEvent{type, key, x, y, 0});
}

// Sound goes first, with the old tick, because HeadlessAdvanceSound stamps each finished play as
// that tick plus an offset. From tick 1000, a play ending 40 ms into a 100 ms sleep is traced at
// 1040, before now becomes 1100.
void Advance(uint32_t milliseconds)
{
    HeadlessAdvanceSound(g_state.now, milliseconds);
    g_state.now += milliseconds;
    g_state.elapsed += milliseconds;
}

void RunItem(const ScriptItem& item)
{
    switch (item.action)
    {
    case ScriptAction::KEY_DOWN:
    case ScriptAction::KEY_UP:
    {
        const bool down = item.action == ScriptAction::KEY_DOWN;
        // The trace shows each scripted key, but a release reaches the queue only if KeyUpIsSent
        // allows it, the same test the SDL window applies.
        HeadlessTrace("input key %s 0x%02x", down ? "down" : "up", item.a);
        if (down || KeyUpIsSent(item.a))
            Push(down ? PlatformEventType::KEY_DOWN : PlatformEventType::KEY_UP, item.a);
        break;
    }
    case ScriptAction::PEN_DOWN:
        HeadlessTrace("input pen down %d %d", item.a, item.b);
        Push(PlatformEventType::PEN_DOWN, 0, item.a, item.b);
        break;
    case ScriptAction::PEN_MOVE:
        HeadlessTrace("input pen move %d %d", item.a, item.b);
        Push(PlatformEventType::PEN_MOVE, 0, item.a, item.b);
        break;
    case ScriptAction::PEN_UP:
        HeadlessTrace("input pen up %d %d", item.a, item.b);
        Push(PlatformEventType::PEN_UP, 0, item.a, item.b);
        break;
    case ScriptAction::ORIENTATION:
        HeadlessTrace("input orientation %d", item.a);
        // The event carries no value; its receiver has to ask PlatformReadOrientation, which
        // returns this field.
        g_state.orientation = item.a;
        Push(PlatformEventType::SETTINGS_CHANGE);
        break;
    case ScriptAction::FOCUS_LOST:
        HeadlessTrace("input focus lost");
        Push(PlatformEventType::DEACTIVATE);
        break;
    case ScriptAction::FOCUS_GAINED:
        HeadlessTrace("input focus gained");
        Push(PlatformEventType::ACTIVATE);
        break;
    case ScriptAction::STALL:
        HeadlessTrace("stall %d", item.a);
        // The clock moves inside the loop of RunDueItems, so a stall can make the next items due
        // at once: with a 500 ms stall run at 100 and a key set for 300, elapsed becomes 600 and
        // the key follows in the same poll.
        Advance(uint32_t(item.a));
        break;
    }
}

// Stops at the first item that is not due, even when later ones are, which keeps the written
// order.
void RunDueItems()
{
    while (g_state.nextItem < g_state.script.size())
    {
        const ScriptItem& item = g_state.script[g_state.nextItem];
        const uint64_t clock = item.atFrame ? g_state.frames : g_state.elapsed;
        if (clock < item.when)
            break;
        ++g_state.nextItem;
        RunItem(item);
    }
}

void AddLine(std::string line)
{
    if (!g_state.keepTrace)
        return;
    if (g_state.echo != nullptr)
    {
        std::fprintf(g_state.echo, "%s\n", line.c_str());
        // Flushed line by line, so the echo reaches the last event even if the process dies.
        std::fflush(g_state.echo);
    }
    g_state.trace.push_back(std::move(line));
}

__attribute__((format(printf, 2, 0))) void AddTraceLine(uint32_t tick, const char* fmt,
                                                        va_list args)
{
    // Longer texts are cut to 1023 characters; the tick prefix is added afterwards and takes none
    // of them.
    char text[1024];
    std::vsnprintf(text, sizeof text, fmt, args);
    AddLine("tick " + std::to_string(tick) + " " + text);
}

void CaptureFrame(const uint16_t* pixels, int width, int height, int pitchBytes)
{
    const std::vector<uint32_t>& list = g_state.captureFrames;
    // PlatformPresent has already raised frames for this picture, so the list counts from 1.
    if (!list.empty() && std::find(list.begin(), list.end(), g_state.frames) == list.end())
        return;
    std::error_code ignored;
    // A failure here shows up in WritePngRgb565, which then cannot write the file and logs its
    // path.
    std::filesystem::create_directories(g_state.captureFolder, ignored);
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06u.png", g_state.frames);
    WritePngRgb565(g_state.captureFolder + name, pixels, width, height, pitchBytes);
}
} // namespace

void HeadlessTraceAt(uint32_t tick, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    AddTraceLine(tick, fmt, args);
    va_end(args);
}

void HeadlessTrace(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    AddTraceLine(g_state.now, fmt, args);
    va_end(args);
}

void HeadlessReset()
{
    // The echo file is forgotten but not closed; that is left to the caller.
    g_state = HeadlessState{};
    ReleaseInstanceLock();
    HeadlessResetSound();
}

void HeadlessSetStartTick(uint32_t tick)
{
    // Only the clock restarts: frame count, script position and queued events stay.
    g_state.now = tick;
    g_state.elapsed = 0;
}

bool HeadlessSetScript(const std::string& text, std::string& error)
{
    std::vector<ScriptItem> items;
    // Parsed into a separate list, so a bad script leaves the current one in place.
    if (!ParseHeadlessScript(text, items, error))
        return false;
    g_state.script = std::move(items);
    // Elapsed time and frame count are not restarted, so items of a script set in mid-run may be
    // due at the next poll.
    g_state.nextItem = 0;
    return true;
}

bool HeadlessLoadScript(const std::string& path, std::string& error)
{
    std::error_code code;
    std::ifstream file(path);
    if (!std::filesystem::is_regular_file(path, code) || !file)
    {
        error = path + ": cannot open the script";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!HeadlessSetScript(text.str(), error))
    {
        error = path + ": " + error;
        return false;
    }
    return true;
}

void HeadlessCapturePng(const std::string& folder, const std::vector<uint32_t>& frames)
{
    g_state.capture = true;
    g_state.captureFolder = folder;
    g_state.captureFrames = frames;
}

void HeadlessSetLockDir(const std::string& folder)
{
    g_state.lockFolder = folder;
    // HeadlessLockPath joins folder and name without a separator, so the slash is added here. An
    // empty folder stays empty and means the default.
    if (!g_state.lockFolder.empty() && g_state.lockFolder.back() != '/')
        g_state.lockFolder += '/';
}

void HeadlessKeepTrace(bool keep)
{
    g_state.keepTrace = keep;
}

void HeadlessEchoTrace(FILE* file)
{
    g_state.echo = file;
}

const std::vector<std::string>& HeadlessTraceLines()
{
    return g_state.trace;
}

uint32_t HeadlessFrameCount()
{
    return g_state.frames;
}

bool PlatformOpenWindow(const char*, int width, int height)
{
    HeadlessTrace("window open %dx%d", width, height);
    Push(PlatformEventType::ACTIVATE);
    return true;
}

void PlatformCloseWindow()
{
    HeadlessTrace("window close");
}

bool PlatformNextEvent(PlatformEvent& event)
{
    SoundSyncBlocks();
    if (TakeRaiseRequest())
        HeadlessTrace("window raised");
    // Items run before the queue is tested, so one that has just come due can be delivered by this
    // same call, behind events already waiting.
    RunDueItems();
    if (g_state.events.empty())
        return false;
    event = g_state.events.front();
    g_state.events.pop_front();
    return true;
}

void PlatformPostQuit(int exitCode)
{
    HeadlessTrace("quit %d", exitCode);
    // Built by hand because Push sets the exit code to 0.
    g_state.events.push_back(PlatformEvent{PlatformEventType::QUIT, 0, 0, 0, exitCode});
}

bool PlatformReadOrientation(int& value)
{
    value = g_state.orientation;
    return true;
}

void PlatformPresent(const uint16_t* pixels, int width, int height, int pitchBytes)
{
    // Counted even when the arguments are unusable, so script items waiting for a frame number
    // still come due.
    ++g_state.frames;
    const bool valid = pixels != nullptr && width > 0 && height > 0 && pitchBytes >= width * 2;
    if (g_state.keepTrace)
    {
        uLong crc = crc32(0L, Z_NULL, 0);
        if (valid)
        {
            // Feeding width * 2 bytes a row leaves the padding out, so equal pictures give equal
            // checksums at any pitch: a 240-pixel row with a pitch of 512 feeds 480 bytes. An
            // invalid frame keeps the starting value and is traced as 00000000.
            const Bytef* row = reinterpret_cast<const Bytef*>(pixels);
            for (int y = 0; y < height; ++y, row += pitchBytes)
                crc = crc32(crc, row, uInt(width * 2));
        }
        HeadlessTrace("present %u crc=%08lx %dx%d", g_state.frames, crc, width, height);
    }
    if (valid && g_state.capture)
        CaptureFrame(pixels, width, height, pitchBytes);
}

uint32_t PlatformTicks()
{
    return g_state.now;
}

void PlatformSleep(uint32_t milliseconds)
{
    Advance(milliseconds);
}

namespace
{
std::string HeadlessLockPath(const char* name)
{
    const std::string folder = g_state.lockFolder.empty() ? InstanceLockDir() : g_state.lockFolder;
    // The suffix keeps this lock apart from the one the SDL window claims for the same name, so a
    // headless run and a windowed one do not exclude each other.
    return folder + name + "-headless.lock";
}
} // namespace

bool PlatformClaimSingleInstance(const char* name)
{
    return ClaimInstanceLock(HeadlessLockPath(name));
}

void PlatformRaiseRunningInstance(const char* name)
{
    const bool bReached = SignalInstanceLockHolder(HeadlessLockPath(name));
    HeadlessTrace("raise running copy %s", bReached ? "sent" : "unreachable");
}

void PlatformReleaseSingleInstance()
{
    ReleaseInstanceLock();
}

void PlatformMessageBox(const char* text)
{
    std::fprintf(stderr, "message: %s\n", text);
    HeadlessTrace("message %s", text);
}

void PlatformErrorBox(const char* text)
{
    std::fprintf(stderr, "error: %s\n", text);
    HeadlessTrace("error box %s", text);
}

void PlatformBeep(int type)
{
    HeadlessTrace("beep %d", type);
}
