// The edge walkers and line routines the selectors store in the render context.
#pragma once
#include "graphics/renderer/raster/RasterTypes.h"

// Edge walkers (top, middle, bottom sorted by screen y).
void EdgeWalkTexZ(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                  const RenderVertex* bottom);
// The walker and the filler in ctx.m_pfnSpan must be chosen as a pair, because the meaning of the
// SpanRecord fields depends on the walker's family.
void EdgeWalkTex32(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                   const RenderVertex* bottom);
void EdgeWalkTex16(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                   const RenderVertex* bottom);
// Flat spans take their colour from colorLeft as a PackedColor, with RGB565 in the low 16 bits and
// a four-bit alpha above it.
void EdgeWalkFlatZ(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                   const RenderVertex* bottom);
void EdgeWalkFlat32(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                    const RenderVertex* bottom);
void EdgeWalkFlat16(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                    const RenderVertex* bottom);
// Red, green and blue travel in the u, v and colour fields as 16.16 values, so a textured filler
// would misread this record.
void EdgeWalkGouraud16(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                       const RenderVertex* bottom);
// Perspective walkers store a start value and a step, where affine walkers store two edge values.
// An affine filler given this record would take the step for the right-edge value.
void EdgeWalkPerspZ(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                    const RenderVertex* bottom);
void EdgeWalkPersp32(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                     const RenderVertex* bottom);
// One walker can serve both 16-bit perspective tables because their fillers read q, u * q and v *
// q from the same record fields.
void EdgeWalkPersp16(CRenderContext& ctx, const RenderVertex* top, const RenderVertex* middle,
                     const RenderVertex* bottom);
// The same routine as EdgeWalkPersp16, under the name the constant-depth spans are chosen by.
extern const EdgeWalkFn EdgeWalkPerspFlatZ16;

// Line routines: Z work on DepthPixels with the named depth handling, 32 change only the
// colour half of DepthPixels, 16 draw RGB565 pixels.
void LineGouraudZTestWriteBlend(CRenderContext& ctx, const RenderVertex* first,
                                const RenderVertex* second);
// The line routines return without drawing when the context has no colour buffer. Otherwise both
// vertices must be valid.
void LineGouraudZTestWrite(CRenderContext& ctx, const RenderVertex* first,
                           const RenderVertex* second);
void LineGouraudZWriteBlend(CRenderContext& ctx, const RenderVertex* first,
                            const RenderVertex* second);
void LineGouraudZWrite(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
void LineGouraudZTestBlend(CRenderContext& ctx, const RenderVertex* first,
                           const RenderVertex* second);
void LineGouraudZTest(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
// The routine fixes the pixel size and does not check it against the context: 640 pixels take 2560
// bytes as DepthPixels but 1280 as RGB565.
void LineGouraud32Blend(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
void LineGouraud32(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
void LineFlatZTestWriteBlend(CRenderContext& ctx, const RenderVertex* first,
                             const RenderVertex* second);
void LineFlatZTestWrite(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
void LineFlatZWriteBlend(CRenderContext& ctx, const RenderVertex* first,
                         const RenderVertex* second);
void LineFlatZWrite(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
void LineFlatZTestBlend(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
void LineFlatZTest(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
void LineFlat32Blend(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
void LineFlat32(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
// No depth variants exist for 16-bit pixels, which have no room for a depth value.
void LineGouraud16Blend(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
void LineGouraud16(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
void LineFlat16Blend(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
void LineFlat16(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);
