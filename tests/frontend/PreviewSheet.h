// A drawing target of its own size over one background colour, saved as PNG under the test
// output: the art tests draw their sprites on such sheets for review.
#pragma once
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSurfaceImage.h"
#include "platform/PngFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class PreviewSheet
{
public:
    PreviewSheet(int width, int height, uint16_t background)
        : m_pixels(size_t(width) * height, background),
          m_image(width, height, width * 2, m_pixels.data())
    {
    }
    void Bind(CGraphics& g)
    {
        g.SetTarget(&m_image);
        g.SetClip(0, 0, m_image.m_uWidth, m_image.m_uHeight);
    }
    void Save(const std::string& name)
    {
        std::filesystem::create_directories(STK_TEST_OUTPUT_DIR);
        WritePngRgb565(std::string(STK_TEST_OUTPUT_DIR) + "/" + name, m_pixels.data(),
                       m_image.m_uWidth, m_image.m_uHeight, m_image.m_nPitch);
    }

private:
    std::vector<uint16_t> m_pixels;
    CSurfaceImage m_image;
};
