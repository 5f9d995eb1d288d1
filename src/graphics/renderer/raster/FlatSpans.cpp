// Untextured span fillers: flat colour on both targets, Gouraud colour on the colour-only one.
#include "graphics/renderer/raster/SpanFillers.h"
#include "graphics/renderer/raster/SpanPixel.h"

namespace
{
// Fills one span with a single colour. Z and Op are compile-time choices, so each public filler
// below gets its own loop with no mode tests per pixel.
template <typename Pixel, ZMode Z, Shade Op> void SpanFlat(void* rowPixels, const SpanRecord& s)
{
    SpanRange range;
    // A false result means nothing is left to draw, and the row stays untouched.
    if (!SpanClip(s, range))
    {
        return;
    }
    // The packed value holds RGB565 in its low 16 bits and a four-bit alpha above them: 0x000AF81F
    // gives colour 0xF81F and alpha 10.
    const uint32_t colour = s.colorLeft & 0xFFFF;
    const uint32_t alpha = (s.colorLeft >> 16) & 0xF;
    // Pixels cut off on the left are skipped by moving the start: x0 = -3 with skip = 3 begins at
    // column 0, and count = 20 then ends before column 20.
    Pixel* p = static_cast<Pixel*>(rowPixels) + range.x0 + range.skip;
    Pixel* const end = p + range.count;
    // With neither depth nor blending, nothing varies along the span, so the reciprocal and the
    // depth step are avoided.
    if constexpr (Z == ZMode::NONE && Op == Shade::PLAIN)
    {
        for (; p != end; ++p)
        {
            PutColour<Pixel, Z, Op>(p, colour, alpha, 0);
        }
    }
    else
    {
        // The step comes from range.n, not from the drawn count, and the start is moved on by the
        // skipped pixels. Clipping therefore leaves the depth of each remaining pixel unchanged.
        const int32_t dz = SpanStep(s.depthRight, s.depthLeft, SpanRecip(range.n));
        uint32_t z = s.depthLeft + SkipSteps(dz, range.skip);
        // Depth is added as unsigned, so a negative step wraps to a subtraction instead of
        // overflowing a signed integer.
        for (; p != end; ++p, z += static_cast<uint32_t>(dz))
        {
            PutColour<Pixel, Z, Op>(p, colour, alpha, z);
        }
    }
}

// Reuses the span's texture fields for colour: u carries red, v green and the colour pair blue,
// with alpha in its own pair.
template <Shade Op> void SpanGouraud(void* rowPixels, const SpanRecord& s)
{
    SpanRange range;
    if (!SpanClip(s, range))
    {
        return;
    }
    // One reciprocal serves all four channels, since they share the same span length.
    const int32_t rc = SpanRecip(range.n);
    const int32_t dr = SpanStep(s.uRight, s.uLeft, rc);
    const int32_t dg = SpanStep(s.vRight, s.vLeft, rc);
    const int32_t db = SpanStep(s.colorRight, static_cast<int32_t>(s.colorLeft), rc);
    const int32_t da = SpanStep(s.alphaRight, s.alphaLeft, rc);
    uint32_t r = static_cast<uint32_t>(s.uLeft) + SkipSteps(dr, range.skip);
    uint32_t g = static_cast<uint32_t>(s.vLeft) + SkipSteps(dg, range.skip);
    uint32_t b = s.colorLeft + SkipSteps(db, range.skip);
    uint32_t a = static_cast<uint32_t>(s.alphaLeft) + SkipSteps(da, range.skip);
    uint16_t* p = static_cast<uint16_t*>(rowPixels) + range.x0 + range.skip;
    uint16_t* const end = p + range.count;
    for (; p != end; ++p)
    {
        // Channels are 8-bit values with 16 fraction bits. Full red, 0xFF0000, shifted by 8 and
        // masked gives 0xF800; full green gives 0x07E0 and full blue 0x1F. Blue has no field mask
        // of its own, so it must stay within 0 to 0xFFFFFF to keep out of the green bits.
        const uint32_t colour = (((static_cast<int32_t>(r) >> 8) & 0xF800) |
                                 ((static_cast<int32_t>(g) >> 13) & 0x07E0) |
                                 static_cast<uint32_t>(static_cast<int32_t>(b) >> 19)) &
                                0xFFFF;
        // Keeps the top four bits of the 8-bit alpha: 0x800000 becomes 8.
        const uint32_t alpha = (static_cast<int32_t>(a) >> 20) & 0xF;
        PutColour<uint16_t, ZMode::NONE, Op>(p, colour, alpha, 0);
        r += static_cast<uint32_t>(dr);
        g += static_cast<uint32_t>(dg);
        b += static_cast<uint32_t>(db);
        a += static_cast<uint32_t>(da);
    }
}
} // namespace

void SpanFlat16(void* row, const SpanRecord& span)
{
    SpanFlat<uint16_t, ZMode::NONE, Shade::PLAIN>(row, span);
}

void SpanFlatBlend16(void* row, const SpanRecord& span)
{
    SpanFlat<uint16_t, ZMode::NONE, Shade::BLEND>(row, span);
}

void SpanFlatAdd16(void* row, const SpanRecord& span)
{
    SpanFlat<uint16_t, ZMode::NONE, Shade::ADD>(row, span);
}

void SpanGouraud16(void* row, const SpanRecord& span)
{
    SpanGouraud<Shade::PLAIN>(row, span);
}

void SpanGouraudBlend16(void* row, const SpanRecord& span)
{
    SpanGouraud<Shade::BLEND>(row, span);
}

void SpanGouraudAdd16(void* row, const SpanRecord& span)
{
    SpanGouraud<Shade::ADD>(row, span);
}

// Uses DepthPixel for its stride, while ZMode::NONE leaves depth out of the write.
void SpanFlat32(void* row, const SpanRecord& span)
{
    SpanFlat<DepthPixel, ZMode::NONE, Shade::PLAIN>(row, span);
}

void SpanFlatZTest(void* row, const SpanRecord& span)
{
    SpanFlat<DepthPixel, ZMode::TEST, Shade::PLAIN>(row, span);
}

// The write-only flat filler keeps the stored depth: it writes the colour half like SpanFlat32.
void SpanFlatZWrite(void* row, const SpanRecord& span)
{
    SpanFlat<DepthPixel, ZMode::NONE, Shade::PLAIN>(row, span);
}

void SpanFlatZTestWrite(void* row, const SpanRecord& span)
{
    SpanFlat<DepthPixel, ZMode::TEST_WRITE, Shade::PLAIN>(row, span);
}

void SpanFlatBlend32(void* row, const SpanRecord& span)
{
    SpanFlat<DepthPixel, ZMode::NONE, Shade::BLEND>(row, span);
}

void SpanFlatBlendZTest(void* row, const SpanRecord& span)
{
    SpanFlat<DepthPixel, ZMode::TEST, Shade::BLEND>(row, span);
}

// Unlike SpanFlatZWrite, this instantiates ZMode::WRITE, so depth is interpolated and handed to
// PutColour with each pixel.
void SpanFlatBlendZWrite(void* row, const SpanRecord& span)
{
    SpanFlat<DepthPixel, ZMode::WRITE, Shade::BLEND>(row, span);
}

void SpanFlatBlendZTestWrite(void* row, const SpanRecord& span)
{
    SpanFlat<DepthPixel, ZMode::TEST_WRITE, Shade::BLEND>(row, span);
}

// Shares the fillers' signature, so it can fill a span slot when nothing should be drawn.
void SpanNone(void*, const SpanRecord&) {}
