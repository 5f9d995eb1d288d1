// The aim control's gestures and orders beyond the scripted runs, and the reachable shot
// range.
#include "app/CDevice.h"
#include "app/CKeyInput.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/PitchGeometry.h"
#include "game/SimFixture.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/human/ShotAim.h"
#include "game/player/ShotRange.h"
#include <gtest/gtest.h>

namespace
{
// A small match in which a human's controller drives player 10 of the chosen team, so that a test
// can feed keys and read the aim state. The keys member must come before controller, which takes
// its address, and controller before aim, which is reached through it.
struct AimWorld
{
    std::unique_ptr<SimWorld> w = MakeWorld();
    CDevice device{nullptr};
    CKeyInput keys{nullptr};
    CInputController controller{0, 0, &keys};
    CAimControl& aim = *controller.m_pAim;

    explicit AimWorld(int ballX = 0, int team = 0)
    {
        CDevice::SetInstance(&device);
        // Side 1 attacks toward positive x and side 0 toward negative x, so the same ballX is a
        // different depth for each team.
        w->manager.m_aTeams[0].m_nSide = 1;
        w->manager.m_aTeams[1].m_nSide = 0;
        P(team).AttachInput(&controller);
        P(team).SetCommand(COMMAND_INPUTHANDLE, nullptr);
        w->ball.m_vPos = Vec3{ballX, 0, 0};
    }
    ~AimWorld() { CDevice::SetInstance(nullptr); }
    Player& P(int team = 0) { return team == 0 ? w->A(10) : w->B(10); }

    // One update with these keys held.
    void Frame(KeyBits held)
    {
        // Presses and releases are worked out against the keys of the previous update. A test that
        // writes m_nKeys directly therefore decides which keys the next Frame treats as new and
        // which as already held.
        const KeyBits prev = keys.m_nKeys;
        keys.m_nKeys = held;
        keys.m_nPressed = held & ~prev;
        keys.m_nReleased = prev & ~held;
        aim.Update();
    }
    void Hold(int updates)
    {
        for (int i = 0; i < updates; ++i)
            Frame(kKeySelect);
    }
    void Tap(KeyBits extra = 0)
    {
        // One update with the key down, then five with it up, which in open play is enough for the
        // order to become ready.
        Frame(kKeySelect | extra);
        Frame(extra);
        for (int i = 0; i < 4; ++i)
            Frame(extra);
    }
};
} // namespace

TEST(AimControl, AtACornerEveryGestureChargesALongPass)
{
    for (bool tap : {false, true})
    {
        AimWorld g(20000);
        g.w->Context().m_nState = MATCH_CORNER;
        g.P().SetCommand(COMMAND_PLACEMENT, nullptr);
        if (tap)
        {
            g.Frame(kKeySelect);
            for (int i = 0; i < 5; ++i)
                g.Frame(0);
        }
        else
            g.Hold(5);
        EXPECT_EQ(g.aim.m_bCharging, tap ? 0 : 1) << tap;
        // A tap and a hold give the same code here, while a tap in open play gives 0x200000.
        EXPECT_EQ(g.aim.m_nOrderCode, 0x100000) << tap;
        if (tap) // the gauge stops at once: the order is ready at its first step
            EXPECT_EQ(g.aim.m_uPower, 0u);
        else
            EXPECT_EQ(g.aim.m_uPower, 13u);
    }
}

TEST(AimControl, AtAPenaltyATapShootsAndThePadPicksTheSpot)
{
    AimWorld g(kPenaltySpotX);
    g.w->Context().m_nState = MATCH_PENALTY;
    g.P().SetCommand(COMMAND_PLACEMENT, nullptr);
    // A tap is a shot at once; the penalty's own table gives it its power.
    g.Frame(kKeySelect);
    g.Frame(0);
    EXPECT_EQ(g.aim.m_bOrderReady, 1);
    EXPECT_EQ(g.aim.m_nOrderCode, 0x400000);
    EXPECT_EQ(g.aim.m_uPower, 0u);

    struct Case
    {
        KeyBits held;
        KeyBits pressedBefore; // 0: the keys are new in this update
        int x, y;
    };
    // From x = 2, y = 1 the arrows set one axis each: Left puts x at 0 and Down puts y at 2. The
    // number keys pick a whole spot, so 8 and 2 also move x to 1. In the last case Down was
    // already held, so there is no new press, yet y still moves to 2 and x stays.
    const Case cases[] = {
        {kKeyDown | kKeyLeft, 0, 0, 2},
        {kKeyUp | kKeyRight, 0, 2, 0},
        {kKey8, 0, 1, 2},
        {kKey2, 0, 1, 0},
        {kKeyDown, kKeyDown, 2, 2},
    };
    for (const Case& c : cases)
    {
        g.aim.m_uPenaltyAimX = 2;
        g.aim.m_uPenaltyAimY = 1;
        g.keys.m_nKeys = c.pressedBefore;
        g.Frame(c.held);
        EXPECT_EQ(g.aim.m_uPenaltyAimX, c.x) << std::hex << c.held;
        EXPECT_EQ(g.aim.m_uPenaltyAimY, c.y) << std::hex << c.held;
    }
}

TEST(AimControl, AStoppageClearsAReadyOrderExceptForASetPieceTaker)
{
    // The player on the throw-in command keeps the order he has ready when play stops, while one
    // under plain input loses his in the next update.
    for (int command : {COMMAND_INPUTHANDLE, COMMAND_THROWIN})
    {
        AimWorld g;
        g.Tap();
        ASSERT_EQ(g.aim.m_bOrderReady, 1);
        g.w->Context().m_nState = MATCH_THROWIN;
        g.P().SetCommand(command, nullptr);
        g.Frame(0);
        EXPECT_EQ(g.aim.m_bOrderReady, command == COMMAND_THROWIN ? 1 : 0) << command;
    }
}

TEST(AimControl, GetOrderCopiesTheSevenWordsOnlyWhenReady)
{
    AimWorld g;
    int32_t words[7] = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(g.aim.GetOrder(words), 0);
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[6], 7);
    g.Tap();
    EXPECT_EQ(g.aim.GetOrder(words), 1);
    // The first word is the order code and the last is the order's age, already 1 when Tap
    // returns.
    const int32_t expected[7] = {0x200000, 100, 1, 0, 0, 0, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(words[i], expected[i]) << i;
    g.Frame(0);
    g.aim.GetOrder(words);
    EXPECT_EQ(words[6], 2); // the order ages by one update
}

TEST(AimControl, ThePowerGaugeAndTheOrderAgeStayInTheirRange)
{
    AimWorld g(20000);
    g.Hold(5);
    ASSERT_EQ(g.aim.m_bCharging, 1);
    // Adding a step this large to a gauge above zero would overflow a signed int, so the cap at
    // 100 cannot rely on a plain sum. The full gauge then makes the order ready in the next
    // update, with the key still down.
    g.aim.m_nPowerStep = 0x7FFFFFFF;
    g.Hold(1);
    EXPECT_EQ(g.aim.m_uPower, 100u);
    g.Hold(1);
    EXPECT_EQ(g.aim.m_bOrderReady, 1);
    // Three more updates from 0xFFFE would wrap a 16-bit counter to 1; the age stops at 0xFFFF
    // instead.
    g.aim.m_uOrderTicks = 0xFFFE;
    for (int i = 0; i < 3; ++i)
        g.Frame(kKeySelect);
    EXPECT_EQ(g.aim.m_uOrderTicks, 0xFFFFu);
    EXPECT_EQ(g.aim.m_uPower, 100u);
}

TEST(AimControl, TheKickOrderBitsHeldWithATapAskForAOneTwo)
{
    // No key of the pad sets these bits; the order record carries what they would say.
    struct Case
    {
        KeyBits held;
        int modifier;
    };
    const Case cases[] = {{0, 0}, {0x100000, 1}, {0x400000, 1}, {0x200000, 0}};
    for (const Case& c : cases)
    {
        AimWorld g;
        g.Tap(c.held);
        ASSERT_EQ(g.aim.m_bOrderReady, 1);
        EXPECT_EQ(g.aim.m_bModifier, c.modifier) << std::hex << c.held;
        g.aim.ClearOrder();
        g.keys.m_nKeys = c.held;
        g.aim.StartShortPass();
        EXPECT_EQ(g.aim.m_bModifier, c.modifier) << std::hex << c.held;
        EXPECT_EQ(g.aim.m_uOrderTicks, 0u);
        g.aim.ClearOneTwo();
        EXPECT_EQ(g.aim.m_bModifier, 0);
    }
}

TEST(AimControl, AShotIsUnderPressureOnlyWithAnOpponentNearTheBall)
{
    for (int distance : {7200, 7201})
    {
        AimWorld g(20000);
        // The whole other team is moved far off first, leaving player 4 alone to decide. A
        // distance of 7200 still counts as near, 7201 does not.
        for (Player& o : g.w->manager.m_aTeams[1].m_aPlayers)
            o.m_nBallDist = 50000;
        g.w->B(4).m_nBallDist = distance;
        g.Hold(5);
        g.Frame(0);
        ASSERT_EQ(g.aim.m_bOrderReady, 1);
        EXPECT_EQ(g.aim.m_nOrderCode, 0x400000);
        EXPECT_EQ(g.aim.m_bPressured, distance <= 7200 ? 1 : 0) << distance;
    }
}

TEST(AimControl, TheAttackingFrameOfTheSecondSideIsMirrored)
{
    // For a team attacking toward negative x, 80000 is as deep as -80000 is for the other team.
    // From there the hold becomes a ready order at full power without a release.
    AimWorld g(80000, 1); // deep in Team B's own half
    g.Hold(5);
    EXPECT_EQ(g.aim.m_bOrderReady, 1);
    EXPECT_EQ(g.aim.m_nPassKind, 1);
    EXPECT_EQ(g.aim.m_uPower, 100u);
}

TEST(AimControl, AChargeFromTheSetPieceTakersOwnDepthIsDropped)
{
    AimWorld g(-80000);
    // The depth is the same as in the mirrored test above, but under the placement command the
    // charge is dropped instead of becoming an order.
    g.P().SetCommand(COMMAND_PLACEMENT, nullptr);
    g.Hold(5);
    EXPECT_EQ(g.aim.m_bCharging, 0);
    EXPECT_EQ(g.aim.m_bOrderReady, 0);
    EXPECT_EQ(g.aim.m_nOrderCode, 0);
}

// ---- the reachable shot range ----------------------------------------------------------

namespace
{
struct Shooter
{
    std::unique_ptr<SimWorld> w = MakeWorld();

    Shooter()
    {
        w->manager.m_aTeams[0].m_nSide = 1;
        w->manager.m_aTeams[1].m_nSide = 0;
        // The keeper's z of 777 is easily told from a computed value when it comes back in
        // nKeeperZ.
        w->B(0).m_Pos = Vec3{131072, 0, 777};
    }
    // Team A's slot 9 at (x, z) facing the goal centre plus an error.
    ShotRange At(int x, int z, int finishing, int error = 0, int difficulty = 0)
    {
        Player& p = w->A(9);
        p.m_Pos = Vec3{x, 0, z};
        // The error is added to the exact heading to the goal centre, and the cast wraps the sum
        // to a 16-bit angle.
        p.m_uAngle = static_cast<uint16_t>(HeadingOf(kGoalLineX - x, -z) + error);
        p.m_pInfo->Bytes()[22] = static_cast<uint8_t>(finishing);
        w->Context().m_nDifficulty = difficulty;
        ShotRange r;
        GetShotTargetRange(&p, &r);
        return r;
    }
};
} // namespace

TEST(ShotRange, AGoodNearShooterReachesExactlyTheGoalMouth)
{
    Shooter s;
    const ShotRange r = s.At(110000, 3000, 80);
    EXPECT_EQ(r.nMinZ, -10586);
    EXPECT_EQ(r.nMaxZ, 10586);
    EXPECT_EQ(r.nMouthMinZ, -10586);
    EXPECT_EQ(r.nMouthMaxZ, 10586);
    EXPECT_EQ(r.nKeeperZ, 777);
}

TEST(ShotRange, DistanceFinishingDifficultyAndFacingWidenIt)
{
    Shooter s;
    // Spread: ((dz >> 6)^2 + (dx >> 6)^2) >> 7 plus (60 - finishing) x 100.
    const int dx = (kGoalLineX - 35168) >> 6;
    // Finishing 40 adds (60 - 40) x 100 = 2000, and shooting from z = 0 drops the dz term.
    const int spread = ((dx * dx) >> 7) + 2000;
    ShotRange r = s.At(35168, 0, 40, 0, 2);
    EXPECT_EQ(r.nMinZ, -spread - 10586);
    EXPECT_EQ(r.nMaxZ, spread + 10586);
    r = s.At(35168, 0, 40, 0, 1);
    EXPECT_EQ(r.nMaxZ, spread - 2000 + 10586);
    // A facing error moves both ends; the mouth stays covered.
    r = s.At(35168, 0, 40, 3000, 2);
    EXPECT_EQ(r.nMinZ, -spread + 3000 - 10586);
    EXPECT_EQ(r.nMaxZ, spread + 3000 + 10586);
    // An error of 30000 pushes the upper end outward, but the lower end is held at -10586 so that
    // the mouth stays inside the range.
    r = s.At(110000, 0, 80, 30000, 0);
    EXPECT_EQ(r.nMinZ, -10586);
    EXPECT_GT(r.nMaxZ, 10586);
}

TEST(ShotRange, TheSecondSideShootsInItsOwnAttackingFrame)
{
    Shooter s;
    const ShotRange a = s.At(35168, 12000, 40, 1500, 2);
    Player& b = s.w->B(9);
    // Negating x and z and turning by 0x8000, half a circle, gives the same shot from the other
    // side. The ranges match without a change of sign because they are in the shooter's attacking
    // frame.
    b.m_Pos = Vec3{-35168, 0, -12000};
    b.m_uAngle = static_cast<uint16_t>(s.w->A(9).m_uAngle + 0x8000);
    b.m_pInfo->Bytes()[22] = 40;
    ShotRange r;
    GetShotTargetRange(&b, &r);
    EXPECT_EQ(r.nMinZ, a.nMinZ);
    EXPECT_EQ(r.nMaxZ, a.nMaxZ);
    EXPECT_EQ(r.nKeeperZ, s.w->A(0).m_Pos.z);
}

TEST(ShotRange, TheSecondSidesComputerShotIsTheMirrorOfTheFirsts)
{
    // The range is in the attacking frame; the second side's shot turns it back onto the
    // pitch (used as it stood, its shots went across the shooter's facing and far more of
    // them were on target than the first side's).
    Shooter s;
    s.At(35168, 12000, 40, 6000, 2);
    const Player& a = s.w->A(9);
    Player& b = s.w->B(9);
    b.m_Pos = Vec3{-a.m_Pos.x, 0, -a.m_Pos.z};
    b.m_uAngle = static_cast<uint16_t>(a.m_uAngle + 0x8000);
    b.m_pInfo->Bytes()[22] = 40;
    for (uint32_t seed = 1; seed <= 20; ++seed)
    {
        // Seeding again before the second call gives both shooters the same random draws.
        GameSrand(seed);
        const int ha = ComputerShotHeading(&a);
        GameSrand(seed);
        const int hb = ComputerShotHeading(&b);
        // With the half turn taken out, the cast to 16 signed bits lets the difference wrap: 65535
        // counts as -1, not as a large miss. Up to 2 units are left for rounding.
        const int off = static_cast<int16_t>(static_cast<uint16_t>(hb - ha - 0x8000));
        EXPECT_LE(std::abs(off), 2) << seed;
    }
}

TEST(ShotRange, AShooterOnTheGoalCentreTakesHeadingZero)
{
    Shooter s;
    Player& p = s.w->A(9);
    p.m_Pos = Vec3{kGoalLineX, 0, 0};
    p.m_uAngle = 0x1000;
    ShotRange r;
    GetShotTargetRange(&p, &r);
    // The sum 6000 - 12000 + 4096 + 10586 = 8682 falls short of the mouth's edge, so the maximum
    // gives 10586. The 4096 is the player's whole angle, since the heading to the point he stands
    // on is taken as 0.
    EXPECT_EQ(r.nMaxZ, std::max(6000 - 12000 + 0x1000 + 10586, 10586));
    GetShotTargetRange(nullptr, &r); // nothing for no shooter
}

TEST(ShotRange, TheComputerShootsAtAPointOfTheRange)
{
    Shooter s;
    const ShotRange r = s.At(35168, 0, 40, 0, 2);
    const Player& p = s.w->A(9);
    const int low = HeadingOf(kPlayAreaX - p.m_Pos.x, r.nMinZ - p.m_Pos.z);
    const int high = HeadingOf(kPlayAreaX - p.m_Pos.x, r.nMaxZ - p.m_Pos.z);
    bool left = false, right = false;
    for (int i = 0; i < 200; ++i)
    {
        const int h = ComputerShotHeading(&p);
        // Both min and max are needed because a larger z may mean a smaller heading.
        EXPECT_GE(h, std::min(low, high));
        EXPECT_LE(h, std::max(low, high));
        left |= h < 0x4000;
        right |= h > 0x4000;
    }
    EXPECT_TRUE(left && right);
    EXPECT_EQ(ComputerShotHeading(nullptr), 0);
}

TEST(ShotRange, TheGaugesCopyReadsFromZero)
{
    AimWorld g;
    ShotAim& shot = *g.aim.m_pShotAim;
    EXPECT_EQ(shot.m_Range.nMaxZ, 127); // as made, before any update
    EXPECT_EQ(shot.m_Range.nMouthMinZ, 10);
    g.aim.Update();
    ShotRange r;
    GetShotTargetRange(&g.P(), &r);
    EXPECT_EQ(shot.m_Range.nMinZ, 0);
    // The gauge's copy is shifted by nMinZ, so a range of -10586 to 10586 would read 0 to 21172.
    EXPECT_EQ(shot.m_Range.nMaxZ, r.nMaxZ - r.nMinZ);
    EXPECT_EQ(shot.m_Range.nKeeperZ, r.nKeeperZ - r.nMinZ);
    CInputController other{0, 1, &g.keys};
    // The new owner must reach the nested ShotAim as well, or the two would answer to different
    // controllers.
    g.aim.SetOwner(&other);
    EXPECT_EQ(g.aim.m_pOwner, &other);
    EXPECT_EQ(g.aim.m_pShotAim->m_pOwner, &other);
    EXPECT_EQ(g.aim.m_pShotAim->m_Range.nMouthMaxZ, 117);
}
