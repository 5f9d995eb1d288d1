// Competitions driven through the runner's input script and read from the run trace and the
// save file: a cup set up on a fresh save, drawn by hand, played match by match, saved and
// left, continued after a restart of the program and played to its end; the overwrite of a
// used slot; a league continued into its second half.
//
// The matches are played in the match scene by the computer on both sides.
#include "CompetitionStart.h"
#include "FrontendFixture.h"

#include "app/CSaveData.h"
#include "app/CScene.h"
#include "app/StringInGame.h"
#include "frontend/CCompetitionHubScreen.h"
#include "game/CMatchController.h"
#include "game/competition/CCupLeague.h"
#include "game/human/CInputControllerList.h"
#include "game/rules/TeamManager.h"
#include "match/CMatch.h"

#include <fstream>
#include <iterator>

namespace
{
class CompetitionFlowTest : public FrontendFixture
{
protected:
    CCupLeague& Cup() { return App().m_pMatch->m_pController->m_CupLeague; }
    int Current() const { return g_pApp->m_pScreenManager->m_nCurrentScreen; }

    // The keys pressed one after another, step frames apart from the next frame on, through
    // the runner's script; then settle frames more.
    void Keys(std::initializer_list<const char*> keys, int step = 6, int settle = 6)
    {
        std::string script;
        int frame = int(HeadlessFrameCount()) + 2;
        for (const char* key : keys)
        {
            const bool bSoft = std::string(key) == "f1" || std::string(key) == "f2";
            script += bSoft ? SoftKey(frame, key) : Press(frame, key);
            frame += step;
        }
        std::string error;
        ASSERT_TRUE(HeadlessSetScript(script, error)) << error;
        RunFrames(uint32_t(frame - int(HeadlessFrameCount()) + settle));
    }

    // From the main menu to the chooser of cups.
    void ToCupChooser()
    {
        Keys({"down", "return"}, 4, 90);
        ASSERT_EQ(Current(), SCREEN_PLAY_MENU);
        Keys({"return"});
        ASSERT_EQ(Current(), SCREEN_COMPETITION_SELECT);
    }

    // The human's match in the match scene, by the computer on both sides: once the scene
    // has loaded it, its ticks up to full time run at once without drawing, then the scene
    // ends it and hands the result to the competition on the full-time statistics.
    void PlayTheMatch()
    {
        ASSERT_EQ(App().m_nSceneId, SCENE_MATCH);
        for (int frame = 0; frame < 300 && App().m_pScene->m_nStage != CScene::kRunning; ++frame)
            RunFrames(1);
        ASSERT_EQ(App().m_pScene->m_nStage, CScene::kRunning);
        CMatch& match = *App().m_pMatch;
        // The computer takes the human's side from a new start of the match (the players
        // link to the new controllers there).
        match.m_pInputs->SetHumanTeam(kNoTeam);
        match.m_pInputs->Recreate();
        match.m_pController->StartMatch(App().m_nMatchType);
        const MatchContext& context = match.m_pTeamManager->m_Context;
        for (int tick = 0; tick < 200000 && context.m_nState != MATCH_FULLTIME; ++tick)
        {
            if (match.m_bReplay != 0)
                match.EndReplay();
            match.Update();
        }
        ASSERT_EQ(context.m_nState, MATCH_FULLTIME);
        RunFrames(8);
        ASSERT_EQ(App().m_nSceneId, SCENE_MENU);
        ASSERT_EQ(Current(), SCREEN_MATCH_STATS);
        match.m_pInputs->SetHumanTeam(0);
        match.m_pInputs->Recreate();
    }

    // One round from the hub: the next match through the kit, tactics and line-up screens,
    // played, its statistics, then on in the competition; the screen that follows.
    int PlayRound()
    {
        Keys({"return", "f1", "f1", "f1"}, 8, 10);
        PlayTheMatch();
        Keys({"f1"});
        if (Current() == SCREEN_QUIT_MATCH)
            Keys({"return"});
        return Current();
    }

    std::vector<uint8_t> SaveFile() const
    {
        std::ifstream file(SavePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // The screens switched to from the last "screen 0" of the trace on.
    static std::vector<std::string> ScreensSinceMainMenu()
    {
        const std::vector<std::string> all = EventsOf({" screen "});
        size_t first = all.size();
        while (first > 0 && all[first - 1] != "screen 0")
            --first;
        first = first > 0 ? first - 1 : 0;
        return std::vector<std::string>(all.begin() + long(first), all.end());
    }
};
} // namespace

TEST_F(CompetitionFlowTest, ACupDrawnByHandIsPlayedSavedContinuedAfterARestartAndPlayedToItsEnd)
{
    Start(kBoot);
    RunFrames(148);
    const std::vector<uint8_t> fresh = SaveFile();
    ASSERT_EQ(fresh.size(), size_t(CSaveData::kSize));
    ToCupChooser();
    // The first cup, a new competition on its empty slot, the manual draw.
    Keys({"return", "return"});
    ASSERT_EQ(Current(), SCREEN_COMPETITION_SETTINGS);
    Keys({"down", "down", "right", "f1"});
    ASSERT_EQ(Current(), SCREEN_TEAM_SELECT);
    EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_MANUAL_DRAW);
    // The weakest of the first group (team 23), placed by hand in group A with France.
    Keys({"up", "right", "right", "right", "right", "right", "return"});
    ASSERT_EQ(Current(), SCREEN_COMPETITION_DRAW);
    EXPECT_EQ(Cup().m_nHumanTeam, 23);
    Keys({"return", "right", "return", "down", "return", "f1"});
    ASSERT_EQ(Current(), SCREEN_FIXTURES);
    EXPECT_EQ(Cup().m_aSlots[0], 23);
    EXPECT_EQ(Cup().m_aSlots[1], 0);
    EXPECT_EQ(Cup().m_nHumanSlot, 0);
    Keys({"return"});
    ASSERT_EQ(Current(), SCREEN_COMPETITION_HUB);
    EXPECT_EQ(ScreensSinceMainMenu(),
              (std::vector<std::string>{"screen 0", "screen 7", "screen 8", "screen 9", "screen 11",
                                        "screen 12", "screen 13", "screen 14", "screen 15"}));
    // Two rounds, match by match.
    for (int round = 1; round <= 2; ++round)
    {
        ASSERT_EQ(PlayRound(), SCREEN_COMPETITION_HUB) << round;
        EXPECT_EQ(Cup().GetPlayedRounds(), round);
    }
    const std::vector<std::string> round = {"screen 2",  "screen 5",  "screen 6",
                                            "screen 21", "screen 22", "screen 15"};
    std::vector<std::string> screens = ScreensSinceMainMenu();
    EXPECT_EQ(std::vector<std::string>(screens.end() - 6, screens.end()), round);
    EXPECT_EQ(Lines(" scene 3").size(), 2u);
    // Saved and left: the file holds the cup in its slot, every other byte as the matches
    // left it, its checksum right.
    const std::vector<uint8_t> before = SaveFile();
    Keys({"right", "right", "right", "return"});
    EXPECT_EQ(Current(), SCREEN_COMPETITION_SELECT);
    const std::vector<uint8_t> saved = SaveFile();
    ASSERT_EQ(saved.size(), fresh.size());
    const int offset = CSaveData::CompetitionSlotOffset(0);
    for (int i = 0; i < CSaveData::kChecksumOffset; ++i)
    {
        const bool bSlot = i >= offset && i < offset + CSaveData::kSlotSize;
        ASSERT_TRUE(bSlot || saved[size_t(i)] == before[size_t(i)]) << "byte " << i;
        ASSERT_TRUE(!bSlot || before[size_t(i)] == 0xFF) << "byte " << i;
    }
    EXPECT_EQ(saved[size_t(offset)], 23);
    EXPECT_EQ(saved[size_t(offset) + 1], 0);
    EXPECT_EQ(saved[size_t(offset) + 34], 2) << "the round";
    uint32_t stored = 0;
    for (int k = 0; k < 4; ++k)
        stored |= uint32_t(saved[size_t(CSaveData::kChecksumOffset + k)]) << (8 * k);
    EXPECT_EQ(stored, ~App().m_pSaveData->Checksum(saved.data(), CSaveData::kChecksumOffset));

    // A restart of the program, then continue: the same cup, on to its end.
    Reboot(kBoot);
    RunFrames(148);
    ToCupChooser();
    Keys({"return", "down", "return"});
    ASSERT_EQ(Current(), SCREEN_COMPETITION_HUB);
    EXPECT_EQ(Cup().m_nType, 0);
    EXPECT_EQ(Cup().m_nRound, 2);
    EXPECT_EQ(Cup().m_nHumanTeam, 23);
    EXPECT_EQ(
        Cup().m_aStandings[0].uDrawn + Cup().m_aStandings[0].uWon + Cup().m_aStandings[0].uLost, 2);
    int next = SCREEN_COMPETITION_HUB;
    for (int guard = 0; guard < 6 && next == SCREEN_COMPETITION_HUB; ++guard)
        next = PlayRound();
    ASSERT_EQ(next, SCREEN_COMPETITION_OVER);
    EXPECT_EQ(Cup().m_bOut, 1);
    EXPECT_EQ(Lines("screen 31").size(), 1u);
    Keys({"f1"});
    EXPECT_EQ(Current(), SCREEN_PLAY_MENU);
}

TEST_F(CompetitionFlowTest, OverwritingAUsedSlotAsksFirstAndKeepsItUntilTheHubSaves)
{
    Start(kBoot);
    RunFrames(148);
    // A cup drawn at random, saved from its hub.
    ToCupChooser();
    Keys({"return", "return", "f1", "return", "return"});
    ASSERT_EQ(Current(), SCREEN_COMPETITION_HUB);
    const int firstTeam = Cup().m_nHumanTeam;
    Keys({"right", "right", "right", "return"});
    ASSERT_EQ(Current(), SCREEN_COMPETITION_SELECT);
    const std::vector<uint8_t> saved = SaveFile();
    const int offset = CSaveData::CompetitionSlotOffset(0);
    ASSERT_EQ(saved[size_t(offset) + 35], Cup().m_nHumanSlot);
    // New on the used slot asks; no goes back; yes starts a new cup with another team.
    Keys({"return", "return"});
    ASSERT_EQ(Current(), SCREEN_COMPETITION_CONFIRM);
    Keys({"down", "return"});
    ASSERT_EQ(Current(), SCREEN_COMPETITION_LOAD);
    Keys({"return", "return"});
    ASSERT_EQ(Current(), SCREEN_COMPETITION_SETTINGS);
    Keys({"f1", "right", "return", "return"});
    ASSERT_EQ(Current(), SCREEN_COMPETITION_HUB);
    EXPECT_NE(Cup().m_nHumanTeam, firstTeam);
    EXPECT_EQ(SaveFile(), saved) << "the slot is untouched until the hub saves";
    const std::vector<std::string> screens = ScreensSinceMainMenu();
    EXPECT_EQ(
        std::vector<std::string>(screens.end() - 9, screens.end()),
        (std::vector<std::string>{"screen 8", "screen 9", "screen 10", "screen 9", "screen 10",
                                  "screen 11", "screen 12", "screen 14", "screen 15"}));
    Keys({"right", "right", "right", "return"});
    const std::vector<uint8_t> after = SaveFile();
    EXPECT_NE(after, saved);
    EXPECT_EQ(after[size_t(offset) + after[size_t(offset) + 35]], Cup().m_nHumanTeam);
}

TEST_F(CompetitionFlowTest, ALeagueOfTwentyShowsRound20Of38InTheFirstRoundOfItsSecondHalf)
{
    // The first half of a league played and saved; the program started again.
    Start();
    StartCompetition(Cup(), 6, 90, 3, 0, 1);
    for (int r = 0; r < 19; ++r)
        Cup().AdvanceRound();
    ASSERT_EQ(Cup().m_bSecondHalf, 1);
    ASSERT_EQ(Cup().m_nRound, 0);
    ASSERT_TRUE(static_cast<CCompetitionHubScreen*>(Manager().m_apScreens[SCREEN_COMPETITION_HUB])
                    ->SaveCompetition());
    Reboot(kBoot);
    RunFrames(148);
    Keys({"down", "return"}, 4, 90);
    Keys({"down", "return", "return", "down", "return"});
    ASSERT_EQ(Current(), SCREEN_COMPETITION_HUB);
    EXPECT_EQ(ScreensSinceMainMenu(), (std::vector<std::string>{"screen 0", "screen 7", "screen 8",
                                                                "screen 9", "screen 15"}));
    EXPECT_EQ(Cup().m_nType, 6);
    char line[64];
    std::snprintf(line, sizeof line, "%s : %d/%d", StringInGame::GetText(62),
                  CCompetitionHubScreen::CurrentRoundNumber(Cup()),
                  CCompetitionHubScreen::RoundsInAll(Cup()));
    EXPECT_STREQ(line, "Round : 20/38");
    // And the round goes on from there: round 21 after the next match.
    EXPECT_EQ(PlayRound(), SCREEN_COMPETITION_HUB);
    EXPECT_EQ(CCompetitionHubScreen::CurrentRoundNumber(Cup()), 21);
}
