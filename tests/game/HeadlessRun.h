// Runs a command of the headless runner the way the runner calls it, with the built data
// folder, and returns its exit code and the trace it wrote (a file of the running test's
// own, so tests can run in parallel).
#pragma once
#include "app/ShellGlobals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct TraceRun
{
    int nResult = -1;
    std::string text;
};

// The test's own folder in the test output folder, made on first use.
inline std::string TestOutputFolder()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string folder =
        std::string(STK_TEST_OUTPUT_DIR) + "/" + test->test_suite_name() + "." + test->name();
    std::filesystem::create_directories(folder);
    return folder;
}

// dataRoot: the folder holding Data/ (default the built data set's).
template <typename Command>
TraceRun RunRunnerCommand(Command command, const char* name, std::vector<std::string> args,
                          std::string dataRoot = std::string(STK_DATA_DIR) + "/..")
{
    const std::string trace = TestOutputFolder() + "/trace.txt";
    args.insert(args.begin(), name);
    args.insert(args.end(), {"--trace", trace, "--data", dataRoot});
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    TraceRun run;
    char savedDir[sizeof g_szExeDir];
    std::memcpy(savedDir, g_szExeDir, sizeof g_szExeDir);
    run.nResult = command(int(argv.size()), argv.data());
    std::memcpy(g_szExeDir, savedDir, sizeof g_szExeDir);
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    run.text = text.str();
    return run;
}
