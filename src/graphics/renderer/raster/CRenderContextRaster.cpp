// Routine selection, the routine tables and the vertex sort of the render context.
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderEnums.h"
#include "graphics/renderer/raster/RasterRoutines.h"
#include "graphics/renderer/raster/SpanFillers.h"
#include <algorithm>

namespace
{
template <typename Table> void CopyTable(SpanFn* to, const Table& from)
{
    // The length comes from the source table alone, so the member array must hold at least as many
    // entries: 12 for the tables by width and texel mode, 4 for the additive ones by width.
    std::copy(from.begin(), from.end(), to);
}
} // namespace

void CRenderContext::InitRoutineTables()
{
    // These copies must be made before SelectTriangleRoutine picks a textured filler, because it
    // reads the member arrays and not the constant tables.
    CopyTable(SpanTex16, kSpanTex16);
    CopyTable(SpanTexPersp16, kSpanTexPersp16);
    CopyTable(SpanTexPerspFlatZ16, kSpanTexPerspFlatZ16);
    CopyTable(SpanTexAdd16, kSpanTexAdd16);
    CopyTable(SpanTex32, kSpanTex32);
    CopyTable(SpanTexZTest, kSpanTexZTest);
    CopyTable(SpanTexZWrite, kSpanTexZWrite);
    CopyTable(SpanTexZTestWrite, kSpanTexZTestWrite);
    CopyTable(SpanTexPersp32, kSpanTexPersp32);
    CopyTable(SpanTexPerspZTest, kSpanTexPerspZTest);
    CopyTable(SpanTexPerspZWrite, kSpanTexPerspZWrite);
    CopyTable(SpanTexPerspZTestWrite, kSpanTexPerspZTestWrite);
    CopyTable(SpanTexAdd32, kSpanTexAdd32);
}

// Picks an edge walker and a span filler from the current state. The two must match in pixel type
// and in what the span record means: affine walkers store right-edge values in fields such as
// uRight, while perspective walkers store steps per pixel there.
void CRenderContext::SelectTriangleRoutine()
{
    // If one of these is missing, the triangle falls through to the untextured choices below. The
    // bound texture is dereferenced only when this holds.
    const bool textured =
        m_bTexCoordArray && m_pTexCoordArray && m_bTexture2D && m_pTexels && m_pBoundTexture;
    const bool test = m_bDepthTest && m_uDepthFunc != kGlAlways;
    // Independent of the depth test: with the test off and the mask set, a writing filler is still
    // chosen.
    const bool write = m_bDepthMask != 0;
    const bool additive = m_bBlend && m_uBlendSrc == kGlOne && m_uBlendDst == kGlOne;
    const bool alphaBlend =
        m_bBlend && m_uBlendSrc == kGlSrcAlpha && m_uBlendDst == kGlOneMinusSrcAlpha;

    if (textured)
    {
        // The cast turns a negative class into a huge value, so the single upper-bound check below
        // rejects it along with class 4.
        const uint32_t s = static_cast<uint32_t>(m_pBoundTexture->widthClass);
        const uint32_t m = static_cast<uint32_t>(m_pBoundTexture->texelMode);
        if (s > 3 || m > 2 || m_uTexHeightClass > 3)
        {
            // No filler serves this size: the triangle is walked but draws nothing.
            m_pfnEdgeWalker = m_bDepthBuffer ? &EdgeWalkFlat32 : &EdgeWalkFlat16;
            m_pfnSpan = &SpanNone;
            return;
        }
        // Same layout as the filler tables, three texel modes per width class: a 128-wide RGBA4444
        // texture has s = 2 and m = 2, giving entry 8.
        const uint32_t sm = s * 3 + m;
        if (m_bDepthBuffer)
        {
            if (additive && m == TEXEL_OPAQUE)
            {
                // The additive fillers always test depth and never write it, whatever test and
                // write say, so the walker must carry depth. They are affine even when perspective
                // is on.
                m_pfnEdgeWalker = &EdgeWalkTexZ;
                m_pfnSpan = SpanTexAdd32[s];
                return;
            }
            // Any other blend state draws like blending off; colour-keyed and alpha textures
            // bring their own transparency.
            if (m_bPerspective)
            {
                m_pfnEdgeWalker = test || write ? &EdgeWalkPerspZ : &EdgeWalkPersp32;
                m_pfnSpan = test ? (write ? SpanTexPerspZTestWrite[sm] : SpanTexPerspZTest[sm])
                                 : (write ? SpanTexPerspZWrite[sm] : SpanTexPersp32[sm]);
            }
            else
            {
                // A filler that tests or writes reads depth from the span record, so it needs the
                // walker that steps depth down the edges.
                m_pfnEdgeWalker = test || write ? &EdgeWalkTexZ : &EdgeWalkTex32;
                m_pfnSpan = test ? (write ? SpanTexZTestWrite[sm] : SpanTexZTest[sm])
                                 : (write ? SpanTexZWrite[sm] : SpanTex32[sm]);
            }
            return;
        }
        if (additive)
        {
            // Chosen ahead of perspective and for every texel mode, hence the index by width class
            // alone.
            m_pfnEdgeWalker = &EdgeWalkTex16;
            m_pfnSpan = SpanTexAdd16[s];
        }
        else if (!m_bPerspective)
        {
            m_pfnEdgeWalker = &EdgeWalkTex16;
            m_pfnSpan = SpanTex16[sm];
        }
        else if (m_bFlatDepthSpans && SpanTexPerspFlatZ16[sm])
        {
            // Reached only if the table has an entry here; a null one falls back to the ordinary
            // perspective filler.
            m_pfnEdgeWalker = EdgeWalkPerspFlatZ16;
            m_pfnSpan = SpanTexPerspFlatZ16[sm];
        }
        else
        {
            m_pfnEdgeWalker = &EdgeWalkPersp16;
            m_pfnSpan = SpanTexPersp16[sm];
        }
        return;
    }

    if (m_bDepthBuffer)
    {
        // With a depth buffer, untextured triangles are flat even under smooth shading.
        m_pfnEdgeWalker = test || write ? &EdgeWalkFlatZ : &EdgeWalkFlat32;
        if (m_bBlend)
        {
            // The blend factors are not looked at here: any enabled blending takes these fillers.
            m_pfnSpan = test ? (write ? &SpanFlatBlendZTestWrite : &SpanFlatBlendZTest)
                             : (write ? &SpanFlatBlendZWrite : &SpanFlatBlend32);
        }
        else
        {
            m_pfnSpan = test ? (write ? &SpanFlatZTestWrite : &SpanFlatZTest)
                             : (write ? &SpanFlatZWrite : &SpanFlat32);
        }
        return;
    }
    // Colour-only: a blend pair other than the two known ones draws unblended.
    if (m_uShadeModel == kGlSmooth && m_bColorArray && m_pColorArray)
    {
        m_pfnEdgeWalker = &EdgeWalkGouraud16;
        m_pfnSpan = additive     ? &SpanGouraudAdd16
                    : alphaBlend ? &SpanGouraudBlend16
                                 : &SpanGouraud16;
    }
    else
    {
        m_pfnEdgeWalker = &EdgeWalkFlat16;
        m_pfnSpan = additive ? &SpanFlatAdd16 : alphaBlend ? &SpanFlatBlend16 : &SpanFlat16;
    }
}

void CRenderContext::SelectLineRoutine()
{
    // Unlike triangles, lines keep their interpolated colours with a depth buffer too.
    const bool gouraud = m_uShadeModel == kGlSmooth && m_bColorArray && m_pColorArray;
    const bool test = m_bDepthTest && m_uDepthFunc != kGlAlways;
    const bool write = m_bDepthMask != 0;
    const bool blend = m_bBlend != 0;
    // [gouraud][depth handling: test and write, write only, test only, neither][blend]
    static constexpr LineFn kDepthLines[2][4][2] = {
        {{&LineFlatZTestWrite, &LineFlatZTestWriteBlend},
         {&LineFlatZWrite, &LineFlatZWriteBlend},
         {&LineFlatZTest, &LineFlatZTestBlend},
         {&LineFlat32, &LineFlat32Blend}},
        {{&LineGouraudZTestWrite, &LineGouraudZTestWriteBlend},
         {&LineGouraudZWrite, &LineGouraudZWriteBlend},
         {&LineGouraudZTest, &LineGouraudZTestBlend},
         {&LineGouraud32, &LineGouraud32Blend}}};
    static constexpr LineFn kColourLines[2][2] = {{&LineFlat16, &LineFlat16Blend},
                                                  {&LineGouraud16, &LineGouraud16Blend}};
    if (m_bDepthBuffer)
    {
        // Follows the row order of kDepthLines: testing without writing gives 2, the test-only
        // row.
        const int depth = test ? (write ? 0 : 2) : (write ? 1 : 3);
        m_pfnLine = kDepthLines[gouraud][depth][blend];
    }
    else
    {
        m_pfnLine = kColourLines[gouraud][blend];
    }
}

void CRenderContext::DrawSortedTriangle(const RenderVertex* a, const RenderVertex* b,
                                        const RenderVertex* c)
{
    // The walker receives only the context and the vertices, so the filler and the colour buffer
    // are checked here, before any row is drawn.
    if (!m_pfnEdgeWalker || !m_pfnSpan || !m_pColorBuffer)
    {
        return;
    }
    const RenderVertex* top;
    const RenderVertex* middle;
    const RenderVertex* bottom;
    // Orders the vertices by y, smallest on top, as the walkers need to get row counts that are
    // not negative. With y values a = 5, b = 9, c = 2, the second branch gives c, a, b. When all
    // three are equal the order stays a, b, c. Flat walkers take their colour from the top vertex,
    // so changing how ties fall can change a triangle's colour.
    if (b->y < a->y)
    {
        if (c->y < a->y)
        {
            top = b->y < c->y ? b : c;
            middle = b->y < c->y ? c : b;
            bottom = a;
        }
        else
        {
            top = b;
            middle = a;
            bottom = c;
        }
    }
    else if (c->y < b->y)
    {
        top = c->y < a->y ? c : a;
        middle = c->y < a->y ? a : c;
        bottom = b;
    }
    else
    {
        top = a;
        middle = b;
        bottom = c;
    }
    m_pfnEdgeWalker(*this, top, middle, bottom);
}
