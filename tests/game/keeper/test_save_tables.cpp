// The goalkeeper's save tables: their order, mirrored groups and values, and the device
// object's own copies of them.
#include "app/CDevice.h"
#include "game/keeper/SaveTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// Lists the action of each row in table order, repeats included, so one vector comparison checks
// both the order and the number of rows.
std::vector<int32_t> PoseActions()
{
    std::vector<int32_t> actions;
    for (const SavePoseRow& r : kSavePoseTable.aRows)
        actions.push_back(r.nAction);
    return actions;
}

// Returns the first row of an action, or null when it has none. Callers index onward from the
// pointer to reach the action's later rows, which works only while rows of one action stay
// adjacent, as the order test requires.
const SavePoseRow* FirstPose(int32_t action)
{
    for (const SavePoseRow& r : kSavePoseTable.aRows)
        if (r.nAction == action)
            return &r;
    return nullptr;
}
} // namespace

TEST(SaveTables, PoseRowsInTheirOrderEndingIn137)
{
    // The runs add up to 62 rows: 7 here, 12 for 107 and 108, one 112, 10 for 115 and 114, 22 for
    // 102 and 101, three 50s, six from 44 to 49, and the closing 137.
    std::vector<int32_t> want = {113, 104, 104, 104, 104, 105, 106};
    want.insert(want.end(), 6, 107);
    want.insert(want.end(), 6, 108);
    want.push_back(112);
    want.insert(want.end(), 5, 115);
    want.insert(want.end(), 5, 114);
    want.insert(want.end(), 11, 102);
    want.insert(want.end(), 11, 101);
    want.insert(want.end(), 3, 50);
    for (int32_t a = 44; a <= 49; ++a)
        want.push_back(a);
    want.push_back(137);
    EXPECT_EQ(PoseActions(), want);
    for (const SavePoseRow& r : kSavePoseTable.aRows)
    {
        // The shared table keeps both reach fields at zero; values are written only into a
        // device's copy.
        EXPECT_EQ(r.nReachAngle, 0) << r.nAction;
        EXPECT_EQ(r.nReachLength, 0) << r.nAction;
    }
}

TEST(SaveTables, MirroredGroupsNegateXWithTheirOwnSaveTypes)
{
    struct Group
    {
        int32_t action, mirror;
        int count;
        std::vector<int32_t> mirrorTypes;
    };
    // Mirror types are listed in row order and can't be derived from the other side: 108 has 11
    // last, while all eleven rows of 101 share 18.
    const Group groups[] = {{107, 108, 6, {9, 10, 12, 13, 14, 11}},
                            {115, 114, 5, {20, 21, 23, 24, 22}},
                            {102, 101, 11, std::vector<int32_t>(11, 18)}};
    for (const Group& g : groups)
    {
        const SavePoseRow* a = FirstPose(g.action);
        const SavePoseRow* m = FirstPose(g.mirror);
        // These must be assertions, since the loop indexes both pointers and a null one would
        // crash the test.
        ASSERT_NE(a, nullptr);
        ASSERT_NE(m, nullptr);
        for (int i = 0; i < g.count; ++i)
        {
            EXPECT_EQ(m[i].nAction, g.mirror);
            EXPECT_EQ(m[i].nSaveType, g.mirrorTypes[size_t(i)]) << g.mirror << " row " << i;
            EXPECT_EQ(m[i].nFrame, a[i].nFrame) << g.mirror << " row " << i;
            // Only X changes sign. Row 5 of 108 has X -2992, so row 5 of 107 must have 2992.
            EXPECT_EQ(m[i].nHandX, -a[i].nHandX) << g.mirror << " row " << i;
            EXPECT_EQ(m[i].nHandY, a[i].nHandY) << g.mirror << " row " << i;
            EXPECT_EQ(m[i].nHandZ, a[i].nHandZ) << g.mirror << " row " << i;
        }
    }
    // Spot values of both sides.
    const SavePoseRow* r115 = FirstPose(115);
    // The mirror loop compares the two sides with each other, so an error made equally in both
    // would pass; these fixed values catch it.
    EXPECT_EQ(r115[2].nSaveType, 28);
    EXPECT_EQ(r115[2].nFrame, 6);
    EXPECT_EQ(r115[2].nHandX, 836);
    EXPECT_EQ(r115[2].nHandY, 3514);
    EXPECT_EQ(r115[2].nHandZ, -968);
    const SavePoseRow* r108 = FirstPose(108);
    EXPECT_EQ(r108[5].nSaveType, 11);
    EXPECT_EQ(r108[5].nFrame, -1);
    EXPECT_EQ(r108[5].nHandX, -2992);
    EXPECT_EQ(FirstPose(49)->nSaveType, 36);
    EXPECT_EQ(FirstPose(104)[3].nFrame, -1);
}

TEST(SaveTables, WindowRowsAndTheirBoxes)
{
    struct Window
    {
        int32_t action, first, last, reachX, reachY, reachZ;
    };
    // One row per action, in the order the actions first appear in the pose table. The closing 137
    // has -1 for both frames.
    const Window want[] = {{113, 6, 10, 4000, 4800, 4000}, {104, 0, 4, 4000, 4800, 4000},
                           {105, 7, 11, 4000, 4800, 4000}, {106, 7, 11, 4000, 4800, 4000},
                           {107, 5, 11, 4000, 1600, 4000}, {108, 5, 11, 4000, 1600, 4000},
                           {112, 7, 10, 1000, 1600, 1000}, {115, 3, 8, 1000, 1600, 1000},
                           {114, 3, 8, 1000, 1600, 1000},  {102, 5, 15, 3000, 1600, 3000},
                           {101, 5, 15, 3000, 1600, 3000}, {50, 1, 3, 1000, 1600, 1000},
                           {44, 3, 10, 1000, 1600, 1000},  {45, 3, 10, 1000, 1600, 1000},
                           {46, 3, 10, 1000, 1600, 1000},  {47, 3, 10, 1000, 1600, 1000},
                           {48, 3, 10, 1000, 1600, 1000},  {49, 3, 10, 1000, 1600, 1000},
                           {137, -1, -1, 1000, 1600, 1000}};
    // Stops the test on a count mismatch, before the loop could read past the end of the expected
    // rows.
    ASSERT_EQ(std::size(want), size_t(kSaveWindowRows));
    for (int i = 0; i < kSaveWindowRows; ++i)
    {
        const SaveWindowRow& r = kSaveWindowTable.aRows[i];
        const Window& w = want[i];
        EXPECT_EQ(r.nAction, w.action) << i;
        EXPECT_EQ(r.nFirstFrame, w.first) << i;
        EXPECT_EQ(r.nLastFrame, w.last) << i;
        EXPECT_EQ(r.anReachBox[0], w.reachX) << i;
        EXPECT_EQ(r.anReachBox[1], w.reachY) << i;
        EXPECT_EQ(r.anReachBox[2], w.reachZ) << i;
        // Unlike the reach box, the contact box is the same in every row.
        EXPECT_EQ(r.anContactBox[0], 1000) << i;
        EXPECT_EQ(r.anContactBox[1], 1600) << i;
        EXPECT_EQ(r.anContactBox[2], 1000) << i;
    }
}

TEST(SaveTables, TheDeviceOwnsCopiesOfBoth)
{
    CDevice device(nullptr);
    ASSERT_NE(device.m_pSavePoseTable, nullptr);
    ASSERT_NE(device.m_pSaveWindowTable, nullptr);
    EXPECT_NE(static_cast<const void*>(device.m_pSavePoseTable), &kSavePoseTable);
    // Sizes are in bytes: 62 pose rows of 32 and 19 window rows of 36. A table that grows needs
    // its number raised here, or its new tail goes uncompared. The comparison must also come
    // before the write below, which makes the copy differ.
    EXPECT_EQ(std::memcmp(device.m_pSavePoseTable, &kSavePoseTable, 1984), 0);
    EXPECT_EQ(std::memcmp(device.m_pSaveWindowTable, &kSaveWindowTable, 684), 0);
    // The copy is the device's own: the save state fills its reach words.
    device.m_pSavePoseTable->aRows[0].nReachLength = 5120;
    EXPECT_EQ(kSavePoseTable.aRows[0].nReachLength, 0);
}
