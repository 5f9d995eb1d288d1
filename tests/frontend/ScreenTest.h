// A menu screen driven frame by frame: the program started headless over the built data, the
// menu host scene noted as current, and one frame as the screen manager runs it (update with
// the given new presses and the pen, then draw). Frames compare with golden pictures.
#pragma once
#include "FrontendFixture.h"

#include "app/CKeyInput.h"
#include "app/CStylus.h"
#include "app/KeyBits.h"

class ScreenTest : public FrontendFixture
{
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        Start();
        App().m_nSceneId = 2;
    }
    // One frame: update with these new presses, then draw.
    void Frame(KeyBits pressed = 0)
    {
        App().m_pKeyInput->m_nPressed = pressed;
        Manager().UpdateCurrent();
        Manager().DrawCurrent(Graphics());
        App().m_pKeyInput->m_nPressed = 0;
    }
    // One frame with the pen down at (x, y) (a new press when it was up).
    void PenFrame(int x, int y)
    {
        CStylus& pen = *App().m_pStylus;
        pen.m_bPrevDown = pen.m_bDown;
        pen.m_bDown = 1;
        pen.m_nX = x;
        pen.m_nY = y;
        Frame();
    }
    void PenUp()
    {
        CStylus& pen = *App().m_pStylus;
        pen.m_bPrevDown = pen.m_bDown;
        pen.m_bDown = 0;
    }
    // Saves the portrait back buffer as <name>.png under the test output and compares it
    // with tests/frontend/golden/<name>.png.
    void ExpectGolden(const std::string& name)
    {
        const std::string out = SaveScreen("frontend_" + name + ".png");
        const std::string goldenPath =
            std::string(STK_TEST_SOURCE_DIR) + "/frontend/golden/" + name + ".png";
        std::vector<uint16_t> actual, golden;
        int w = 0, h = 0, gw = 0, gh = 0;
        ASSERT_TRUE(ReadPngRgb565(out, actual, w, h)) << out;
        if (!ReadPngRgb565(goldenPath, golden, gw, gh))
        {
            ADD_FAILURE() << "no golden " << goldenPath << "; review " << out;
            return;
        }
        EXPECT_TRUE(w == gw && h == gh && actual == golden)
            << out << " differs from " << goldenPath;
    }
};
