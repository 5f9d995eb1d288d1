// The goalkeeper's save planners: the quick reach search, the direct plan, the rehearsed
// dive and the two save tests over their action lists.
#include "game/KeeperFixture.h"

#include "game/keeper/KeeperActions.h"
#include "game/keeper/SavePlanTables.h"
#include "game/keeper/SavePlanner.h"
#include <gtest/gtest.h>

namespace
{
class KeeperPlanner : public ::testing::Test
{
protected:
    KeeperSim s;
};
} // namespace

TEST_F(KeeperPlanner, ReachSearchMeetsABallThatStopsWhereHeStands)
{
    // A three-tick roll that ends in front of him: every later frame sees its last point.
    const Vec3 stop = s.Ahead(1024, 1000);
    s.LayPath(Vec3{stop.x - 3000, 0, stop.z}, 3);
    s.Ball().m_aPath[2] = stop;
    SavePlan plan;
    ASSERT_TRUE(FindReachFrame(s.Keeper(), KEEPER_SAVE_UP, &plan));
    EXPECT_EQ(plan.nKind, SAVE_KIND_REACH_PLAN);
    EXPECT_EQ(plan.nContactFrame, 6);
    EXPECT_EQ(plan.nPathIndex, 2);
    EXPECT_EQ(plan.vBall.x, stop.x);
    EXPECT_EQ(plan.nSaveType, 15);
    EXPECT_EQ(plan.vReachBox.y, 4800);
    EXPECT_EQ(plan.pfnHandler, nullptr);
    // Out of every reach box, and for an action without a window: no plan.
    s.LayPath(s.Ahead(20000, 0), 3);
    EXPECT_FALSE(FindReachFrame(s.Keeper(), KEEPER_SAVE_UP, &plan));
    EXPECT_FALSE(FindReachFrame(s.Keeper(), KEEPER_GUARD, &plan));
}

TEST_F(KeeperPlanner, DirectPlanTakesTheWindowsFirstFrameAndTheHandler)
{
    const BallPathPoint target{14, 120000, 900, -3000};
    SavePlan plan;
    ASSERT_TRUE(MakeDirectPlan(KEEPER_JUMP_LEFT, target, &plan));
    EXPECT_EQ(plan.nKind, SAVE_KIND_HANDLER_PLAN);
    EXPECT_EQ(plan.nContactFrame, 7);
    EXPECT_EQ(plan.nPathIndex, 14);
    EXPECT_EQ(plan.vBall.z, -3000);
    EXPECT_EQ(plan.nSaveType, 2);
    EXPECT_EQ(plan.pfnHandler, PlayerState_GK_Save::GetSaveHandler(KEEPER_JUMP_LEFT));
    ASSERT_TRUE(MakeDirectPlan(KEEPER_WARD_RIGHT, target, &plan));
    EXPECT_EQ(plan.nContactFrame, 3);
    EXPECT_EQ(plan.nSaveType, 25);
}

TEST_F(KeeperPlanner, SaveInRangeTestsBelow8000Only)
{
    // A ball at rest in his mid-ground save's hands: the first frame of that save meets it.
    s.LayPath(s.Ahead(2048, 1280));
    SavePlan plan;
    s.Keeper().m_nBallDist = 7999;
    ASSERT_TRUE(CanSaveInRange(s.Keeper(), &plan));
    EXPECT_EQ(plan.nAction, KEEPER_SAVE_MID_GROUND);
    EXPECT_EQ(plan.nContactFrame, 0);
    s.Keeper().m_nBallDist = 8000;
    EXPECT_FALSE(CanSaveInRange(s.Keeper(), &plan));
    EXPECT_TRUE(CanSaveAny(s.Keeper(), &plan));
}

TEST_F(KeeperPlanner, TheFirstActionInListOrderThatSucceedsWins)
{
    // Hovering at chest height just ahead: the high save and the catch both meet it.
    s.LayPath(s.Ahead(1024, 4000));
    s.Keeper().m_nBallDist = 1024;
    std::vector<int> succeeding;
    SavePlan plan;
    for (const int action : SaveAnyActions())
        if (CanReach(s.Keeper(), action, &plan))
            succeeding.push_back(action);
    ASSERT_GE(succeeding.size(), 2u);
    EXPECT_EQ(succeeding[0], KEEPER_SAVE_UP);
    EXPECT_NE(std::find(succeeding.begin(), succeeding.end(), KEEPER_CATCH), succeeding.end());
    ASSERT_TRUE(CanSaveInRange(s.Keeper(), &plan));
    EXPECT_EQ(plan.nAction, KEEPER_SAVE_UP);
    ASSERT_TRUE(CanSaveAny(s.Keeper(), &plan));
    EXPECT_EQ(plan.nAction, KEEPER_SAVE_UP);
    EXPECT_EQ(plan.nKind, SAVE_KIND_HANDLER_PLAN);
    EXPECT_EQ(plan.pfnHandler, PlayerState_GK_Save::GetSaveHandler(KEEPER_SAVE_UP));
}

TEST_F(KeeperPlanner, RehearsalRestoresHisMotionExactlyWhateverTheOutcome)
{
    Player& k = s.Keeper();
    k.m_Pos = Vec3{118000, 0, 1500};
    k.m_Vel = Vec3{-17, 3, 29};
    k.m_nSpeed = 33;
    k.m_uAngle = 0xB123;
    k.m_uDir = 5; // on purpose not the facing's sector
    s.Launch(Vec3{100000, 1500, 4000}, Vec3{1400, 60, -180});
    int succeeded = 0, failed = 0;
    SavePlan plan;
    for (const int action : SaveAnyActions())
    {
        (CanReach(k, action, &plan) ? succeeded : failed) += 1;
        EXPECT_EQ(k.m_Pos.x, 118000);
        EXPECT_EQ(k.m_Pos.y, 0);
        EXPECT_EQ(k.m_Pos.z, 1500);
        EXPECT_EQ(k.m_Vel.x, -17);
        EXPECT_EQ(k.m_Vel.y, 3);
        EXPECT_EQ(k.m_Vel.z, 29);
        EXPECT_EQ(k.m_nSpeed, 33);
        EXPECT_EQ(k.m_uAngle, 0xB123);
        EXPECT_EQ(k.m_uDir, 5);
    }
    EXPECT_GT(succeeded, 0);
    EXPECT_GT(failed, 0);
}

TEST_F(KeeperPlanner, ARehearsedSideDownDiveDoesNotMoveHim)
{
    // Low and wide to his right: only moving could bring his hands there, and the
    // side-down handler moves nobody who is not already in that dive.
    s.LayPath(s.Ahead(0, 300, 4200));
    SavePlan plan;
    EXPECT_FALSE(CanReach(s.Keeper(), KEEPER_SIDE_DOWN_RIGHT, &plan));
    // Where the dive's own frames put his hands, it succeeds without moving.
    s.LayPath(s.Ahead(1056, 1358, 2706));
    ASSERT_TRUE(CanReach(s.Keeper(), KEEPER_SIDE_DOWN_RIGHT, &plan));
    EXPECT_EQ(plan.nContactFrame, 5);
    EXPECT_EQ(plan.nSaveType, 3);
}
