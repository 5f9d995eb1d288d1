// Vertex pipeline throughput: transform and queue of a 2048-triangle indexed grid, and full
// frames whose grid crosses the near and side planes (clipped at flush time).
#include "graphics/renderer/CCamera.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/CRenderDevice.h"
#include "graphics/renderer/RenderEnums.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace
{
constexpr int kCells = 32; // 32 x 32 quads = 2048 triangles
constexpr Fix16 kOne = 0x10000;

struct Grid
{
    std::vector<Fix16> xyz;
    std::vector<Fix16> uv;
    std::vector<uint16_t> indices;
};

// A grid of kCells x kCells quads from x0 spanning width, its rows running from (y0, z0) to
// (y1, z1); wound to face the eye.
Grid MakeGrid(double x0, double width, double y0, double y1, double z0, double z1)
{
    Grid g;
    for (int j = 0; j <= kCells; ++j)
    {
        for (int i = 0; i <= kCells; ++i)
        {
            const double fx = double(i) / kCells, fy = double(j) / kCells;
            g.xyz.push_back(Fix16((x0 + fx * width) * kOne));
            g.xyz.push_back(Fix16((y0 + fy * (y1 - y0)) * kOne));
            g.xyz.push_back(Fix16((z0 + fy * (z1 - z0)) * kOne));
            g.uv.push_back(Fix16(fx * kOne));
            g.uv.push_back(Fix16(fy * kOne));
        }
    }
    for (int j = 0; j < kCells; ++j)
    {
        for (int i = 0; i < kCells; ++i)
        {
            const uint16_t a = uint16_t(j * (kCells + 1) + i), b = uint16_t(a + 1),
                           c = uint16_t(a + kCells + 1), d = uint16_t(c + 1);
            g.indices.insert(g.indices.end(), {a, b, d, a, d, c});
        }
    }
    return g;
}

struct Scene
{
    std::unique_ptr<CRenderContext> ctx = std::make_unique<CRenderContext>();
    std::vector<RGB565> target = std::vector<RGB565>(240 * 320);
    std::vector<uint16_t> texels = std::vector<uint16_t>(64 * 64);
    CRenderDevice device;
    CCamera camera;
    Grid grid;

    explicit Scene(Grid g) : grid(std::move(g))
    {
        device.CreateSurface(*ctx, target.data(), 240, 320, 240);
        camera.InitForScreen(240, 320);
        device.SetCamera(&camera);
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = uint16_t(i * 0x9E37);
        uint32_t name = 0;
        ctx->GenTextures(1, &name);
        ctx->BindTexture(0, name);
        ctx->TexImage2D(0, 0, 0, 64, 64, 0, 0, kGlUnsignedShort565, texels.data());
        device.Begin3D();
        ctx->VertexPointer(3, 0, 0, grid.xyz.data());
        ctx->TexCoordPointer(2, 0, 0, grid.uv.data());
        ctx->EnableClientState(kGlVertexArray);
        ctx->EnableClientState(kGlTexCoordArray);
    }

    void Queue() { ctx->DrawIndexedTriangles(int32_t(grid.indices.size()), grid.indices.data()); }

    // Empties the buckets without drawing them.
    void Discard()
    {
        ctx->m_primitiveCount = 0;
        ctx->m_vertexCacheUsed = 0;
        for (uint32_t b = ctx->m_bucketLow; b <= ctx->m_bucketHigh && b < 4096; ++b)
            ctx->m_buckets[b] = nullptr;
        ctx->m_bucketLow = CRenderContext::kBucketsEmpty;
        ctx->m_bucketHigh = 0;
    }
};

void BM_TransformAndQueue(benchmark::State& state)
{
    Scene s(MakeGrid(-2.0, 4.0, -2.6, 1.4, -8.0, -16.0)); // inside the view: nothing to clip
    for (auto _ : state)
    {
        s.Queue();
        benchmark::DoNotOptimize(s.ctx->m_primitiveCount);
        s.Discard();
    }
    state.counters["triangles/s"] = benchmark::Counter(
        double(state.iterations()) * kCells * kCells * 2, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TransformAndQueue);

// A floor below the eye from behind it to far ahead and wider than the view: its edge
// triangles cross the side planes, its nearest rows the near plane.
Grid ClippedGrid()
{
    return MakeGrid(-15.0, 30.0, -1.0, -1.0, 0.5, -25.0);
}

void BM_FrameWithClipping(benchmark::State& state)
{
    Scene s(ClippedGrid());
    int64_t clipped = 0, queued = 0;
    for (auto _ : state)
    {
        s.ctx->Clear(0);
        s.Queue();
        queued += s.ctx->m_primitiveCount;
        for (int32_t i = 0; i < s.ctx->m_primitiveCount; ++i)
            clipped += s.ctx->m_primitives[i].clipFlags != 0;
        s.ctx->Finish();
        s.ctx->SwapBuffers(0, 1);
    }
    state.counters["queued/frame"] = double(queued) / double(state.iterations());
    state.counters["clipped/frame"] = double(clipped) / double(state.iterations());
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWithClipping);

// The same flush with the rasteriser's walkers replaced by an empty one: queue, clipping and
// projection only.
void NoWalk(CRenderContext&, const RenderVertex*, const RenderVertex*, const RenderVertex*) {}

void BM_QueueAndClipOnly(benchmark::State& state)
{
    Scene s(ClippedGrid());
    for (auto _ : state)
    {
        s.Queue();
        for (int32_t i = 0; i < s.ctx->m_primitiveCount; ++i)
            s.ctx->m_primitives[i].pfnWalker = &NoWalk;
        s.ctx->Finish();
    }
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QueueAndClipOnly);
} // namespace
