/*
 * Draws shapes, text and other canvases into a float RGB buffer and converts the result to 16-bit
 * or keyed paletted pixels. The drawing methods work out a coverage for each pixel and pass it to
 * Blend, the one place that clips to the canvas and mixes colours. A canvas from Transparent also
 * tracks how far each pixel is covered, which Paste and ToCoverageKeyedGtx read later. Text goes
 * through a short-lived CFace that opens the font for a single call.
 */
#include "databuild/CPictureCanvas.h"

#include "app/Log.h"
#include "app/Types.h"
#include "databuild/FontBuilder.h"
#include "databuild/GtxWriter.h"
#include "databuild/KeyedPalette.h"
#include "databuild/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
// Decodes one UTF-8 sequence; a malformed byte reads as itself.
uint32_t NextCodePoint(const std::string& s, size_t& i)
{
    uint32_t cp = 0;
    const size_t length = DecodeUtf8(s, i, cp);
    // The index moves on even for a malformed byte, so the loop in CodePoints comes to an end.
    if (length == 0)
        return uint8_t(s[i++]);
    i += length;
    return cp;
}
} // namespace

uint16_t PackRgb565(const Rgb& c)
{
    // Clamps before scaling, so no channel can spill into its neighbour's bits. A grey of 0.5
    // gives 16, 32 and 16, packed as 0x8410.
    auto q = [](float v, int max) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * max)); };
    return uint16_t(q(c.r, 31) << 11 | q(c.g, 63) << 5 | q(c.b, 31));
}

CPictureCanvas CPictureCanvas::Transparent(int width, int height)
{
    CPictureCanvas canvas(width, height, {0, 0, 0});
    // A non-empty m_aAlpha is what marks a canvas as transparent.
    canvas.m_aAlpha.assign(size_t(width) * height, 0.0f);
    return canvas;
}

CPictureCanvas::CPictureCanvas(int width, int height, Rgb fill)
    : m_nWidth(width), m_nHeight(height), m_aPixels(size_t(width) * height, fill)
{
}

// Pixels outside the canvas and alphas of 0 or less are ignored and larger ones are capped at 1,
// so callers can pass raw coverage and unclipped positions.
void CPictureCanvas::Blend(int x, int y, Rgb colour, float alpha)
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight || alpha <= 0.0f)
        return;
    Rgb& p = m_aPixels[size_t(y) * m_nWidth + x];
    const float a = std::min(alpha, 1.0f);
    if (!m_aAlpha.empty())
    {
        // Over a partly covered pixel the new colour weighs by its share of the coverage.
        float& cover = m_aAlpha[size_t(y) * m_nWidth + x];
        // Half coverage over a half-covered pixel gives 0.5 + 0.5 * 0.5 = 0.75, and the new colour
        // weighs 0.5 / 0.75, or two thirds. On an untouched pixel the weight is 1, so the initial
        // black does not show through.
        const float after = cover + a * (1.0f - cover);
        const float weight = after > 0.0f ? a / after : 1.0f;
        p = {p.r + (colour.r - p.r) * weight, p.g + (colour.g - p.g) * weight,
             p.b + (colour.b - p.b) * weight};
        cover = after;
        return;
    }
    p = {p.r + (colour.r - p.r) * a, p.g + (colour.g - p.g) * a, p.b + (colour.b - p.b) * a};
}

void CPictureCanvas::FillRect(int x, int y, int w, int h, Rgb colour)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Blend(i, j, colour, 1.0f);
}

void CPictureCanvas::Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom)
{
    for (int j = 0; j < h; ++j)
    {
        // Dividing by h - 1 lets the last row reach the bottom colour exactly; a single row takes
        // the top colour.
        const float t = h > 1 ? float(j) / float(h - 1) : 0.0f;
        const Rgb c = {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                       top.b + (bottom.b - top.b) * t};
        for (int i = x; i < x + w; ++i)
            Blend(i, y + j, c, 1.0f);
    }
}

void CPictureCanvas::Disc(float cx, float cy, float radius, Rgb colour)
{
    for (int y = int(cy - radius - 1); y <= int(cy + radius + 1); ++y)
        for (int x = int(cx - radius - 1); x <= int(cx + radius + 1); ++x)
        {
            // Measured from the pixel's centre. Coverage falls from 1 to 0 over one pixel across
            // the edge: for radius 10 it is 1 at distance 9.5, 0.5 at 10 and 0 at 10.5.
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            Blend(x, y, colour, radius + 0.5f - d);
        }
}

void CPictureCanvas::Ellipse(float cx, float cy, float rx, float ry, Rgb colour)
{
    std::vector<PointF> points;
    // The outline is approximated by 48 points spaced evenly in angle, and Polygon does the
    // antialiasing.
    for (int k = 0; k < 48; ++k)
    {
        const float a = 6.2831853f * float(k) / 48.0f;
        points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    Polygon(points, colour);
}

void CPictureCanvas::Polygon(const std::vector<PointF>& points, Rgb colour, float alpha)
{
    if (points.size() < 3)
        return;
    float minY = points[0].y, maxY = points[0].y;
    for (const PointF& p : points)
    {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    constexpr int kSamples = 4;
    // Only rows inside the canvas are scanned; a shape wholly above or below it leaves the loop
    // nothing to do.
    const int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(m_nHeight - 1, int(maxY));
    std::vector<float> coverage(size_t(m_nWidth), 0.0f);
    std::vector<float> crossings;
    for (int y = y0; y <= y1; ++y)
    {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        for (int sy = 0; sy < kSamples; ++sy)
        {
            const float py = float(y) + (float(sy) + 0.5f) / kSamples;
            crossings.clear();
            for (size_t i = 0; i < points.size(); ++i)
            {
                const PointF& a = points[i];
                const PointF& b = points[(i + 1) % points.size()];
                // Counting a point on the scanline as above it for both ends makes a corner shared
                // by two edges count consistently. Horizontal edges never pass the test, so the
                // division below cannot be by zero.
                if ((a.y <= py) != (b.y <= py))
                    crossings.push_back(a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            // Sorted crossings pair up into inside spans, which is the even-odd rule.
            std::sort(crossings.begin(), crossings.end());
            // Sample sx lies at (sx + 0.5) / kSamples: the samples from first to end are inside.
            const int samples = m_nWidth * kSamples;
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            {
                // Crossings at 2.3 and 3.1 give first = 9 and end = 12: samples 9 to 11 all fall
                // in pixel 2 and add 3/16 to it.
                const int first = std::max(0, int(std::ceil(crossings[i] * kSamples - 0.5f)));
                const int end =
                    std::min(samples, int(std::ceil(crossings[i + 1] * kSamples - 0.5f)));
                for (int sx = first; sx < end; ++sx)
                    coverage[size_t(sx / kSamples)] += 1.0f / (kSamples * kSamples);
            }
        }
        // Blended once, after all four sample rows are summed; blending row by row would compound
        // the partial coverages.
        for (int x = 0; x < m_nWidth; ++x)
            Blend(x, y, colour, coverage[size_t(x)] * alpha);
    }
}

// An opaque source has coverage 1 everywhere and replaces what lies under it.
void CPictureCanvas::Paste(const CPictureCanvas& source, int x, int y)
{
    for (int j = 0; j < source.m_nHeight; ++j)
        for (int i = 0; i < source.m_nWidth; ++i)
            Blend(x + i, y + j, source.At(i, j), source.AlphaAt(i, j));
}

void CPictureCanvas::Line(float x0, float y0, float x1, float y1, float width, Rgb colour)
{
    const float length = std::hypot(x1 - x0, y1 - y0);
    const int minX = int(std::min(x0, x1) - width), maxX = int(std::max(x0, x1) + width);
    const int minY = int(std::min(y0, y1) - width), maxY = int(std::max(y0, y1) + width);
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x)
        {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // The position along the segment of the point nearest to the pixel centre. Clamping it
            // to 0..1 gives the line round ends, and a line of no length becomes a dot.
            float t = length > 0
                          ? ((px - x0) * (x1 - x0) + (py - y0) * (y1 - y0)) / (length * length)
                          : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            const float d = std::hypot(px - (x0 + t * (x1 - x0)), py - (y0 + t * (y1 - y0)));
            // The same one-pixel edge as in Disc, with half the width as the radius.
            Blend(x, y, colour, width * 0.5f + 0.5f - d);
        }
}

namespace
{
// A DejaVu face at a pixel size, released with the library when the object goes.
class CFace
{
public:
    CFace(const char* szTtf, int pixelSize)
    {
        const std::string path = std::string(kDejaVuFolder) + szTtf;
        if (FT_Init_FreeType(&m_lib) != 0 || FT_New_Face(m_lib, path.c_str(), 0, &m_face) != 0 ||
            FT_Set_Pixel_Sizes(m_face, 0, FT_UInt(pixelSize)) != 0)
        {
            LogError("databuild: cannot read the font %s", path.c_str());
            // A null face is how callers learn of the failure. If only the sizing failed, the face
            // already opened is released with the library.
            m_face = nullptr;
        }
    }
    ~CFace()
    {
        // The face goes first, because FT_Done_FreeType also destroys the faces that belong to the
        // library.
        if (m_face)
            FT_Done_Face(m_face);
        if (m_lib)
            FT_Done_FreeType(m_lib);
    }
    // A copy would release the same handles twice.
    CFace(const CFace&) = delete;
    CFace& operator=(const CFace&) = delete;

    FT_Face Get() const { return m_face; }
    // The advance of the text in pixels.
    int Width(const std::vector<uint32_t>& codes) const
    {
        // FreeType advances are in 1/64 pixel, so the sum is shifted down only at the end: 640
        // means 10 pixels. Characters that fail to load add nothing, and TextCentred skips them as
        // well.
        long width = 0;
        for (uint32_t code : codes)
            if (FT_Load_Char(m_face, code, FT_LOAD_DEFAULT) == 0)
                width += m_face->glyph->advance.x;
        return int(width >> 6);
    }

private:
    FT_Library m_lib = nullptr;
    FT_Face m_face = nullptr;
};

std::vector<uint32_t> CodePoints(const std::string& utf8)
{
    std::vector<uint32_t> codes;
    for (size_t i = 0; i < utf8.size();)
        codes.push_back(NextCodePoint(utf8, i));
    return codes;
}
} // namespace

int CPictureCanvas::TextWidth(const std::string& utf8, const char* szTtf, int pixelSize)
{
    const CFace face(szTtf, pixelSize);
    return face.Get() ? face.Width(CodePoints(utf8)) : -1;
}

bool CPictureCanvas::TextCentred(const std::string& utf8, const char* szTtf, int pixelSize, int cx,
                                 int y, Rgb colour)
{
    const CFace face(szTtf, pixelSize);
    if (!face.Get())
        return false;
    const std::vector<uint32_t> codes = CodePoints(utf8);
    // The pen starts half the text's width to the left of cx.
    int penX = cx - face.Width(codes) / 2;
    for (uint32_t code : codes)
    {
        if (FT_Load_Char(face.Get(), code, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot g = face.Get()->glyph;
        // bitmap_top is the height of the glyph's top row above the baseline, hence the
        // subtraction from y. Rows lie pitch bytes apart, which can be more than the width, and
        // each byte is a coverage of 0..255.
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col)
                Blend(penX + g->bitmap_left + int(col), y - g->bitmap_top + int(row), colour,
                      float(g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col]) / 255.0f);
        penX += int(g->advance.x >> 6);
    }
    return true;
}

std::vector<uint16_t> CPictureCanvas::ToRgb565() const
{
    std::vector<uint16_t> out(m_aPixels.size());
    std::transform(m_aPixels.begin(), m_aPixels.end(), out.begin(), PackRgb565);
    return out;
}

Bytes CPictureCanvas::ToKeyedGtx(Rgb keyColour) const
{
    const uint16_t key = PackRgb565(keyColour);
    const std::vector<uint16_t> pixels = ToRgb565();
    std::vector<uint8_t> keyed(pixels.size());
    // Compared after packing, so a colour that rounds to the same RGB565 value as the key also
    // turns transparent, while an edge blended with the key colour stays visible.
    for (size_t i = 0; i < pixels.size(); ++i)
        keyed[i] = pixels[i] == key;
    return WriteKeyedGtx(m_nWidth, m_nHeight, pixels, keyed);
}

Bytes CPictureCanvas::ToCoverageKeyedGtx() const
{
    const std::vector<uint16_t> pixels = ToRgb565();
    std::vector<uint8_t> keyed(pixels.size());
    // A pixel covered exactly half stays visible, and an opaque canvas has no transparent pixels.
    for (size_t i = 0; i < pixels.size(); ++i)
        keyed[i] = !m_aAlpha.empty() && m_aAlpha[i] < 0.5f;
    return WriteKeyedGtx(m_nWidth, m_nHeight, pixels, keyed);
}
