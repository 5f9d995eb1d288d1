/*
 * Plays a batch of matches with consecutive seeds and sums up their scores, statistics and
 * failures. Each match runs in a forked child, so a crash or an endless tick costs that match
 * alone and the batch goes on. The child sends one SoakResult through a pipe; the parent reads it,
 * reaps the child, sorts the match into done, hang or crash, and reports once all are in. Launch
 * and Collect form a pair: each child started successfully must be collected once, which also
 * closes its pipe.
 */
#include "HeadlessSoak.h"
#include "HeadlessSupport.h"

#include "app/Random.h"
#include "game/data/CGameDatabase.h"
#include "game/team/Team.h"
#include "match/MatchMachinery.h"
#include "platform/headless/HeadlessScript.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kMaxMatches = 100000;
constexpr int kMaxJobs = 64;
constexpr unsigned kSecondsPerMatch = 60; // far beyond any match; a stuck tick hangs
constexpr int kSoakDifficulty = 1;        // squads at their own strength
constexpr int kSpreadGoals = 10;          // the spread counts 0..9 goals and 10 or more

struct SoakOptions
{
    int nMatches = 100;
    uint32_t uSeed = 1;
    int nType = 0;
    int nJobs = 1;
    int nHalfLength = 0;
    int nExtraTimeRule = 0;
    long nMaxTicks = 200000;
    bool bPerMatch = false;
    std::string traceFile;
    std::string dataFolder;
};

// What a match process reports back through its pipe.
struct SoakResult
{
    // The struct crosses the pipe as raw bytes, so its fields must stay plain values: a pointer or
    // a string would mean nothing in the parent.
    int32_t bFullTime = 0;
    int32_t bHasEnd = 1; // practice and training have no clock: they run to the tick limit
    int32_t nTicks = 0;
    int32_t nTeams[2] = {};
    int32_t nGoals[2] = {};    // before any shoot-out
    int32_t nShootout[2] = {}; // the shoot-out's goals
    int32_t bShootout = 0;
    int32_t bExtraTime = 0;
    int32_t nShots[2] = {};
    int32_t nOnTarget[2] = {};
    int32_t nCorners[2] = {};
    int32_t nFouls[2] = {};
    int32_t nOffsides[2] = {};
    int32_t nYellow[2] = {};
    int32_t nRed[2] = {};
    int32_t nPenalties[2] = {};
};

// A hang is either a child killed by its alarm or a match with a clock that reached the tick limit
// before full time. A practice run that reaches the limit is done.
enum Outcome
{
    OUTCOME_DONE,
    OUTCOME_HANG,
    OUTCOME_CRASH,
};

// nSignal stays 0 when no signal ended the child. After a crash the result may be partly filled or
// still at its defaults.
struct Finished
{
    int nIndex = 0;
    Outcome eOutcome = OUTCOME_DONE;
    int nSignal = 0;
    SoakResult result;
};

void Usage()
{
    std::fprintf(stderr, "usage: soak [--matches N] [--seed S] [--type T] [--jobs J]\n"
                         "            [--half-length C] [--extra-time R] [--max-ticks N]\n"
                         "            [--matches-trace]\n"
                         "            [--trace FILE] [--data FOLDER]\n");
}

// Each branch tests the name and the range together, so a known option with a bad number falls
// through to the final return false, as an unknown name does. A repeated option keeps its last
// value.
bool ParseOptions(int argc, char** argv, SoakOptions& o)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        // This is the one option without a value, so it is handled before the test that a value
        // follows.
        if (name == "--matches-trace")
        {
            o.bPerMatch = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        long long n = 0;
        if (name == "--matches" && ParseHeadlessNumber(value, 1, kMaxMatches, n))
            o.nMatches = static_cast<int>(n);
        else if (name == "--seed" && ParseHeadlessNumber(value, 0, 0xFFFFFFFFLL, n))
            o.uSeed = static_cast<uint32_t>(n);
        else if (name == "--type" && ParseHeadlessNumber(value, 0, 8, n))
            o.nType = static_cast<int>(n);
        else if (name == "--jobs" && ParseHeadlessNumber(value, 1, kMaxJobs, n))
            o.nJobs = static_cast<int>(n);
        else if (name == "--half-length" && ParseHeadlessNumber(value, 0, 2, n))
            o.nHalfLength = static_cast<int>(n);
        else if (name == "--extra-time" && ParseHeadlessNumber(value, 0, 3, n))
            o.nExtraTimeRule = static_cast<int>(n);
        else if (name == "--max-ticks" && ParseHeadlessNumber(value, 1, kMaxRunTicks, n))
            o.nMaxTicks = static_cast<long>(n);
        else if (name == "--trace")
            o.traceFile = value;
        else if (name == "--data")
            o.dataFolder = value;
        else
            return false;
    }
    return true;
}

// One match, played in the calling process.
SoakResult PlayMatch(const SoakOptions& o, uint32_t seed)
{
    // The teams come from a stream of their own, so that the match command replays the
    // match: stk_headless match --cpu --teams A,B --seed S --difficulty 1 --half-length C.
    CRandomStream draw;
    // The product wraps modulo 2^32, which is well defined for unsigned numbers, and the odd
    // multiplier gives different seeds different streams. Seed 1 becomes 2654448106.
    draw.Seed(seed * 2654435761u + 12345u);
    const int a = draw.Next() % kTeamCount;
    // The step from a is at least 1 and at most kTeamCount - 1, so a team does not meet itself.
    // With a = 5, a remainder of 0 gives 6, and the largest remainder wraps round to 4.
    const int b = (a + 1 + draw.Next() % (kTeamCount - 1)) % kTeamCount;
    // Both generators are seeded before the match objects are built, so numbers drawn during
    // set-up depend on the match's seed too.
    GameSrand(seed);
    ViewSrand(seed);
    auto world = std::make_unique<MatchMachinery>(kNoTeam);
    MatchMachinery& w = *world;
    // The difficulty is held in two places; both get the same value before the squads are loaded
    // and the match starts.
    w.controller.m_CupLeague.m_nDifficulty = kSoakDifficulty;
    w.manager.m_Context.m_nDifficulty = kSoakDifficulty;
    CGameDatabase db;
    Team& teamA = w.manager.m_aTeams[0];
    Team& teamB = w.manager.m_aTeams[1];
    teamA.LoadTeamData(a, db);
    teamB.LoadTeamData(b, db);
    w.manager.SetHalfLength(o.nHalfLength);
    w.controller.SetExtraTimeRule(o.nExtraTimeRule);
    w.controller.StartMatch(o.nType);
    SoakResult r;
    r.nTeams[0] = a;
    r.nTeams[1] = b;
    long tick = 0;
    // A reference, not a copy: the loop below has to see the state and period as Frame changes
    // them.
    const MatchContext& c = w.manager.m_Context;
    while (tick < o.nMaxTicks && c.m_nState != MATCH_FULLTIME)
    {
        w.Frame();
        ++tick;
        // The shoot-out adds to the same m_nGoals as the match, so the score is saved once, on the
        // first tick that ends in period 5. A match at 1:1 then and 5:4 at the end is reported as
        // 1:1 with a shoot-out of 4:3.
        if (c.m_nPeriod == 5 && !r.bShootout)
        {
            r.bShootout = 1;
            r.nGoals[0] = teamA.m_nGoals;
            r.nGoals[1] = teamB.m_nGoals;
        }
        // The period moves on, so the flag is kept once period 3 has been seen.
        r.bExtraTime = r.bExtraTime || c.m_nPeriod == 3;
    }
    r.bFullTime = c.m_nState == MATCH_FULLTIME ? 1 : 0;
    r.bHasEnd = w.controller.m_nMatchMode == MODE_NORMAL ? 1 : 0;
    r.nTicks = static_cast<int32_t>(tick);
    for (int t = 0; t < 2; ++t)
    {
        const Team& team = w.manager.m_aTeams[t];
        if (r.bShootout)
            r.nShootout[t] = team.m_nGoals - r.nGoals[t];
        else
            r.nGoals[t] = team.m_nGoals;
        r.nShots[t] = team.m_anStatistics[STAT_SHOTS];
        r.nOnTarget[t] = team.m_anStatistics[STAT_SHOTS_ON_TARGET];
        r.nCorners[t] = team.m_anStatistics[STAT_CORNERS];
        r.nFouls[t] = team.m_anStatistics[STAT_FOULS];
        r.nOffsides[t] = team.m_anStatistics[STAT_OFFSIDES];
        r.nYellow[t] = team.m_anStatistics[STAT_YELLOW_CARDS];
        r.nRed[t] = team.m_nRedCards;
        r.nPenalties[t] = team.m_anStatistics[STAT_PENALTIES];
    }
    return r;
}

struct Running
{
    pid_t pid = -1;
    int nFd = -1;
    int nIndex = 0;
};

// On success the caller owns the child and the read end of the pipe, and must pass them to
// Collect. If the pipe or the fork fails, pid stays -1 and no descriptor is left open.
Running Launch(const SoakOptions& o, int index)
{
    int fds[2];
    Running run;
    run.nIndex = index;
    if (pipe(fds) != 0)
        return run;
    // Text still in the stdio buffers would be copied into the child by fork and could be written
    // twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        close(fds[0]);
        // When the time runs out, SIGALRM ends the child by its default action, even in the middle
        // of a tick that does not return; Collect recognises that signal.
        alarm(kSecondsPerMatch);
        // A pack of its own: the parent's file position is shared with every child.
        const CHeadlessData data(o.dataFolder);
        // The seed depends on the index alone, not on the number of jobs. Match 7 of a batch with
        // seed 100 uses 107, so a run with --seed 107 --matches 1 and the same other options plays
        // it again.
        const SoakResult r = PlayMatch(o, o.uSeed + static_cast<uint32_t>(index));
        const ssize_t written = write(fds[1], &r, sizeof r);
        // _exit skips the exit handlers and stdio buffers inherited from the parent. Status 3
        // tells Collect that the result did not go out whole.
        _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 3);
    }
    // The parent must drop its write end, or the read in Collect would wait forever on a child
    // that died without writing. Closing it here also keeps it out of children forked later.
    close(fds[1]);
    if (pid < 0)
    {
        close(fds[0]);
        return run;
    }
    run.pid = pid;
    run.nFd = fds[0];
    return run;
}

// Blocks until the child has reported or died, then reaps it so that no zombie remains.
Finished Collect(const Running& run)
{
    Finished f;
    f.nIndex = run.nIndex;
    size_t got = 0;
    char* bytes = reinterpret_cast<char*>(&f.result);
    // A read may return part of the struct or be interrupted by a signal, so the bytes are
    // gathered until it is full. A return of 0 means the child closed the pipe early, which leaves
    // got short and marks a crash below.
    while (got < sizeof f.result)
    {
        const ssize_t n = read(run.nFd, bytes + got, sizeof f.result - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    close(run.nFd);
    int status = 0;
    while (waitpid(run.pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    // The order of the tests matters: the fields of the result are looked at only after a normal
    // exit with status 0 and a full set of bytes.
    if (WIFSIGNALED(status))
    {
        f.nSignal = WTERMSIG(status);
        // The time limit ends a match that stopped ticking on.
        f.eOutcome = f.nSignal == SIGALRM ? OUTCOME_HANG : OUTCOME_CRASH;
    }
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got != sizeof f.result)
        f.eOutcome = OUTCOME_CRASH;
    else if (!f.result.bFullTime && f.result.bHasEnd)
        f.eOutcome = OUTCOME_HANG;
    return f;
}

// Plays every match, at most `jobs` at once; the results in match order.
std::vector<Finished> PlayAll(const SoakOptions& o)
{
    std::vector<Finished> done;
    std::vector<Running> running;
    int next = 0;
    while (next < o.nMatches || !running.empty())
    {
        while (next < o.nMatches && static_cast<int>(running.size()) < o.nJobs)
        {
            const Running run = Launch(o, next);
            // A match that could not be launched is entered as a crash with signal 0 and is not
            // tried again.
            if (run.pid < 0)
            {
                Finished f;
                f.nIndex = next;
                f.eOutcome = OUTCOME_CRASH;
                done.push_back(f);
            }
            else
                running.push_back(run);
            ++next;
        }
        // Nothing is running here only if the last launches failed and no match is left to start;
        // front() on the empty vector would be undefined, and the outer loop now ends.
        if (running.empty())
            continue;
        // The oldest first: the results come back in match order.
        done.push_back(Collect(running.front()));
        // A place becomes free only when the oldest match is collected. Younger children may end
        // earlier; their results are small enough to wait in their pipes.
        running.erase(running.begin());
    }
    // Failed launches were added ahead of older matches still running, so the list can be out of
    // order until this sort.
    std::sort(done.begin(), done.end(),
              [](const Finished& x, const Finished& y) { return x.nIndex < y.nIndex; });
    return done;
}

// Returns 0 when no match was played, which keeps a batch of nothing but failures from dividing by
// zero.
double PerMatch(long total, int matches)
{
    return matches > 0 ? static_cast<double>(total) / matches : 0.0;
}

// The saved share in the report also comes through here: with 200 shots on target and 50 goals,
// Percent(150, 200) gives 75.0.
double Percent(long part, long whole)
{
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// Crashed and hung matches get a line each and are then skipped, so the totals and averages rest
// on the played matches alone.
void Report(FILE* out, const SoakOptions& o, const std::vector<Finished>& all)
{
    int played = 0, hangs = 0, crashes = 0;
    long goals = 0, draws = 0, homeWins = 0, awayWins = 0, maxGoals = 0;
    long shots = 0, onTarget = 0, corners = 0, fouls = 0, offsides = 0, yellow = 0, red = 0;
    long penalties = 0, withCard = 0, withPenalty = 0, shootouts = 0, extraTime = 0;
    long ticks = 0;
    long spread[kSpreadGoals + 1] = {};
    for (const Finished& f : all)
    {
        const SoakResult& r = f.result;
        if (f.eOutcome == OUTCOME_CRASH)
        {
            ++crashes;
            std::fprintf(out, "crash match=%d seed=%u signal=%d\n", f.nIndex,
                         o.uSeed + static_cast<uint32_t>(f.nIndex), f.nSignal);
            continue;
        }
        // A child stopped by its alarm sent no result, so its line shows the default zeros for
        // teams and ticks; the seed is what identifies it. One that reached the tick limit shows
        // its real values.
        if (f.eOutcome == OUTCOME_HANG)
        {
            ++hangs;
            std::fprintf(out, "hang match=%d seed=%u teams=%d,%d ticks=%d\n", f.nIndex,
                         o.uSeed + static_cast<uint32_t>(f.nIndex), r.nTeams[0], r.nTeams[1],
                         r.nTicks);
            continue;
        }
        ++played;
        const int total = r.nGoals[0] + r.nGoals[1];
        goals += total;
        maxGoals = std::max<long>(maxGoals, total);
        // The array has 11 places, 0 to 10. A match with 12 goals is counted in the last one,
        // printed as "10+".
        spread[std::min(total, kSpreadGoals)] += 1;
        // These scores leave out the shoot-out, so a 1:1 match settled 4:3 on penalties counts as
        // a draw and as a win for neither side.
        draws += r.nGoals[0] == r.nGoals[1] ? 1 : 0;
        homeWins += r.nGoals[0] > r.nGoals[1] ? 1 : 0;
        awayWins += r.nGoals[0] < r.nGoals[1] ? 1 : 0;
        shootouts += r.bShootout;
        extraTime += r.bExtraTime;
        ticks += r.nTicks;
        // Cards and penalties are summed per match first, because the with_card and with_penalty
        // shares count a match once however many it had.
        int cards = 0, matchPenalties = 0;
        for (int t = 0; t < 2; ++t)
        {
            shots += r.nShots[t];
            onTarget += r.nOnTarget[t];
            corners += r.nCorners[t];
            fouls += r.nFouls[t];
            offsides += r.nOffsides[t];
            yellow += r.nYellow[t];
            red += r.nRed[t];
            cards += r.nYellow[t] + r.nRed[t];
            matchPenalties += r.nPenalties[t];
        }
        penalties += matchPenalties;
        withCard += cards > 0 ? 1 : 0;
        withPenalty += matchPenalties > 0 ? 1 : 0;
        if (o.bPerMatch)
            std::fprintf(out,
                         "match %d seed=%u teams=%d,%d score=%d:%d shootout=%d:%d ticks=%d "
                         "shots=%d,%d on_target=%d,%d corners=%d,%d fouls=%d,%d yellow=%d,%d "
                         "red=%d,%d penalties=%d,%d\n",
                         f.nIndex, o.uSeed + static_cast<uint32_t>(f.nIndex), r.nTeams[0],
                         r.nTeams[1], r.nGoals[0], r.nGoals[1], r.nShootout[0], r.nShootout[1],
                         r.nTicks, r.nShots[0], r.nShots[1], r.nOnTarget[0], r.nOnTarget[1],
                         r.nCorners[0], r.nCorners[1], r.nFouls[0], r.nFouls[1], r.nYellow[0],
                         r.nYellow[1], r.nRed[0], r.nRed[1], r.nPenalties[0], r.nPenalties[1]);
    }
    std::fprintf(out, "soak matches=%d seed=%u type=%d played=%d crashes=%d hangs=%d\n", o.nMatches,
                 o.uSeed, o.nType, played, crashes, hangs);
    // Shots, corners, fouls and offsides were summed over both sides, so their averages divide by
    // two teams per match: 240 shots in 10 matches give 12.00 per team.
    const int teams = 2 * played;
    std::fprintf(out,
                 "results goals/match=%.2f draws%%=%.1f home%%=%.1f away%%=%.1f max_goals=%ld "
                 "extra_time=%ld shootouts=%ld\n",
                 PerMatch(goals, played), Percent(draws, played), Percent(homeWins, played),
                 Percent(awayWins, played), maxGoals, extraTime, shootouts);
    std::fprintf(out, "spread");
    for (int g = 0; g <= kSpreadGoals; ++g)
        std::fprintf(out, " %d%s=%ld", g, g == kSpreadGoals ? "+" : "", spread[g]);
    std::fprintf(out, "\n");
    std::fprintf(out, "per_team shots=%.2f on_target=%.2f corners=%.2f fouls=%.2f offsides=%.2f\n",
                 PerMatch(shots, teams), PerMatch(onTarget, teams), PerMatch(corners, teams),
                 PerMatch(fouls, teams), PerMatch(offsides, teams));
    // Goals of the match proper over its shots on target: what the keepers let in.
    std::fprintf(out,
                 "per_match yellow=%.2f red=%.2f with_card%%=%.1f penalties=%.3f "
                 "with_penalty%%=%.1f saved%%=%.1f ticks=%.0f\n",
                 PerMatch(yellow, played), PerMatch(red, played), Percent(withCard, played),
                 PerMatch(penalties, played), Percent(withPenalty, played),
                 Percent(onTarget - goals, onTarget), PerMatch(ticks, played));
}

// The report is written in full before the return value is chosen; a single crash or hang makes it
// 1.
int RunSoak(const SoakOptions& o, FILE* out)
{
    const std::vector<Finished> all = PlayAll(o);
    Report(out, o, all);
    for (const Finished& f : all)
        if (f.eOutcome != OUTCOME_DONE)
            return 1;
    return 0;
}
} // namespace

int RunHeadlessSoak(int argc, char** argv)
{
    return RunHeadlessCommand(argc, argv, Usage, ParseOptions, RunSoak);
}
