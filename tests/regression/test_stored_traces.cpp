// The stored regression traces: one boot of the game and one headless match, run by
// stk_headless and compared line for line with the traces kept beside this file. Any change
// of behaviour shows as a diff: either a fault, or intended, and then the traces are
// updated in the same commit. To update them, run
//     STK_UPDATE_TRACES=1 build/default/test_regression
// and look at `git diff tests/regression` before committing. The runs are the ones in
// kRuns below, each in a fresh data folder (the built data, no save file), e.g.
//     build/default/stk_headless --seed 11 --frames 1500
//         --script tests/regression/boot_script.txt --trace tests/regression/boot.trace
//     build/default/stk_headless match --type 0 --teams 3,120 --seed 5 --cpu --every 25
//         --trace tests/regression/match.trace
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

const fs::path kRunner = fs::path(STK_DATA_DIR).parent_path() / "stk_headless";
const fs::path kStored = fs::path(STK_TEST_SOURCE_DIR) / "regression";

struct TraceRun
{
    const char* szTrace; // the stored trace in tests/regression
    const char* szArgs;  // {dir}: this file's folder
};

void PrintTo(const TraceRun& run, std::ostream* out)
{
    *out << run.szTrace;
}

const TraceRun kRuns[] = {
    {"boot.trace", "--seed 11 --frames 1500 --script {dir}/boot_script.txt"},
    {"match.trace", "match --type 0 --teams 3,120 --seed 5 --cpu --every 25"},
};

// A data folder of its own: links to the built files, so the run's save file stays here.
void LinkBuiltData(const fs::path& root)
{
    fs::create_directory(root / "Data");
    for (const fs::directory_entry& e : fs::directory_iterator(STK_DATA_DIR))
        if (e.is_regular_file() && e.path().filename() != "stksav")
            fs::create_symlink(e.path(), root / "Data" / e.path().filename());
}

std::vector<std::string> ReadLines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string WithDir(std::string args)
{
    const std::string key = "{dir}";
    for (size_t at; (at = args.find(key)) != std::string::npos;)
        args.replace(at, key.size(), kStored.string());
    return args;
}

class StoredTrace : public testing::TestWithParam<TraceRun>
{
};

TEST_P(StoredTrace, MatchesLineForLine)
{
    ASSERT_TRUE(fs::exists(kRunner)) << "build the stk_headless target: " << kRunner;
    const TraceRun& run = GetParam();
    const TempFolder folder("stk-trace");
    LinkBuiltData(folder.Path());
    const fs::path trace = folder.Path() / "trace.txt";
    // The runner's single-instance lock lies in the run's own folder: another run of the
    // runner on this machine (another test, another checkout) must not count as a copy.
    const std::string command = "XDG_RUNTIME_DIR=" + folder.Path().string() + " " +
                                kRunner.string() + " " + WithDir(run.szArgs) + " --data " +
                                folder.Path().string() + " --trace " + trace.string() +
                                " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

    const fs::path stored = kStored / run.szTrace;
    if (std::getenv("STK_UPDATE_TRACES"))
    {
        fs::copy_file(trace, stored, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "updated " << stored;
    }
    const std::vector<std::string> want = ReadLines(stored);
    const std::vector<std::string> got = ReadLines(trace);
    ASSERT_FALSE(want.empty()) << stored << " is missing or empty";
    int shown = 0;
    for (size_t i = 0; i < want.size() && i < got.size() && shown < 5; ++i)
        if (want[i] != got[i])
        {
            ADD_FAILURE() << run.szTrace << " line " << i + 1 << "\n  stored: " << want[i]
                          << "\n  now:    " << got[i];
            ++shown;
        }
    EXPECT_EQ(got.size(), want.size()) << run.szTrace << ": the number of lines differs";
}

INSTANTIATE_TEST_SUITE_P(Runs, StoredTrace, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<TraceRun>& info)
                         {
                             std::string name = info.param.szTrace;
                             return name.substr(0, name.find('.'));
                         });
} // namespace
