// The match view drawn: the level-of-detail choice, pictures of a headless match from
// every camera type (written to test-output/match_view/ for looking at), and the same
// match run drawn and undrawn giving the same ticks.
#include "DrawnMatch.h"
#include "HeadlessMatch.h"
#include "MatchDrawing.h"
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/HeadlessRun.h"
#include "game/MatchFixture.h"
#include "game/human/CInputController.h"
#include "graphics/InstalledDevice.h"
#include "graphics/model/CM3DRenderer.h"
#include "platform/PngFile.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

namespace
{
// Renderer whose view slot looks from the origin down -z: a player at (x, 0, -d) is d
// deep, and one at +z is behind the eye.
class Detail : public ::testing::Test
{
protected:
    // Also called again from inside a test to get a fresh world. Both transforms are the identity,
    // so depth is simply -z, and every player starts on the pitch but off screen until Place moves
    // him.
    void SetUp() override
    {
        m_pRenderer = std::make_unique<CM3DRenderer>(m_installed.Context(), nullptr);
        m_pWorld = std::make_unique<MatchWorld>(kNoTeam, nullptr, m_pRenderer.get());
        Mat34 identity;
        Mat34Identity(identity);
        m_pRenderer->SetTransform(0, identity);
        m_pRenderer->SetTransform(1, identity);
        for (Player* p : m_pWorld->view.m_apPlayers)
        {
            p->m_nControl = 2;
            p->m_RenderPos = Vec3{0, 0, 1000}; // behind the eye
        }
    }

    // Players 0.. of the table at the depths, the others off screen.
    void Place(const std::vector<int>& depths)
    {
        int i = 0;
        // An assignment evaluates its right side first since C++17, so i there is still the index
        // of the player being placed: x runs -100, 0, 100 and then repeats, which keeps neighbours
        // from standing in one spot.
        for (int d : depths)
            m_pWorld->view.m_apPlayers[i++]->m_RenderPos = Vec3{(i % 3 - 1) * 100, 0, -d};
    }
    int NearPlayers() const
    {
        int n = 0;
        // m_nDetail is 1 for a player drawn near and 0 otherwise, so the sum is the number of near
        // players.
        for (const Player* p : m_pWorld->view.m_apPlayers)
            n += p->m_nDetail;
        return n;
    }

    // Members are destroyed in reverse order: the world goes before the renderer it points to, and
    // the renderer before the device whose context it was given.
    BuiltPack m_Pack;
    InstalledDevice m_installed;
    std::unique_ptr<CM3DRenderer> m_pRenderer;
    std::unique_ptr<MatchWorld> m_pWorld;
};

// Two limits work together: an allowance n that shrinks as more players are on screen, and a
// greatest depth of 5500. With depths 3000, 5400 and 5600 the allowance is 14, yet two are near
// because the third is too deep. With twelve players from 900 on, all are close enough but n = 1
// leaves just the nearest.
TEST_F(Detail, TheFewerOnScreenTheMoreAreDrawnNear)
{
    const struct
    {
        std::vector<int> depths; // of players 0.., the others behind the eye
        bool replay;
        int nNear;
        const char* szWhat;
    } cases[] = {
        {{900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000},
         false,
         1,
         "12 on screen: n = 1"},
        {{5600, 5700, 5800, 5900, 6000, 6100, 6200, 6300, 6400, 6500, 6600, 6700},
         false,
         0,
         "12 on screen, none nearer than 5500"},
        {{1000, 2000, 3000}, false, 3, "3 on screen: n = 14, each nearer than 5500"},
        {{3000, 5400, 5600}, false, 2, "3 on screen: only those nearer than 5500"},
        {{900, 1000, 1100, 1200, 1300, 1400, 1500, 1600}, false, 4, "8 on screen: n = 4"},
        {{1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700}, true, 4, "in a replay at most 4"},
        {{1000, 1100}, true, 2, "in a replay, 2 of 2"},
    };
    for (const auto& c : cases)
    {
        // Rebuilds the world, so that positions and detail levels of the previous case do not
        // count in this one.
        SetUp();
        Place(c.depths);
        m_pWorld->view.UpdateDetail(c.replay);
        EXPECT_EQ(NearPlayers(), c.nNear) << c.szWhat;
        if (c.nNear > 0)
        {
            // The depths in each case ascend, so player 0 is the nearest and must be the first to
            // get the near mesh.
            EXPECT_EQ(m_pWorld->view.m_apPlayers[0]->m_nDetail, 1) << c.szWhat << ": the nearest";
        }
    }

    SetUp();
    Place({1000, 1100});
    // Player 0 is nearer than player 1 but is now off the pitch. His key becomes the largest
    // int32, which puts him behind even the players who are off screen.
    m_pWorld->view.m_apPlayers[0]->m_nControl = 0;
    m_pWorld->ball.m_vRenderPos = Vec3{0, 0, -2400};
    m_pWorld->view.UpdateDetail(false);
    EXPECT_EQ(m_pWorld->view.m_apPlayers[1]->m_nDetail, 1);
    EXPECT_EQ(m_pWorld->view.m_aSortKeys[kReplayPlayers - 1].nDepth, INT32_MAX)
        << "a player off the pitch sorts last";
    EXPECT_EQ(m_pWorld->ball.m_nMeshLevel, 1);
    // The ball changes its mesh somewhere between depths 2400 and 2600. The level is worked out in
    // UpdateDetail, so moving the ball takes effect only after the next call.
    m_pWorld->ball.m_vRenderPos = Vec3{0, 0, -2600};
    m_pWorld->view.UpdateDetail(false);
    EXPECT_EQ(m_pWorld->ball.m_nMeshLevel, 0);
}

// The depth sort compares without subtracting: players off the pitch (the largest int32)
// sort after the farthest player on it and keep their table order, as equal depths do.
TEST_F(Detail, TheDepthSortHoldsAtTheExtremes)
{
    // The expected order, nearest first, is 5, 6 and so on at depth 0 behind the eye, then 0 at
    // 1000, 2 at 3000, 3 at 600000, and last 1 and 4, which are off the pitch. Player 1's depth of
    // 2000 no longer counts once his control is 0.
    Place({1000, 2000, 3000});
    m_pWorld->view.m_apPlayers[1]->m_nControl = 0;
    m_pWorld->view.m_apPlayers[3]->m_RenderPos = Vec3{0, 0, -600000};
    m_pWorld->view.m_apPlayers[4]->m_nControl = 0;
    m_pWorld->view.UpdateDetail(false);
    const DepthKey* k = m_pWorld->view.m_aSortKeys;
    // Equal neighbours are allowed, since many players share depth 0 and two share the largest
    // key.
    for (int i = 1; i < kReplayPlayers; ++i)
        EXPECT_LE(k[i - 1].nDepth, k[i].nDepth) << i;
    EXPECT_EQ(k[kReplayPlayers - 3].nIndex, 3) << "the farthest on the pitch";
    EXPECT_EQ(k[kReplayPlayers - 2].nIndex, 1) << "off the pitch, in table order";
    EXPECT_EQ(k[kReplayPlayers - 1].nIndex, 4);
    EXPECT_EQ(k[0].nIndex, 5) << "behind the eye (depth 0), in table order";
    EXPECT_EQ(k[1].nIndex, 6);
}

// Takes the first pixel as the background and counts those that differ from it. A picture of a
// single colour gives 0, and so does an empty one, because the loop then does not run.
int DrawnPixels(const std::vector<RGB565>& pixels)
{
    int n = 0;
    for (RGB565 p : pixels)
        n += p != pixels[0];
    return n;
}

// Pictures of one match from every camera type, near the +x goal and its corner.
TEST(MatchPictures, EveryCameraTypeOverAHeadlessMatch)
{
    BuiltPack pack;
    // Both generators are seeded before anything is built, so that each run of the test draws the
    // same scene.
    GameSrand(11);
    ViewSrand(11);
    // Declared before the world, which uses its application object and renderer, and so destroyed
    // after it.
    CMatchDrawing drawing;
    MatchWorld w(0, drawing.GetApp(), drawing.GetRenderer());
    ASSERT_TRUE(StartDrawnMatch(drawing, w, 3, 1, 0));
    // Straight to the kick-off, as a skip tap in the intro does; the human's kick-off
    // starts play once the ball is free.
    w.manager.SetMatchState(MATCH_KICKOFF, &w.A(), 0, 0);
    // The tick limit ends the wait if the kick-off does not reach this sub-step; the check for
    // MATCH_PLAY further down then still decides whether the scene is usable.
    while (w.Context().m_nSubStep != 11 && w.Context().m_nTick < 2000)
        drawing.Frame(w);
    w.manager.SetMatchState(MATCH_PLAY, &w.A(), -1, -1);
    for (int i = 0; i < 40; ++i)
        drawing.Frame(w);
    ASSERT_EQ(w.Context().m_nState, MATCH_PLAY);

    // Gather a few players round the ball near the goal and its corner flag.
    const Vec3 spot{7200, 0, 3300};
    for (int t = 0; t < 2; ++t)
        for (int i = 1; i < 6; ++i)
        {
            Player& p = w.manager.m_aTeams[t].m_aPlayers[i];
            // The two teams form slanted rows 700 apart. Player 1 of the first team stands at x =
            // 7200 - 900 + 260 = 6560, z = 3300 - 500 - 90 = 2710, and his counterpart at z =
            // 3410.
            p.m_RenderPos = Vec3{spot.x - 900 + i * 260, 0, spot.z - 500 + t * 700 - i * 90};
            // The match position is 16 times the drawn one, so x = 6560 becomes 104960. Both are
            // set so that code reading either one sees the player in the same place.
            p.m_Pos = Vec3{p.m_RenderPos.x * 16, 0, p.m_RenderPos.z * 16};
            // The two angles are half of the 16-bit range apart, so the teams face each other.
            p.m_nRenderAngle = int16_t(t == 0 ? 0x4000 : 0xC000);
        }
    Player& keeper = w.B().m_aPlayers[0];
    keeper.m_RenderPos = Vec3{8300, 0, 150};
    w.ball.m_vRenderPos = Vec3{spot.x, 0, spot.z};
    w.ball.m_vPos = Vec3{spot.x * 16, 0, spot.z * 16};
    w.ball.m_vVel = Vec3{0, 0, 0};
    w.Context().m_pHolder = nullptr; // the broadcast views follow the ball
    Player& booked = w.A().m_aPlayers[4];
    Player& referee = w.manager.m_Referee;
    w.manager.m_bRefereeActive = 1;
    referee.m_nControl = 2;
    referee.m_RenderPos = Vec3{booked.m_RenderPos.x + 160, 0, booked.m_RenderPos.z + 90};
    referee.m_nRenderAngle = int16_t(0xC000);
    w.view.CreateCard(1);
    // The scripted views in the loop below each have a subject, such as the scorer or the booked
    // player. They are all set here, before any view is started.
    w.Context().m_pScorer = &w.A().m_aPlayers[5];
    w.Context().m_pRestartTeam = &w.B();
    // The same slot as the booked player above, next to whom the referee was placed; the two have
    // to agree for the card picture.
    w.A().m_nCardSlot = 4;
    w.Context().m_pOffsidePlayer = &w.B().m_aPlayers[3];
    // The ring holds 100 frames, so after these 60 at most 40 older ones remain. The replay
    // picture relies on this when it steps 70 frames forward to reach this scene.
    for (int i = 0; i < 60; ++i)
        w.view.RecordFrame();

    CMatchCamera& cam = w.camera;
    // Passed to the aim view by address, so it is declared outside the loop and stays valid after
    // that pass.
    int32_t aim = 0x3000;
    const std::string folder = std::string(STK_TEST_OUTPUT_DIR) + "/match_view/";
    for (int type = 0; type <= CAMERA_REPLAY; ++type)
    {
        referee.m_Anim.m_nAnimId = type == CAMERA_CARD ? 77 : 0;
        referee.m_Anim.m_uAnimClock = type == CAMERA_CARD ? 20 * 1024 : 0;
        // Each pass starts from the normal view, so that a shot begun for one type does not run on
        // into the next. It is also the view that the return is expected to hand back to.
        cam.SetType(CAMERA_NORMAL);
        switch (type)
        {
        case CAMERA_FOCUS_REPLAY:
            cam.SetType(type);
            cam.m_nReplayView = 3;
            break;
        case CAMERA_USER_TURN_HIGH:
        case CAMERA_USER_TURN_LOW:
        case CAMERA_BEHIND:
            cam.m_vTarget = Vec3{spot.x, 100, spot.z};
            // A level diagonal: 2896 squared twice is close to 4096 squared, so the direction has
            // a length of about 4096.
            cam.m_vDirection = Vec3{2896, 0, -2896};
            cam.m_nDistance = 1600;
            cam.m_nUserYaw = type == CAMERA_USER_TURN_LOW ? 4096 : 0;
            // The type is set last here, when target, direction, distance and yaw are already in
            // place for it to start from.
            cam.SetType(type);
            break;
        case CAMERA_THROWIN:
            cam.StartThrowInView(&w.A().m_aPlayers[2]);
            break;
        case CAMERA_AIM:
            cam.StartAimView(w.ball.m_vPos, &aim);
            break;
        case CAMERA_LOOKAT:
            cam.SetLookAt(Vec3{spot.x - 2500, 700, spot.z - 1800}, Vec3{spot.x, 100, spot.z},
                          nullptr);
            break;
        case CAMERA_GOAL:
            cam.StartGoalView();
            break;
        case CAMERA_HALFTIME:
            cam.StartHalfTimeView();
            break;
        case CAMERA_FULLTIME:
            cam.StartFullTimeView();
            // The full-time view moves on with each update; these carry it well past its opening
            // before the picture is taken.
            for (int i = 0; i < 320; ++i)
                cam.Update();
            break;
        case CAMERA_CARD:
            w.Context().m_nState = MATCH_CARD;
            cam.StartCardView();
            break;
        case CAMERA_RETURN:
            cam.StartReturn();
            break;
        case CAMERA_REPLAY:
            w.match.StartReplay(0);
            for (int i = 0; i < 70; ++i)
                w.view.StepForward(); // into the frames recorded round the goal
            w.camera.SetReplayView(5);
            break;
        default:
            cam.RequestType(type);
            break;
        }
        // These types get 31 updates before the picture, so that a change of view has time to
        // finish. The return needs them as well: within them it ends and gives the camera back,
        // which is why its expected type below is the normal one.
        if (type < CAMERA_USER_TURN_HIGH || type == CAMERA_RETURN)
            for (int i = 0; i < 31; ++i)
                cam.Update();
        if (type == CAMERA_RETURN)
            EXPECT_EQ(cam.m_nType, CAMERA_NORMAL) << "handed back";
        else
            EXPECT_EQ(cam.m_nType, type);
        // The card view changed the state; it is put back for every type, so that the pictures and
        // later passes all see open play.
        w.Context().m_nState = MATCH_PLAY;
        drawing.Draw(w);
        char name[64];
        std::snprintf(name, sizeof name, "camera_%02d.png", type);
        ASSERT_TRUE(drawing.SavePng(folder + name));
        EXPECT_GT(DrawnPixels(drawing.GetPixels()), 150) << name;
        // Ends the replay begun for the last type, so that the arrow pictures below are made from
        // the live match.
        if (w.match.m_bReplay)
            w.match.EndReplay();
    }
    EXPECT_EQ(booked.m_nControl, 2);

    // The aim arrow at the goal the human's team attacks, while his player holds the ball.
    Player* human = w.inputs.GetController(0)->GetPlayer();
    ASSERT_NE(human, nullptr);
    // The side of the first team decides which goal it attacks: a nonzero m_nSide means the one at
    // +x.
    const int goalX = w.A().m_nSide ? 8448 : -8448;
    // 500 units in front of the goal line, so x is 7948 or -7948, with the player moved onto the
    // ball to count as its holder.
    w.ball.m_vRenderPos = Vec3{goalX - (goalX > 0 ? 500 : -500), 0, -150};
    human->m_RenderPos = w.ball.m_vRenderPos;
    cam.SetType(CAMERA_NEAR);
    for (int i = 0; i < 3; ++i)
    {
        // Only the third drawing has the human as holder, and that is the picture kept. Drawing
        // once more without a holder, with everything else in place, leaves the arrow as the
        // difference.
        w.Context().m_pHolder = i == 2 ? human : nullptr;
        drawing.Draw(w);
    }
    // Kept as a copy, because the next Draw makes the picture it is compared with.
    const std::vector<RGB565> withArrow = drawing.GetPixels();
    ASSERT_TRUE(drawing.SavePng(folder + "aim_arrow.png"));
    w.Context().m_pHolder = nullptr;
    drawing.Draw(w);
    int changed = 0;
    for (size_t i = 0; i < withArrow.size(); ++i)
        changed += withArrow[i] != drawing.GetPixels()[i];
    EXPECT_GT(changed, 60) << "the arrow is drawn";
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A line break at the very end adds no empty last line, while empty lines in between are kept
    // and so count in the comparison.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The same check inside one process, on every player's and the ball's position each tick.
TEST(DrawnMatch, PositionsMatchTickByTick)
{
    BuiltPack pack;
    const auto run = [](bool draw)
    {
        // The generators are shared by the whole process. Without a new seed here the second run
        // would go on in the first one's sequence, and the two would differ even if drawing had no
        // effect.
        GameSrand(4);
        ViewSrand(4);
        std::unique_ptr<CMatchDrawing> drawing;
        if (draw)
            drawing = std::make_unique<CMatchDrawing>();
        MatchWorld w(0, drawing ? drawing->GetApp() : nullptr,
                     drawing ? drawing->GetRenderer() : nullptr);
        w.LoadTeams(12, 40);
        w.controller.StartMatch(0);
        if (drawing)
        {
            // EXPECT rather than ASSERT, because the lambda returns a value and a fatal assertion
            // can only leave a void function.
            EXPECT_TRUE(drawing->LoadAssets(w));
        }
        std::vector<uint64_t> digest;
        for (int tick = 0; tick < 1200; ++tick)
        {
            if (drawing)
                drawing->Frame(w);
            else
                w.Frame();
            // Xor and multiply, so the order of the values matters as well as the values. The cast
            // to uint32_t keeps a negative coordinate from filling the upper half with ones, and
            // the unsigned product may wrap freely.
            const auto mix = [](uint64_t h, int32_t v)
            { return (h ^ uint32_t(v)) * 1099511628211u; };
            uint64_t h = mix(mix(mix(14695981039346656037u, w.Context().m_nState), w.ball.m_vPos.x),
                             w.ball.m_vPos.z);
            for (const Player* p : w.view.m_apPlayers)
                h = mix(mix(mix(h, p->m_Pos.x), p->m_Pos.z), p->m_uAngle);
            // One hash for each tick instead of one for the whole run, so that a failure names the
            // first tick at which the runs part.
            digest.push_back(h);
        }
        if (drawing)
        {
            // The line-up, kick-off and play drawn within the renderer's capacities.
            EXPECT_EQ(DroppedWork(drawing->GetDrops()), 0u);
        }
        return digest;
    };
    const std::vector<uint64_t> plain = run(false);
    const std::vector<uint64_t> drawn = run(true);
    ASSERT_EQ(plain.size(), drawn.size());
    for (size_t i = 0; i < plain.size(); ++i)
        ASSERT_EQ(plain[i], drawn[i]) << "tick " << i + 1;
}
} // namespace

namespace
{
// A match recorded as pictures (its line-up, kick-off and first minutes), at night in the
// snow at stadium 3 from the near camera: one picture every 400 ticks, each 240 x 320;
// the match runs the same ticks as the one that is not drawn.
TEST(DrawnMatch, PicturesOfAMatchThatRunsTheSameTicks)
{
    const std::vector<std::string> args = {"--teams", "7,20", "--seed",  "21",
                                           "--every", "100",  "--ticks", "2500"};
    const TraceRun plain = RunRunnerCommand(RunHeadlessMatch, "match", args);
    const std::string folder = TestOutputFolder() + "/frames";
    // Pictures left by an earlier run would be counted below and could hide one that was not
    // written.
    std::filesystem::remove_all(folder);
    std::vector<std::string> drawnArgs = args;
    // The same arguments plus the drawing options, so that any difference in the text can only
    // come from drawing.
    drawnArgs.insert(drawnArgs.end(), {"--png", folder, "--png-every", "400", "--stadium", "3",
                                       "--weather", "snow", "--time", "night", "--camera", "1"});
    const TraceRun run = RunRunnerCommand(RunHeadlessMatch, "match", drawnArgs);
    ASSERT_EQ(plain.nResult, 0) << plain.text;
    ASSERT_EQ(run.nResult, 0) << run.text;
    const std::vector<std::string> lines = Lines(run.text), plainLines = Lines(plain.text);
    // 2500 ticks with a line every 100 give 25, and the end line makes it more than that.
    ASSERT_GT(plainLines.size(), 25u) << "every 100 ticks";
    ASSERT_EQ(lines.size(), plainLines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], plainLines[i]) << "line " << i + 1;
    long ticks = 0;
    // rfind with position 0 can match only at the start of the line, so this tests for the prefix.
    const auto end = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("end ", 0) == 0; });
    ASSERT_NE(end, lines.end());
    ASSERT_EQ(std::sscanf(end->c_str(), "end tick=%ld", &ticks), 1) << *end;
    EXPECT_EQ(ticks, 2500);
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        ++pictures;
        (void)entry;
    }
    // Integer division: 2500 / 400 = 6 pictures, at ticks 400 to 2400. The name of the last one is
    // worked out the same way further down.
    EXPECT_EQ(pictures, ticks / 400);
    std::vector<uint16_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadPngRgb565(folder + "/match_400.png", pixels, w, h));
    EXPECT_EQ(w, 240);
    EXPECT_EQ(h, 320);
    EXPECT_TRUE(
        std::filesystem::exists(folder + "/match_" + std::to_string(ticks / 400 * 400) + ".png"));
}

TEST(DrawnMatch, TheChosenCameraStaysAfterTheKickOff)
{
    // The line-up ends at tick 1796 and the kick-off sets the normal view.
    const auto picture = [](const char* camera)
    {
        const std::string folder = TestOutputFolder() + "/camera_" + camera;
        std::filesystem::remove_all(folder);
        // Tick 1800 is four ticks after the end of the line-up, so the kick-off has already set
        // its view. Teams and seed are the same for each camera, which leaves the camera as the
        // only difference.
        const TraceRun run =
            RunRunnerCommand(RunHeadlessMatch, "match",
                             {"--teams", "7,20", "--seed", "21", "--cpu", "--ticks", "1800",
                              "--png", folder, "--png-every", "1800", "--camera", camera});
        EXPECT_EQ(run.nResult, 0) << run.text;
        std::vector<uint16_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(ReadPngRgb565(folder + "/match_1800.png", pixels, w, h)) << camera;
        return pixels;
    };
    const std::vector<uint16_t> normal = picture("0");
    // An empty result would differ from any picture and let the last check pass without comparing
    // anything.
    ASSERT_FALSE(normal.empty());
    EXPECT_NE(picture("2"), normal);
}

TEST(DrawnMatch, TheDrawingOptionsAreChecked)
{
    // The first four each hold one value that is not accepted. In the last, dark is valid by
    // itself but means rain, so it contradicts the clear weather asked for; the run ends with
    // result 2 as for the others.
    const std::vector<std::vector<std::string>> bad = {{"--time", "dusk"},
                                                       {"--stadium", "9"},
                                                       {"--camera", "12"},
                                                       {"--weather", "hail"},
                                                       {"--time", "dark", "--weather", "clear"}};
    for (const std::vector<std::string>& args : bad)
        EXPECT_EQ(RunRunnerCommand(RunHeadlessMatch, "match", args).nResult, 2) << args[1];
    // The counterpart to the last case above: without a weather option, dark brings its own rain
    // and the run succeeds, here drawn but with no pictures saved.
    const TraceRun dark = RunRunnerCommand(
        RunHeadlessMatch, "match", {"--ticks", "30", "--time", "dark", "--draw", "--stadium", "8"});
    EXPECT_EQ(dark.nResult, 0) << "a dark day is a day of rain";
}
} // namespace
