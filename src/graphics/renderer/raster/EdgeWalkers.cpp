// The ten edge walkers: the walk templates bound to the render context's surface.
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/raster/EdgeWalk.h"
#include "graphics/renderer/raster/RasterRoutines.h"
#include "graphics/renderer/raster/SpanFillers.h"

namespace
{
// Gathers the drawing state the walk templates need in one value. The initialiser is positional,
// so its order must follow the fields of WalkSurface. Pointers are copied, not the pixels or
// texels behind them, so the buffers must outlive the walk.
WalkSurface SurfaceOf(const CRenderContext& ctx)
{
    return {ctx.m_pColorBuffer, ctx.m_surfaceWidth, ctx.m_surfaceHeight,
            ctx.m_pfnSpan,      ctx.m_pTexels,      ctx.m_uTexHeightClass};
}

// Adapts the pointer signature shared by the public walkers to the references the template takes.
// All three vertices are dereferenced unconditionally, so none may be null, and they are passed on
// in top, middle, bottom order without being sorted here.
template <typename Pixel, bool Z, WalkAttr A>
void Affine(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
            const RenderVertex* bottom)
{
    WalkAffine<Pixel, Z, A>(SurfaceOf(ctx), *top, *middle, *bottom);
}

// Takes no depth flag, unlike Affine: one instantiation per pixel type serves every filler.
template <typename Pixel>
void Perspective(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                 const RenderVertex* bottom)
{
    WalkPerspective<Pixel>(SurfaceOf(ctx), *top, *middle, *bottom);
}

using InlineWalkFn = void (*)(const WalkSurface& s, const RenderVertex& top,
                              const RenderVertex& mid, const RenderVertex& bot);
using InlineHeights = std::array<InlineWalkFn, 4>;

// Width class S and height class are template arguments, so a run-time class cannot be passed
// directly. Listing the four instantiations turns the height class into an array index; entry i
// must therefore be the one whose last argument is i.
template <TexOp Op, int S> constexpr InlineHeights PerspZTestWriteHeights()
{
    return {&WalkPerspectiveInline<DepthPixel, ZMode::TEST_WRITE, Op, S, 0>,
            &WalkPerspectiveInline<DepthPixel, ZMode::TEST_WRITE, Op, S, 1>,
            &WalkPerspectiveInline<DepthPixel, ZMode::TEST_WRITE, Op, S, 2>,
            &WalkPerspectiveInline<DepthPixel, ZMode::TEST_WRITE, Op, S, 3>};
}

// Same layout as the perspective rows, but here the depth mode varies and the texel operation is
// fixed to opaque.
template <ZMode Z, int S> constexpr InlineHeights AffineOpaqueHeights()
{
    return {&WalkAffineInline<DepthPixel, Z, TexOp::OPAQUE, S, 0>,
            &WalkAffineInline<DepthPixel, Z, TexOp::OPAQUE, S, 1>,
            &WalkAffineInline<DepthPixel, Z, TexOp::OPAQUE, S, 2>,
            &WalkAffineInline<DepthPixel, Z, TexOp::OPAQUE, S, 3>};
}

// The commonest affine fillers, opaque texels with depth written, tested or not, drawn
// inline: [width class][height class].
template <ZMode Z> constexpr std::array<InlineHeights, 4> AffineOpaqueTable()
{
    // The position in this list is the width class, so row order matters as much as column order:
    // entry [2][1] of the result is the walker instantiated with width class 2 and height class 1.
    return {AffineOpaqueHeights<Z, 0>(), AffineOpaqueHeights<Z, 1>(), AffineOpaqueHeights<Z, 2>(),
            AffineOpaqueHeights<Z, 3>()};
}
// Built at compile time, so choosing an inline walker costs two array lookups per triangle.
constexpr std::array<InlineHeights, 4> kAffineOpaqueZTestWrite =
    AffineOpaqueTable<ZMode::TEST_WRITE>();
constexpr std::array<InlineHeights, 4> kAffineOpaqueZWrite = AffineOpaqueTable<ZMode::WRITE>();

// The commonest perspective fillers, opaque and alpha-blended texels with depth test and
// write, drawn inline: [width class][height class].
template <TexOp Op> constexpr std::array<InlineHeights, 4> PerspZTestWriteTable()
{
    return {PerspZTestWriteHeights<Op, 0>(), PerspZTestWriteHeights<Op, 1>(),
            PerspZTestWriteHeights<Op, 2>(), PerspZTestWriteHeights<Op, 3>()};
}
constexpr std::array<InlineHeights, 4> kOpaqueZTestWrite = PerspZTestWriteTable<TexOp::OPAQUE>();
constexpr std::array<InlineHeights, 4> kAlphaZTestWrite = PerspZTestWriteTable<TexOp::ALPHA>();
} // namespace

// Recognises the installed span filler by its address. On a match the triangle goes to an inline
// walker that does the same drawing; otherwise the general walk runs with that filler.
void EdgeWalkTexZ(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                  const RenderVertex* bottom)
{
    const WalkSurface s = SurfaceOf(ctx);
    // The tables have four height columns, so a class of 4 or more would index past the end. Those
    // textures take the general walk at the bottom instead of being clamped.
    if (s.uTexHeightClass < 4)
    {
        for (int w = 0; w < 4; ++w)
        {
            // The surface carries a height class but no width class, so the width class is
            // recovered by finding which entry matches. Each width class occupies three
            // consecutive entries, one per texel kind: for w = 2 the search looks at 6 +
            // TEXEL_OPAQUE.
            if (s.pfnSpan == kSpanTexZTestWrite[w * 3 + TEXEL_OPAQUE])
            {
                kAffineOpaqueZTestWrite[w][s.uTexHeightClass](s, *top, *middle, *bottom);
                return;
            }
            if (s.pfnSpan == kSpanTexZWrite[w * 3 + TEXEL_OPAQUE])
            {
                kAffineOpaqueZWrite[w][s.uTexHeightClass](s, *top, *middle, *bottom);
                return;
            }
        }
    }
    // Reached for height classes above 3 and for fillers that match neither opaque table, such as
    // those for other texel kinds.
    WalkAffine<DepthPixel, true, WalkAttr::TEX>(s, *top, *middle, *bottom);
}

// Depth is switched off, but the pixel type stays DepthPixel, because the stride along the row
// must still step over the depth half.
void EdgeWalkTex32(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                   const RenderVertex* bottom)
{
    Affine<DepthPixel, false, WalkAttr::TEX>(ctx, top, middle, bottom);
}

void EdgeWalkTex16(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                   const RenderVertex* bottom)
{
    Affine<uint16_t, false, WalkAttr::TEX>(ctx, top, middle, bottom);
}

void EdgeWalkFlatZ(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                   const RenderVertex* bottom)
{
    Affine<DepthPixel, true, WalkAttr::FLAT>(ctx, top, middle, bottom);
}

void EdgeWalkFlat32(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                    const RenderVertex* bottom)
{
    Affine<DepthPixel, false, WalkAttr::FLAT>(ctx, top, middle, bottom);
}

void EdgeWalkFlat16(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                    const RenderVertex* bottom)
{
    Affine<uint16_t, false, WalkAttr::FLAT>(ctx, top, middle, bottom);
}

// The Gouraud walker exists for the 16-bit target only, matching the Gouraud span fillers, which
// write uint16_t pixels.
void EdgeWalkGouraud16(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                       const RenderVertex* bottom)
{
    Affine<uint16_t, false, WalkAttr::GOURAUD>(ctx, top, middle, bottom);
}

// The perspective walkers carry depth whether or not their fillers read it.
void EdgeWalkPerspZ(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                    const RenderVertex* bottom)
{
    const WalkSurface s = SurfaceOf(ctx);
    // The fillers read a height class above 3 as 3.
    const uint32_t h = s.uTexHeightClass < 3 ? s.uTexHeightClass : 3;
    // Since h is at most 3, no height class is turned away here, unlike in EdgeWalkTexZ: a class
    // of 6 uses column 3. The general walk is reached only when the filler itself is not found.
    for (int w = 0; w < 4; ++w)
    {
        if (s.pfnSpan == kSpanTexPerspZTestWrite[w * 3 + TEXEL_OPAQUE])
        {
            kOpaqueZTestWrite[w][h](s, *top, *middle, *bottom);
            return;
        }
        // The RGBA4444 fillers correspond to the alpha-blending table, so texel kind and texel
        // operation must stay paired in this way.
        if (s.pfnSpan == kSpanTexPerspZTestWrite[w * 3 + TEXEL_RGBA4444])
        {
            kAlphaZTestWrite[w][h](s, *top, *middle, *bottom);
            return;
        }
    }
    // Handles the remaining texel kinds and depth modes through the filler pointer.
    WalkPerspective<DepthPixel>(s, *top, *middle, *bottom);
}

void EdgeWalkPersp32(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                     const RenderVertex* bottom)
{
    Perspective<DepthPixel>(ctx, top, middle, bottom);
}

void EdgeWalkPersp16(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                     const RenderVertex* bottom)
{
    Perspective<uint16_t>(ctx, top, middle, bottom);
}

// A pointer object rather than a function of its own: calling through it runs EdgeWalkPersp16, and
// its value compares equal to that function's address.
const EdgeWalkFn EdgeWalkPerspFlatZ16 = &EdgeWalkPersp16;
