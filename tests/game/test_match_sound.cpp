// The whistles and crowd sounds of the match states reach the application's sound manager.
#include "MatchFixture.h"

#include "app/CApp.h"
#include "app/CSoundManager.h"
#include "app/RunTrace.h"
#include "app/ShellGlobals.h"
#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace
{
// Runs match state changes with a real sound manager and counts the sound effects that show up in
// the headless trace. SetUp builds a match in play, publishes the sound manager through g_pApp and
// routes the run trace into the headless trace. Set enters one state from open play, and Plays
// then counts the trace lines for one effect. TearDown restores the globals that the fixture
// changed.
class MatchStateSound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memcpy(m_szSavedDir, g_szExeDir, sizeof g_szExeDir);
        const std::string root = std::filesystem::path(STK_DATA_DIR).parent_path().string() + "/";
        std::strncpy(g_szExeDir, root.c_str(), sizeof g_szExeDir - 1);
        m_World = MakeMatch();
        m_World->LoadTeams(0, 1);
        m_World->controller.StartMatch(0);
        m_World->manager.SetMatchState(MATCH_PLAY, &m_World->A(), -1, -1);
        m_sound.Load();
        m_app.m_pSoundManager = &m_sound;
        g_pApp = &m_app;
        SetRunTraceSink([](const char* szLine) { HeadlessTrace("%s", szLine); });
        // Clearing the trace last keeps the lines of the set-up out of the counts.
        HeadlessReset();
    }
    void TearDown() override
    {
        // The sink and the global pointers are dropped before m_sound and m_app are destroyed, so
        // nothing global outlives its target.
        SetRunTraceSink(nullptr);
        m_app.m_pSoundManager = nullptr;
        g_pApp = nullptr;
        std::memcpy(g_szExeDir, m_szSavedDir, sizeof g_szExeDir);
    }
    static int Plays(int effect)
    {
        // The closing word keeps effect 3 from matching the line of effect 35.
        const std::string wanted = "sound effect " + std::to_string(effect) + " plays";
        int n = 0;
        for (const std::string& line : HeadlessTraceLines())
            n += line.find(wanted) != std::string::npos;
        return n;
    }
    void Set(int state, int z = 0)
    {
        // Going back to play comes before the reset, so the trace holds just the change under
        // test.
        m_World->manager.SetMatchState(MATCH_PLAY, &m_World->A(), -1, -1);
        HeadlessReset();
        m_World->manager.SetMatchState(state, &m_World->B(), 0, z);
    }

    char m_szSavedDir[sizeof g_szExeDir];
    BuiltPack m_Pack;
    std::unique_ptr<MatchWorld> m_World;
    CSoundManager m_sound;
    CApp m_app;
};

TEST_F(MatchStateSound, WhistlesAndCrowdByState)
{
    const struct
    {
        // The z column is passed on to SetMatchState: a goal kick at 0 excites the crowd, one at
        // 40000 does not.
        int state, z, whistle, booing, excitement, score;
    } cases[] = {{MATCH_THROWIN, 0, 1, 0, 0, 0},      {MATCH_GOALKICK, 0, 1, 0, 1, 0},
                 {MATCH_GOALKICK, 40000, 1, 0, 0, 0}, {MATCH_CORNER, 0, 1, 1, 0, 0},
                 {MATCH_OFFSIDE, 0, 1, 1, 0, 0},      {MATCH_FREEKICK, 0, 1, 1, 0, 0},
                 {MATCH_PENALTY, 0, 1, 1, 0, 0},      {MATCH_CARD, 0, 1, 1, 0, 0},
                 {MATCH_GOAL, 0, 0, 0, 0, 1}};
    for (const auto& k : cases)
    {
        Set(k.state, k.z);
        EXPECT_EQ(Plays(35), k.whistle) << k.state;
        EXPECT_EQ(Plays(0), k.booing) << k.state;
        EXPECT_EQ(Plays(7), k.excitement) << k.state;
        EXPECT_EQ(Plays(19), k.score) << k.state;
    }
}

TEST_F(MatchStateSound, FreeKickAfterACardIsSilentAndPeriodEndsWhistle)
{
    // Set is not used for the free kick, since it would pass through play and lose the preceding
    // card.
    m_World->manager.SetMatchState(MATCH_CARD, &m_World->B(), 0, 0);
    m_World->manager.Update();
    HeadlessReset();
    m_World->manager.SetMatchState(MATCH_FREEKICK, &m_World->B(), 0, 0);
    EXPECT_EQ(Plays(35), 0);
    Set(MATCH_PERIODEND);
    EXPECT_EQ(Plays(34), 1) << "half time";
    m_World->Context().m_nPeriod = 2;
    Set(MATCH_PERIODEND);
    EXPECT_EQ(Plays(31), 1) << "full time";
}
} // namespace
