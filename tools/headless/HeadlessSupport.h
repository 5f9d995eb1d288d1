// What the runner's match and competition commands share: the usage and trace file and
// the data folder with its resource pack.
#pragma once
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"

#include <cstdio>
#include <string>

// The most ticks an option may name (a run, its limit, a trace interval): some 11 hours of
// match time, far beyond any match with extra time and a shoot-out.
constexpr long kMaxRunTicks = 1000000;

// The command's first option asks for its usage.
bool IsHelp(int argc, char** argv);
// Standard output for an empty name, else the named file; null (reported) when it cannot
// be written. CloseTrace flushes standard output and closes a file.
FILE* OpenTrace(const std::string& file);
void CloseTrace(FILE* out);

// Makes folder (the runner's own when empty) the program's folder and opens its
// "Data/res.pak" as the current pack for the lifetime of the object; without the pack the
// data folder is read.
class CHeadlessData
{
public:
    explicit CHeadlessData(const std::string& folder);
    ~CHeadlessData();
    CHeadlessData(const CHeadlessData&) = delete;
    CHeadlessData& operator=(const CHeadlessData&) = delete;

private:
    CResourcePack m_pack;
    CResourcePackList m_packs;
};

// A command of the runner: its usage for --help (exit 0), exit 2 for bad options or an
// unwritable trace; otherwise run (options, trace) with the data folder of the options open.
template <typename Options, typename Run>
int RunHeadlessCommand(int argc, char** argv, void (*usage)(), bool (*parse)(int, char**, Options&),
                       Run run)
{
    if (IsHelp(argc, argv))
    {
        usage();
        return 0;
    }
    Options options;
    if (!parse(argc, argv, options))
    {
        usage();
        return 2;
    }
    FILE* out = OpenTrace(options.traceFile);
    if (out == nullptr)
        return 2;
    CHeadlessData data(options.dataFolder);
    const int result = run(options, out);
    CloseTrace(out);
    return result;
}
