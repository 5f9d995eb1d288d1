// The twenty line routines: the Bresenham walk bound to the render context's surface.
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/raster/LineRaster.h"
#include "graphics/renderer/raster/RasterRoutines.h"

namespace
{
// Draws one line per call through routines that share the LineFn signature, so any of them can be
// held in the same routine pointer. Each wrapper only picks template arguments: pixel type,
// per-vertex or flat shading, depth mode and blending. The shared template then packs the
// context's buffer and size into a LineSurface and hands it to DrawLine with both vertices. The
// choices are compile-time constants, so each combination gets its own instantiation, and no state
// is kept between calls.
template <typename Pixel, bool Gouraud, ZMode Z, bool Blend>
void Line(const CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    // Without a colour buffer the line is dropped silently, before either vertex is dereferenced.
    if (!ctx.m_pColorBuffer)
    {
        return;
    }
    const LineSurface surface{ctx.m_pColorBuffer, ctx.m_surfaceWidth, ctx.m_surfaceHeight};
    // Both vertices are dereferenced here, so neither may be null once a buffer exists. Their
    // order is passed on unchanged.
    DrawLine<Pixel, Gouraud, Z, Blend>(surface, *first, *second);
}
} // namespace

// The 32-bit set is complete: two shadings, four depth modes and two blend settings give 16
// routines. The 16-bit set adds 4.
void LineGouraudZTestWriteBlend(CRenderContext& ctx, const RenderVertex* first,
                                const RenderVertex* second)
{
    Line<DepthPixel, true, ZMode::TEST_WRITE, true>(ctx, first, second);
}

void LineGouraudZTestWrite(CRenderContext& ctx, const RenderVertex* first,
                           const RenderVertex* second)
{
    Line<DepthPixel, true, ZMode::TEST_WRITE, false>(ctx, first, second);
}

void LineGouraudZWriteBlend(CRenderContext& ctx, const RenderVertex* first,
                            const RenderVertex* second)
{
    // WRITE differs from TEST_WRITE in leaving out the comparison with the stored depth.
    Line<DepthPixel, true, ZMode::WRITE, true>(ctx, first, second);
}

void LineGouraudZWrite(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<DepthPixel, true, ZMode::WRITE, false>(ctx, first, second);
}

void LineGouraudZTestBlend(CRenderContext& ctx, const RenderVertex* first,
                           const RenderVertex* second)
{
    Line<DepthPixel, true, ZMode::TEST, true>(ctx, first, second);
}

void LineGouraudZTest(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<DepthPixel, true, ZMode::TEST, false>(ctx, first, second);
}

void LineGouraud32Blend(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    // The target still has DepthPixels here. NONE turns off depth handling, but the pixel type
    // must stay 32 bits wide to match the buffer's layout.
    Line<DepthPixel, true, ZMode::NONE, true>(ctx, first, second);
}

void LineGouraud32(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<DepthPixel, true, ZMode::NONE, false>(ctx, first, second);
}

// From here the second template argument is false, and the depth and blend combinations repeat in
// the same order as above.
void LineFlatZTestWriteBlend(CRenderContext& ctx, const RenderVertex* first,
                             const RenderVertex* second)
{
    Line<DepthPixel, false, ZMode::TEST_WRITE, true>(ctx, first, second);
}

void LineFlatZTestWrite(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<DepthPixel, false, ZMode::TEST_WRITE, false>(ctx, first, second);
}

void LineFlatZWriteBlend(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<DepthPixel, false, ZMode::WRITE, true>(ctx, first, second);
}

void LineFlatZWrite(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<DepthPixel, false, ZMode::WRITE, false>(ctx, first, second);
}

void LineFlatZTestBlend(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<DepthPixel, false, ZMode::TEST, true>(ctx, first, second);
}

void LineFlatZTest(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<DepthPixel, false, ZMode::TEST, false>(ctx, first, second);
}

void LineFlat32Blend(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<DepthPixel, false, ZMode::NONE, true>(ctx, first, second);
}

void LineFlat32(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<DepthPixel, false, ZMode::NONE, false>(ctx, first, second);
}

// A uint16_t pixel is RGB565 alone and has no depth half, so the 16-bit routines exist with
// ZMode::NONE only.
void LineGouraud16Blend(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<uint16_t, true, ZMode::NONE, true>(ctx, first, second);
}

void LineGouraud16(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<uint16_t, true, ZMode::NONE, false>(ctx, first, second);
}

void LineFlat16Blend(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<uint16_t, false, ZMode::NONE, true>(ctx, first, second);
}

void LineFlat16(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second)
{
    Line<uint16_t, false, ZMode::NONE, false>(ctx, first, second);
}
