// Golden frames of the drawn match from the broadcast camera: a kick-off, a corner and a
// goal, by day, on dark days of rain and snow and at night, with the players and the ball
// placed by hand (not by a running match), compared exactly with tests/match/golden/ and
// drawn within what the renderer keeps between two flushes. Also, in pictures: the
// referee's shadow at his feet, and the offside line only in replays of an offside.
#include "DrawnMatch.h"
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/MatchFixture.h"
#include "match/CGoalNet.h"
#include "match/CGoalNetBack.h"
#include "match/CMatchCamera.h"
#include "platform/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
struct Spot
{
    int32_t x, z;
    int anim = ANIM_WAIT;
    int frame = 0; // of the clip; -1 its last
};

// A match drawn from a fixture: stadium, weather and time of day, then everyone placed.
class DrawnFixture
{
public:
    DrawnFixture(int stadium, int weather, int night)
    {
        GameSrand(9);
        ViewSrand(9);
        m_bLoaded = StartDrawnMatch(m_drawing, m_w, 3, 12, stadium, weather, night);
        for (Player* p : m_w.view.m_apPlayers)
            p->m_nControl = 0;
        m_w.Context().m_pHolder = nullptr;
        m_w.Context().m_pKicker = nullptr;
    }

    // Team t's player i at the spot, facing the point.
    void Place(int t, int i, const Spot& s, int32_t lookX, int32_t lookZ)
    {
        Player& p = m_w.manager.m_aTeams[t].m_aPlayers[i];
        PlaceOne(p, s, lookX, lookZ);
    }

    void PlaceReferee(const Spot& s, int32_t lookX, int32_t lookZ)
    {
        m_w.manager.m_bRefereeActive = 1;
        PlaceOne(m_w.manager.m_Referee, s, lookX, lookZ);
    }

    void PlaceBall(int32_t x, int32_t y, int32_t z)
    {
        m_w.ball.m_vRenderPos = Vec3{x, y, z};
        m_w.ball.m_vPos = Vec3{x * 16, y * 16, z * 16};
        m_w.ball.m_vVel = Vec3{0, 0, 0};
    }

    // The broadcast camera settled on the ball, then frames enough for rain and snow to
    // fill the air.
    void Shoot(int frames = 40)
    {
        m_w.camera.SetType(CAMERA_NORMAL);
        for (int i = 0; i < 80; ++i)
            m_w.camera.Update();
        for (int i = 0; i < frames; ++i)
            m_drawing.Draw(m_w);
    }

    MatchWorld& W() { return m_w; }
    CMatchDrawing& Drawing() { return m_drawing; }
    bool IsLoaded() const { return m_bLoaded; }

private:
    void PlaceOne(Player& p, const Spot& s, int32_t lookX, int32_t lookZ)
    {
        p.m_nControl = 2;
        p.m_RenderPos = Vec3{s.x, 0, s.z};
        p.m_Pos = Vec3{s.x * 16, 0, s.z * 16};
        p.m_nRenderAngle = int16_t(AngleAtan2(lookX - s.x, lookZ - s.z));
        p.m_Anim.m_nAnimId = s.anim;
        const int frames = m_w.view.GetAnimTable().GetFrameCount(s.anim);
        p.m_Anim.m_uAnimClock = uint16_t(1024 * (s.frame < 0 ? frames - 1 : s.frame));
        p.m_bMirror = 0;
    }

    BuiltPack m_pack;
    CMatchDrawing m_drawing;
    MatchWorld m_w{0, m_drawing.GetApp(), m_drawing.GetRenderer()};
    bool m_bLoaded = false;
};

// Both teams in their halves, the ball on the centre spot, the opponents outside the
// circle.
void KickOff(DrawnFixture& f)
{
    f.W().Context().m_nState = MATCH_KICKOFF;
    const Spot a[11] = {{-8000, 0},    {-5800, -3600}, {-5900, -1200}, {-5900, 1200},
                        {-5800, 3600}, {-2900, -3900}, {-1300, -2300}, {-1500, 900},
                        {-2600, 3300}, {-130, 80},     {-700, -900}};
    const Spot b[11] = {{8000, 0},     {5800, 3600},  {5900, 1200}, {5900, -1200},
                        {5800, -3600}, {3000, 3800},  {2500, 1500}, {2300, -2500},
                        {3100, -3900}, {1150, -1950}, {1250, 1650}};
    for (int i = 0; i < 11; ++i)
    {
        f.Place(0, i, a[i], 0, 0);
        f.Place(1, i, b[i], 0, 0);
    }
    f.PlaceReferee({-500, 1900}, 0, 0);
    f.PlaceBall(0, 0, 0);
}

// A corner from the near flag at +x: the taker by the flag, attackers and defenders in
// the box, the keeper on his line.
void Corner(DrawnFixture& f)
{
    f.W().Context().m_nState = MATCH_CORNER;
    const int32_t gx = 8448;
    f.Place(0, 9, {8530, 5470, ANIM_STAND_FK}, 7000, 0);
    const Spot attack[] = {{7400, 700}, {7000, -500}, {7750, -250}, {6600, 1500}, {6300, -1300}};
    for (int i = 0; i < 5; ++i)
        f.Place(0, 4 + i, attack[i], gx, 5300);
    const Spot defend[] = {{7600, 420}, {7300, -820}, {7850, 1150},
                           {6900, 200}, {8150, 700},  {6750, -1600}};
    for (int i = 0; i < 6; ++i)
        f.Place(1, 1 + i, defend[i], gx, 5300);
    f.Place(1, 0, {8330, 150, ANIM_GK_GUARD}, gx, 5300);
    f.Place(0, 1, {2500, 2000}, gx, 0);
    f.Place(0, 2, {2000, -1800}, gx, 0);
    f.Place(0, 3, {4400, 300}, gx, 0);
    f.Place(0, 10, {5200, -2600}, gx, 0);
    f.Place(0, 0, {-7900, 0}, 0, 0);
    f.Place(1, 7, {5000, -200}, gx, 5300);
    f.Place(1, 8, {3300, 2900}, 0, 0);
    f.Place(1, 9, {1500, -1000}, 0, 0);
    f.Place(1, 10, {900, 700}, 0, 0);
    f.PlaceReferee({5800, -1900}, gx, 5300);
    f.PlaceBall(8380, 0, 5300);
}

// The ball in the net at +x, the keeper beaten on the ground, the scorer away to the
// corner, the defenders' heads down.
void Goal(DrawnFixture& f)
{
    f.W().Context().m_nState = MATCH_GOAL;
    f.Place(1, 0, {8200, 450, ANIM_GK_SAVE_RIGHT_SIDE_DOWN, -1}, 0, -2000);
    f.Place(0, 9, {6600, 1700, ANIM_WIN_RUN, 6}, 8448, 5376);
    f.Place(0, 10, {6900, -800, ANIM_WIN_NORMAL, 8}, 6600, 1700);
    f.Place(0, 8, {5700, 600, ANIM_RUN, 3}, 6600, 1700);
    f.Place(0, 7, {4800, -1600, ANIM_RUN, 9}, 6600, 1700);
    const Spot beaten[] = {{7650, -300, ANIM_LOSE_POSE, 10},
                           {7300, 1000, ANIM_LOSE_POSE, 4},
                           {6250, -200},
                           {5900, 2400}};
    for (int i = 0; i < 4; ++i)
        f.Place(1, 1 + i, beaten[i], 8448, 0);
    f.Place(1, 5, {3700, -1300}, 0, 0);
    f.Place(1, 6, {3000, 1900}, 0, 0);
    f.PlaceReferee({5300, -1800}, 8448, 0);
    f.PlaceBall(8700, 60, 360);
    if (CGoalNet* net = f.W().view.GetNet(0))
        net->m_pBack->Hit(0, 0, 60000);
}

struct Golden
{
    const char* szName;
    void (*fnSituation)(DrawnFixture&);
    int stadium, weather, night;
};

const Golden kGoldens[] = {
    {"kickoff_day", KickOff, 1, 0, 0},     {"kickoff_night", KickOff, 4, 0, 1},
    {"corner_dark_rain", Corner, 3, 1, 0}, {"corner_night_snow", Corner, 7, 2, 1},
    {"goal_day", Goal, 5, 0, 0},           {"goal_dark_snow", Goal, 0, 2, 0},
};

TEST(MatchFrames, GoldenFramesFromTheBroadcastCamera)
{
    for (const Golden& g : kGoldens)
    {
        DrawnFixture f(g.stadium, g.weather, g.night);
        ASSERT_TRUE(f.IsLoaded()) << g.szName;
        g.fnSituation(f);
        f.Shoot();
        EXPECT_EQ(DroppedWork(f.Drawing().GetDrops()), 0u) << g.szName << ": nothing dropped";
        const std::string out =
            std::string(STK_TEST_OUTPUT_DIR) + "/match_frames/" + g.szName + ".png";
        ASSERT_TRUE(f.Drawing().SavePng(out));
        std::vector<uint16_t> golden;
        int gw = 0, gh = 0;
        const std::string goldenPath =
            std::string(STK_TEST_SOURCE_DIR) + "/match/golden/" + g.szName + ".png";
        if (!ReadPngRgb565(goldenPath, golden, gw, gh))
        {
            ADD_FAILURE() << "no golden " << goldenPath << "; review " << out;
            continue;
        }
        EXPECT_TRUE(gw == CMatchDrawing::kWidth && gh == CMatchDrawing::kHeight &&
                    f.Drawing().GetPixels() == golden)
            << out << " differs from " << goldenPath;
    }
}
} // namespace

namespace
{
int Luma(RGB565 p)
{
    return ((p >> 11) & 31) * 2 + ((p >> 5) & 63) + (p & 31) * 2;
}

// The referee's shadow is a player's shadow at his feet: below the feet (where no body
// reaches) the picture with the referee is the picture with a player on his spot.
TEST(MatchFrames, TheRefereesShadowLiesAtHisFeetLikeAPlayers)
{
    DrawnFixture f(0, 0, 0);
    ASSERT_TRUE(f.IsLoaded());
    f.W().Context().m_nState = MATCH_FREEKICK;
    f.PlaceBall(-1500, 0, -1200);
    const auto picture = [&f](bool referee, bool player)
    {
        f.W().manager.m_bRefereeActive = 0;
        f.W().A().m_aPlayers[4].m_nControl = 0;
        if (referee)
            f.PlaceReferee({-1000, -800}, 0, 0);
        if (player)
            f.Place(0, 4, {-1000, -800}, 0, 0);
        f.Shoot(1);
        return f.Drawing().GetPixels();
    };
    const std::vector<RGB565> empty = picture(false, false);
    const std::vector<RGB565> withPlayer = picture(false, true);
    const ProjectedPoint feet = f.W().A().m_aPlayers[4].m_Proj;
    ASSERT_TRUE(feet.bVisible && feet.flags == 0);
    const std::vector<RGB565> withReferee = picture(true, false);
    const int fx = CMatchDrawing::kWidth / 2 + feet.x, fy = CMatchDrawing::kHeight / 2 + feet.y;
    int shadowed = 0, differing = 0;
    for (int y = fy + 3; y < fy + 30 && y < CMatchDrawing::kHeight; ++y)
        for (int x = std::max(0, fx - 30); x < fx + 30 && x < CMatchDrawing::kWidth; ++x)
        {
            const size_t i = size_t(y) * CMatchDrawing::kWidth + x;
            shadowed += Luma(withReferee[i]) < Luma(empty[i]);
            differing += withReferee[i] != withPlayer[i];
        }
    EXPECT_GT(shadowed, 20) << "a shadow falls below his feet";
    EXPECT_EQ(differing, 0) << "the same shadow as a player's";
}

// The offside line: drawn only in a replay of an offside (match state 6).
TEST(MatchFrames, TheOffsideLineOnlyInReplaysOfAnOffside)
{
    DrawnFixture f(2, 0, 0);
    ASSERT_TRUE(f.IsLoaded());
    KickOff(f);
    f.W().Context().m_nOffsideLine = 16 * 300;
    const RGB565 yellow = (245 >> 3) << 11 | (245 >> 2) << 5;
    const auto yellowPixels = [&f, yellow](int state, bool replay)
    {
        f.W().Context().m_nState = state;
        f.Shoot(3);
        if (replay)
        {
            f.W().match.StartReplay(0);
            f.W().camera.SetReplayView(5);
            for (int i = 0; i < 10; ++i)
                f.W().camera.Update();
            f.Drawing().Draw(f.W());
            f.W().match.EndReplay();
        }
        const std::vector<RGB565>& p = f.Drawing().GetPixels();
        return int(std::count(p.begin(), p.end(), yellow));
    };
    EXPECT_EQ(yellowPixels(MATCH_OFFSIDE, false), 0) << "not in the live picture";
    EXPECT_EQ(yellowPixels(MATCH_PLAY, true), 0) << "not in a replay of open play";
    EXPECT_GT(yellowPixels(MATCH_OFFSIDE, true), 40) << "in a replay of an offside";
}
} // namespace
