// An RGB canvas for the data builder's own pictures: fills, discs, lines and text drawn
// with FreeType, saved as a 16-bit or a keyed 8-bit paletted ".gtx".
#pragma once
#include "databuild/DataSet.h"

#include <cstdint>
#include <string>
#include <vector>

struct Rgb
{
    float r, g, b; // 0..1
};

struct PointF
{
    float x, y;
};

class CPictureCanvas
{
public:
    CPictureCanvas(int width, int height, Rgb fill);
    // A canvas that starts fully transparent: drawing builds up coverage as well as colour.
    static CPictureCanvas Transparent(int width, int height);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    void Blend(int x, int y, Rgb colour, float alpha);
    void FillRect(int x, int y, int w, int h, Rgb colour);
    // A vertical gradient from top to bottom colour over the rectangle.
    void Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
    // Antialiased filled disc.
    void Disc(float cx, float cy, float radius, Rgb colour);
    // Antialiased filled ellipse.
    void Ellipse(float cx, float cy, float rx, float ry, Rgb colour);
    // Antialiased filled polygon (even-odd rule), 4 x 4 samples a pixel.
    void Polygon(const std::vector<PointF>& points, Rgb colour, float alpha = 1.0f);
    // Antialiased line of the given width.
    void Line(float x0, float y0, float x1, float y1, float width, Rgb colour);
    // UTF-8 text in a DejaVu face at a pixel size, centred on cx with its baseline at y.
    // False when the font cannot be read.
    bool TextCentred(const std::string& utf8, const char* szTtf, int pixelSize, int cx, int y,
                     Rgb colour);

    // The advance of a UTF-8 text in a DejaVu face at a pixel size; -1 when the font cannot
    // be read.
    static int TextWidth(const std::string& utf8, const char* szTtf, int pixelSize);
    // Copies another canvas onto this one at (x, y), blending by its coverage.
    void Paste(const CPictureCanvas& source, int x, int y);

    Rgb At(int x, int y) const { return m_aPixels[size_t(y) * m_nWidth + x]; }
    // Coverage 0..1 (always 1 on an opaque canvas).
    float AlphaAt(int x, int y) const
    {
        return m_aAlpha.empty() ? 1.0f : m_aAlpha[size_t(y) * m_nWidth + x];
    }
    bool IsTransparent() const { return !m_aAlpha.empty(); }

    std::vector<uint16_t> ToRgb565() const;
    // 8-bit paletted with the pixels of keyColour transparent (0xF81F).
    Bytes ToKeyedGtx(Rgb keyColour) const;
    // 8-bit paletted (at most 255 colours and the key), the pixels less than half covered
    // transparent.
    Bytes ToCoverageKeyedGtx() const;

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<Rgb> m_aPixels;
    std::vector<float> m_aAlpha; // coverage of a transparent canvas, else empty
};

// RGB565 of a colour.
uint16_t PackRgb565(const Rgb& c);
