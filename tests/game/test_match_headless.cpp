// The headless match command, called the way the runner calls it.
#include "DamagedPack.h"
#include "HeadlessMatch.h"
#include "HeadlessRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
// Runs the command through the runner's own entry and returns its text and result. The result is 0
// for a completed run, 1 when the tick limit stops a match early and 2 when the options are
// refused.
TraceRun RunMatchCommand(std::vector<std::string> args)
{
    return RunRunnerCommand(RunHeadlessMatch, "match", std::move(args));
}

TEST(HeadlessMatch, NormalMatchRunsToFullTime)
{
    const TraceRun run = RunMatchCommand({"--teams", "5,9", "--seed", "7", "--cpu"});
    ASSERT_EQ(run.nResult, 0) << run.text;
    EXPECT_NE(run.text.find("match type=0 mode=0 teams=5,9 seed=7"), std::string::npos);
    EXPECT_NE(run.text.find("state=101"), std::string::npos);
    EXPECT_NE(run.text.find("state=102"), std::string::npos);
    // The space after the number keeps a longer state number that begins with 2 from matching.
    EXPECT_NE(run.text.find("state=2 "), std::string::npos);
    // The half-time line reads 45:00 although added time was played, because the clock is set back
    // to the nominal end of the half.
    EXPECT_NE(run.text.find("state=9 sub=0 period=1 clock=45:00"), std::string::npos);
    EXPECT_NE(run.text.find("period=2"), std::string::npos);
    EXPECT_NE(run.text.find("end "), std::string::npos);
    EXPECT_NE(run.text.find("state=11"), std::string::npos);
    // The leading line break ties the match to the start of a line.
    const size_t a = run.text.find("\nsummary team=A goals=");
    const size_t b = run.text.find("\nsummary team=B goals=");
    ASSERT_NE(a, std::string::npos) << run.text;
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(run.text.find("\nend "), a) << "the summary closes the trace";
    // The search begins at team B's summary, the later of the two, so a field printed earlier in
    // the trace cannot satisfy it.
    for (const char* field : {" shots=", " on_target=", " corners=", " offsides=", " fouls=",
                              " yellow=", " red=", " possession%=", " passes=", " completed=",
                              " tackles=", " tackles_won=", " interceptions=", " loose_won="})
        EXPECT_NE(run.text.find(field, b), std::string::npos) << field;
}

TEST(HeadlessMatch, SameSeedSameTrace)
{
    // Both teams are given as -1 and so drawn at random, which means the seed has to fix the
    // choice of teams as well as the play.
    const TraceRun first = RunMatchCommand(
        {"--cpu", "--type", "0", "--teams", "-1,-1", "--seed", "3", "--every", "500"});
    const TraceRun second = RunMatchCommand(
        {"--cpu", "--type", "0", "--teams", "-1,-1", "--seed", "3", "--every", "500"});
    EXPECT_EQ(first.nResult, 0);
    EXPECT_EQ(first.text, second.text);
}

TEST(HeadlessMatch, PracticeTypesTraceTicksInPlay)
{
    const TraceRun run = RunMatchCommand({"--type", "3", "--ticks", "100", "--every", "50"});
    EXPECT_EQ(run.nResult, 0);
    // State 0 is open play. The same state and a clock of 00:00 at ticks 0 and 100 show that
    // practice neither waits for a kick-off nor runs the clock.
    EXPECT_NE(run.text.find("start tick=0 state=0 sub=0 period=1 clock=00:00"), std::string::npos);
    EXPECT_NE(run.text.find("tick tick=100 state=0 sub=0 period=1 clock=00:00"), std::string::npos);
}

TEST(HeadlessMatch, StopsAtTheTickLimit)
{
    // With --max-ticks, stopping before full time counts as a failure and returns 1, whereas
    // --ticks asks for a fixed length and returns 0 when it is reached.
    const TraceRun run = RunMatchCommand({"--max-ticks", "50"});
    EXPECT_EQ(run.nResult, 1);
    EXPECT_NE(run.text.find("end tick=50"), std::string::npos);
}

// An order reads as tick, player, command and arguments, so 1857:A10:pass:9 has A10 pass to player
// 9 at tick 1857. The tick numbers hold for these teams and this seed; a change to the random
// draws or to the length of the intro moves the kick-off, and the orders must then move with it.
TEST(HeadlessMatch, OrdersAndThePlayerTraceFollowARunAndAPass)
{
    // The kick-off is set up at tick 1797; from tick 1843, before the computer taker is
    // told to pass, the ball is in play at the feet of A10. A9 runs a few steps and A10
    // passes to him before the team AI has either of them do otherwise.
    const TraceRun run = RunMatchCommand(
        {"--teams", "3,120", "--seed", "5", "--cpu", "--ticks", "1893", "--players", "--order",
         "1842:A10:play", "--order", "1844:A9:runto:-3000:-1000", "--order", "1857:A10:pass:9"});
    ASSERT_EQ(run.nResult, 0) << run.text;
    const size_t runs = run.text.find("A9 state=RUNTO command=RUNTO action=1");
    const size_t arrived = run.text.find("A9 state=WAIT command=WAIT action=0 pos=-3000,-1000");
    const size_t pass = run.text.find("A10 state=SHORTPASS command=SHORTPASS");
    const size_t trap = run.text.find("A9 state=TRAP");
    // The hold is searched for from the trap onwards, because a hold earlier in the trace would
    // not show that A9 received the pass.
    const size_t held = run.text.find("ball=held", trap == std::string::npos ? 0 : trap);
    ASSERT_NE(runs, std::string::npos) << run.text;
    // Comparing positions in the text checks the order of events: A9 runs, arrives and waits, A10
    // passes, and A9 traps the ball.
    EXPECT_LT(runs, arrived);
    EXPECT_LT(arrived, pass);
    EXPECT_LT(pass, trap);
    EXPECT_NE(held, std::string::npos);
}

// Refused options return 2, which sets them apart from a match that ran and was cut short.
TEST(HeadlessMatch, BadOptionsAreRefused)
{
    // Several values sit just past a limit: team 208 follows the last id 207, and 1000001 is one
    // above a million. 4294967296 is 2 to the power of 32, which would turn into team or seed 0 if
    // it were cut to 32 bits, and the twenty nines do not fit in 64 bits. Of the negative team ids
    // only -1 is accepted. The --cpu cases give the options in both orders, so the check cannot
    // depend on which is read first.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--type", "9"},
                                                 {"--teams", "3"},
                                                 {"--teams", "208,0"},
                                                 {"--teams", "300,1"},
                                                 {"--teams", "-5,3"},
                                                 {"--teams", "0,-2"},
                                                 {"--teams", "4294967296,1"},
                                                 {"--ticks"},
                                                 {"--ticks", "1000001"},
                                                 {"--ticks", "-1"},
                                                 {"--max-ticks", "99999999999999999999"},
                                                 {"--every", "1000001"},
                                                 {"--seed", "4294967296"},
                                                 {"--difficulty", "3"},
                                                 {"--bogus", "1"},
                                                 {"--order", "10:C1:runto:0:0"},
                                                 {"--order", "10:A11:wait:1"},
                                                 {"--order", "10:A1:runto:0"},
                                                 {"--order", "10:A1:fly:1"},
                                                 {"--cpu", "--type", "1"},
                                                 {"--cpu", "--type", "5"},
                                                 {"--cpu", "--type", "7"},
                                                 {"--type", "8", "--cpu"}})
        EXPECT_EQ(RunMatchCommand(args).nResult, 2) << args[0] << " " << args.back();
}

TEST(HeadlessMatch, TeamIdsAtTheEndsOfTheirRange)
{
    const TraceRun last = RunMatchCommand({"--teams", "207,0", "--ticks", "1"});
    EXPECT_EQ(last.nResult, 0);
    EXPECT_NE(last.text.find("teams=207,0 "), std::string::npos) << last.text;
    // -1 asks for a random team. The trace must name the team actually drawn, so the header may
    // not show -1, while the second team stays 5.
    const TraceRun random = RunMatchCommand({"--teams", "-1,5", "--ticks", "1", "--seed", "2"});
    EXPECT_EQ(random.nResult, 0);
    EXPECT_NE(random.text.find(",5 seed=2"), std::string::npos) << random.text;
    EXPECT_EQ(random.text.find("teams=-1"), std::string::npos) << random.text;
    // Without options the match is team 0 against team 1 with seed 1.
    const TraceRun defaults = RunMatchCommand({"--ticks", "1"});
    EXPECT_NE(defaults.text.find("teams=0,1 seed=1 "), std::string::npos) << defaults.text;
}

// The computer plays both sides of a normal match and of the practice of both sides; the
// other types always give the human a footballer (refused above).
TEST(HeadlessMatch, TheComputerPlaysOnlyTheTypesItCanEnd)
{
    // Ten ticks are enough, since a refusal would return 2 before any play.
    const TraceRun run = RunMatchCommand({"--cpu", "--type", "6", "--ticks", "10"});
    EXPECT_EQ(run.nResult, 0) << run.text;
}

// A kick or throw clip that does not read stands in as a clip of the minimum frames its
// states need: the match goes on to full time (the empty clips once froze it at the
// kick-off, 20:37 and 83:34) and the log names the file.
TEST(HeadlessMatch, AKickOrThrowClipThatDoesNotReadStillEndsItsStates)
{
    for (const char* clip : {"Act\\KICK_FAST.anim", "Act\\KICK_STRONG.anim", "Act\\THROW_IN.anim"})
    {
        TempFolder folder("stk-clip");
        // Asserted before the capture begins, so a failure here cannot leave the error stream
        // captured.
        ASSERT_TRUE(WritePackWithEmptyEntry(folder.Path(), clip)) << clip;
        // Only one capture of the error stream may be active at a time, so each one is ended
        // before the next clip starts another.
        testing::internal::CaptureStderr();
        const TraceRun run =
            RunRunnerCommand(RunHeadlessMatch, "match", {"--cpu"}, folder.Path().string());
        const std::string log = testing::internal::GetCapturedStderr();
        // Prints just the end of the trace on failure, where a match that got stuck shows its last
        // state.
        EXPECT_EQ(run.nResult, 0) << clip << "\n" << run.text.substr(run.text.size() - 400);
        // The result alone is not enough: state 11, full time, must appear in the trace.
        EXPECT_NE(run.text.find("state=11"), std::string::npos) << clip;
        EXPECT_NE(log.find(clip), std::string::npos) << log;
    }
}
} // namespace
