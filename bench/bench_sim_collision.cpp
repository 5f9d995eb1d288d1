// One pass of the player collision grid with 20 outfield players bunched together.
#include "game/PitchGeometry.h"
#include "game/SimFixture.h"
#include "game/player/PlayerCollisionGrid.h"
#include <benchmark/benchmark.h>

namespace
{
// Times one collision grid update over two teams standing in overlapping blocks; Place writes each
// position together with its cell, whose column and row are negated for side 0.
void Place(Player& p, int x, int z)
{
    p.m_Pos = Vec3{x, 0, z};
    const int sign = p.m_pTeam->m_nSide == 0 ? -1 : 1;
    p.m_nCellColumn = static_cast<int8_t>(sign * CellOf(x));
    p.m_nCellRow = static_cast<int8_t>(sign * CellOf(z));
}

void BM_CollisionGridPass(benchmark::State& state)
{
    auto w = MakeWorld();
    PlayerCollisionGrid grid;
    grid.m_Links = w->links;
    w->A(6).TakeBall();
    for (auto _ : state)
    {
        // The players are put back with the clock stopped, so placing them is not measured.
        state.PauseTiming();
        for (int j = 0; j < kTeamPlayers; ++j)
        {
            // For j = 5, A stands at (1500, 1500) and B at (2200, 2200).
            Place(w->A(j), 1500 * (j % 4), 1500 * (j / 4));
            Place(w->B(j), 700 + 1500 * (j % 4), 700 + 1500 * (j / 4));
        }
        state.ResumeTiming();
        grid.Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CollisionGridPass);
} // namespace
