// The human side of a headless match, played by key scripts through the runner: the fire
// key's tap, charge and hold, the star key, the pad, the slow-down with the ball, the
// controlled footballer and a goal from the kick-off.
#include "HeadlessHuman.h"
#include "HeadlessMatch.h"
#include "app/KeyBits.h"
#include "app/ShellGlobals.h"
#include "game/AiGeometry.h"
#include "game/HeadlessRun.h"
#include "platform/KeyCodes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <utility>

namespace
{
// The right soft key skips the intro: the kick-off is set up at tick 15, and from tick 61
// the ball is in play at the feet of A10, the human's kick-off taker (teams 3 and 120,
// seed 5). A script item at t<n> is seen first by the tick traced as n + 1.
constexpr const char* kSkipIntro = "t11 key down f2\nt12 key up f2\n";
constexpr const char* kPlayFromKickoff = "60:A10:play";

TraceRun RunScripted(const std::string& script, std::vector<std::string> args)
{
    const std::string path = TestOutputFolder() + "/script.txt";
    std::ofstream(path) << kSkipIntro << script;
    args.insert(args.begin(),
                {"--teams", "3,120", "--seed", "5", "--script", path, "--order", kPlayFromKickoff});
    return RunRunnerCommand(RunHeadlessMatch, "match", std::move(args));
}

bool Has(const TraceRun& run, const std::string& text)
{
    return run.text.find(text) != std::string::npos;
}

// The position of a trace line: "pos=x,z".
bool PosOf(const std::string& line, int& x, int& z)
{
    const size_t at = line.find("pos=");
    return at != std::string::npos && std::sscanf(line.c_str() + at, "pos=%d,%d", &x, &z) == 2;
}

std::string LineAt(const std::string& text, size_t at)
{
    const size_t begin = text.rfind('\n', at) + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

TEST(HumanRunner, ATapPassesShortOnTheFourthUpdateAfterTheRelease)
{
    const TraceRun run = RunScripted("t71 key down action\nt73 key up action\n",
                                     {"--ticks", "91", "--aim", "--players"});
    ASSERT_EQ(run.nResult, 0) << run.text;
    EXPECT_TRUE(Has(run, "aim tick=74 controller=0 phase=1 ")) << run.text;
    EXPECT_FALSE(Has(run, "aim tick=77 controller=0 phase=-1 charging=0 power=100 ready=1"));
    EXPECT_TRUE(Has(run, "aim tick=78 controller=0 phase=-1 charging=0 power=100 ready=1 "
                         "code=0x200000 kind=0 ticks=1"));
    EXPECT_TRUE(Has(run, "player tick=79 A10 state=SHORTPASS command=INPUTHANDLE"));
}

TEST(HumanRunner, ADoubleTapChargesALongPassToFullPower)
{
    const TraceRun run = RunScripted(
        "t71 key down action\nt72 key up action\nt73 key down action\nt111 key up action\n",
        {"--ticks", "91", "--aim"});
    ASSERT_EQ(run.nResult, 0) << run.text;
    int tick = 74;
    for (int power : {13, 25, 37, 49, 61, 73, 85, 97, 100})
    {
        const std::string line = "aim tick=" + std::to_string(tick++) + " controller=0 phase=";
        const size_t at = run.text.find(line);
        ASSERT_NE(at, std::string::npos) << power << "\n" << run.text;
        EXPECT_NE(LineAt(run.text, at)
                      .find("charging=1 power=" + std::to_string(power) + " ready=0 code=0x100000"),
                  std::string::npos)
            << LineAt(run.text, at);
    }
    // At full power the order is ready with fire still held.
    EXPECT_TRUE(Has(run, "aim tick=83 controller=0 phase=-1 charging=0 power=100 ready=1 "
                         "code=0x100000"));
}

TEST(HumanRunner, HoldingFirePicksTheKickByWhereTheBallIs)
{
    struct Case
    {
        const char* szX;
        const char* szAt86;
    };
    const Case cases[] = {
        {"-80000", "phase=3 charging=0 power=100 ready=1 code=0x100000 kind=1"},
        {"0", "phase=3 charging=1 power=13 ready=0 code=0x100000 kind=2"},
        {"20000", "phase=3 charging=1 power=13 ready=0 code=0x400000 kind=0"},
    };
    for (const Case& c : cases)
    {
        const TraceRun run = RunScripted(
            "t81 key down action\nt96 key up action\n",
            {"--ticks", "91", "--aim", "--order", std::string("71:A10:place:") + c.szX + ":0:800"});
        ASSERT_EQ(run.nResult, 0) << run.text;
        EXPECT_TRUE(Has(run, std::string("aim tick=86 controller=0 ") + c.szAt86)) << c.szX << "\n"
                                                                                   << run.text;
    }
}

TEST(HumanRunner, TheHumanStartsOnSlotTenOfHisSide)
{
    const TraceRun a = RunScripted("", {"--ticks", "1"});
    EXPECT_TRUE(Has(a, "control tick=0 controller=0 drives A10")) << a.text;
    const TraceRun b = RunScripted("", {"--ticks", "1", "--human", "B"});
    EXPECT_TRUE(Has(b, "control tick=0 controller=0 drives B10")) << b.text;
    const TraceRun both = RunScripted("", {"--ticks", "1", "--human", "both"});
    EXPECT_TRUE(Has(both, "control tick=0 controller=0 drives A10")) << both.text;
    EXPECT_TRUE(Has(both, "control tick=0 controller=1 drives B10")) << both.text;
}

TEST(HumanRunner, AHumanTakerWhoNeverKicksKeepsTheKickOffWaiting)
{
    // The intro and the line-up run their course; then A10 holds the ball on the spot.
    const TraceRun run =
        RunRunnerCommand(RunHeadlessMatch, "match",
                         {"--teams", "3,120", "--seed", "5", "--human", "both", "--ticks", "3000"});
    EXPECT_EQ(run.nResult, 0);
    EXPECT_TRUE(Has(run, "tick tick=1445 state=102 ")) << run.text;
    EXPECT_TRUE(Has(run, "end tick=3000 state=2 sub=11 period=1 clock=00:00 score=0:0"))
        << run.text;
}

TEST(HumanRunner, AStarDoublePressWhileDribblingPlaysOneSkillMove)
{
    // A10 dribbles up to the ball 3000 ahead (the pad held in his facing). The double
    // press arms the star at tick 84, when the ball is at his feet: the step-over starts
    // at once and clears the star; the controller arms it again while the double-press
    // word lives, until the move's midpoint clears the star and the keys: no second move.
    const TraceRun run = RunScripted(
        "t76 key down 3\n"
        "t81 key down shift\nt81 key down 8\nt82 key up 8\n"
        "t83 key down shift\nt83 key down 8\nt84 key up 8\n"
        "t171 key up 3\n",
        {"--ticks", "151", "--aim", "--players", "--order", "71:A10:place:20000:0:3000"});
    ASSERT_EQ(run.nResult, 0) << run.text;
    EXPECT_TRUE(Has(run, "player tick=77 A10 state=RUNTOWITHBALL")) << run.text;
    EXPECT_TRUE(Has(run, "player tick=84 A10 state=SPECIALDRIBBLE command=INPUTHANDLE action=99"))
        << run.text;
    EXPECT_TRUE(Has(run, "aim tick=85 controller=0 phase=-1 charging=0 power=0 ready=0 "
                         "code=0x0 kind=0 ticks=0 star=0x40500000"))
        << run.text;
    EXPECT_TRUE(Has(run, "aim tick=93 controller=0 phase=-1 charging=0 power=0 ready=0 "
                         "code=0x0 kind=0 ticks=0 star=0x0"))
        << run.text;
    const size_t move = run.text.find("A10 state=SPECIALDRIBBLE");
    EXPECT_EQ(run.text.find("A10 state=SPECIALDRIBBLE", move + 1), std::string::npos) << run.text;
}

TEST(HumanRunner, RunningOnFollowsEveryPadDirection)
{
    struct Case
    {
        const char* szKey;
        int nDir;
    };
    const Case cases[] = {{"up", 0},   {"3", 2},  {"right", 4}, {"9", 6},
                          {"down", 8}, {"7", 10}, {"left", 12}, {"1", 14}};
    for (const Case& c : cases)
    {
        // The opponents' keeper stands on the ball far off, so A10 runs where the pad says.
        const TraceRun run =
            RunScripted(std::string("t72 key down ") + c.szKey + "\nt131 key up " + c.szKey + "\n",
                        {"--ticks", "131", "--players", "--order", "71:B0:place:131072:0:0"});
        ASSERT_EQ(run.nResult, 0) << run.text;
        const size_t start = run.text.find("A10 state=RUNON command=INPUTHANDLE");
        ASSERT_NE(start, std::string::npos) << c.szKey << "\n" << run.text;
        const size_t next = run.text.find(" A10 ", start + 10);
        ASSERT_NE(next, std::string::npos) << c.szKey;
        int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
        ASSERT_TRUE(PosOf(LineAt(run.text, start), x0, z0));
        ASSERT_TRUE(PosOf(LineAt(run.text, next), x1, z1));
        EXPECT_EQ(GetDirection16(x1 - x0, z1 - z0), c.nDir)
            << c.szKey << ": " << LineAt(run.text, start) << " / " << LineAt(run.text, next);
    }
}

TEST(HumanRunner, TheControllerSwitchesToTheTeamMateNearestTheBall)
{
    // Running away from the ball the opponents hold, A10 hands over to A9, now nearer by
    // more than 4800.
    const TraceRun run =
        RunScripted("t72 key down 7\nt131 key up 7\n",
                    {"--ticks", "91", "--players", "--order", "71:B0:place:131072:0:800"});
    ASSERT_EQ(run.nResult, 0) << run.text;
    const size_t at = run.text.find("controller=0 drives A9");
    ASSERT_NE(at, std::string::npos) << run.text;
    long tick = 0;
    ASSERT_EQ(std::sscanf(LineAt(run.text, at).c_str(), "control tick=%ld", &tick), 1);
    // The human's command drives A9 from the switch on, and A10 is the team's from the
    // next tick.
    const size_t a9 = run.text.find("player tick=" + std::to_string(tick) + " A9 state=");
    const size_t a10 = run.text.find("player tick=" + std::to_string(tick + 1) + " A10 state=");
    ASSERT_NE(a9, std::string::npos) << run.text;
    ASSERT_NE(a10, std::string::npos) << run.text;
    EXPECT_NE(LineAt(run.text, a9).find("command=INPUTHANDLE"), std::string::npos);
    EXPECT_EQ(LineAt(run.text, a10).find("command=INPUTHANDLE"), std::string::npos);
}

TEST(HumanRunner, TheHolderSlowsDownBehindTheBallHePushedAhead)
{
    // The pad in his facing sets him off with the ball; the release pushes it ahead and he
    // slows down after it (action 8, halfway between run and jog speed), then traps it.
    const TraceRun run =
        RunScripted("t81 key down 9\nt93 key up 9\n", {"--ticks", "121", "--players"});
    ASSERT_EQ(run.nResult, 0) << run.text;
    const size_t inertia = run.text.find("A10 state=INERTIA command=INPUTHANDLE action=8");
    const size_t trap = run.text.find("A10 state=TRAP", inertia);
    ASSERT_NE(inertia, std::string::npos) << run.text;
    ASSERT_NE(trap, std::string::npos) << run.text;
    EXPECT_NE(LineAt(run.text, inertia).find("speed=627"), std::string::npos);
    int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    ASSERT_TRUE(PosOf(LineAt(run.text, inertia), x0, z0));
    ASSERT_TRUE(PosOf(LineAt(run.text, trap), x1, z1));
    EXPECT_EQ(GetDirection16(x1 - x0, z1 - z0), 6);
}

TEST(HumanRunner, TheCommittedScriptScoresFromTheKickOff)
{
    const TraceRun run =
        RunRunnerCommand(RunHeadlessMatch, "match",
                         {"--teams", "3,120", "--seed", "5", "--ticks", "351", "--script",
                          std::string(STK_TEST_SOURCE_DIR) + "/game/scripts/human_goal.txt",
                          "--order", kPlayFromKickoff});
    ASSERT_EQ(run.nResult, 0) << run.text;
    EXPECT_TRUE(Has(run, "tick tick=224 state=1 sub=0 period=1 clock=02:26 score=1:0")) << run.text;
}

TEST(HumanRunner, BadScriptsAndSidesAreRefused)
{
    for (const char* script :
         {"120 key down action\n", "t5 pen down 1 2\n", "t5 key down\n", "tx key up action\n"})
        EXPECT_EQ(RunScripted(script, {"--ticks", "1"}).nResult, 2) << script;
    EXPECT_EQ(RunScripted("", {"--human", "C"}).nResult, 2);
    EXPECT_EQ(RunScripted("", {"--cpu", "--human", "A"}).nResult, 2);
    EXPECT_EQ(
        RunRunnerCommand(RunHeadlessMatch, "match", {"--script", "/nonexistent/script"}).nResult,
        2);
}
} // namespace

TEST(HumanRunner, ASoftKeyOfTheScriptIsOnePressHoweverLongItIsHeld)
{
    const std::vector<MatchKeyItem> items = {
        {0, true, kKeyCodeF2}, {5, false, kKeyCodeF2}, {5, true, '5'}, {6, false, '5'}};
    CMatchKeyFeed feed(items);
    feed.Feed(0);
    EXPECT_EQ(g_nKeyBits, kKeySoftRight);
    g_nKeyBits = 0; // the key input clears a soft key after its frame
    feed.Feed(5);
    EXPECT_EQ(g_nKeyBits, kKey5);
    feed.Feed(6);
    EXPECT_EQ(g_nKeyBits, 0u);
}
