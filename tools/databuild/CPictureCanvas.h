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

class CPictureCanvas
{
public:
    CPictureCanvas(int width, int height, Rgb fill);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    void Blend(int x, int y, Rgb colour, float alpha);
    void FillRect(int x, int y, int w, int h, Rgb colour);
    // A vertical gradient from top to bottom colour over the rectangle.
    void Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
    // Antialiased filled disc.
    void Disc(float cx, float cy, float radius, Rgb colour);
    // Antialiased line of the given width.
    void Line(float x0, float y0, float x1, float y1, float width, Rgb colour);
    // UTF-8 text in a DejaVu face at a pixel size, centred on cx with its baseline at y.
    // False when the font cannot be read.
    bool TextCentred(const std::string& utf8, const char* szTtf, int pixelSize, int cx, int y,
                     Rgb colour);

    std::vector<uint16_t> ToRgb565() const;
    // 8-bit paletted with the pixels of keyColour transparent (0xF81F).
    Bytes ToKeyedGtx(Rgb keyColour) const;

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<Rgb> m_aPixels;
};
