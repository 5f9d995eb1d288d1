// The achievements record: which goals and results unlock what, the points, the list of
// the last five results, the 60-byte save block and the save after a match.
#include "app/CApp.h"
#include "app/CSaveData.h"
#include "app/TempDataFolder.h"
#include "game/CAchievements.h"
#include "game/CMatchController.h"
#include "game/SimFixture.h"
#include "game/data/PlayerInfo.h"
#include "game/player/Player.h"
#include "game/rules/TeamManager.h"
#include "match/CMatch.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace
{
// Ids count from 1 and id n uses bit n - 1, so Mask({2, 14}) is 0x2002. m_nLatest and GetPoints
// use these ids too, while Unlock and IsUnlocked take the index from 0: IsUnlocked(13) asks for id
// 14.
uint32_t Mask(std::initializer_list<int> ids)
{
    uint32_t mask = 0;
    for (int id : ids)
        mask |= 1u << (id - 1);
    return mask;
}

// An application with just the match controller and team manager the rules read, in a
// normal match at difficulty 1.
class AchievementsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The match must exist before the controller and team manager can be hung on it, and Init
        // comes last, when the application is complete. Context, Controller and Manager all go
        // through these pointers.
        m_app.m_pMatch = new CMatch(&m_app);
        m_app.m_pMatch->m_pController = new CMatchController;
        m_app.m_pMatch->m_pTeamManager = new TeamManager;
        Context().m_nDifficulty = 1;
        m_ach.Init(&m_app);
    }

    MatchContext& Context() { return m_app.m_pMatch->m_pTeamManager->m_Context; }
    CMatchController& Controller() { return *m_app.m_pMatch->m_pController; }
    TeamManager& Manager() { return *m_app.m_pMatch->m_pTeamManager; }

    // Each result passes through the whole match-end path, in the order given, so the counters,
    // the last results and the unlocks all build up as they would over a series of matches.
    void Play(std::initializer_list<std::pair<int, int>> results)
    {
        for (const auto& [f, a] : results)
            m_ach.OnMatchEnd(f, a);
    }

    CApp m_app;
    CAchievements m_ach;
};

// The player points at the info beside it in the same object. A copied Scorer would still point at
// the info of the original, so tests build one in place and pass the address of its player.
struct Scorer
{
    explicit Scorer(int slot)
    {
        info.m_uSquadSlot = static_cast<uint8_t>(slot);
        player.m_pInfo = &info;
    }
    PlayerInfo info{};
    Player player;
};
} // namespace

// Two things are kept apart: the result and the win count are recorded in all these modes and
// difficulties, while unlocking needs both MODE_NORMAL and a difficulty of at least 1.
TEST_F(AchievementsTest, MatchEndUnlocksOnlyInNormalMatchesAboveEasy)
{
    struct Case
    {
        int mode;
        int difficulty;
        std::pair<int, int> result;
        uint32_t unlocked;
        int latest;
        int wins;
    };
    const Case cases[] = {
        {MODE_NORMAL, 0, {3, 1}, 0, 0, 1},         // easy: the win counts, nothing else
        {MODE_NORMAL, 1, {3, 1}, Mask({2}), 2, 1}, // a win
        {MODE_NORMAL, 2, {1, 1}, 0, 0, 0},         // a draw is no win
        {MODE_NORMAL, 1, {0, 2}, 0, 0, 0},         // a loss
        {3, 2, {2, 0}, 0, 0, 1},                   // practice: recorded only
        {MODE_TRAINING, 1, {2, 0}, 0, 0, 1},       // a drill is no normal match
    };
    for (const Case& c : cases)
    {
        // Init clears the record, so every case starts with no results and the count of 1 below
        // holds for each.
        m_ach.Init(&m_app);
        Controller().m_nMatchMode = c.mode;
        Context().m_nDifficulty = c.difficulty;
        m_ach.OnMatchEnd(c.result.first, c.result.second);
        EXPECT_EQ(m_ach.m_uUnlocked, c.unlocked) << c.mode << " " << c.difficulty;
        EXPECT_EQ(m_ach.m_nLatest, c.latest) << c.mode << " " << c.difficulty;
        EXPECT_EQ(m_ach.m_nWins, c.wins) << c.mode << " " << c.difficulty;
        EXPECT_EQ(m_ach.m_nResults, 1);
    }
}

// The extra conditions add to id 2 and do not replace it. Possession of 75 is enough and 74 is
// not. In the last case all three apply at once, giving bits 1, 9, 13 and 15.
TEST_F(AchievementsTest, WinChecksPossessionAddedTimeAndPenaltyStateBeforeTheWin)
{
    struct Case
    {
        int possessionA;
        int stoppage;
        int state;
        uint32_t unlocked;
    };
    const Case cases[] = {
        {74, 0, MATCH_FULLTIME, Mask({2})},
        {75, 0, MATCH_FULLTIME, Mask({2, 14})},
        {50, 1, MATCH_FULLTIME, Mask({2, 16})},
        {50, 0, MATCH_PENALTY, Mask({2, 10})},
        {80, 1, MATCH_PENALTY, Mask({2, 10, 14, 16})},
    };
    for (const Case& c : cases)
    {
        m_ach.Init(&m_app);
        Manager().m_aTeams[0].m_nPossessionTime = c.possessionA;
        // The two times add up to 100, so Team A's time can be read directly as a percentage.
        Manager().m_aTeams[1].m_nPossessionTime = 100 - c.possessionA;
        Context().m_bStoppage = c.stoppage;
        Context().m_nState = c.state;
        m_ach.OnMatchEnd(2, 1);
        EXPECT_EQ(m_ach.m_uUnlocked, c.unlocked) << c.possessionA << " " << c.state;
        // Several ids may unlock in one call and m_nLatest keeps only the last, so the order of
        // the checks decides what is reported.
        EXPECT_EQ(m_ach.m_nLatest, 2); // the win is reported last
    }
    m_ach.Init(&m_app);
    // Added time and the penalty state are still set from the last case, and 90 against 20 is
    // about 82 %. Every extra condition is met, and the draw alone keeps them from unlocking.
    Manager().m_aTeams[0].m_nPossessionTime = 90;
    m_ach.OnMatchEnd(0, 0);
    EXPECT_EQ(m_ach.m_uUnlocked, 0u); // no win, no win checks
}

// Wins at the easy level still enter the list of last results. Four of them therefore count
// towards the row once a fifth win comes at difficulty 1, which is when the unlock can happen.
TEST_F(AchievementsTest, FiveWinsInARowNeedAllOfTheLastFive)
{
    Context().m_nDifficulty = 0; // five wins that unlock nothing
    Play({{1, 0}, {2, 0}, {3, 1}, {1, 0}, {4, 2}});
    ASSERT_EQ(m_ach.m_uUnlocked, 0u);
    Context().m_nDifficulty = 1;

    // A copy carries the same five wins, so the draw and the win can each be tried as the next
    // result of one history.
    CAchievements afterDraw = m_ach;
    afterDraw.OnMatchEnd(1, 1);
    EXPECT_FALSE(afterDraw.IsUnlocked(3));
    EXPECT_EQ(afterDraw.m_nLatest, 0);

    m_ach.OnMatchEnd(2, 1);
    EXPECT_TRUE(m_ach.IsUnlocked(3));
    // Cleared by hand, so that any new report would show.
    m_ach.m_nLatest = 0;
    m_ach.OnMatchEnd(0, 1); // a known id 4 is not reported again
    EXPECT_EQ(m_ach.m_nLatest, 0);
}

TEST_F(AchievementsTest, FiftyWinsUnlockTwelve)
{
    // The count is set just below the limit: the first win makes 49 and unlocks nothing, the
    // second makes 50.
    m_ach.m_nWins = 48;
    m_ach.OnMatchEnd(1, 0);
    EXPECT_FALSE(m_ach.IsUnlocked(11));
    m_ach.OnMatchEnd(1, 0);
    EXPECT_TRUE(m_ach.IsUnlocked(11));
    m_ach.m_nLatest = 0;
    m_ach.OnMatchEnd(0, 0); // still above 49, but no longer new
    EXPECT_EQ(m_ach.m_nLatest, 0);
}

TEST_F(AchievementsTest, CompetitionWinUnlocksTheAchievementOfItsType)
{
    // Pairs of competition type and expected id. Several types share one id, 2, 3 and 5 giving id
    // 6, and 6, 8 and 10 giving id 7. Type 12 has none, yet its match is still counted as a
    // competition result.
    const std::pair<int, int> cases[] = {{0, 5}, {1, 8}, {2, 6},  {3, 6},  {5, 6},
                                         {6, 7}, {8, 7}, {10, 7}, {11, 9}, {12, 0}};
    for (const auto& [type, id] : cases)
    {
        m_ach.Init(&m_app);
        Controller().m_CupLeague.SetType(type);
        m_ach.OnMatchEnd(3, 0);
        // A competition win is also an ordinary win, so id 2 is expected beside the id of the
        // type.
        EXPECT_EQ(m_ach.m_uUnlocked, (id != 0 ? Mask({id}) : 0u) | Mask({2})) << type;
        EXPECT_EQ(m_ach.m_nCupResults, 1) << type;
    }

    m_ach.Init(&m_app);
    m_ach.OnMatchEnd(0, 1); // a lost competition match
    EXPECT_EQ(m_ach.m_uUnlocked, 0u);

    m_ach.Init(&m_app);
    // SetType puts the match into a competition and Reset takes it out again; without one, only
    // the plain win counts.
    Controller().m_CupLeague.Reset();
    m_ach.OnMatchEnd(3, 0); // outside a competition
    EXPECT_EQ(m_ach.m_uUnlocked, Mask({2}));
    EXPECT_EQ(m_ach.m_nCupResults, 0);
}

// Id 13 needs ids 5 to 9 together. Four are given by hand; the type 12 win adds none, so 13 stays
// locked. The type 11 win brings id 9 and, in the same call, 13, which means the competition
// unlock has to come before the check for the full set.
TEST_F(AchievementsTest, AllFiveCompetitionAchievementsUnlockThirteen)
{
    for (int id : {5, 6, 7, 8})
        m_ach.Unlock(id - 1);
    Controller().m_CupLeague.SetType(12); // a win of no type of its own checks 13 too
    m_ach.OnMatchEnd(1, 0);
    EXPECT_FALSE(m_ach.IsUnlocked(12));

    Controller().m_CupLeague.SetType(11);
    m_ach.OnMatchEnd(1, 0);
    EXPECT_TRUE(m_ach.IsUnlocked(8));
    EXPECT_TRUE(m_ach.IsUnlocked(12));
    // The sum is 350: the five competition ids give 240, id 13 gives 100, and id 2, won along the
    // way, gives 10.
    EXPECT_EQ(m_ach.GetScore(), 4 * 50 + 40 + 100 + 10);
}

// Four clean wins are not enough, and a fifth win that concedes a goal does not complete the set.
// Both the winning and the zero against must hold for all five entries.
TEST_F(AchievementsTest, FiveCompetitionCleanSheetWinsUnlockFifteen)
{
    Controller().m_CupLeague.SetType(6);
    Play({{1, 0}, {2, 0}, {1, 0}, {3, 0}});
    EXPECT_FALSE(m_ach.IsUnlocked(14));

    CAchievements conceding = m_ach;
    conceding.OnMatchEnd(3, 1);
    EXPECT_FALSE(conceding.IsUnlocked(14));

    m_ach.OnMatchEnd(1, 0);
    EXPECT_TRUE(m_ach.IsUnlocked(14));
}

// The list keeps the oldest result first. After the seventh match first is 7 - 5 = 2, so entry 0
// holds 3:3 and entry 4 holds 2:2. m_nResults does not stop at five but goes on to 7.
TEST_F(AchievementsTest, ResultsFillFiveEntriesThenMoveUp)
{
    Controller().m_nMatchMode = 2; // recorded in every mode
    const std::pair<int, int> played[] = {{1, 0}, {0, 2}, {3, 3}, {4, 1}, {0, 1}, {5, 0}, {2, 2}};
    int n = 0;
    for (const auto& [f, a] : played)
    {
        m_ach.OnMatchResult(f, a);
        ++n;
        const int first = n > 5 ? n - 5 : 0;
        for (int i = 0; i < std::min(n, 5); ++i)
        {
            EXPECT_EQ(m_ach.m_aLastResults[i].nFor, played[first + i].first) << n << " " << i;
            EXPECT_EQ(m_ach.m_aLastResults[i].nAgainst, played[first + i].second) << n;
        }
    }
    EXPECT_EQ(m_ach.m_nResults, 7);
    // The wins are 1:0, 4:1 and 5:0; the two draws and two losses add nothing.
    EXPECT_EQ(m_ach.m_nWins, 3);
}

// Goals are stricter than wins: in practice or at difficulty 0 a goal does not even raise the
// counter, whereas an easy win still counts as a win.
TEST_F(AchievementsTest, GoalsCountAndUnlockInNormalMatchesAboveEasy)
{
    Scorer striker(9);
    Controller().m_nMatchMode = 1; // practice: not counted at all
    m_ach.OnGoal(&striker.player);
    EXPECT_EQ(m_ach.m_nGoals, 0);
    EXPECT_EQ(m_ach.m_anSquadGoals[9], 0);

    Controller().m_nMatchMode = MODE_NORMAL;
    Context().m_nDifficulty = 0;
    m_ach.OnGoal(&striker.player);
    EXPECT_EQ(m_ach.m_nGoals, 0);

    Context().m_nDifficulty = 1;
    m_ach.OnGoal(&striker.player);
    EXPECT_EQ(m_ach.m_nGoals, 1);
    EXPECT_EQ(m_ach.m_uUnlocked, Mask({1}));
    EXPECT_EQ(m_ach.m_nLatest, 1);
}

TEST_F(AchievementsTest, ThirdGoalOfAPlayerReportsThreeOnce)
{
    Scorer striker(9);
    Scorer winger(11);
    m_ach.OnGoal(&striker.player);
    m_ach.OnGoal(&winger.player);
    // His second goal, though the third of the match: goals are counted per squad slot, so the
    // winger's goal does not help him.
    m_ach.OnGoal(&striker.player);
    EXPECT_FALSE(m_ach.IsUnlocked(2));
    m_ach.OnGoal(&striker.player);
    EXPECT_TRUE(m_ach.IsUnlocked(2));
    EXPECT_EQ(m_ach.m_nLatest, 3);
    // Makes id 2 the latest one, so a repeated report of id 3 by his fourth goal would be noticed.
    m_ach.Unlock(1);
    m_ach.OnGoal(&striker.player); // his fourth
    EXPECT_EQ(m_ach.m_nLatest, 2);
    EXPECT_EQ(m_ach.m_anSquadGoals[9], 4);
    EXPECT_EQ(m_ach.m_anSquadGoals[11], 1);

    m_ach.ResetSquadGoals();
    EXPECT_EQ(m_ach.m_anSquadGoals[9], 0);
    EXPECT_EQ(m_ach.m_nGoals, 5); // the career count stays
}

TEST_F(AchievementsTest, FiftiethGoalUnlocksElevenAndAnUnknownScorerCountsForTheTeam)
{
    Scorer outOfRange(200); // a damaged squad slot is not counted per player
    // The career count starts at 48, so the null scorer makes it 49 and the out-of-range one 50.
    // Both raise the team's total without touching a squad slot.
    m_ach.m_nGoals = 48;
    m_ach.OnGoal(nullptr);
    EXPECT_FALSE(m_ach.IsUnlocked(10));
    m_ach.OnGoal(&outOfRange.player);
    EXPECT_TRUE(m_ach.IsUnlocked(10));
    EXPECT_EQ(m_ach.m_nGoals, 50);
    EXPECT_FALSE(m_ach.IsUnlocked(0)); // not the first goal
}

// Unlock takes the index, so Unlock(5) reports id 6. Only a bit that was not yet set changes
// m_nLatest and restarts the timer, and an index outside 0 to 19 is ignored altogether.
TEST_F(AchievementsTest, ShowTimerRestartsOnlyForANewAchievement)
{
    m_ach.m_nShowTimer = 40;
    m_ach.Unlock(5);
    EXPECT_EQ(m_ach.m_nShowTimer, 0);
    EXPECT_EQ(m_ach.m_nLatest, 6);
    m_ach.m_nShowTimer = 40;
    m_ach.Unlock(5);
    EXPECT_EQ(m_ach.m_nShowTimer, 40);
    m_ach.Unlock(20); // no such achievement
    m_ach.Unlock(-1);
    EXPECT_EQ(m_ach.m_uUnlocked, Mask({6}));
    EXPECT_EQ(m_ach.m_nLatest, 6);
}

// The twenty low bits together are worth 1000 points, and the bits above them add nothing.
// GetPoints takes an id from 1 to 20 and returns 0 on either side of that range.
TEST(Achievements, ScoreSumsThePointsOfTheUnlocked)
{
    const std::pair<uint32_t, int> cases[] = {
        {0, 0},           {Mask({1, 2, 12}), 140}, {Mask({17, 18, 19, 20}), 250},
        {0xFFFFFu, 1000}, {0xFFF00000u, 0}, // bits without an achievement
    };
    CAchievements ach;
    for (const auto& [mask, score] : cases)
    {
        ach.m_uUnlocked = mask;
        EXPECT_EQ(ach.GetScore(), score) << std::hex << mask;
    }
    EXPECT_EQ(CAchievements::GetPoints(13), 100);
    EXPECT_EQ(CAchievements::GetPoints(0), 0);
    EXPECT_EQ(CAchievements::GetPoints(21), 0);
}

TEST(Achievements, BlockIsTheFirstSixtyBytesOfTheSaveLittleEndian)
{
    CSaveData save;
    // A marker in the first byte after the block; it must still be there when SaveToBuffer is
    // done.
    save.SetByte(60, 0xAB);
    CAchievements ach;
    ach.Init(nullptr);
    ach.m_uUnlocked = 0x8003;
    ach.m_nWins = 0x0102;
    ach.m_nGoals = 77;
    ach.m_nResults = 6;
    ach.m_nCupResults = 2;
    ach.m_aLastResults[0] = {3, 1};
    ach.m_aLastResults[4] = {-2, 300};
    ach.m_aLastCupResults[1] = {5, 0};
    ach.m_anSquadGoals[3] = 2; // per match, not saved
    ach.SaveToBuffer(save);

    // The unlock mask and the four counters take four bytes each, from 0 to 19. Results follow as
    // pairs of 16-bit values: entry i of the last results starts at 20 + 4 * i, and the cup
    // results start at 40. Entry 4 is therefore at 36, where -2 is stored as FE FF and 300 as 2C
    // 01. Five cup entries end the block at byte 60.
    const std::pair<int, uint8_t> bytes[] = {
        {0, 0x03}, {1, 0x80},  {4, 0x02},  {5, 0x01},  {8, 77},    {12, 6}, {16, 2},    {20, 3},
        {22, 1},   {36, 0xFE}, {37, 0xFF}, {38, 0x2C}, {39, 0x01}, {44, 5}, {60, 0xAB},
    };
    for (const auto& [index, value] : bytes)
        EXPECT_EQ(save.GetByte(index), value) << index;

    // A fresh object, so each value checked below can only have come from the buffer.
    CAchievements loaded;
    loaded.Init(nullptr);
    loaded.LoadFromBuffer(save);
    EXPECT_EQ(loaded.m_uUnlocked, 0x8003u);
    EXPECT_EQ(loaded.m_nWins, 0x0102);
    EXPECT_EQ(loaded.m_nGoals, 77);
    EXPECT_EQ(loaded.m_nResults, 6);
    EXPECT_EQ(loaded.m_nCupResults, 2);
    EXPECT_EQ(loaded.m_aLastResults[4].nFor, -2);
    EXPECT_EQ(loaded.m_aLastResults[4].nAgainst, 300);
    EXPECT_EQ(loaded.m_aLastCupResults[1].nFor, 5);
    EXPECT_EQ(loaded.m_anSquadGoals[3], 0);
}

TEST(Achievements, NegativeCountersOfADamagedBlockStartFromZero)
{
    CSaveData save;
    for (int i = 4; i < 20; ++i)
        save.SetByte(i, 0xFF); // wins, goals, results, cup results all -1
    CAchievements ach;
    ach.Init(nullptr);
    ach.LoadFromBuffer(save);
    EXPECT_EQ(ach.m_nWins, 0);
    EXPECT_EQ(ach.m_nGoals, 0);
    EXPECT_EQ(ach.m_nResults, 0);
    EXPECT_EQ(ach.m_nCupResults, 0);
    ach.OnMatchResult(2, 1);
    // With the count back at 0 the next result goes into the first entry, as in a new record.
    EXPECT_EQ(ach.m_aLastResults[0].nFor, 2);
    EXPECT_EQ(ach.m_nResults, 1);
}

TEST_F(AchievementsTest, MatchEndWritesTheBlockToTheSaveFile)
{
    // Created before the save is opened, so that the file is written to and read back from this
    // temporary folder.
    TempDataFolder folder;
    m_app.m_pSaveData = new CSaveData;
    ASSERT_EQ(m_app.m_pSaveData->OpenOrCreate(), 0);
    Context().m_nDifficulty = 0; // saved whatever the difficulty
    m_ach.OnMatchEnd(2, 0);
    std::vector<uint8_t> file = folder.Read(CSaveData::kFileName);
    ASSERT_EQ(file.size(), size_t(CSaveData::kSize));
    EXPECT_EQ(file[4], 1);  // one win
    EXPECT_EQ(file[12], 1); // one result
    EXPECT_EQ(file[20], 2);

    Context().m_nDifficulty = 1;
    m_ach.OnMatchEnd(1, 0);
    file = folder.Read(CSaveData::kFileName);
    // The easy win before left the mask empty; this second win sets bit 1, which is 0x02 in the
    // first byte, and raises the win count to 2.
    EXPECT_EQ(file[0], 0x02); // id 2
    EXPECT_EQ(file[4], 2);
    EXPECT_EQ(file[60], 0); // the settings after the block are untouched
    EXPECT_EQ(file[356], 0xFF);
}

TEST(AchievementsGoalEvent, GoalsOfTheHumansSideReachTheAchievementsThroughTheApplication)
{
    auto w = MakeWorld();
    CApp app;
    app.m_pMatch = new CMatch(&app);
    app.m_pMatch->m_pController = &w->controller;
    app.m_pMatch->m_pTeamManager = &w->manager;
    app.m_pAchievements = new CAchievements;
    app.m_pAchievements->Init(&app);
    // The controller needs the application to pass a goal on; without this link the achievements
    // would not hear of it.
    w->controller.m_pApp = &app;
    w->Context().m_nDifficulty = 1;
    // Puts the match back into play and the ball at the centre before each goal, so one goal does
    // not depend on what the previous one left behind. CheckGoal then runs four times with the
    // ball in the goal, yet the score may rise by only one.
    const auto score = [&](Vec3 inGoal)
    {
        w->Context().m_nState = MATCH_PLAY;
        w->ball.m_vPos = Vec3{0, 0, 0};
        w->ball.CheckGoal();
        w->ball.m_vPos = inGoal;
        for (int i = 0; i < 4; ++i)
            w->ball.CheckGoal();
    };

    w->Context().m_pLastToucher = &w->A(9);
    score(Vec3{137000, 1000, 0}); // Team A attacks +x
    // The team's score is asserted first, so a goal that was not detected is not mistaken for one
    // that was not passed on.
    ASSERT_EQ(w->manager.m_aTeams[0].m_nGoals, 1);
    EXPECT_EQ(app.m_pAchievements->m_nGoals, 1);
    EXPECT_EQ(app.m_pAchievements->m_anSquadGoals[w->A(9).m_pInfo->m_uSquadSlot], 1);
    EXPECT_TRUE(app.m_pAchievements->IsUnlocked(0));

    w->Context().m_pLastToucher = &w->B(9);
    score(Vec3{-137000, 1000, 0});
    ASSERT_EQ(w->manager.m_aTeams[1].m_nGoals, 1);
    EXPECT_EQ(app.m_pAchievements->m_nGoals, 1); // Team B's goals are not counted

    // Away in a competition the human plays Team B: its goals count, Team A's do not.
    w->controller.m_CupLeague.SetType(0);
    // From here the human's side is Team B. The last toucher is still player 9 of Team B, so the
    // same shot that was ignored above now counts.
    w->controller.m_CupLeague.m_bHumanHome = 0;
    score(Vec3{-137000, 1000, 0});
    EXPECT_EQ(app.m_pAchievements->m_nGoals, 2);
    w->Context().m_pLastToucher = &w->A(9);
    score(Vec3{137000, 1000, 0});
    EXPECT_EQ(app.m_pAchievements->m_nGoals, 2);

    // Locals are destroyed in reverse order, so the application goes before the world; its match
    // must no longer hold these two by then.
    app.m_pMatch->m_pController = nullptr; // owned by the world
    app.m_pMatch->m_pTeamManager = nullptr;
}

// The scorer belongs to the team the human plays against, so the goal raises the total and unlocks
// id 1, but slot 9 gets no credit.
TEST_F(AchievementsTest, AnOwnGoalCountsForTheTeamAndCreditsNoPlayer)
{
    Team& opponents = Manager().m_aTeams[1];
    opponents.m_nIndex = 1;
    Scorer ownGoal(9);
    ownGoal.player.m_pTeam = &opponents;
    m_ach.OnGoal(&ownGoal.player);
    EXPECT_EQ(m_ach.m_nGoals, 1);
    EXPECT_EQ(m_ach.m_anSquadGoals[9], 0);
    EXPECT_TRUE(m_ach.IsUnlocked(0));
}

// OnMatchEnd receives Team A's goals first, whoever the human is. With the human away the pair is
// turned round: 0 and 2 are recorded as 2 for and 0 against, and possession is read from Team B,
// 80 of 100.
TEST_F(AchievementsTest, TheHumanPlayingAwayCountsTeamB)
{
    Team& teamA = Manager().m_aTeams[0];
    Team& teamB = Manager().m_aTeams[1];
    teamB.m_nIndex = 1;
    teamA.m_nPossessionTime = 20;
    teamB.m_nPossessionTime = 80;
    CCupLeague& cup = Controller().m_CupLeague;
    cup.SetType(6);
    cup.m_bHumanHome = 0;

    Scorer own(4);
    own.player.m_pTeam = &teamB;
    Scorer theirs(5);
    theirs.player.m_pTeam = &teamA;
    m_ach.OnGoal(&own.player);
    m_ach.OnGoal(&theirs.player); // an own goal of Team A for the human's Team B
    EXPECT_EQ(m_ach.m_anSquadGoals[4], 1);
    EXPECT_EQ(m_ach.m_anSquadGoals[5], 0);

    m_ach.OnMatchEnd(0, 2); // Team A 0, Team B 2: the human won
    EXPECT_EQ(m_ach.m_nWins, 1);
    EXPECT_EQ(m_ach.m_aLastResults[0].nFor, 2);
    EXPECT_EQ(m_ach.m_aLastCupResults[0].nAgainst, 0);
    EXPECT_TRUE(m_ach.IsUnlocked(13)) << "Team B's possession of 80 %";
    // Index 6 is id 7, the one for competition type 6.
    EXPECT_TRUE(m_ach.IsUnlocked(6));

    cup.m_bHumanHome = 1;
    CAchievements home;
    // A new record, so the win above cannot hide the outcome: with the human at home the same 0:2
    // is a defeat.
    home.Init(&m_app);
    home.OnMatchEnd(0, 2);
    EXPECT_EQ(home.m_nWins, 0);
}
