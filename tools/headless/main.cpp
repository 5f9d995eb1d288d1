// The headless runner: the game on the headless backend with a virtual clock, driven by an
// input script, writing a trace and, on request, PNG frames. Usage in README.md.
#include "HeadlessCompetition.h"
#include "HeadlessMatch.h"
#include "HeadlessSoak.h"
#include "SaveFileWatch.h"

#include "app/CSaveData.h"
#include "app/DataPath.h"
#include "app/RunTrace.h"
#include "app/Shell.h"
#include "platform/Platform.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessScript.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct RunnerOptions
{
    ShellOptions shell;
    std::string exeDir; // the runner's own folder unless --data gives one
    // With the default 250 and no --ms, the time limit is 250 x 1000 = 250000 ms.
    uint32_t uFrames = 250;
    uint64_t uMaxMs = 0; // 0: frames x 1000
    uint32_t uStartTick = 0;
    std::string script;
    std::string traceFile;
    std::string pngFolder;
    std::vector<uint32_t> pngFrames;
};

void Usage()
{
    std::fprintf(stderr, "usage: stk_headless [--seed N] [--frames N] [--ms N] [--start-tick N]\n"
                         "                    [--script FILE] [--trace FILE] [--data FOLDER]\n"
                         "                    [--png FOLDER] [--png-frames N,N,...]\n"
                         "       stk_headless match [--help] ...\n"
                         "       stk_headless competition [--help] ...\n"
                         "       stk_headless soak [--help] ...\n");
}

constexpr long long kMax32 = 0xFFFFFFFFLL;

// Appends to frames, so "5,10" adds 5 and 10. An empty text adds nothing and succeeds, and a comma
// at the end is accepted. On false, the numbers before the wrong one have already been added.
bool ParseFrames(const char* szText, std::vector<uint32_t>& frames)
{
    std::stringstream list(szText);
    std::string item;
    while (std::getline(list, item, ','))
    {
        long long value = 0;
        if (!ParseHeadlessNumber(item, 0, kMax32, value))
            return false;
        frames.push_back(uint32_t(value));
    }
    return true;
}

// Options come in pairs of name and value, so a name without a value is refused. An unknown name,
// or a number option with a wrong value, matches no branch before the last one and is refused
// there. A repeated option replaces the earlier value, except --png-frames, which adds to the
// list.
bool ParseArguments(int argc, char** argv, RunnerOptions& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        if (i + 1 >= argc)
            return false;
        const char* szValue = argv[++i];
        long long value = 0;
        // Tried on each value, whatever the option; the result counts only in the branches that
        // test it.
        const bool number = ParseHeadlessNumber(szValue, 0, kMax32, value);
        if (name == "--seed" && number)
        {
            options.shell.bSeed = true;
            options.shell.uSeed = uint32_t(value);
        }
        else if (name == "--frames" && number)
            options.uFrames = uint32_t(value);
        else if (name == "--ms" && ParseHeadlessNumber(szValue, 0, LLONG_MAX, value))
            options.uMaxMs = uint64_t(value);
        else if (name == "--start-tick" && number)
            options.uStartTick = uint32_t(value);
        else if (name == "--script")
            options.script = szValue;
        else if (name == "--trace")
            options.traceFile = szValue;
        else if (name == "--data")
            options.exeDir = szValue;
        else if (name == "--png")
            options.pngFolder = szValue;
        else if (name != "--png-frames" || !ParseFrames(szValue, options.pngFrames))
            return false;
    }
    return true;
}

void TraceLine(const char* szLine)
{
    // The line goes through "%s" so that a percent sign in it is printed and not taken as a
    // format.
    HeadlessTrace("%s", szLine);
}
} // namespace

int main(int argc, char** argv)
{
    // The shifted arguments make the command's name its argv[0], so its own options start at index
    // 1.
    if (argc > 1 && std::strcmp(argv[1], "match") == 0)
        return RunHeadlessMatch(argc - 1, argv + 1);
    if (argc > 1 && std::strcmp(argv[1], "competition") == 0)
        return RunHeadlessCompetition(argc - 1, argv + 1);
    if (argc > 1 && std::strcmp(argv[1], "soak") == 0)
        return RunHeadlessSoak(argc - 1, argv + 1);
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
    {
        Usage();
        return 0;
    }
    RunnerOptions options;
    if (!ParseArguments(argc, argv, options))
    {
        Usage();
        return 2;
    }
    HeadlessReset();
    HeadlessSetStartTick(options.uStartTick);
    if (!options.script.empty())
    {
        std::string error;
        if (!HeadlessLoadScript(options.script, error))
        {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    // Opened after the script has loaded, so a wrong script does not empty an existing trace file.
    FILE* pTrace = stdout;
    if (!options.traceFile.empty() &&
        (pTrace = std::fopen(options.traceFile.c_str(), "w")) == nullptr)
    {
        std::fprintf(stderr, "%s: cannot write the trace\n", options.traceFile.c_str());
        return 2;
    }
    HeadlessEchoTrace(pTrace);
    if (!options.pngFolder.empty())
        HeadlessCapturePng(options.pngFolder, options.pngFrames);
    SetRunTraceSink(TraceLine);
    if (options.exeDir.empty())
        options.exeDir = PlatformExeDir();
    // The shell gets a pointer into options.exeDir, so that string must not change from here until
    // the shell has shut down.
    options.shell.szExeDir = options.exeDir.c_str();

    int exitCode = 0;
    if (ShellStartUp(options.shell))
    {
        CSaveFileWatch save(DataFilePath(CSaveData::kFileName));
        // The watch starts with size -1, which no file has, so a save file that exists by now is
        // traced before the first pass. In the loop, several writes within one pass give a single
        // line.
        save.Poll();
        const uint64_t maxMs =
            options.uMaxMs != 0 ? options.uMaxMs : uint64_t(options.uFrames) * 1000;
        bool running = true;
        uint64_t elapsed = 0;
        uint32_t last = options.uStartTick;
        // The run ends when the shell stops, the frames are reached or the virtual time is used
        // up. The time limit also ends a run whose frame count stands still while the clock moves
        // on.
        while (running && HeadlessFrameCount() < options.uFrames && elapsed < maxMs)
        {
            running = ShellRunPass(exitCode);
            save.Poll();
            // Virtual time, counted across the tick wrap.
            const uint32_t now = PlatformTicks();
            // The 32-bit unsigned difference stays right across the wrap: from 0xFFFFFFF0 to 0x10
            // it is 32. The sum is 64 bits wide and does not wrap with the ticks.
            elapsed += now - last;
            last = now;
        }
        ShellShutDown();
    }
    // Both are detached after the shutdown, so its lines still reach the trace, and before the
    // file is closed, so nothing is written to a closed stream.
    SetRunTraceSink(nullptr);
    HeadlessEchoTrace(nullptr);
    if (pTrace != stdout)
        std::fclose(pTrace);
    return exitCode;
}
