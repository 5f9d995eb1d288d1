// The match camera: its types and scripted views as the simulation drives them, the
// broadcast boxes, the return move, the replay camera's free orbit and what it leaves
// behind when it goes.
#include "game/MatchFixture.h"

#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/FixedMath.h"
#include "app/KeyBits.h"

#include <gtest/gtest.h>

namespace
{
class MatchCamera : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World = MakeMatch();
        m_World->LoadTeams(0, 1);
        m_World->controller.StartMatch(0);
    }

    CMatchCamera& Cam() { return m_World->camera; }

    BuiltPack m_Pack;
    std::unique_ptr<MatchWorld> m_World;
};

TEST_F(MatchCamera, AttachRegistersWithTheTeamManager)
{
    EXPECT_EQ(m_World->Context().m_pCamera, &Cam());
    CMatchCamera other;
    other.m_nType = CAMERA_GOAL;
    other.Attach(&m_World->manager, &m_World->ball, nullptr);
    EXPECT_EQ(m_World->Context().m_pCamera, &other);
    EXPECT_EQ(other.m_nType, CAMERA_NORMAL) << "a scripted view falls back to the broadcast view";
    m_World->Context().m_pCamera = &Cam();
}

TEST_F(MatchCamera, RequestTypeSwitchesOnlyFromBroadcastAndScriptedViews)
{
    const struct
    {
        int from, to, result;
    } cases[] = {{0, 1, 1},
                 {1, 1, 1},
                 {3, 0, 0},
                 {CAMERA_THROWIN, 0, CAMERA_THROWIN},
                 {CAMERA_AIM, 2, CAMERA_AIM},
                 {CAMERA_REPLAY, 0, CAMERA_REPLAY},
                 {CAMERA_LOOKAT, 0, 0},
                 {CAMERA_GOAL, 3, 3}};
    for (const auto& k : cases)
    {
        Cam().m_nType = k.from;
        Cam().RequestType(k.to);
        EXPECT_EQ(Cam().m_nType, k.result) << k.from << " -> " << k.to;
    }
    Cam().SetType(0);
    for (int expect : {1, 2, 3, 0})
    {
        Cam().RequestType((Cam().m_nType + 1) % 4);
        EXPECT_EQ(Cam().m_nType, expect);
    }
}

TEST_F(MatchCamera, BroadcastViewsClampTheTargetAndOrbit)
{
    m_World->ball.m_vRenderPos = Vec3{8400, 0, 0};
    Cam().SetType(CAMERA_FOLLOW);
    EXPECT_EQ(Cam().m_vTarget.x, 7200) << "the follow view's box is asymmetric";
    EXPECT_EQ(Cam().m_nDistance, 4500);
    EXPECT_EQ(Cam().m_nYaw, 49152);
    EXPECT_LT(Cam().m_vEye.x, Cam().m_vTarget.x) << "looking along the pitch toward +x";
    Cam().SetType(CAMERA_NORMAL);
    EXPECT_EQ(Cam().m_vTarget.x, 7950);
    EXPECT_EQ(Cam().m_nDistance, 4150);
    EXPECT_EQ(Cam().m_vEye.x, Cam().m_vTarget.x);
    EXPECT_GT(Cam().m_vEye.z, Cam().m_vTarget.z) << "the eye stands on the +z side";
    const Vec3 d = Cam().GetViewDirection();
    EXPECT_NEAR(Vec3Length(d), 4096, 2);
    EXPECT_LT(d.z, 0);
}

TEST_F(MatchCamera, ReturnMoveClosesInAndHandsBack)
{
    Cam().SetType(CAMERA_NORMAL);
    Cam().StartReturn();
    EXPECT_EQ(Cam().m_nType, CAMERA_RETURN);
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_NORMAL);
    EXPECT_EQ(Cam().m_nDistance, 4150 - 3200);
    for (int frame = 1; frame < 30; ++frame)
        Cam().Update();
    EXPECT_EQ(Cam().m_nType, CAMERA_RETURN);
    Cam().Update();
    EXPECT_EQ(Cam().m_nDistance, 4150);
    EXPECT_EQ(Cam().m_nType, CAMERA_NORMAL);
}

TEST_F(MatchCamera, SetPieceViewsSavePreviousOnlyFromBroadcast)
{
    Player& thrower = m_World->A().m_aPlayers[3];
    thrower.m_Pos = Vec3{16000, 0, 86000};
    Cam().SetType(CAMERA_NEAR);
    Cam().StartThrowInView(&thrower);
    EXPECT_EQ(Cam().m_nType, CAMERA_THROWIN);
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_NEAR);
    EXPECT_EQ(Cam().m_vTarget.x, 1000);
    EXPECT_EQ(Cam().m_vTarget.y, 270);
    EXPECT_NEAR(
        Vec3Length(Vec3{Cam().m_vEye.x - Cam().m_vTarget.x, Cam().m_vEye.y - Cam().m_vTarget.y,
                        Cam().m_vEye.z - Cam().m_vTarget.z}),
        1100, 2);
    int32_t aim = 0x4000;
    Cam().StartAimView(Vec3{32000, 0, 0}, &aim);
    EXPECT_EQ(Cam().m_nType, CAMERA_AIM);
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_NEAR) << "not taken from the throw-in view";
    const Vec3 before = Cam().m_vEye;
    aim = 0x8000;
    Cam().Update();
    EXPECT_NE(Cam().m_vEye.x, before.x) << "the view follows the aim";
    Cam().SetType(Cam().m_nPrevType);
    EXPECT_EQ(Cam().m_nType, CAMERA_NEAR);
}

TEST_F(MatchCamera, LookAtAndScriptedShots)
{
    Cam().SetType(CAMERA_FAR);
    Cam().SetLookAt(Vec3{-9440, 240, 640}, Vec3{0, 160, 1120}, nullptr);
    EXPECT_EQ(Cam().m_nType, CAMERA_LOOKAT);
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_FAR);
    EXPECT_EQ(Cam().m_vTarget.x, 0);
    const int32_t angle = 0;
    Cam().SetLookAt(Vec3{-9440, 240, 640}, Vec3{0, 160, 1120}, &angle);
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_FAR) << "re-entering the look-at keeps the type";
    EXPECT_NEAR(Cam().m_vTarget.x, -9440 + 4090, 10) << "one unit vector from the eye";

    Cam().SetType(CAMERA_NORMAL);
    Cam().StartGoalView();
    EXPECT_EQ(Cam().m_nType, CAMERA_GOAL);
    Cam().StartCardView();
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_GOAL);
    Cam().StartCardView();
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_GOAL) << "a second card view keeps its previous type";
    Cam().StartFullTimeView();
    for (int frame = 0; frame < 2500; ++frame)
        Cam().Update();
    EXPECT_EQ(Cam().m_vTarget.x, 0);
    EXPECT_EQ(Cam().m_vEye.y, 2000) << "the full-time orbit";
}

TEST_F(MatchCamera, FreeOrbitOfTheReplayKeepsItsClamps)
{
    CApp app;
    app.m_pKeyInput = new CKeyInput(&app);
    Cam().m_pApp = &app;
    Cam().SetType(CAMERA_NORMAL);
    Cam().StartReplay();
    EXPECT_EQ(Cam().m_nDistance, 4150) << "the free orbit starts where view 0 left it";
    EXPECT_EQ(Cam().m_nPitch, 5461);
    const struct
    {
        KeyBits keys;
        int frames;
        int32_t distance, pitch, yawStep;
    } cases[] = {
        {kKeyUp, 100, 1200, 5461, 0},         // in, down to the nearest distance
        {kKey8, 200, 8000, 5461, 0},          // out, up to the farthest
        {kKey7, 100, 8000, 12000, 0},         // the eye rises to the highest pitch
        {kKey9, 100, 8000, 1500, 0},          // and sinks to the lowest
        {kKey1, 300, 8000, 1500, 256},        // the yaw turns without a limit
        {kKey3 | kKey1, 10, 8000, 1500, 256}, // 1 before 3
    };
    for (const auto& c : cases)
    {
        app.m_pKeyInput->m_nKeys = c.keys;
        const int32_t yaw = Cam().m_nYaw;
        for (int i = 0; i < c.frames; ++i)
        {
            m_World->ball.m_vRenderPos = Vec3{8448 - (i % 2) * 16896, 0, 5376};
            Cam().Update();
            EXPECT_LE(std::abs(Cam().m_vEye.x), 9472);
            EXPECT_LE(std::abs(Cam().m_vEye.z), 6400);
        }
        EXPECT_EQ(Cam().m_nDistance, c.distance) << c.keys;
        EXPECT_EQ(Cam().m_nPitch, c.pitch) << c.keys;
        EXPECT_EQ(Cam().m_nYaw - yaw, c.yawStep * c.frames) << c.keys;
    }
    app.m_pKeyInput->m_nKeys = kKeyRight;
    Cam().SetType(CAMERA_USER_TURN_HIGH);
    for (int i = 0; i < 50; ++i)
        Cam().Update();
    EXPECT_EQ(Cam().m_nUserYaw, -8192) << "the user's turn stops at an eighth of a turn";
    app.m_pKeyInput->m_nKeys = kKeyLeft;
    for (int i = 0; i < 100; ++i)
        Cam().Update();
    EXPECT_EQ(Cam().m_nUserYaw, 8192);
    Cam().m_pApp = nullptr;
}

TEST_F(MatchCamera, ViewMatrixLooksFromTheEyeAtTheTarget)
{
    Cam().SetType(CAMERA_NORMAL);
    Mat34 view;
    Cam().GetViewMatrix(view);
    Vec3 target, eye;
    Mat34TransformPoint(view, Cam().m_vTarget, target);
    Mat34TransformPoint(view, Cam().m_vEye, eye);
    EXPECT_NEAR(eye.x, 0, 2);
    EXPECT_NEAR(eye.z, 0, 2);
    EXPECT_NEAR(target.x, 0, 2);
    EXPECT_NEAR(target.z, -4150, 4) << "the target lies ahead, down -z";
}

TEST_F(MatchCamera, AGoneCameraLeavesNoReferenceBehind)
{
    CApp app;
    auto other = std::make_unique<CMatchCamera>();
    other->m_pApp = &app;
    app.m_pMatchCamera = other.get();
    other->Attach(&m_World->manager, &m_World->ball, nullptr);
    EXPECT_EQ(m_World->Context().m_pCamera, other.get());
    other.reset();
    EXPECT_EQ(m_World->Context().m_pCamera, nullptr);
    EXPECT_EQ(app.m_pMatchCamera, nullptr);
    m_World->Context().m_pCamera = &Cam();

    // The other way round: the container goes first and the camera forgets it.
    auto machinery = std::make_unique<MatchWorld>();
    CMatchCamera& cam = machinery->camera;
    machinery->pMatch.reset();
    EXPECT_EQ(cam.m_pTeamManager, nullptr);
    EXPECT_EQ(cam.m_pBall, nullptr);
}

TEST(DirectionRanker, BestAlignedCandidateWins)
{
    CDirectionRanker r;
    r.Reset(Vec3{0, 0, 0}, Vec3{4096, 0, 0});
    r.AddCandidate(Vec3{0, 0, 1000}, 3);
    r.AddCandidate(Vec3{1000, 0, 100}, 7);
    r.AddCandidate(Vec3{-1000, 0, 0}, 9);
    EXPECT_EQ(r.m_nCount, 3);
    EXPECT_EQ(r.Rank(), 7);
    EXPECT_EQ(r.m_aEntries[2].nValue, 9);
    EXPECT_EQ(r.m_aEntries[3].nScore, -4096) << "empty entries sort last";
}
} // namespace
