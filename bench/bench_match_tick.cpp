// One full match tick: the ball, both teams' zones, the match-state machine and the
// bookkeeping of play, 22 players, the referee, both teams and the collision grid, then
// the animation step that follows every tick. The squads come from the built data
// folder beside the benchmark when it is there. The ball is kicked afresh every 100 ticks
// so that it keeps moving; a match that reaches full time starts again off the clock.
// The second run keeps all 22 footballers busy with the movement and kicking commands:
// runs to points at every pace, turns, and passes and shots by whoever holds the ball.
#include "BenchDataPack.h"
#include "game/MatchFixture.h"

#include "app/FixedMath.h"
#include "app/Random.h"

#include <benchmark/benchmark.h>

namespace
{
void StartInPlay(MatchWorld& w)
{
    w.controller.StartMatch(0);
    while (w.Context().m_nState != MATCH_PLAY)
        w.Frame();
}

// A new command for every footballer whose command has finished (the keepers keep theirs).
void GiveCommands(MatchWorld& w)
{
    for (Team& t : w.manager.m_aTeams)
        for (int s = 1; s < kTeamPlayers; ++s)
        {
            Player& p = t.m_aPlayers[s];
            if (p.m_pCommand && p.GetCommandId() != COMMAND_WAIT && !p.m_pCommand->IsFinished())
                continue;
            if (p.IsBallHolder())
            {
                Player& mate = t.m_aPlayers[1 + GameRand() % 10];
                if (t.MirrorX(p.m_Pos.x) > 70000)
                {
                    ShootOrderParam shot;
                    shot.nPower = 40 + GameRand() % 60;
                    p.SetCommand(COMMAND_SHOOT, &shot);
                }
                else if (&mate != &p)
                {
                    const PassOrderParam pass{&mate, mate.m_Pos};
                    p.SetCommand(GameRand() % 3 ? COMMAND_SHORTPASS : COMMAND_LONGPASS, &pass);
                }
                continue;
            }
            const int pick = GameRand() % 8;
            if (pick == 0)
            {
                const int dir = GameRand() % 16;
                p.SetCommand(COMMAND_TURNON, &dir);
                continue;
            }
            RunToParam run;
            run.nMode = pick < 4 ? RUN_PLAIN : (pick < 6 ? RUN_AT_SPEED : RUN_CHASE);
            run.nSpeed = run.nMode == RUN_AT_SPEED ? 900 : pick & 1;
            run.bFace = pick != 5;
            run.vTarget =
                pick >= 6 ? w.ball.m_vPos : Vec3{RandomSigned(100000), 0, RandomSigned(70000)};
            p.SetCommand(COMMAND_RUNTO, &run);
        }
}

void RunTicks(benchmark::State& state, bool busy)
{
    const BenchDataPack data;
    GameSrand(1);
    auto world = MakeMatch();
    MatchWorld& w = *world;
    w.LoadTeams(0, 1);
    StartInPlay(w);
    int tick = 0;
    const int kicks = w.ball.m_nKickCount;
    int64_t running = 0;
    for (auto _ : state)
    {
        if (busy)
            for (const Team& t : w.manager.m_aTeams)
                for (const Player& p : t.m_aPlayers)
                    running += p.m_nStateId == STATE_RUNTO;
        if (++tick % 100 == 0 && !w.Context().m_pHolder)
            w.ball.KickTo(0, RandomSigned(100000), RandomSigned(60000), 80);
        if (busy)
            GiveCommands(w);
        benchmark::DoNotOptimize(w.controller.Update());
        w.controller.AnimatePlayers();
        if (w.Context().m_nState == MATCH_FULLTIME)
        {
            state.PauseTiming();
            StartInPlay(w);
            state.ResumeTiming();
        }
    }
    if (busy && tick > 0)
    {
        // What the footballers did: kicks per 1000 ticks, the share of them running.
        state.counters["kicks_per_1000"] = (w.ball.m_nKickCount - kicks) * 1000.0 / tick;
        state.counters["running_share"] = double(running) / (22.0 * tick);
    }
}

void BM_MatchTick(benchmark::State& state)
{
    RunTicks(state, false);
}
BENCHMARK(BM_MatchTick);

void BM_MatchTickFootballersBusy(benchmark::State& state)
{
    RunTicks(state, true);
}
BENCHMARK(BM_MatchTickFootballersBusy);
} // namespace
