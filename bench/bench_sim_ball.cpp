// Path prediction of the longest flights the ball builds.
#include "game/SimFixture.h"
#include <benchmark/benchmark.h>

namespace
{
// Times how long the ball takes to build a path. Each benchmark makes one world before its loop,
// then on every pass puts the ball back at the same start and builds the path again, so no pass
// begins where another ended. Handing m_nPathLength to DoNotOptimize keeps the compiler from
// dropping the result.
void BM_LobLongest(benchmark::State& state)
{
    auto w = MakeWorld();
    w->Context().m_pLastToucher = &w->A(5);
    for (auto _ : state)
    {
        w->ball.m_vPos = Vec3{-120000, 0, -60000};
        w->ball.KickTo(1, 120000, 60000, 0);
        benchmark::DoNotOptimize(w->ball.m_nPathLength);
    }
}
BENCHMARK(BM_LobLongest);

void BM_ClearanceFull(benchmark::State& state)
{
    auto w = MakeWorld();
    for (auto _ : state)
    {
        w->ball.m_vPos = Vec3{-120000, 0, 0};
        // BuildClearance takes no target argument here, so the target fields are set first; from x
        // -120000 to 120000 the ball has 240000 units to cover.
        w->ball.m_nKickTargetX = 120000;
        w->ball.m_nKickTargetZ = 0;
        w->ball.BuildClearance(100, 20);
        benchmark::DoNotOptimize(w->ball.m_nPathLength);
    }
}
BENCHMARK(BM_ClearanceFull);

void BM_CurveWithBounces(benchmark::State& state)
{
    auto w = MakeWorld();
    for (auto _ : state)
    {
        w->ball.m_vPos = Vec3{-120000, 0, 0};
        w->ball.KickTo(5, 120000, 40000, 0x2000);
        benchmark::DoNotOptimize(w->ball.m_nPathLength);
    }
}
BENCHMARK(BM_CurveWithBounces);

void BM_GroundPassLongest(benchmark::State& state)
{
    auto w = MakeWorld();
    for (auto _ : state)
    {
        w->ball.m_vPos = Vec3{-120000, 0, 0};
        w->ball.KickTo(0, 120000, 0, 0);
        benchmark::DoNotOptimize(w->ball.m_nPathLength);
    }
}
BENCHMARK(BM_GroundPassLongest);

void BM_LaunchFine(benchmark::State& state)
{
    auto w = MakeWorld();
    // Const and outside the loop, so each launch gets the same vector.
    const Vec3 v{900, 1200, 300};
    for (auto _ : state)
    {
        w->ball.m_vPos = Vec3{-120000, 0, 0};
        w->ball.Launch(nullptr, &v, false);
        benchmark::DoNotOptimize(w->ball.m_nPathLength);
    }
}
BENCHMARK(BM_LaunchFine);
} // namespace
