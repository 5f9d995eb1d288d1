// The ten edge walkers: the walk templates bound to the render context's surface.
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/raster/EdgeWalk.h"
#include "graphics/renderer/raster/RasterRoutines.h"

namespace
{
WalkSurface SurfaceOf(const CRenderContext& ctx)
{
    return {ctx.m_pColorBuffer, ctx.m_surfaceWidth, ctx.m_surfaceHeight,
            ctx.m_pfnSpan,      ctx.m_pTexels,      ctx.m_uTexHeightClass};
}

template <typename Pixel, bool Z, WalkAttr A>
void Affine(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
            const RenderVertex* bottom)
{
    WalkAffine<Pixel, Z, A>(SurfaceOf(ctx), *top, *middle, *bottom);
}

template <typename Pixel>
void Perspective(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                 const RenderVertex* bottom)
{
    WalkPerspective<Pixel>(SurfaceOf(ctx), *top, *middle, *bottom);
}
} // namespace

void EdgeWalkTexZ(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                  const RenderVertex* bottom)
{
    Affine<DepthPixel, true, WalkAttr::Tex>(ctx, top, middle, bottom);
}

void EdgeWalkTex32(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                   const RenderVertex* bottom)
{
    Affine<DepthPixel, false, WalkAttr::Tex>(ctx, top, middle, bottom);
}

void EdgeWalkTex16(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                   const RenderVertex* bottom)
{
    Affine<uint16_t, false, WalkAttr::Tex>(ctx, top, middle, bottom);
}

void EdgeWalkFlatZ(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                   const RenderVertex* bottom)
{
    Affine<DepthPixel, true, WalkAttr::Flat>(ctx, top, middle, bottom);
}

void EdgeWalkFlat32(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                    const RenderVertex* bottom)
{
    Affine<DepthPixel, false, WalkAttr::Flat>(ctx, top, middle, bottom);
}

void EdgeWalkFlat16(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                    const RenderVertex* bottom)
{
    Affine<uint16_t, false, WalkAttr::Flat>(ctx, top, middle, bottom);
}

void EdgeWalkGouraud16(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                       const RenderVertex* bottom)
{
    Affine<uint16_t, false, WalkAttr::Gouraud>(ctx, top, middle, bottom);
}

// The perspective walkers carry depth whether or not their fillers read it.
void EdgeWalkPerspZ(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                    const RenderVertex* bottom)
{
    Perspective<DepthPixel>(ctx, top, middle, bottom);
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

const EdgeWalkFn EdgeWalkPerspFlatZ16 = &EdgeWalkPersp16;
