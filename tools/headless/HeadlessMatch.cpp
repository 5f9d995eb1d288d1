/*
 * Runs one match from the command line without a window, drawn or not, and writes a text trace of
 * it. ParseOptions fills a MatchOptions and settles the options that depend on each other;
 * RunMatch then seeds the random numbers, builds the match machinery, loads both teams, starts the
 * match and steps it tick by tick. Before each tick the orders and script keys that are due go in,
 * and after it the traces, statistics and pictures read the new state. The setup order matters:
 * seeds come before anything random, the device before the machinery, the difficulty before the
 * squads.
 */
#include "HeadlessMatch.h"
#include "HeadlessHuman.h"
#include "HeadlessOrders.h"
#include "HeadlessStats.h"
#include "HeadlessSupport.h"

#include "MatchDrawing.h"
#include "app/CDevice.h"
#include "app/Random.h"
#include "game/data/CGameDatabase.h"
#include "game/team/Team.h"
#include "match/CMatchCamera.h"
#include "match/CStadium.h"
#include "match/CWeather.h"
#include "match/KitLook.h"
#include "match/MatchMachinery.h"
#include "platform/headless/HeadlessScript.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A value of -1 for camera, stadium, weather or night means the option was not given, and RunMatch
// then leaves the matching setting alone. bHumanGiven tells an explicit --human A from the
// default, which has the same value in nHuman.
struct MatchOptions
{
    int nType = 0;
    int nTeamA = 0;
    int nTeamB = 1;
    uint32_t uSeed = 1;
    bool bComputerOnly = false;
    long nTicks = -1; // -1: until full time
    long nMaxTicks = 200000;
    int nExtraTimeRule = 0;
    int nHalfLength = 0;
    int nDifficulty = 0;
    bool bShootoutOnly = false;
    long nEvery = 0;
    std::string traceFile;
    std::string dataFolder;
    bool bDraw = false;
    std::string pngFolder;
    long nPngEvery = 25;
    bool bPlayers = false;
    bool bAim = false;
    std::vector<HeadlessOrder> orders;
    int nHuman = HUMAN_A;
    bool bHumanGiven = false;
    std::vector<MatchKeyItem> keys;
    int nCamera = -1; // the drawn views' camera type; -1 keeps the normal view
    int nStadium = -1;
    int nWeather = -1;
    int nNight = -1;
    bool bDark = false;
};

// A human plays on the device object the game has; a match that is not drawn makes one.
class CRunDevice
{
public:
    // Makes a device only when one is wanted and none is registered, so a device that already
    // exists is used as it is.
    explicit CRunDevice(bool make) : m_pPrevious(CDevice::GetInstance())
    {
        if (make && !m_pPrevious)
        {
            m_pDevice = std::make_unique<CDevice>(nullptr);
            CDevice::SetInstance(m_pDevice.get());
        }
    }
    ~CRunDevice()
    {
        // Runs before the members are destroyed, so the registered pointer is put back before the
        // device it pointed to is freed.
        if (m_pDevice)
            CDevice::SetInstance(m_pPrevious);
    }
    CRunDevice(const CRunDevice&) = delete;
    CRunDevice& operator=(const CRunDevice&) = delete;

private:
    CDevice* m_pPrevious;
    std::unique_ptr<CDevice> m_pDevice;
};

void Usage()
{
    std::fprintf(stderr,
                 "usage: match [--type N] [--teams A,B] [--seed N] [--cpu] [--ticks N]\n"
                 "             [--max-ticks N] [--extra-time R] [--half-length C] [--shootout]\n"
                 "             [--difficulty D] [--every N] [--trace FILE] [--data FOLDER]\n"
                 "             [--draw] [--png FOLDER] [--png-every N] [--players] [--aim]\n"
                 "             [--order TICK:PLAYER:KIND[:ARG...]]... [--human A|B|both]\n"
                 "             [--script FILE] [--camera T] [--stadium S]\n"
                 "             [--weather clear|rain|snow] [--time day|dark|night]\n"
                 "  --png FOLDER saves every Nth drawn frame as FOLDER/match_<tick>.png;\n"
                 "  --camera 0..7 starts the drawing in that camera type; --stadium 0..8;\n"
                 "  --time dark is a day of rain, or of snow with --weather snow.\n");
}

// A team id of the database, or -1 for a random team.
bool ParseTeams(const char* text, int& a, int& b)
{
    const char* comma = std::strchr(text, ',');
    if (!comma)
        return false;
    long long first = 0;
    long long second = 0;
    // Both ids must parse before either is stored, so a bad pair leaves a and b alone. "3,-1"
    // gives team 3 against a random one.
    if (!ParseHeadlessNumber(std::string(text, comma), -1, kTeamCount - 1, first) ||
        !ParseHeadlessNumber(comma + 1, -1, kTeamCount - 1, second))
        return false;
    a = static_cast<int>(first);
    b = static_cast<int>(second);
    return true;
}

bool ParseWeather(const std::string& value, int& weather)
{
    // The position in this list is the weather number, so "rain" and "1" both give 1.
    const char* const names[] = {"clear", "rain", "snow"};
    for (int w = 0; w < 3; ++w)
        if (value == names[w] || value == std::to_string(w))
        {
            weather = w;
            return true;
        }
    return false;
}

bool ParseTime(const std::string& value, MatchOptions& o)
{
    // Set on each --time, so the last one counts: "dark" followed by "night" leaves a plain night.
    o.bDark = value == "dark";
    if (value == "day" || value == "dark")
        o.nNight = 0;
    else if (value == "night")
        o.nNight = 1;
    else
        return false;
    return true;
}

// Plain flags are handled first, since every option after them takes the next argument as its
// value. An unknown name and a value out of range both fall through to the last else and fail:
// "--type 9" is refused just like a misspelt option. When an option is repeated the later value
// replaces the earlier one, except --order, which adds to the list.
bool ParseOptions(int argc, char** argv, MatchOptions& o)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        if (name == "--cpu")
        {
            o.bComputerOnly = true;
            continue;
        }
        if (name == "--shootout")
        {
            o.bShootoutOnly = true;
            continue;
        }
        if (name == "--draw")
        {
            o.bDraw = true;
            continue;
        }
        if (name == "--players")
        {
            o.bPlayers = true;
            continue;
        }
        if (name == "--aim")
        {
            o.bAim = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        long long n = 0;
        // Tried on every value, even a path or a name; the result matters only to the options that
        // test it. --teams and --seed parse the text again because their ranges differ, --teams
        // taking -1 as well.
        const bool number = ParseHeadlessNumber(value, 0, kMaxRunTicks, n);
        if (name == "--type" && number && n <= 8)
            o.nType = static_cast<int>(n);
        else if (name == "--teams" && ParseTeams(value, o.nTeamA, o.nTeamB))
            continue;
        else if (name == "--seed" && ParseHeadlessNumber(value, 0, 0xFFFFFFFFLL, n))
            o.uSeed = static_cast<uint32_t>(n);
        else if (name == "--ticks" && number)
            o.nTicks = n;
        else if (name == "--max-ticks" && number)
            o.nMaxTicks = n;
        else if (name == "--extra-time" && number && n <= 3)
            o.nExtraTimeRule = static_cast<int>(n);
        else if (name == "--half-length" && number && n <= 2)
            o.nHalfLength = static_cast<int>(n);
        else if (name == "--difficulty" && number && n <= 2)
            o.nDifficulty = static_cast<int>(n);
        else if (name == "--every" && number)
            o.nEvery = n;
        else if (name == "--trace")
            o.traceFile = value;
        else if (name == "--data")
            o.dataFolder = value;
        else if (name == "--png")
            o.pngFolder = value, o.bDraw = true;
        else if (name == "--png-every" && number && n > 0)
            o.nPngEvery = n;
        else if (name == "--order" && ParseHeadlessOrder(value, o.orders.emplace_back()))
            continue;
        else if (name == "--human" && ParseHumanSides(value, o.nHuman))
            o.bHumanGiven = true;
        else if (name == "--script")
        {
            std::string error;
            if (!LoadMatchScript(value, o.keys, error))
            {
                std::fprintf(stderr, "match: %s\n", error.c_str());
                return false;
            }
        }
        else if (name == "--camera" && number && n <= CAMERA_BEHIND)
            o.nCamera = static_cast<int>(n), o.bDraw = true;
        else if (name == "--stadium" && number && n < CStadium::kStadiums)
            o.nStadium = static_cast<int>(n);
        else if (name == "--weather" && ParseWeather(value, o.nWeather))
            continue;
        else if (name == "--time" && ParseTime(value, o))
            continue;
        else
            return false;
    }
    // The computer plays both sides, or a human one or both.
    if (o.bComputerOnly && o.bHumanGiven)
        return false;
    // The other practice types and the drills always give the human a footballer: the
    // computer plays both sides of a normal match and of the practice of both sides only.
    if (o.bComputerOnly && o.nType != MATCH_TYPE_NORMAL && o.nType != MODE_PRACTICE_BOTH)
        return false;
    // Done after the loop, like the checks around it, so the order of the options on the command
    // line does not matter.
    if (o.bComputerOnly)
        o.nHuman = HUMAN_NONE;
    // A dark day is a day of rain or snow.
    if (o.bDark && o.nWeather == WEATHER_CLEAR)
        return false;
    // Rain is only the fallback: "--time dark" alone gets rain, while "--time dark --weather snow"
    // keeps the snow.
    if (o.bDark && o.nWeather < 0)
        o.nWeather = WEATHER_RAIN;
    return true;
}

// The values whose change prints a trace line. Clock, sub-step and possession are printed but not
// watched, as they would add lines without an event of the match behind them.
struct TraceState
{
    int nState = -1000;
    int nPeriod = -1;
    int nGoalsA = -1;
    int nGoalsB = -1;
    int nCaption = -1;

    bool operator==(const TraceState&) const = default;
};

void TraceLine(FILE* out, const char* tag, long tick, const TeamManager& m)
{
    const MatchContext& c = m.m_Context;
    // The clock counts hundredths of a second: 453000 becomes 4530 seconds and prints as 75:30.
    const int seconds = c.m_nClock / 100;
    std::fprintf(out,
                 "%s tick=%ld state=%d sub=%d period=%d clock=%02d:%02d score=%d:%d "
                 "possession=%d possession%%=%d caption=%d\n",
                 tag, tick, c.m_nState, c.m_nSubStep, c.m_nPeriod, seconds / 60, seconds % 60,
                 m.m_aTeams[0].m_nGoals, m.m_aTeams[1].m_nGoals, c.m_nPossession,
                 m.PossessionPercent(), c.m_nCaption);
}

// Stores the new values as it compares, so each change is reported once and a second call in the
// same tick returns false.
bool Changed(TraceState& seen, const TeamManager& m)
{
    const MatchContext& c = m.m_Context;
    const TraceState now{c.m_nState, c.m_nPeriod, m.m_aTeams[0].m_nGoals, m.m_aTeams[1].m_nGoals,
                         c.m_nCaption};
    const bool changed = now != seen;
    seen = now;
    return changed;
}

// Returns 0 when the run ended as asked, 1 when a match meant to reach full time hit the tick
// limit first, and 2 when the assets did not load or a picture could not be written.
int RunMatch(const MatchOptions& o, FILE* out)
{
    // Seeded before anything else is built, so that the same options and seed start from the same
    // random state. The view's generator is seeded apart from the game's.
    GameSrand(o.uSeed);
    ViewSrand(o.uSeed);
    // Drawing needs the device object first: the view registers with it.
    std::unique_ptr<CMatchDrawing> drawing;
    if (o.bDraw)
        drawing = std::make_unique<CMatchDrawing>();
    // Comes after the drawing, so that a device already registered is found and not replaced, and
    // before the machinery, so that it is destroyed only after the machinery is gone.
    const CRunDevice device(o.nHuman != HUMAN_NONE);
    // With both sides human the machinery is built for Team A, and the second controller for Team
    // B is added below.
    const int humanTeam = o.nHuman == HUMAN_NONE ? kNoTeam : (o.nHuman == HUMAN_B ? 1 : 0);
    auto world = std::make_unique<MatchMachinery>(humanTeam, drawing ? drawing->GetApp() : nullptr,
                                                  drawing ? drawing->GetRenderer() : nullptr);
    MatchMachinery& w = *world;
    if (o.nHuman == HUMAN_BOTH)
        AddSecondSideController(w.inputs, &w.keys);
    // The difficulty is the match's from the start: the easy computer team's handicap is
    // applied as its squad loads.
    w.controller.m_CupLeague.m_nDifficulty = o.nDifficulty;
    w.manager.m_Context.m_nDifficulty = o.nDifficulty;
    CGameDatabase db;
    Team& teamA = w.manager.m_aTeams[0];
    Team& teamB = w.manager.m_aTeams[1];
    teamA.LoadTeamData(o.nTeamA, db);
    teamB.LoadTeamData(o.nTeamB, db);
    w.manager.SetHalfLength(o.nHalfLength);
    w.controller.SetExtraTimeRule(o.nExtraTimeRule);
    w.controller.m_bShootoutOnly = o.bShootoutOnly ? 1 : 0;
    w.controller.StartMatch(o.nType);
    // Set after StartMatch, so the options have the last word over anything it chooses, and before
    // the assets load for the drawing.
    if (o.nStadium >= 0)
        w.controller.m_nStadium = o.nStadium;
    if (o.nWeather >= 0)
        w.controller.m_nWeather = o.nWeather;
    if (o.nNight >= 0)
        w.controller.m_bNight = o.nNight;
    if (drawing)
    {
        // Home kits, or the second team in its away kit when the two look alike.
        teamA.m_nKitOverride = 0;
        teamB.m_nKitOverride = SecondTeamInAwayKit(teamA.m_nTeamId, teamB.m_nTeamId) ? 1 : 0;
    }
    if (drawing && !drawing->LoadAssets(w))
    {
        std::fprintf(stderr, "match: the match view's assets do not finish loading\n");
        return 2;
    }
    if (drawing && o.nCamera >= 0)
        w.camera.RequestType(o.nCamera);
    // The ids come from the loaded teams and not from the options, where -1 may stand for a random
    // team.
    std::fprintf(out, "match type=%d mode=%d teams=%d,%d seed=%u formations=%s,%s\n", o.nType,
                 w.controller.m_nMatchMode, teamA.m_nTeamId, teamB.m_nTeamId, o.uSeed,
                 teamA.m_szFormation, teamB.m_szFormation);

    TraceState seen;
    // Takes in the starting state, so that the first tick does not report it again after the start
    // line.
    Changed(seen, w.manager);
    TraceLine(out, "start", 0, w.manager);
    CControlTrace control;
    control.Trace(out, 0, w.inputs);
    const bool untilFullTime = o.nTicks < 0;
    // --ticks runs exactly that many ticks, even past full time, and --max-ticks then plays no
    // part. Without --ticks the run ends at full time or at --max-ticks, whichever comes first.
    const long limit = untilFullTime ? o.nMaxTicks : o.nTicks;
    long tick = 0;
    CPlayerTrace players;
    CAimTrace aims;
    CMatchKeyFeed keys(o.keys);
    CMatchStats stats;
    int lastState = w.manager.m_Context.m_nState;
    while (tick < limit && !(untilFullTime && w.manager.m_Context.m_nState == MATCH_FULLTIME))
    {
        // Here tick is the number of ticks already run, so an item timed t0 acts before the first
        // frame. Below the increment the same frame is traced as tick 1.
        GiveHeadlessOrders(o.orders, tick, w.manager);
        keys.Feed(tick);
        if (drawing)
            drawing->Frame(w);
        else
            w.Frame();
        // A kick-off sets the normal view; the chosen view stays.
        const int state = w.manager.m_Context.m_nState;
        // Only the step into the kick-off state asks for the view, not each tick spent in it;
        // lastState is updated just after for that reason.
        if (drawing && o.nCamera >= 0 && state == MATCH_KICKOFF && lastState != MATCH_KICKOFF)
            w.camera.RequestType(o.nCamera);
        lastState = state;
        ++tick;
        stats.Observe(w.manager);
        // Counted in ticks run: at the default of 25 the first picture is match_25.png. A failed
        // write ends the run without the end line and the statistics.
        if (drawing && !o.pngFolder.empty() && tick % o.nPngEvery == 0 &&
            !drawing->SavePng(o.pngFolder + "/match_" + std::to_string(tick) + ".png"))
        {
            std::fprintf(stderr, "%s: cannot write the pictures\n", o.pngFolder.c_str());
            return 2;
        }
        // Changed has to come first. Behind the interval test it would be skipped on those ticks,
        // and a change made there would be reported one tick late as a second line.
        if (Changed(seen, w.manager) || (o.nEvery > 0 && tick % o.nEvery == 0))
            TraceLine(out, "tick", tick, w.manager);
        control.Trace(out, tick, w.inputs);
        if (o.bAim)
            aims.Trace(out, tick, w.inputs);
        if (o.bPlayers)
            players.Trace(out, tick, w.manager);
    }
    TraceLine(out, "end", tick, w.manager);
    stats.Summary(out, w.manager);
    // A run of a fixed length gives 0 in whatever state the match stands.
    return untilFullTime && w.manager.m_Context.m_nState != MATCH_FULLTIME ? 1 : 0;
}
} // namespace

int RunHeadlessMatch(int argc, char** argv)
{
    return RunHeadlessCommand(argc, argv, Usage, ParseOptions, RunMatch);
}
