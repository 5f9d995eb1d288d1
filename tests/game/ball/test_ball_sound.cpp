// The ball's sound effects reach the application's sound manager.
#include "app/CApp.h"
#include "app/CSoundManager.h"
#include "app/RunTrace.h"
#include "app/ShellGlobals.h"
#include "game/SimFixture.h"
#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace
{
// A sound manager over the built clips, reached through the application object.
class BallSoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The directory has to be replaced before the sound manager loads, and its old bytes are
        // kept so that later tests find the global unchanged.
        std::memcpy(m_szSavedDir, g_szExeDir, sizeof g_szExeDir);
        const std::string root = std::filesystem::path(STK_DATA_DIR).parent_path().string() + "/";
        std::strncpy(g_szExeDir, root.c_str(), sizeof g_szExeDir - 1);
        HeadlessReset();
        m_sound.Load();
        m_app.m_pSoundManager = &m_sound;
        g_pApp = &m_app;
        // Trace lines go into the headless log, which is where Plays looks for them. Passing the
        // line through "%s" keeps a percent sign in it from being read as a format.
        SetRunTraceSink([](const char* szLine) { HeadlessTrace("%s", szLine); });
    }
    void TearDown() override
    {
        // The sound manager and the application are members of the fixture and are destroyed after
        // this, so no global may go on pointing at them.
        SetRunTraceSink(nullptr);
        m_app.m_pSoundManager = nullptr;
        g_pApp = nullptr;
        std::memcpy(g_szExeDir, m_szSavedDir, sizeof g_szExeDir);
    }
    // Counts every matching line logged so far, not just those since the last call. The match is a
    // substring, so a clip whose name merely begins with szClip counts too.
    static int Plays(const char* szClip)
    {
        int n = 0;
        for (const std::string& line : HeadlessTraceLines())
            if (line.find(std::string("plays ") + szClip) != std::string::npos)
                ++n;
        return n;
    }

    char m_szSavedDir[sizeof g_szExeDir];
    CSoundManager m_sound;
    CApp m_app;
};
} // namespace

TEST_F(BallSoundTest, PostAndNetSound)
{
    auto w = MakeWorld();
    CBall& b = w->ball;
    b.m_vPrevPos = Vec3{134000, 1000, 10400};
    b.m_vPos = Vec3{136000, 1000, 10400};
    b.m_vVel = Vec3{2000, 0, 0};
    b.CollideGoal();
    EXPECT_EQ(Plays("sfx_goal_post"), 1);

    // Both positions are already behind the goal line at 135168, so this step meets the net and
    // not the post.
    b.m_vPrevPos = Vec3{140000, 1000, 0};
    b.m_vPos = Vec3{141000, 1000, 0};
    b.m_vVel = Vec3{1000, 0, 0};
    b.m_uGoalHistory = 1;
    b.CollideGoalFrame(0);
    EXPECT_EQ(Plays("sfx_net"), 1);
}

TEST_F(BallSoundTest, KicksSoundUnlessAThrowIn)
{
    auto w = MakeWorld();
    w->Context().m_pLastToucher = &w->A(5);
    w->ball.KickTo(KICK_PASS, 20000, 0, 50);
    EXPECT_EQ(Plays("sfx_pass"), 1);

    w->A(5).SetCommand(COMMAND_THROWIN, nullptr);
    w->ball.KickTo(KICK_PASS, 20000, 0, 50);
    // The count runs on from the first kick, so a value still at 1 means that the throw-in added
    // no sound.
    EXPECT_EQ(Plays("sfx_pass"), 1);

    w->Context().m_pLastToucher = nullptr;
    w->Context().m_pHolder = nullptr;
    w->ball.KickTo(KICK_LOB, 20000, 0, 50);
    EXPECT_EQ(Plays("sfx_pass"), 1); // nobody kicked: no sound
}
