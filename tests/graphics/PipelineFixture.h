// The renderer fixture with helpers that queue small triangles facing the eye.
#pragma once
#include "RenderRecorder.h"
#include "RendererFixture.h"

class PipelineFixture : public RendererFixture
{
protected:
    static uint32_t PaintColor(int i) { return 0xF0000u | uint32_t(i + 1) * 0x0841; }

    // A counter-clockwise triangle at eye depth d drawn in the flat colour c (a PackedColor).
    void FacingTriangle(double d, uint32_t c)
    {
        const Fix16 z = ToFix(-d);
        m_tris.push_back({0, 0, z, kFixOne, 0, z, 0, kFixOne, z});
        m_ctx->VertexPointer(3, 0, 0, m_tris.back().data());
        m_ctx->m_color[0] = int32_t(c >> 11 & 0x1F) << 3;
        m_ctx->m_color[1] = int32_t(c >> 5 & 0x3F) << 2;
        m_ctx->m_color[2] = int32_t(c & 0x1F) << 3;
        m_ctx->m_color[3] = 255;
        Triangles({0, 1, 2});
    }

    std::vector<std::vector<Fix16>> m_tris;
};
