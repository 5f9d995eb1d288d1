// The whole program on the headless backend over a fresh data folder: the built data linked
// into a new temporary "Data/" without a save file, the run trace collected with the
// backend's, and helpers to run frames and read the trace.
#pragma once
#include "app/CApp.h"
#include "app/CSaveData.h"
#include "app/RunTrace.h"
#include "app/Shell.h"
#include "app/ShellGlobals.h"
#include "platform/Platform.h"
#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stk-shell-XXXXXX").string();
        m_root = mkdtemp(pattern.data());
        std::filesystem::create_directories(m_root / "Data");
        for (const auto& entry : std::filesystem::directory_iterator(STK_DATA_DIR))
            if (entry.path().filename() != CSaveData::kFileName)
                std::filesystem::create_symlink(entry.path(),
                                                m_root / "Data" / entry.path().filename());
        m_exeDir = m_root.string() + "/";
        HeadlessReset();
        HeadlessSetLockDir(m_root.string());
        SetRunTraceSink([](const char* szLine) { HeadlessTrace("%s", szLine); });
        g_nKeyBits = 0;
        g_bShiftDown = 0;
        g_bPenDown = 0;
        g_nPenX = g_nPenY = 0;
    }

    void TearDown() override
    {
        ShellShutDown();
        SetRunTraceSink(nullptr);
        HeadlessReset();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // Sets the script, then runs start-up.
    void Start(const std::string& script = "", uint32_t startTick = 0)
    {
        HeadlessSetStartTick(startTick);
        std::string error;
        ASSERT_TRUE(HeadlessSetScript(script, error)) << error;
        ShellOptions options;
        options.bSeed = true;
        options.uSeed = 1;
        options.szExeDir = m_exeDir.c_str();
        ASSERT_TRUE(ShellStartUp(options));
    }

    // Runs passes until `frames` more frames were presented (or the program ended).
    void RunFrames(uint32_t frames)
    {
        const uint32_t target = HeadlessFrameCount() + frames;
        int exitCode = 0;
        for (int pass = 0; pass < 1000000 && HeadlessFrameCount() < target; ++pass)
            if (!(m_bRunning = ShellRunPass(exitCode)))
                break;
    }

    // Runs passes until the clock has reached tick.
    void RunUntil(uint32_t tick)
    {
        int exitCode = 0;
        while (m_bRunning && int32_t(PlatformTicks() - tick) < 0)
            m_bRunning = ShellRunPass(exitCode);
    }

    static std::vector<std::string> Lines(const std::string& part)
    {
        std::vector<std::string> lines;
        for (const std::string& line : HeadlessTraceLines())
            if (line.find(part) != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    // The tick of a trace line "tick <t> ...".
    static uint32_t TickOf(const std::string& line) { return uint32_t(std::stoul(line.substr(5))); }

    std::filesystem::path SavePath() const { return m_root / "Data" / CSaveData::kFileName; }

    std::filesystem::path m_root;
    std::string m_exeDir;
    bool m_bRunning = true;
};
