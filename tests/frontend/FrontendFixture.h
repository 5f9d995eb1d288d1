// The whole program headless over the built data (ShellFixture), with helpers for the front
// end's tests: script lines for keys and taps, a restart on the same data folder, drawing
// into a cleared back buffer and saving it as PNG.
#pragma once
#include "app/ShellFixture.h"

#include "app/CDisplay.h"
#include "frontend/CScreenManager.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSurfaceImage.h"
#include "platform/PngFile.h"

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

class FrontendFixture : public ShellFixture
{
protected:
    // A new run on a new data folder, as if the test had just begun.
    void Restart(const std::string& script)
    {
        ShellFixture::TearDown();
        ShellFixture::SetUp();
        Start(script);
    }

    // The program shut down and started again with a script on the same data folder, so
    // the save file it wrote is read back.
    void Reboot(const std::string& script)
    {
        ShellShutDown();
        HeadlessReset();
        HeadlessSetLockDir(m_root.string());
        SetRunTraceSink([](const char* szLine) { HeadlessTrace("%s", szLine); });
        g_nKeyBits = 0;
        g_bPenDown = 0;
        Start(script);
    }

    // The boot's presses: language (f110), sound question (f120) and splash (f130), then the
    // main menu.
    static constexpr const char* kBoot = "f110 key down return\nf112 key up return\n"
                                         "f120 key down return\nf122 key up return\n"
                                         "f130 key down 5\nf132 key up 5\n";

    // Script lines: a key pressed at a frame and let go two frames later; a tap.
    static std::string Press(int frame, const char* key)
    {
        std::ostringstream s;
        s << 'f' << frame << " key down " << key << "\nf" << frame + 1 << " key up " << key << '\n';
        return s.str();
    }
    static std::string Tap(int frame, int x, int y)
    {
        std::ostringstream s;
        s << 'f' << frame << " pen down " << x << ' ' << y << "\nf" << frame + 1 << " pen up " << x
          << ' ' << y << '\n';
        return s.str();
    }

    CApp& App() { return *g_pApp; }
    CScreenManager& Manager() { return *g_pApp->m_pScreenManager; }
    CGraphics& Graphics() { return *g_pApp->m_pGraphics; }

    // The portrait back buffer filled with one colour.
    void ClearScreen(uint32_t argb)
    {
        Graphics().m_uColor = argb;
        Graphics().FillRect(0, 0, 240, 320);
    }
    uint16_t PixelAt(int x, int y) const
    {
        const CSurfaceImage* pImage = g_pApp->m_pDisplay->GetImage(CDisplay::kPortrait);
        return pImage->GetPixels16()[y * (pImage->m_nPitch / 2) + x];
    }
    // Saves the portrait back buffer under the test output; its path.
    std::string SaveScreen(const std::string& name) const
    {
        const CSurfaceImage* pImage = g_pApp->m_pDisplay->GetImage(CDisplay::kPortrait);
        const std::string path = std::string(STK_TEST_OUTPUT_DIR) + "/" + name;
        std::filesystem::create_directories(STK_TEST_OUTPUT_DIR);
        WritePngRgb565(path, pImage->GetPixels16(), pImage->m_uWidth, pImage->m_uHeight,
                       pImage->m_nPitch);
        return path;
    }

    // The events after "tick <t> " of the lines with one of the parts, in order.
    static std::vector<std::string> EventsOf(std::initializer_list<const char*> parts)
    {
        std::vector<std::string> events;
        for (const std::string& line : HeadlessTraceLines())
            for (const char* part : parts)
                if (line.find(part) != std::string::npos)
                {
                    events.push_back(line.substr(line.find(' ', 5) + 1));
                    break;
                }
        return events;
    }
    // The screen switches and scene changes from the main menu on.
    static std::vector<std::string> Switches()
    {
        std::vector<std::string> events = EventsOf({" screen ", " scene "});
        size_t first = 0;
        while (first < events.size() && events[first] != "screen 0")
            ++first;
        return std::vector<std::string>(events.begin() + long(first), events.end());
    }
    // A soft key at a frame: its bit is set by the key's down and up events alike, so both
    // come in one frame.
    static std::string SoftKey(int frame, const char* key)
    {
        std::ostringstream s;
        s << 'f' << frame << " key down " << key << "\nf" << frame << " key up " << key << '\n';
        return s.str();
    }

    // Compares a picture of the run with tests/<folder>/golden/<name>.png; the picture is
    // copied to the test output as <folder>_<name>.png for review.
    static void ExpectGolden(const std::string& name, const std::string& path,
                             const std::string& folder = "frontend")
    {
        std::vector<uint16_t> actual, golden;
        int w = 0, h = 0, gw = 0, gh = 0;
        ASSERT_TRUE(ReadPngRgb565(path, actual, w, h)) << name;
        const std::string out =
            std::string(STK_TEST_OUTPUT_DIR) + "/" + folder + "_" + name + ".png";
        if (path != out)
            std::filesystem::copy_file(path, out,
                                       std::filesystem::copy_options::overwrite_existing);
        const std::string goldenPath =
            std::string(STK_TEST_SOURCE_DIR) + "/" + folder + "/golden/" + name + ".png";
        if (!ReadPngRgb565(goldenPath, golden, gw, gh))
        {
            ADD_FAILURE() << "no golden " << goldenPath << "; review " << out;
            return;
        }
        EXPECT_TRUE(w == gw && h == gh && actual == golden)
            << out << " differs from " << goldenPath;
    }

    struct GoldenFrame
    {
        const char* szName;
        int nFrame;
    };
    // A new run of the script up to its last frame named, each of them compared with its
    // golden picture.
    void ExpectGoldenFrames(const std::string& script, std::initializer_list<GoldenFrame> frames)
    {
        const std::string folder =
            std::string(STK_TEST_OUTPUT_DIR) + "/frontend_golden_" + std::to_string(getpid());
        std::vector<uint32_t> numbers;
        for (const GoldenFrame& f : frames)
            numbers.push_back(uint32_t(f.nFrame));
        ShellFixture::TearDown();
        ShellFixture::SetUp();
        HeadlessCapturePng(folder, numbers);
        Start(script);
        RunFrames(numbers.back() + 2);
        for (const GoldenFrame& f : frames)
        {
            char file[64];
            std::snprintf(file, sizeof file, "/frame_%06d.png", f.nFrame);
            ExpectGolden(f.szName, folder + file);
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static std::vector<std::string> Events(const std::string& part)
    {
        std::vector<std::string> events;
        for (const std::string& line : Lines(part))
            events.push_back(line.substr(line.find(' ', 5) + 1));
        return events;
    }
};
