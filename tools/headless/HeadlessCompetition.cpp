#include "HeadlessCompetition.h"
#include "HeadlessSupport.h"

#include "app/CSaveData.h"
#include "app/Random.h"
#include "app/Shell.h"
#include "game/competition/CCupLeague.h"
#include "game/data/CGameDatabase.h"
#include "match/MatchMachinery.h"
#include "platform/headless/HeadlessScript.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct CompetitionOptions
{
    int nType = 0;
    int nTeam = -1; // -1: the type's first team
    uint32_t uSeed = 1;
    bool bPlay = false;
    int nHalfLength = 0;
    int nDifficulty = 1;
    long nSaveAt = -1;
    long nMaxTicks = 200000;
    std::string saveFolder;
    std::string traceFile;
    std::string dataFolder;
};

void Usage()
{
    std::fprintf(stderr,
                 "usage: competition [--type T] [--team N] [--seed S] [--play] [--half-length C]\n"
                 "                   [--difficulty D] [--save-at R] [--save FOLDER]\n"
                 "                   [--max-ticks N] [--trace FILE] [--data FOLDER]\n");
}

bool ParseOptions(int argc, char** argv, CompetitionOptions& o)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        if (name == "--play")
        {
            o.bPlay = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        long long n = 0;
        const bool number = ParseHeadlessNumber(value, 0, LONG_MAX, n);
        if (name == "--type" && number && n < CCupLeague::kTypeCount)
            o.nType = static_cast<int>(n);
        else if (name == "--team" && number && n < 256)
            o.nTeam = static_cast<int>(n);
        else if (name == "--seed" && number && n <= 0xFFFFFFFFLL)
            o.uSeed = static_cast<uint32_t>(n);
        else if (name == "--half-length" && number && n <= 2)
            o.nHalfLength = static_cast<int>(n);
        else if (name == "--difficulty" && number && n <= 2)
            o.nDifficulty = static_cast<int>(n);
        else if (name == "--save-at" && number && n >= 1)
            o.nSaveAt = static_cast<long>(n);
        else if (name == "--max-ticks" && ParseHeadlessNumber(value, 0, kMaxRunTicks, n))
            o.nMaxTicks = static_cast<long>(n);
        else if (name == "--save")
            o.saveFolder = value;
        else if (name == "--trace")
            o.traceFile = value;
        else if (name == "--data")
            o.dataFolder = value;
        else
            return false;
    }
    return true;
}

int FirstTeamOf(int type)
{
    for (int id = 0; id < 256; ++id)
    {
        if (CCupLeague::IsTeamInRange(type, id))
            return id;
    }
    return -1;
}

// Everything a competition lives in: the match machinery with its controller, which holds
// the competition, and the database the strengths and squads come from.
struct CompetitionState
{
    CGameDatabase db;
    std::unique_ptr<MatchMachinery> pWorld = std::make_unique<MatchMachinery>(kNoTeam);

    CompetitionState() { Cup().SetDatabase(&db); }
    CCupLeague& Cup() { return pWorld->controller.m_CupLeague; }
};

// Rounds played so far, counted across both halves of a season and into the finals; each
// round draws its random numbers from a seed of its own, so a competition restored from the
// save file goes on exactly as it would have.
int RoundsPlayed(const CCupLeague& c)
{
    const bool finals = c.m_bVariant != 0 && c.m_nType == CCupLeague::kFinals;
    return finals ? CCupLeague::kFinalsRoundBase + c.m_nRound : c.GetPlayedRounds();
}

// The last round after which the competition can go on, counted as RoundsPlayed counts:
// a qualifying competition goes on into the finals.
int LastSaveRound(int type)
{
    if (type == CCupLeague::kQualifying)
        return CCupLeague::kFinalsRoundBase + CCupLeague::FirstRound(CCupLeague::kFinals) +
               CCupLeague::RoundCountOf(CCupLeague::kFinals) - 1;
    return CCupLeague::RoundCountOf(type) - 1;
}

void SeedRound(uint32_t seed, int round)
{
    GameSrand(seed + 7919u * static_cast<uint32_t>(round + 1));
}

int TeamOf(const CCupLeague& c, int slot)
{
    return slot >= 0 && slot < CCupLeague::kMaxSlots ? c.m_aSlots[slot] : CCupLeague::kEmpty;
}

void PrintDraw(FILE* out, const CCupLeague& c)
{
    std::fprintf(out, "draw type=%d teams=%d human=%d slot=%d\n", c.m_nType, c.m_nTeamCount,
                 c.m_nHumanTeam, c.m_nHumanSlot);
    for (int s = 0; s < c.m_nTeamCount; ++s)
    {
        if (c.m_aSlots[s] != CCupLeague::kEmpty)
            std::fprintf(out, "  slot %d team=%d strength=%d\n", s, c.m_aSlots[s],
                         c.m_aStrength[s]);
    }
}

void PrintFixture(FILE* out, const CCupLeague& c, int i, bool bPlayed)
{
    const CCupLeague::Fixture& f = c.m_aFixtures[i];
    const int home = TeamOf(c, f.uHome);
    const int away = TeamOf(c, f.uAway);
    const bool human = f.uHome == c.m_nHumanSlot || f.uAway == c.m_nHumanSlot;
    if (home == CCupLeague::kEmpty || away == CCupLeague::kEmpty)
        std::fprintf(out, "  fixture %d bye %d\n", i, home == CCupLeague::kEmpty ? away : home);
    else if (bPlayed)
        std::fprintf(out, "  result %d %d-%d %d:%d%s\n", i, home, away, f.uHomeGoals, f.uAwayGoals,
                     human ? " human" : "");
    else
        std::fprintf(out, "  fixture %d %d-%d%s\n", i, home, away, human ? " human" : "");
}

void PrintTables(FILE* out, const CCupLeague& c)
{
    const int block = c.m_nType == CCupLeague::kQualifying ? CCupLeague::kQualifyingGroupSize
                      : c.IsLeague()                       ? c.m_nTeamCount
                                                           : CCupLeague::kCupGroupSize;
    for (int first = 0; first + block <= c.m_nTeamCount; first += block)
    {
        int place = 1;
        for (int p = first; p < first + block; ++p)
        {
            const int slot = c.m_aTable[p];
            if (c.m_aSlots[slot] == CCupLeague::kEmpty)
                continue;
            const CCupLeague::Standing& s = c.m_aStandings[slot];
            std::fprintf(out, "  table %d %d team=%d pts=%d w=%d d=%d l=%d gd=%d gf=%d\n",
                         first / block, place++, c.m_aSlots[slot], s.uPoints, s.uWon, s.uDrawn,
                         s.uLost, s.nGoalDifference, s.uGoalsFor);
        }
    }
}

void PrintBracket(FILE* out, const CCupLeague& c)
{
    for (int round = CCupLeague::kFirstKnockoutRound; round <= c.m_nRound; ++round)
    {
        const int teams = c.BracketTeams(round);
        if (teams == 0)
            break;
        std::fprintf(out, "  bracket %d:", round - CCupLeague::kFirstKnockoutRound);
        for (int i = 0; i < teams; ++i)
            std::fprintf(out, " %d", TeamOf(c, c.m_aOrder[c.BracketStart(round) + i]));
        std::fprintf(out, "\n");
    }
}

// The human's match of the round: played by the computer on both sides, or given a result
// from the strengths like every other match. Either way its goals end up in Team A (home)
// and Team B (away), where the round takes them from. False when a played match did not
// reach full time.
bool HumanMatch(FILE* out, CompetitionState& state, const CompetitionOptions& o)
{
    CCupLeague& c = state.Cup();
    MatchMachinery& w = *state.pWorld;
    int fixture = -1;
    for (int i = 0; i < c.m_nMatches && fixture < 0; ++i)
    {
        if (c.m_aFixtures[i].uHome == c.m_nHumanSlot || c.m_aFixtures[i].uAway == c.m_nHumanSlot)
            fixture = i;
    }
    if (fixture < 0 || c.m_bNoHumanMatch != 0)
        return true;
    Team& home = w.manager.m_aTeams[0];
    Team& away = w.manager.m_aTeams[1];
    if (!o.bPlay)
    {
        c.SimulateGoals(fixture);
        home.m_nGoals = c.m_aFixtures[fixture].uHomeGoals;
        away.m_nGoals = c.m_aFixtures[fixture].uAwayGoals;
        for (Team* t : {&home, &away})
        {
            for (GoalRecord& g : t->m_aGoals)
                g = GoalRecord{CCupLeague::kEmpty, static_cast<uint8_t>(t->m_nIndex), 0, 255};
        }
        return true;
    }
    // Every match draws its kits afresh, as in a newly started game. The squads are read at
    // the competition's level (the easiest handicaps a computer side), which the match
    // takes on only when it starts: a fresh machinery and one that played before load alike.
    home.m_nKitTeam = 0;
    w.manager.m_Context.m_nDifficulty = c.m_nDifficulty;
    home.LoadTeamData(TeamOf(c, c.m_aFixtures[fixture].uHome), state.db);
    away.LoadTeamData(TeamOf(c, c.m_aFixtures[fixture].uAway), state.db);
    w.controller.StartMatch(0);
    long tick = 0;
    while (tick < o.nMaxTicks && w.manager.m_Context.m_nState != MATCH_FULLTIME)
    {
        w.Frame();
        ++tick;
    }
    const MatchContext& m = w.manager.m_Context;
    std::fprintf(out, "  match %d-%d ticks=%ld period=%d score=%d:%d weather=%d night=%d\n",
                 home.m_nTeamId, away.m_nTeamId, tick, m.m_nPeriod, home.m_nGoals, away.m_nGoals,
                 w.controller.m_nWeather, w.controller.m_bNight);
    return m.m_nState == MATCH_FULLTIME;
}

// Saves the competition into its slot of the save file, drops every object it lived in,
// and restores it from the file into fresh ones. The record read back must save to the
// same bytes.
bool SaveAndReload(std::unique_ptr<CompetitionState>& pState)
{
    const int slotType = pState->Cup().GetSaveSlotType();
    const int offset = CSaveData::CompetitionSlotOffset(slotType);
    const int size = pState->Cup().GetRecordSize();
    std::vector<uint8_t> saved(size_t(size), 0);
    {
        CSaveData save;
        if (save.OpenOrCreate() != 0 || !pState->Cup().StoreInSave(save) || !save.ReadWrite(true))
        {
            std::fprintf(stderr, "competition: the save file could not be written\n");
            return false;
        }
        save.ReadBlock(offset, saved.data(), size);
    }
    pState.reset();
    pState = std::make_unique<CompetitionState>();
    CSaveData save;
    CCupLeague& c = pState->Cup();
    if (save.OpenOrCreate() != 0 || !c.SetType(slotType) || !c.ContinueFromSave(save))
    {
        std::fprintf(stderr, "competition: the saved competition could not be restored\n");
        return false;
    }
    std::vector<uint8_t> again = saved;
    c.SaveRecord(again.data());
    if (again != saved)
    {
        std::fprintf(stderr, "competition: the restored record saves other bytes\n");
        return false;
    }
    std::fprintf(stderr, "competition: saved type %d (%d bytes at %d) and restored it\n", slotType,
                 size, offset);
    return true;
}

void PrintQualified(FILE* out, const CCupLeague& c)
{
    std::fprintf(out, "qualified");
    for (int g = 0; g < CCupLeague::kQualifyingGroups; ++g)
    {
        for (int p = 0; p < 2; ++p)
            std::fprintf(out, " %d",
                         TeamOf(c, c.m_aTable[g * CCupLeague::kQualifyingGroupSize + p]));
    }
    std::fprintf(out, "\n");
}

// The winner of a finished competition: the bracket's last entry, the league's leader; a
// qualifying competition that the human did not win lists its qualified teams, no winner.
void PrintWinner(FILE* out, const CCupLeague& c)
{
    int winner = CCupLeague::kEmpty;
    if (!c.IsLeague())
        winner = TeamOf(c, c.m_aOrder[c.BracketStart(c.m_nRound)]);
    else if (c.m_nType != CCupLeague::kQualifying)
        winner = TeamOf(c, c.m_aTable[0]);
    else
        PrintQualified(out, c);
    std::fprintf(out, "winner team=%d human=%d won=%d out=%d\n", winner, c.m_nHumanTeam,
                 c.IsWon() ? 1 : 0, c.m_bOut);
}

int PlayCompetition(const CompetitionOptions& o, FILE* out)
{
    if (!o.saveFolder.empty())
    {
        std::error_code error;
        std::filesystem::create_directories(o.saveFolder + "/Data", error);
        if (error)
        {
            std::fprintf(stderr, "competition: %s/Data: %s\n", o.saveFolder.c_str(),
                         error.message().c_str());
            return 1;
        }
        GetModuleDirectory(o.saveFolder.c_str());
    }
    auto pState = std::make_unique<CompetitionState>();
    CCupLeague& start = pState->Cup();
    const int team = o.nTeam >= 0 ? o.nTeam : FirstTeamOf(o.nType);
    GameSrand(o.uSeed);
    start.SetType(o.nType);
    start.Init();
    start.SetMatchSettings(o.nHalfLength, o.nDifficulty);
    if (!start.SetHumanTeam(team))
    {
        std::fprintf(stderr, "competition: team %d cannot play competition type %d\n", team,
                     o.nType);
        return 2;
    }
    if (o.nSaveAt > LastSaveRound(o.nType))
    {
        std::fprintf(stderr,
                     "competition: --save-at %ld is past round %d, the last that another "
                     "round follows in competition type %d\n",
                     o.nSaveAt, LastSaveRound(o.nType), o.nType);
        return 2;
    }
    std::fprintf(out, "competition type=%d team=%d seed=%u play=%d rounds=%d\n", o.nType, team,
                 o.uSeed, o.bPlay ? 1 : 0, start.GetRoundCount());
    start.DrawAndRate();
    if (start.m_bVariant != 0)
        start.InitQualifyingGroups();
    start.MakeFixtures();
    PrintDraw(out, start);

    bool ok = true;
    bool saved = false;
    while (!pState->Cup().IsFinished())
    {
        CCupLeague& c = pState->Cup();
        const int played = RoundsPlayed(c);
        SeedRound(o.uSeed, played);
        std::fprintf(out, "round %d type=%d round=%d half=%d matches=%d extra-time=%d\n",
                     played + 1, c.m_nType, c.m_nRound, c.m_bSecondHalf, c.m_nMatches,
                     c.m_nExtraTimeRule);
        for (int i = 0; i < c.m_nMatches; ++i)
            PrintFixture(out, c, i, false);
        ok = HumanMatch(out, *pState, o) && ok;
        const bool knockout = c.IsKnockoutRound();
        c.PlayRound();
        for (int i = 0; i < c.m_nMatches; ++i)
            PrintFixture(out, c, i, true);
        if (!knockout)
            PrintTables(out, c);
        if (c.IsKnockoutRound())
            PrintBracket(out, c);
        std::fprintf(out, "  human team=%d out=%d won=%d\n", c.m_nHumanTeam, c.m_bOut,
                     c.IsWon() ? 1 : 0);
        if (c.m_nType == CCupLeague::kQualifying && c.IsWon())
        {
            PrintQualified(out, c);
            c.StartFinals();
            PrintDraw(out, c);
        }
        c.MakeFixtures();
        if (RoundsPlayed(c) == o.nSaveAt && !c.IsFinished())
        {
            if (!SaveAndReload(pState))
                return 1;
            saved = true;
        }
    }
    PrintWinner(out, pState->Cup());
    // A qualifying competition whose human team went out has no finals to save in.
    if (o.nSaveAt > 0 && !saved)
    {
        std::fprintf(stderr, "competition: the competition ended before --save-at %ld\n",
                     o.nSaveAt);
        return 1;
    }
    return ok ? 0 : 1;
}
} // namespace

int RunHeadlessCompetition(int argc, char** argv)
{
    return RunHeadlessCommand(argc, argv, Usage, ParseOptions, PlayCompetition);
}
