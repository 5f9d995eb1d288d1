// The match camera: its types and scripted views as the simulation drives them, the
// broadcast boxes, the return move, the replay camera's free orbit and what it leaves
// behind when it goes.
#include "game/MatchFixture.h"

#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/FixedMath.h"
#include "app/KeyBits.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
class MatchCamera : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The squads are loaded before StartMatch, which sets the match going with them.
        m_World = MakeMatch();
        m_World->LoadTeams(0, 1);
        m_World->controller.StartMatch(0);
    }

    CMatchCamera& Cam() { return m_World->camera; }

    // Declared before the world, so it is destroyed after it and the data outlives the match that
    // uses it.
    BuiltPack m_Pack;
    std::unique_ptr<MatchWorld> m_World;
};

TEST_F(MatchCamera, AttachRegistersWithTheTeamManager)
{
    EXPECT_EQ(m_World->Context().m_pCamera, &Cam());
    CMatchCamera other;
    // Set before Attach, to see that a camera does not enter a match in the middle of a scripted
    // view.
    other.m_nType = CAMERA_GOAL;
    other.Attach(&m_World->manager, &m_World->ball, nullptr);
    EXPECT_EQ(m_World->Context().m_pCamera, &other);
    EXPECT_EQ(other.m_nType, CAMERA_NORMAL) << "a scripted view falls back to the broadcast view";
    // The fixture's camera is registered again before the local one goes out of scope.
    m_World->Context().m_pCamera = &Cam();
}

TEST_F(MatchCamera, RequestTypeSwitchesOnlyFromBroadcastAndScriptedViews)
{
    // Types 0 to 3 are the views a request may ask for. The look-at and the goal view give way to
    // it, while the throw-in, the aim and the replay hold on to the camera.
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
    // SetType switches without asking, where RequestType may refuse. The loop then steps through
    // 1, 2, 3 and back to 0.
    Cam().SetType(0);
    for (int expect : {1, 2, 3, 0})
    {
        Cam().RequestType((Cam().m_nType + 1) % 4);
        EXPECT_EQ(Cam().m_nType, expect);
    }
}

TEST_F(MatchCamera, BroadcastViewsClampTheTargetAndOrbit)
{
    // The ball is placed first because SetType puts the target on it at once. 8400 lies outside
    // both boxes, so each view shows its own limit.
    m_World->ball.m_vRenderPos = Vec3{8400, 0, 0};
    Cam().SetType(CAMERA_FOLLOW);
    EXPECT_EQ(Cam().m_vTarget.x, 7200) << "the follow view's box is asymmetric";
    EXPECT_EQ(Cam().m_nDistance, 4500);
    // A full turn is 65536, so 49152 is three quarters of one.
    EXPECT_EQ(Cam().m_nYaw, 49152);
    EXPECT_LT(Cam().m_vEye.x, Cam().m_vTarget.x) << "looking along the pitch toward +x";
    Cam().SetType(CAMERA_NORMAL);
    EXPECT_EQ(Cam().m_vTarget.x, 7950);
    EXPECT_EQ(Cam().m_nDistance, 4150);
    EXPECT_EQ(Cam().m_vEye.x, Cam().m_vTarget.x);
    EXPECT_GT(Cam().m_vEye.z, Cam().m_vTarget.z) << "the eye stands on the +z side";
    const Vec3 d = Cam().GetViewDirection();
    // Directions have a length of 4096, and rounding to whole numbers can cost a unit or two.
    EXPECT_NEAR(Vec3Length(d), 4096, 2);
    EXPECT_LT(d.z, 0);
}

TEST_F(MatchCamera, ReturnMoveClosesInAndHandsBack)
{
    Cam().SetType(CAMERA_NORMAL);
    Cam().StartReturn();
    EXPECT_EQ(Cam().m_nType, CAMERA_RETURN);
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_NORMAL);
    // The move starts 3200 nearer than the normal distance, at 950, and widens from there.
    EXPECT_EQ(Cam().m_nDistance, 4150 - 3200);
    // 29 updates leave the return running. The 30th, below, reaches the full distance and goes
    // back to the saved type in the same call.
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
    // Player positions are in sixteenths of a unit, so 16000 here is the target's 1000.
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
    // The camera keeps the address of the angle and reads it again on each update. The variable
    // therefore has to live as long as the view does.
    Cam().StartAimView(Vec3{32000, 0, 0}, &aim);
    EXPECT_EQ(Cam().m_nType, CAMERA_AIM);
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_NEAR) << "not taken from the throw-in view";
    const Vec3 before = Cam().m_vEye;
    aim = 0x8000;
    Cam().Update();
    EXPECT_NE(Cam().m_vEye.x, before.x) << "the view follows the aim";
    // In this test it is the caller who ends a set piece, by going back to the saved type.
    Cam().SetType(Cam().m_nPrevType);
    EXPECT_EQ(Cam().m_nType, CAMERA_NEAR);
}

TEST_F(MatchCamera, LookAtAndScriptedShots)
{
    Cam().SetType(CAMERA_FAR);
    // With a null angle the second point is the target, taken as it is given.
    Cam().SetLookAt(Vec3{-9440, 240, 640}, Vec3{0, 160, 1120}, nullptr);
    EXPECT_EQ(Cam().m_nType, CAMERA_LOOKAT);
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_FAR);
    EXPECT_EQ(Cam().m_vTarget.x, 0);
    const int32_t angle = 0;
    // With an angle the target is worked out from the eye and the direction, so the second point's
    // x of 0 no longer shows. Angle 0 looks along +x.
    Cam().SetLookAt(Vec3{-9440, 240, 640}, Vec3{0, 160, 1120}, &angle);
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_FAR) << "re-entering the look-at keeps the type";
    EXPECT_NEAR(Cam().m_vTarget.x, -9440 + 4090, 10) << "one unit vector from the eye";

    Cam().SetType(CAMERA_NORMAL);
    Cam().StartGoalView();
    EXPECT_EQ(Cam().m_nType, CAMERA_GOAL);
    // The first card view saves the goal view. If the second saved its own type, going back would
    // never leave the card view.
    Cam().StartCardView();
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_GOAL);
    Cam().StartCardView();
    EXPECT_EQ(Cam().m_nPrevType, CAMERA_GOAL) << "a second card view keeps its previous type";
    Cam().StartFullTimeView();
    // The view is read after 2500 updates, so the target and the height must hold while the orbit
    // keeps turning.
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
    // A twelfth of a turn, 30 degrees.
    EXPECT_EQ(Cam().m_nPitch, 5461);
    // The rows run one after another on the same camera, and each starts where the last one ended.
    // Distance and pitch therefore carry over, and changing the order changes the expected values.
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
            // The ball jumps from one goal line to the other on each frame. The eye may stand at
            // most 1024 beyond these positions: 8448 + 1024 is 9472 and 5376 + 1024 is 6400.
            m_World->ball.m_vRenderPos = Vec3{8448 - (i % 2) * 16896, 0, 5376};
            Cam().Update();
            EXPECT_LE(std::abs(Cam().m_vEye.x), 9472);
            EXPECT_LE(std::abs(Cam().m_vEye.z), 6400);
        }
        EXPECT_EQ(Cam().m_nDistance, c.distance) << c.keys;
        EXPECT_EQ(Cam().m_nPitch, c.pitch) << c.keys;
        // 300 frames of 256 make 76800, more than a full turn of 65536, so the yaw has to be
        // stored without wrapping.
        EXPECT_EQ(Cam().m_nYaw - yaw, c.yawStep * c.frames) << c.keys;
    }
    app.m_pKeyInput->m_nKeys = kKeyRight;
    Cam().SetType(CAMERA_USER_TURN_HIGH);
    // 50 frames take the turn from the middle to its limit. The way from one limit to the other is
    // twice as long, hence the 100 frames below.
    for (int i = 0; i < 50; ++i)
        Cam().Update();
    EXPECT_EQ(Cam().m_nUserYaw, -8192) << "the user's turn stops at an eighth of a turn";
    app.m_pKeyInput->m_nKeys = kKeyLeft;
    for (int i = 0; i < 100; ++i)
        Cam().Update();
    EXPECT_EQ(Cam().m_nUserYaw, 8192);
    // The app is local and goes before the fixture's camera does, so the camera must not keep a
    // pointer to it.
    Cam().m_pApp = nullptr;
}

TEST_F(MatchCamera, ViewMatrixLooksFromTheEyeAtTheTarget)
{
    Cam().SetType(CAMERA_NORMAL);
    Mat34 view;
    // Checked by sending two known points through the matrix: the eye has to land on the origin,
    // and the target on the axis at the orbit's distance of 4150.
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
    // Held by pointer so that its destruction happens at a chosen point, before the match and the
    // app.
    auto other = std::make_unique<CMatchCamera>();
    other->m_pApp = &app;
    app.m_pMatchCamera = other.get();
    other->Attach(&m_World->manager, &m_World->ball, nullptr);
    EXPECT_EQ(m_World->Context().m_pCamera, other.get());
    // The destructor has to clear both references, or the next frame would call into a freed
    // camera.
    other.reset();
    EXPECT_EQ(m_World->Context().m_pCamera, nullptr);
    EXPECT_EQ(app.m_pMatchCamera, nullptr);
    m_World->Context().m_pCamera = &Cam();

    // The other way round: the container goes first and the camera forgets it.
    auto machinery = std::make_unique<MatchWorld>();
    CMatchCamera& cam = machinery->camera;
    // Only the match goes; the camera still belongs to the world, so the reference above stays
    // valid.
    machinery->pMatch.reset();
    EXPECT_EQ(cam.m_pTeamManager, nullptr);
    EXPECT_EQ(cam.m_pBall, nullptr);
}

// The broadcast views' follow: whom the target follows, the leads ahead of him, and how
// the target eases toward the wanted point.
class MatchCameraFollow : public MatchCamera
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because Reset reaches into the world it creates.
        MatchCamera::SetUp();
        Reset();
    }
    // Open play, nobody on the ball, the ball still at the centre spot and the target on
    // it, no leads.
    void Reset()
    {
        Context().m_nState = MATCH_PLAY;
        Context().m_nStateTicks = 0;
        Context().m_nSubStep = 0;
        Context().m_pHolder = nullptr;
        Context().m_pScorer = nullptr;
        m_World->ball.m_vRenderPos = Vec3{0, 0, 0};
        m_World->ball.m_vVel = Vec3{0, 0, 0};
        // SetType moves the target to the ball's view, so the leads, the target and the ease
        // counter are cleared after it.
        Cam().SetType(CAMERA_NORMAL);
        Cam().m_nLeadX = Cam().m_nLeadZ = 0;
        Cam().m_vTarget = Vec3{0, 0, 0};
        Cam().m_nEaseFrames = 0;
    }
    MatchContext& Context() { return m_World->Context(); }
    // A player of team A standing at (x, z), heading in direction code dir.
    Player& Runner(int x, int z, int dir)
    {
        // It is the same player on each call, so a second call moves him instead of adding
        // another. He stands still until the caller gives him a velocity.
        Player& p = m_World->A().m_aPlayers[7];
        p.m_RenderPos = Vec3{x, 0, z};
        p.m_Vel = Vec3{0, 0, 0};
        p.m_uDir = uint16_t(dir);
        return p;
    }
};

TEST_F(MatchCameraFollow, TheTargetHoldsThreeFramesThenRampsInTwelfthsAndEasesBySixteenths)
{
    // The ball moves along +x at 120 a frame, along +z at 75, or a player runs along +x
    // at 90; the target starts at the origin, the wanted point lies far ahead.
    const struct
    {
        // Velocities are in sixteenths of a unit, positions in whole units: 120 * 16 moves 120 a
        // frame.
        Vec3 wanted, velocity;
        bool bRunner;
    } cases[] = {{{6400, 0, 0}, {120 * 16, 0, 0}, false},
                 {{0, 0, 4000}, {0, 0, 75 * 16}, false},
                 {{5000, 0, 0}, {90 * 16, 0, 0}, true}};
    for (const auto& k : cases)
    {
        Reset();
        if (k.bRunner)
        {
            Player& p = Runner(k.wanted.x, k.wanted.z, 4);
            p.m_Vel = k.velocity;
            // Without possession his team adds no lead along x, so the wanted point is the player
            // himself.
            m_World->A().m_nPhase = 0;
            Context().m_pHolder = &p;
        }
        else
        {
            m_World->ball.m_vRenderPos = k.wanted;
            m_World->ball.m_vVel = k.velocity;
        }
        const bool bX = k.wanted.x != 0;
        const int speed = (bX ? k.velocity.x : k.velocity.z) >> 4;
        const int wanted = bX ? k.wanted.x : k.wanted.z;
        int at = 0;
        for (int frame = 1; frame <= 20; ++frame)
        {
            // False asks for the eased move; the tests that pass true find the target on its point
            // at once.
            Cam().UpdateTarget(false);
            const int gap = wanted - at;
            // The first case runs 400, 775, 1126 over the three held frames. In the fourth the
            // speed counts for a twelfth, 10, and the gap is 5274, so the step is 10 + (5264 >> 4)
            // = 339 and the target stands at 1465. From frame 15 on the full speed counts.
            const int v = frame <= 3 ? 0 : speed * std::min(frame - 3, 12) / 12;
            const int step = v == 0 ? gap >> 4 : v + ((gap - v) >> 4);
            at += step;
            EXPECT_EQ(bX ? Cam().m_vTarget.x : Cam().m_vTarget.z, at) << "frame " << frame;
            EXPECT_EQ(bX ? Cam().m_vTarget.z : Cam().m_vTarget.x, 0) << "frame " << frame;
        }
        // The counter stops at 15, the three held frames and the twelve of the ramp, though 20
        // frames have passed.
        EXPECT_EQ(Cam().m_nEaseFrames, 15);
    }
    // The first three frames close exactly a sixteenth of the gap.
    Reset();
    m_World->ball.m_vRenderPos = Vec3{1600, 0, 0};
    m_World->ball.m_vVel = Vec3{4800, 0, 0};
    std::vector<int> xs;
    for (int frame = 0; frame < 4; ++frame)
    {
        Cam().UpdateTarget(false);
        xs.push_back(Cam().m_vTarget.x);
    }
    // Gaps of 1600, 1500 and 1407 give steps of 100, 93 and 87, each rounded down. Then a twelfth
    // of 300 is added: 25 + 80 = 105.
    EXPECT_EQ(xs, (std::vector<int>{100, 193, 280, 385})) << "the fourth: 25 + 1295 / 16";
}

TEST_F(MatchCameraFollow, AStopRestartsTheHoldAndANearTargetLandsOnItsPoint)
{
    m_World->ball.m_vRenderPos = Vec3{5000, 0, 0};
    m_World->ball.m_vVel = Vec3{200 * 16, 0, 0};
    // 20 frames carry the ramp past its end, so the target now moves with the full speed of 200.
    for (int frame = 0; frame < 20; ++frame)
        Cam().UpdateTarget(false);
    // Within the speed of its wanted point the target lands on it.
    m_World->ball.m_vRenderPos = Vec3{Cam().m_vTarget.x + 150, 0, 0};
    // The gap of 150 is smaller than the speed. The usual step would be 200 + (-50 >> 4) = 196,
    // which is 46 too far, so the target is set on the point instead.
    Cam().UpdateTarget(false);
    EXPECT_EQ(Cam().m_vTarget.x, m_World->ball.m_vRenderPos.x);
    // A frame without speed resets the ramp: the next moving frames close a sixteenth.
    m_World->ball.m_vVel = Vec3{0, 0, 0};
    m_World->ball.m_vRenderPos.x += 1600;
    // Standing still does not stop the easing: the target still closes a sixteenth, 100 of the
    // 1600, while the counter goes back to 0.
    Cam().UpdateTarget(false);
    EXPECT_EQ(Cam().m_nEaseFrames, 0);
    const int start = Cam().m_vTarget.x;
    m_World->ball.m_vVel = Vec3{200 * 16, 0, 0};
    // The remaining gap is 1500, so this first moving frame goes 93, with nothing from the ball's
    // speed of 200.
    Cam().UpdateTarget(false);
    EXPECT_EQ(Cam().m_nEaseFrames, 1);
    EXPECT_EQ(Cam().m_vTarget.x - start, (m_World->ball.m_vRenderPos.x - start) >> 4);
    // A target past its wanted point moves back toward it.
    m_World->ball.m_vVel = Vec3{0, 0, 0};
    // Both gaps are negative and take the same sixteenth: -1600 gives -100 and -320 gives -20.
    m_World->ball.m_vRenderPos = Vec3{-1600, 0, -320};
    Cam().m_vTarget = Vec3{0, 0, 0};
    Cam().UpdateTarget(false);
    EXPECT_EQ(Cam().m_vTarget.x, -100);
    EXPECT_EQ(Cam().m_vTarget.z, -20);
}

TEST_F(MatchCameraFollow, TheLeadRunsAheadOfTheFocusByHisTeamsPossessionAndSide)
{
    // X by the focus team's possession flag f and side s; Z by the focus's direction code.
    const struct
    {
        int phase, side, dir;
        int32_t leadX, leadZ; // before
        int32_t wantX, wantZ; // the leads after one frame
        bool bAddX, bAddZ;
    } cases[] = {
        {1, 0, 4, 0, 0, -50, 0, true, false},      // attacking toward -x
        {-1, 1, 4, 0, 0, -50, 0, true, false},     // defending toward +x
        {1, 1, 4, 0, 0, 50, 0, true, false},       // attacking toward +x
        {-1, 0, 4, 0, 0, 50, 0, true, false},      // defending toward -x
        {0, 1, 4, 120, 0, 120, 0, false, false},   // no possession: the X lead stays
        {1, 1, 4, 480, 0, 500, 0, true, false},    // capped at 500
        {1, 0, 4, -480, 0, -500, 0, true, false},  // floored at -500
        {0, 0, 6, 0, 0, 0, 50, false, true},       // heading +z
        {0, 0, 10, 0, 480, 0, 500, false, true},   //
        {0, 0, 0, 0, 0, 0, -50, false, true},      // heading -z
        {0, 0, 2, 0, -480, 0, -500, false, true},  //
        {0, 0, 14, 0, 0, 0, -50, false, true},     //
        {0, 0, 15, 0, 0, 0, -50, false, true},     //
        {0, 0, 3, 0, 120, 0, 110, false, false},   // across: the Z lead relaxes
        {0, 0, 5, 0, -120, 0, -110, false, false}, //
        {0, 0, 11, 0, 5, 0, 0, false, false},      // relaxing stops at 0
        {0, 0, 13, 0, -5, 0, 0, false, false},     //
    };
    for (const auto& k : cases)
    {
        // The leads outlive a frame, so each row starts from a clean state before it sets its own.
        Reset();
        Player& p = Runner(2000, -1000, k.dir);
        m_World->A().m_nPhase = int16_t(k.phase);
        m_World->A().m_nSide = k.side;
        Context().m_pHolder = &p;
        Cam().m_nLeadX = k.leadX;
        Cam().m_nLeadZ = k.leadZ;
        // True puts the target on its wanted point at once, so the added lead can be read from the
        // position.
        Cam().UpdateTarget(true);
        const auto what = ::testing::Message()
                          << "f " << k.phase << " s " << k.side << " dir " << k.dir;
        EXPECT_EQ(Cam().m_nLeadX, k.wantX) << what;
        EXPECT_EQ(Cam().m_nLeadZ, k.wantZ) << what;
        EXPECT_EQ(Cam().m_nMoveCode, k.dir) << what;
        // A lead that is merely kept or going back is stored but not added: with 120 held and no
        // possession the target stays at 2000.
        EXPECT_EQ(Cam().m_vTarget.x, 2000 + (k.bAddX ? k.wantX : 0)) << what;
        EXPECT_EQ(Cam().m_vTarget.z, -1000 + (k.bAddZ ? k.wantZ : 0)) << what;
    }
    // Eleven frames of attack toward +x reach the cap and stay there.
    Reset();
    Player& p = Runner(0, 0, 4);
    m_World->A().m_nPhase = 1;
    m_World->A().m_nSide = 1;
    Context().m_pHolder = &p;
    // Ten frames of 50 reach 500, and the eleventh must not go past it.
    for (int frame = 0; frame < 11; ++frame)
        Cam().UpdateTarget(true);
    EXPECT_EQ(Cam().m_nLeadX, 500);
}

TEST_F(MatchCameraFollow, TheBallLeadsRelaxTwiceAFrameAndAreAdded)
{
    m_World->ball.m_vRenderPos = Vec3{1000, 300, 2000};
    // With nobody on the ball each lead goes back by 10 twice: 100 becomes 80, and -15 becomes -5
    // and then 0. Unlike with a player, what is left is still added, so x is 1000 + 80.
    Cam().m_nLeadX = 100;
    Cam().m_nLeadZ = -15;
    Cam().UpdateTarget(true);
    // The ball has no direction code, and -1 stands for that.
    EXPECT_EQ(Cam().m_nMoveCode, -1);
    EXPECT_EQ(Cam().m_nLeadX, 80);
    EXPECT_EQ(Cam().m_nLeadZ, 0);
    EXPECT_EQ(Cam().m_vTarget.x, 1080);
    EXPECT_EQ(Cam().m_vTarget.y, 0) << "the wanted point lies on the ground";
    EXPECT_EQ(Cam().m_vTarget.z, 2000);
}

TEST_F(MatchCameraFollow, TheFocusIsTheScorerAfterAGoalOrAtTheDecidingWhistleElseTheHolder)
{
    Player& holder = Runner(-3000, 500, 4);
    // The scorer is taken from the other team and stands far from both the holder and the ball, so
    // the target's position shows which of the three was followed.
    Player& scorer = m_World->B().m_aPlayers[9];
    scorer.m_RenderPos = Vec3{6000, 0, -2000};
    scorer.m_Vel = Vec3{0, 0, 0};
    scorer.m_uDir = 12;
    m_World->ball.m_vRenderPos = Vec3{100, 0, 200};
    // After a goal the scorer is followed from tick 90 on, and the holder before that or when
    // there is no scorer. Sub-step 4 puts the ball ahead of both players, in a goal as in a
    // kick-off. At the end of a period the scorer is taken after the second but not after the
    // first.
    const struct
    {
        const char* szWhat;
        int state, ticks, subStep, period;
        bool bScorer;
        int32_t x, z; // the snapped target
    } cases[] = {
        {"open play", MATCH_PLAY, 200, 0, 1, true, -3000, 500},
        {"a goal, 89 ticks", MATCH_GOAL, 89, 0, 1, true, -3000, 500},
        {"a goal, 90 ticks", MATCH_GOAL, 90, 0, 1, true, 6000, -2000},
        {"a goal, no scorer", MATCH_GOAL, 90, 0, 1, false, -3000, 500},
        {"a goal, the ball led", MATCH_GOAL, 90, 4, 1, true, 100, 200},
        {"a goal, sub-step 3", MATCH_GOAL, 90, 3, 1, true, 6000, -2000},
        {"the kick-off, the ball led", MATCH_KICKOFF, 10, 4, 1, true, 100, 200},
        {"the kick-off, sub-step 3", MATCH_KICKOFF, 10, 3, 1, true, -3000, 500},
        {"half time", MATCH_PERIODEND, 10, 0, 1, true, -3000, 500},
        {"full time", MATCH_PERIODEND, 10, 0, 2, true, 6000, -2000},
    };
    for (const auto& k : cases)
    {
        Context().m_nState = k.state;
        Context().m_nStateTicks = k.ticks;
        Context().m_nSubStep = k.subStep;
        Context().m_nPeriod = k.period;
        // With no extra time to come, the end of period 2 decides the match.
        Context().m_nExtraTimeRule = 0;
        Context().m_pHolder = &holder;
        Context().m_pScorer = k.bScorer ? &scorer : nullptr;
        // No leads in a goal or a kick-off; a possession-less team adds none in play.
        m_World->A().m_nPhase = 0;
        m_World->B().m_nPhase = 0;
        // The same camera serves all the rows, so a lead from one would shift the target of the
        // next.
        Cam().m_nLeadX = Cam().m_nLeadZ = 0;
        Cam().UpdateTarget(true);
        EXPECT_EQ(Cam().m_vTarget.x, k.x) << k.szWhat;
        EXPECT_EQ(Cam().m_vTarget.z, k.z) << k.szWhat;
    }
    // Leads are skipped in a goal and a kick-off: a leftover lead neither moves nor adds.
    for (int state : {MATCH_GOAL, MATCH_KICKOFF})
    {
        Context().m_nState = state;
        Context().m_nSubStep = 0;
        Context().m_pScorer = nullptr;
        // In open play this flag would move the X lead by 50. It stays at 200 here, and the target
        // stays at -3000 without it, so both the change and the adding are left out.
        m_World->A().m_nPhase = 1;
        Cam().m_nLeadX = 200;
        Cam().m_nLeadZ = 200;
        Cam().UpdateTarget(true);
        EXPECT_EQ(Cam().m_nLeadX, 200) << state;
        EXPECT_EQ(Cam().m_nLeadZ, 200) << state;
        EXPECT_EQ(Cam().m_vTarget.x, -3000) << state;
    }
}

TEST(DirectionRanker, BestAlignedCandidateWins)
{
    CDirectionRanker r;
    // The second vector is the direction to compare with, at the unit length of 4096.
    r.Reset(Vec3{0, 0, 0}, Vec3{4096, 0, 0});
    r.AddCandidate(Vec3{0, 0, 1000}, 3);
    // Slightly off the axis but nearly aligned, against one candidate at a right angle and one
    // straight behind. Rank returns the value given with the best candidate, not its place in the
    // list.
    r.AddCandidate(Vec3{1000, 0, 100}, 7);
    r.AddCandidate(Vec3{-1000, 0, 0}, 9);
    EXPECT_EQ(r.m_nCount, 3);
    EXPECT_EQ(r.Rank(), 7);
    // The candidate straight behind scores about -4096, as low as an empty entry, and still has to
    // come before the empty ones.
    EXPECT_EQ(r.m_aEntries[2].nValue, 9);
    EXPECT_EQ(r.m_aEntries[3].nScore, -4096) << "empty entries sort last";
}
} // namespace
