// One full frame of the match scene at 240 x 320 in the whole program on the headless
// backend, on one core: the keys, the match tick, the 3D frame, the HUD (score bar, radar,
// player panels, arrows and names) and a caption, and the copy to the window. The program
// boots over the built data folder beside the benchmark (linked into a temporary folder so
// no save file is written there), then a friendly is loaded and played; the clock is held
// in the first half, the ball kicked about when nobody has it and put back in play when a
// restart waits for the human, so the frames are open play.
#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CSaveData.h"
#include "app/FixedMath.h"
#include "app/Shell.h"
#include "app/ShellGlobals.h"
#include "game/ball/CBall.h"
#include "game/rules/TeamManager.h"
#include "match/CMatch.h"
#include "match/CMatchScene.h"
#include "match/MatchCaption.h"
#include "platform/Platform.h"
#include "platform/headless/Headless.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Passes of the main loop until one more frame was presented; false once the program ended.
bool RunFrame()
{
    const uint32_t target = HeadlessFrameCount() + 1;
    int exitCode = 0;
    while (HeadlessFrameCount() < target)
        if (!ShellRunPass(exitCode))
            return false;
    return true;
}

bool RunFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        if (!RunFrame())
            return false;
    return true;
}

void BM_MatchSceneFrame(benchmark::State& state)
{
    const fs::path data = fs::path(PlatformExeDir()) / "Data";
    std::string pattern = (fs::temp_directory_path() / "stk-bench-XXXXXX").string();
    if (!fs::exists(data) || mkdtemp(pattern.data()) == nullptr)
    {
        state.SkipWithError("no built data folder beside the benchmark");
        return;
    }
    const fs::path root = pattern;
    fs::create_directories(root / "Data");
    for (const fs::directory_entry& e : fs::directory_iterator(data))
        if (e.path().filename() != CSaveData::kFileName)
            fs::create_symlink(e.path(), root / "Data" / e.path().filename());
    HeadlessReset();
    HeadlessSetLockDir(root.string());
    HeadlessKeepTrace(false);
    std::string error;
    HeadlessSetScript("f110 key down return\nf112 key up return\nf120 key down return\n"
                      "f122 key up return\nf130 key down 5\nf132 key up 5\n",
                      error);
    const std::string exeDir = root.string() + "/";
    ShellOptions options;
    options.bSeed = true;
    options.uSeed = 1;
    options.szExeDir = exeDir.c_str();
    bool bReady = ShellStartUp(options) && RunFrames(140);
    if (bReady)
    {
        CApp& app = *g_pApp;
        TeamManager& teams = *app.m_pMatch->m_pTeamManager;
        CGameDatabase& db = CDevice::GetInstance()->GetDatabase();
        teams.m_aTeams[0].LoadTeamData(3, db);
        teams.m_aTeams[1].LoadTeamData(20, db);
        for (Team& team : teams.m_aTeams)
        {
            team.SetSquadOrder();
            team.SetupLineup();
        }
        teams.SetHalfLength(2);
        app.m_nMatchType = 0;
        app.RequestScene(SCENE_MATCH);
        // Loaded and through the intro to the kick-off, which waits for the human's kick:
        // the ball is put in play for him.
        for (int frame = 0; bReady && frame < 3000; ++frame)
        {
            bReady = RunFrame();
            const bool bLoaded = app.m_nSceneId == SCENE_MATCH && app.m_pScene != nullptr &&
                                 app.m_pScene->m_nStage == CScene::kRunning;
            if (bLoaded && teams.m_Context.m_nState == MATCH_KICKOFF)
            {
                teams.SetMatchState(MATCH_PLAY, &teams.m_aTeams[0], 0, 0);
                break;
            }
        }
        bReady = bReady && teams.m_Context.m_nState == MATCH_PLAY;
    }
    if (!bReady)
        state.SkipWithError("the match scene did not load");
    else
    {
        CApp& app = *g_pApp;
        TeamManager& teams = *app.m_pMatch->m_pTeamManager;
        MatchContext& c = teams.m_Context;
        MatchCaption& caption = *static_cast<CMatchScene*>(app.m_pScene)->m_pCaption;
        int frame = 0;
        for (auto _ : state)
        {
            if (++frame % 100 == 0)
            {
                // A restart of the human's side would wait for his kick.
                if (c.m_nState != MATCH_PLAY)
                    teams.SetMatchState(MATCH_PLAY, &teams.m_aTeams[0], -1, -1);
                else if (c.m_pHolder == nullptr)
                    c.m_pBall->KickTo(0, RandomSigned(100000), RandomSigned(60000), 80);
                caption.Start(6);
                c.m_nClock = 60000;
            }
            if (!RunFrame())
            {
                state.SkipWithError("the program ended");
                break;
            }
        }
    }
    ShellShutDown();
    HeadlessReset();
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
BENCHMARK(BM_MatchSceneFrame)->Unit(benchmark::kMillisecond);
} // namespace
