// One full match frame at 240 x 320, drawn headless on one core as the match scene draws
// it: the simulation tick, then the stadium (grass, model, sky, lines, goal frames,
// boards), the rain, the 22 players, the referee, the ball and the nets, the flushes and
// the copy into the back buffer. Besides the time a frame, the counters give its shares:
// the simulation (the tick), 3D (transforming, culling and queuing the primitives, and
// the copy) and the flush (drawing the queued primitives). The squads and the art come
// from the built data folder beside the benchmark; the computer plays both sides, so no
// restart waits for a human's kick.
#include "BenchDataPack.h"
#include "match/DrawnMatch.h"

#include "app/FixedMath.h"
#include "app/Random.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "match/CWeather.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_MatchFrame(benchmark::State& state)
{
    const BenchDataPack data;
    GameSrand(1);
    ViewSrand(1);
    {
        CMatchDrawing drawing;
        MatchWorld w(kNoTeam, drawing.GetApp(), drawing.GetRenderer());
        if (!StartDrawnMatch(drawing, w, 0, 1, int(state.range(0)), WEATHER_RAIN))
        {
            state.SkipWithError("the match view's assets do not load");
            return;
        }
        // Through the intro and the kick-off into open play.
        constexpr int kMaxSetUpFrames = 3000;
        for (int frame = 0; frame < kMaxSetUpFrames && w.Context().m_nState != MATCH_PLAY; ++frame)
            drawing.Frame(w);
        if (w.Context().m_nState != MATCH_PLAY)
        {
            state.SkipWithError("the match never reaches open play");
            return;
        }
        const CRenderContext& ctx = *RenderApi::GetContext();
        double simulation = 0, draw = 0, flush = 0;
        int tick = 0;
        for (auto _ : state)
        {
            if (++tick % 100 == 0 && !w.Context().m_pHolder)
                w.ball.KickTo(0, RandomSigned(100000), RandomSigned(60000), 80);
            const auto start = std::chrono::steady_clock::now();
            w.Tick();
            const double ticked = Since(start);
            const uint64_t flushed = ctx.m_uFlushNanoseconds;
            drawing.Draw(w);
            draw += Since(start) - ticked;
            simulation += ticked;
            flush += double(ctx.m_uFlushNanoseconds - flushed) / 1e6;
            if (w.Context().m_nState == MATCH_FULLTIME)
                w.controller.StartMatch(0);
        }
        const double frames = double(state.iterations());
        state.counters["sim_ms"] = simulation / frames;
        state.counters["3d_ms"] = (draw - flush) / frames;
        state.counters["flush_ms"] = flush / frames;
    }
}
// Stadiums 3 (four pylons) and 5 (the bowl, the most crowd).
BENCHMARK(BM_MatchFrame)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
} // namespace
