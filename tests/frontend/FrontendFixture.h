// The whole program headless over the built data (ShellFixture), with helpers for the front
// end's tests: drawing into a cleared back buffer, saving it as PNG and comparing it with a
// golden picture.
#pragma once
#include "app/ShellFixture.h"

#include "app/CDisplay.h"
#include "frontend/CScreenManager.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSurfaceImage.h"
#include "platform/PngFile.h"

#include <string>
#include <vector>

class FrontendFixture : public ShellFixture
{
protected:
    // A new run on a new data folder, as if the test had just begun.
    void Restart(const std::string& script)
    {
        TearDown();
        SetUp();
        Start(script);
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

    static std::vector<std::string> Events(const std::string& part)
    {
        std::vector<std::string> events;
        for (const std::string& line : Lines(part))
            events.push_back(line.substr(line.find(' ', 5) + 1));
        return events;
    }
};
