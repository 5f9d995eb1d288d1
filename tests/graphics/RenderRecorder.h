// Test harness: records what the render pipeline hands to the rasteriser. Install() routes
// every queued primitive to recording routines, so a flush (with its bucket order and
// clipping) reports each triangle and line it would draw, with the vertices as projected.
#pragma once
#include "graphics/renderer/CRenderContext.h"
#include <vector>

struct RecordedPrimitive
{
    int vertexCount;   // 3 triangle, 2 line
    RenderVertex v[3]; // triangles sorted top to bottom by the rasteriser's set-up
    bool clipped;      // made by the clipper (some vertex came from the clip pool)
};

class RenderRecorder
{
public:
    explicit RenderRecorder(CRenderContext& ctx) : m_ctx(ctx) { Active() = this; }
    ~RenderRecorder() { Active() = nullptr; }

    // Points every primitive queued so far at the recording routines.
    void Install()
    {
        for (int32_t i = 0; i < m_ctx.m_primitiveCount; ++i)
        {
            RenderPrimitive& p = m_ctx.m_primitives[i];
            if (p.pV[2])
            {
                p.pfnWalker = &RecordTriangle;
                p.pfnSpan = &IgnoreSpan;
            }
            else
                p.pfnLine = &RecordLine;
        }
    }

    // Queued primitives in bucket order as the flush would visit them.
    std::vector<const RenderPrimitive*> QueueOrder() const
    {
        std::vector<const RenderPrimitive*> out;
        if (m_ctx.m_bucketLow == CRenderContext::kBucketsEmpty)
            return out;
        for (uint32_t b = m_ctx.m_bucketLow; b <= m_ctx.m_bucketHigh; ++b)
            for (const RenderPrimitive* p = m_ctx.m_buckets[b]; p; p = p->pNext)
                out.push_back(p);
        return out;
    }

    std::vector<RecordedPrimitive> m_calls;

private:
    static RenderRecorder*& Active()
    {
        static RenderRecorder* s_active = nullptr;
        return s_active;
    }

    bool FromClipPool(const RenderVertex* v) const
    {
        return v >= m_ctx.m_clipVertices &&
               v < m_ctx.m_clipVertices + CRenderContext::kClipVertexCapacity;
    }

    static void RecordTriangle(CRenderContext&, const RenderVertex* a, const RenderVertex* b,
                               const RenderVertex* c)
    {
        RenderRecorder* r = Active();
        r->m_calls.push_back(
            {3, {*a, *b, *c}, r->FromClipPool(a) || r->FromClipPool(b) || r->FromClipPool(c)});
    }

    static void RecordLine(CRenderContext&, const RenderVertex* a, const RenderVertex* b)
    {
        RenderRecorder* r = Active();
        r->m_calls.push_back({2, {*a, *b, {}}, r->FromClipPool(a) || r->FromClipPool(b)});
    }

    static void IgnoreSpan(void*, const SpanRecord&) {}

    CRenderContext& m_ctx;
};
