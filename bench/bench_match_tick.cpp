// One full match tick: the ball, both teams' zones, the match-state machine and the
// bookkeeping of play, 22 players, the referee, both teams and the collision grid, then
// the animation step that follows every tick. The squads come from the built data
// folder beside the benchmark when it is there. The ball is kicked afresh every 100 ticks
// so that it keeps moving; a match that reaches full time starts again off the clock.
#include "game/MatchFixture.h"

#include "app/DataPath.h"
#include "app/FixedMath.h"
#include "app/Random.h"
#include "app/Shell.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>

namespace
{
void StartInPlay(MatchWorld& w)
{
    w.controller.StartMatch(0);
    while (w.Context().m_nState != MATCH_PLAY)
        w.Frame();
}

void BM_MatchTick(benchmark::State& state)
{
    GetModuleDirectory(PlatformExeDir().c_str());
    CResourcePack pack;
    CResourcePackList packs;
    if (pack.OpenPath(DataFilePath("res.pak").c_str()))
        packs.Add(&pack);
    CResourcePackList::SetCurrent(&packs);
    GameSrand(1);
    auto world = MakeMatch();
    MatchWorld& w = *world;
    w.LoadTeams(0, 1);
    StartInPlay(w);
    int tick = 0;
    for (auto _ : state)
    {
        if (++tick % 100 == 0 && !w.Context().m_pHolder)
            w.ball.KickTo(0, RandomSigned(100000), RandomSigned(60000), 80);
        benchmark::DoNotOptimize(w.controller.Update());
        w.controller.AnimatePlayers();
        if (w.Context().m_nState == MATCH_FULLTIME)
        {
            state.PauseTiming();
            StartInPlay(w);
            state.ResumeTiming();
        }
    }
    CResourcePackList::SetCurrent(nullptr);
}
BENCHMARK(BM_MatchTick);
} // namespace
