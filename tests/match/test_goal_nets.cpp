// The goal nets' spring grids: the roof's sag, the walls' damping and when each part
// falls asleep, the hits and their ranges, and the near and far drawing of the cage.
#include "game/MatchFixture.h"
#include "graphics/2d/CTexture.h"
#include "graphics/InstalledDevice.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/renderer/RenderEnums.h"
#include "match/CGoalNet.h"
#include "match/CGoalNetBack.h"
#include "match/CGoalNetSide.h"
#include "match/CGoalNetTop.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Every node's velocity, row by row.
std::vector<int64_t> Velocities(const CGoalNetPart& part)
{
    std::vector<int64_t> v;
    for (int r = 0; r < part.Rows(); ++r)
        for (int c = 0; c < part.Columns(); ++c)
            v.push_back(part.Node(r, c).nVelocity);
    return v;
}

// The sign of a velocity gives its direction, so the magnitudes are compared. A result of 0 means
// that the whole part stands still.
int64_t LargestSpeed(const CGoalNetPart& part)
{
    int64_t m = 0;
    for (int64_t v : Velocities(part))
        m = std::max(m, v < 0 ? -v : v);
    return m;
}
} // namespace

TEST(GoalNet, RoofFromRestPullsEveryNodeDownByTwo)
{
    CGoalNet net(0, {8688, 0, 0});
    CGoalNetTop& top = *net.m_pTop;
    // The return value 1 says that the roof is still moving. From rest all nodes are level, so one
    // step shows the constant pull alone.
    EXPECT_EQ(top.Simulate(), 1);
    for (int r = 1; r <= 22; ++r)
    {
        for (int c = 1; c <= 8; ++c)
        {
            // The free edge, column 8, is held up at these three rows, so these nodes keep a
            // velocity of 0 while their neighbours start to fall.
            const bool hangs = c == 8 && (r == 6 || r == 12 || r == 18);
            EXPECT_EQ(top.Node(r, c).nVelocity, hangs ? 0 : -2) << r << "," << c;
            EXPECT_EQ(top.Node(r, c).nDisplacement, 0) << "moved only by the next step";
        }
    }
    // Rows 0 and 23 are the frame around the 22 inner rows.
    EXPECT_EQ(top.Node(0, 4).nVelocity, 0) << "the frame does not move";
    EXPECT_EQ(top.Node(23, 4).nVelocity, 0);
}

TEST(GoalNet, RoofSagsAndStopsOnlyWhenStillForTwoFrames)
{
    CGoalNet net(0, {8688, 0, 0});
    CGoalNetTop& top = *net.m_pTop;
    int steps = 0;
    // Starts at 1 so that a roof which stopped on its first call would fail the check below.
    int64_t previous = 1;
    // The last call, which returns 0, does not enter the loop, so previous keeps the mask of the
    // frame before it. The limit of 5000 ends the test if the roof never settles.
    while (top.Simulate() && steps < 5000)
    {
        previous = top.m_nMotionMask;
        ++steps;
    }
    ASSERT_LT(steps, 5000) << "the roof settles";
    EXPECT_GT(steps, 2);
    EXPECT_EQ(top.m_nMotionMask, 0);
    EXPECT_EQ(previous, 0) << "still in the frame before it stopped";
    for (int r = 1; r <= 22; ++r)
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(top.Node(r, c).nVelocity, 0);
    EXPECT_LT(top.Node(11, 4).nDisplacement, 0) << "the roof hangs under its pull";
}

TEST(GoalNet, WallsStopWhenNoNodeMovesMoreThanThreeInTwoFrames)
{
    for (int which : {0, 1})
    {
        CGoalNet net(0, {8688, 0, 0});
        // The cast to the base class gives both branches a common type; the two wall classes have
        // none of their own.
        CGoalNetPart& wall = which == 0 ? static_cast<CGoalNetPart&>(*net.m_pBack) : *net.m_pSideA;
        // Set directly instead of through Hit, so the test knows the starting speed and needs no
        // position on the wall.
        wall.Node(4, 4).nVelocity = 900;
        // Entry 0 stands for the time before the first step, so that index i is step i.
        std::vector<int64_t> largest{0};
        int moving = 1;
        while (moving && largest.size() < 5000)
        {
            moving = wall.Simulate();
            largest.push_back(LargestSpeed(wall));
        }
        ASSERT_EQ(moving, 0) << which;
        const size_t last = largest.size() - 1;
        ASSERT_GT(last, 2u);
        // The wall stops at the first step where this speed and the one before are both at most 3.
        // With speeds of 5, 3 and 2 it stops at the third step, as the second still sees the 5.
        // The loop below checks that no earlier pair met the rule.
        EXPECT_LE(std::max(largest[last], largest[last - 1]), 3) << which;
        for (size_t i = 1; i < last; ++i)
            EXPECT_GT(std::max(largest[i], largest[i - 1]), 3) << which << " step " << i;
        EXPECT_EQ(wall.IsFlagged(), 0);
    }
}

TEST(GoalNet, NetSleepsWhenNoPartMovesAndWakesOnAHit)
{
    CGoalNet net(1, {8688, 0, 0});
    int steps = 0;
    // The result stays above 0 while something in the net moves, and the net goes inactive when it
    // reaches 0.
    while (net.Simulate() > 0 && steps < 5000)
        ++steps;
    ASSERT_LT(steps, 5000);
    EXPECT_EQ(net.m_bActive, 0);
    // Taken to show that a sleeping net returns before it steps its walls.
    const std::vector<int64_t> before = Velocities(*net.m_pSideB);
    EXPECT_EQ(net.Simulate(), 0) << "asleep: nothing is stepped";
    EXPECT_EQ(Velocities(*net.m_pSideB), before);

    // Column 3 and row 4 of the side wall. The hit has to wake the net as well as the part, since
    // a sleeping net steps nothing.
    net.m_pSideB->Hit(kGoalLineX + 3 * 880, 2 * 880, 4000);
    EXPECT_EQ(net.m_bActive, 1);
    EXPECT_EQ(net.m_pSideB->IsFlagged(), 1);
    EXPECT_GT(net.Simulate(), 0);
}

TEST(GoalNet, HitsPickTheirNodeAndIgnoreMissesAndTheBackHoldsItsLimit)
{
    struct Case
    {
        int part; // 0 top, 1 back, 2 side
        int32_t u, v, value;
        bool lands;
    };
    const int32_t line = kGoalLineX;
    // Nodes lie 880 apart. Top and side count columns from the goal line, and the back takes u /
    // 880 + 2. Rows are v / 880 + 12 on the top and the back, and v / 880 + 2 on the side. So u =
    // 6 * 880 on the back is column 8, the last that can be hit.
    const Case cases[] = {
        {0, line + 880, -11 * 880, 500, true},    // column 1, row 1
        {0, line + 7 * 880, 10 * 880, 500, true}, // column 7, row 22
        {0, line + 8 * 880, 0, 500, false},       // column 8 is the free edge
        {0, line, 0, 500, false},                 // column 0 is the frame
        {1, -880, -11 * 880, 500, true},          // column 1, row 1
        {1, 6 * 880, 10 * 880, 500, true},        // column 8, row 22
        {1, 7 * 880, 0, 500, false},              // column 9
        {1, 0, 11 * 880, 500, false},             // row 23
        {2, line + 880, -880, 500, true},         // column 1, row 1
        {2, line + 7 * 880, 5 * 880, 500, true},  // column 7, row 7
        {2, line + 880, 6 * 880, 500, false},     // row 8 is moved but never hit
        {2, line - 880, 0, 500, false},
    };
    for (const Case& c : cases)
    {
        CGoalNet net(0, {8688, 0, 0});
        CGoalNetPart* part = net.GetPart(c.part);
        // The flag and the active state are cleared by hand, so that if they are set afterwards
        // the hit has set them.
        part->ClearFlag();
        net.m_bActive = 0;
        part->Hit(c.u, c.v, c.value);
        EXPECT_EQ(net.m_bActive, c.lands ? 1 : 0) << c.part << " " << c.u << " " << c.v;
        EXPECT_EQ(part->IsFlagged(), c.lands ? 1 : 0) << c.part << " " << c.u << " " << c.v;
        if (!c.lands)
        {
            EXPECT_EQ(LargestSpeed(*part), 0);
        }
    }

    // A back hit of 5000 stores 1280 (the relaxed grids match), -5000 stores -1280.
    const auto backAfter = [](int32_t value)
    {
        CGoalNet net(0, {8688, 0, 0});
        net.m_pBack->Hit(0, 0, value);
        return Velocities(*net.m_pBack);
    };
    EXPECT_EQ(backAfter(5000), backAfter(1280));
    EXPECT_EQ(backAfter(-5000), backAfter(-1280));
    // Shows that the limit is not below 1280: if it were 1279, both hits would store the same
    // value.
    EXPECT_NE(backAfter(1280), backAfter(1279));
}

TEST(GoalNet, HardestHitsStayExact)
{
    CGoalNet net(0, {8688, 0, 0});
    // The largest 32-bit value, at column 4 and row 3. Velocities are held in 64 bits, which
    // leaves room for the spring sums that such a blow causes.
    net.m_pSideA->Hit(kGoalLineX + 4 * 880, 880, INT32_MAX);
    const int64_t first = LargestSpeed(*net.m_pSideA);
    EXPECT_GT(first, 0);
    for (int i = 0; i < 200; ++i)
        net.m_pSideA->Simulate();
    EXPECT_LT(LargestSpeed(*net.m_pSideA), first) << "the wall damps the blow";
}

TEST(GoalNet, CageIsTexturedUpTo8000AwayAndFlatGreyBeyond)
{
    BuiltPack pack;
    InstalledDevice installed;
    CRenderContext& ctx = *installed.Context();
    ctx.Init();
    CM3DRenderer renderer(&ctx, nullptr);
    for (int side : {0, 1})
    {
        CGoalNet net(side, {8688, 0, 0});
        net.Load(&renderer, nullptr);
        ASSERT_NE(net.m_pCageTexture, nullptr);
        ASSERT_NE(net.m_pCageMesh, nullptr);
        ASSERT_GT(net.m_pCageMesh->m_nIndexCount, 0);
        const int goal = side == 0 ? 8448 : -8448;
        const int away = side == 0 ? 1 : -1;
        // A known alpha before the near drawing: it must still be 255 afterwards, and the far
        // drawing must bring it to 101.
        ctx.m_color[3] = 255;
        // The eye is given in sixteenths of a unit. Exactly 8000 from the goal still counts as
        // near.
        net.Render(&renderer, Vec3{(goal + away * 8000) * 16, 0, 0});
        EXPECT_EQ(ctx.m_bTexture2D, 1) << side;
        EXPECT_EQ(ctx.m_uBoundTexture, uint32_t(net.m_pCageTexture->m_nTextureObject));
        EXPECT_EQ(ctx.m_color[3], 255);
        // One unit past the limit, this time straight up, so height counts toward the distance
        // too.
        net.Render(&renderer, Vec3{goal * 16, 8001 * 16, 0});
        EXPECT_EQ(ctx.m_bTexture2D, 0) << side;
        EXPECT_EQ(ctx.m_color[0], 229);
        EXPECT_EQ(ctx.m_color[3], 101);
        EXPECT_EQ(ctx.m_bBlend, 0) << "blending is off again";
        EXPECT_EQ(ctx.m_bCullFace, 1);
        EXPECT_EQ(ctx.m_uCullFaceMode, kGlBack);
        // The matrices pushed while drawing have been popped again. A push left over would fill
        // the stack after some frames.
        EXPECT_EQ(ctx.m_matrixDepth, 0);
    }
}
