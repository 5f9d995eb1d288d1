// One Player tick: input poll, state, command, and one frame of the animation clock.
#include "game/SimFixture.h"
#include <benchmark/benchmark.h>

namespace
{
// Times player ticks in three ways: update and movement of one player, the animation clock alone,
// and both together for the players of every team in the manager. Worlds and starting states are
// set up before the loops, so each pass carries on from the one before without a reset.
void BM_PlayerUpdate(benchmark::State& state)
{
    auto w = MakeWorld();
    Player& p = w->A(7);
    p.ChangeState(STATE_WAIT, nullptr);
    for (auto _ : state)
    {
        p.Update();
        p.Move();
        benchmark::DoNotOptimize(p.m_pCommand);
    }
}
BENCHMARK(BM_PlayerUpdate);

void BM_PlayerAnimate(benchmark::State& state)
{
    auto w = MakeWorld();
    Player& p = w->A(7);
    p.SetCommand(COMMAND_RUNTO, nullptr);
    p.SetAnimation(1);
    for (auto _ : state)
    {
        p.AdvanceAnimation();
        benchmark::DoNotOptimize(p.m_Anim.m_uAnimClock);
    }
}
BENCHMARK(BM_PlayerAnimate);

void BM_TwentyThreePlayersTick(benchmark::State& state)
{
    auto w = MakeWorld();
    for (Team& t : w->manager.m_aTeams)
        for (Player& p : t.m_aPlayers)
            p.ChangeState(STATE_WAIT, nullptr);
    for (auto _ : state)
    {
        for (Team& t : w->manager.m_aTeams)
            for (Player& p : t.m_aPlayers)
            {
                p.Update();
                p.Move();
                p.AdvanceAnimation();
            }
        // Many players change in a pass, so memory as a whole is clobbered instead of one value
        // being kept.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TwentyThreePlayersTick);
} // namespace
