// The goalkeeper's save tables and the save type of a bare-target dive.
#include "app/CDevice.h"
#include "game/AiGeometry.h"
#include "game/keeper/KeeperActions.h"
#include "game/keeper/PlayerState_GK_Save.h"
#include "game/keeper/SaveSmotherTable.h"
#include "game/keeper/SaveTableLookup.h"
#include "game/keeper/SaveTypeTable.h"
#include "game/player/AnimId.h"
#include <gtest/gtest.h>

// The order of the checks matters: the tables are read with no device set, then with one, because
// GetSavePoses picks its table anew by whether an instance is registered.
TEST(KeeperSaveTables, ReachWordsAreFilledOnceInTheTableThatIsRead)
{
    // Without a device the keeper reads a copy of his own.
    const SavePoseTable& own = GetSavePoses();
    EXPECT_NE(&own, &kSavePoseTable);
    // The length is taken over x and z only. Row 0 holds the hand offset (0, 5120, -1024), which
    // gives 1024; with the height it would be about 5221.
    EXPECT_EQ(own.aRows[0].nReachLength, 1024);
    EXPECT_EQ(own.aRows[0].nReachAngle, HeadingOf(0, -1024));
    EXPECT_EQ(own.aRows[5].nReachAngle, HeadingOf(2310, 704));
    EXPECT_EQ(own.aRows[kSavePoseRows - 1].nReachLength, 0); // the last row keeps its zeros
    // With a device, the device's copy, filled on its first reading.
    CDevice device(nullptr);
    CDevice::SetInstance(&device);
    // Read straight from the device's table, so it has to stand before the GetSavePoses call
    // below, which fills the words as a side effect.
    EXPECT_EQ(device.m_pSavePoseTable->aRows[0].nReachLength, 0);
    EXPECT_EQ(&GetSavePoses(), device.m_pSavePoseTable);
    EXPECT_EQ(device.m_pSavePoseTable->aRows[0].nReachLength, 1024);
    EXPECT_EQ(FindSaveWindow(KEEPER_CATCH), &device.m_pSaveWindowTable->aRows[6]);
    // The device is a local, so the instance is cleared before it goes out of scope. The checks
    // above are all EXPECTs, which lets a failing one still reach this line.
    CDevice::SetInstance(nullptr);
    // Both fills went into copies; the constant table they come from still has its zero.
    EXPECT_EQ(kSavePoseTable.aRows[0].nReachLength, 0);
}

// Row order is part of the data: frame 2 of the mid-ground save must meet its own row 3 before the
// any-frame row 4, which would match it too. Frame 9 falls through to row 4.
TEST(KeeperSaveTables, PoseLookUpTakesTheFirstMatchingRowOrNone)
{
    struct Case
    {
        int action, frame, row, saveType;
        Vec3 hand;
    };
    const Case cases[] = {
        {KEEPER_SAVE_UP, 7, 0, 15, {0, 5120, -1024}},
        {KEEPER_SAVE_MID_GROUND, 2, 3, 16, {0, 1280, -2048}},
        {KEEPER_SAVE_MID_GROUND, 9, 4, 16, {0, 1280, -2048}}, // the any-frame row
        {KEEPER_SIDE_DOWN_RIGHT, 8, 9, 6, {2992, 522, -132}},
        {KEEPER_SIDE_DOWN_RIGHT, 7, 12, 5, {2992, 830, -330}},
        {KEEPER_SIDE_DOWN_LEFT, 10, 17, 14, {-2794, -314, 572}}, // mirrored
        {KEEPER_WARD_LEFT, 4, 26, 21, {-418, 3140, -1804}},
        {KEEPER_RUSH_OUT_LEFT, 15, 51, 18, {-1122, -116, -1276}},
        {KEEPER_KICK_FAST, 3, 54, 30, {484, 1430, -1958}},
    };
    for (const Case& c : cases)
    {
        // No expected offset has a -1 in it, so a component the lookup failed to write shows up as
        // a mismatch.
        Vec3 hand{-1, -1, -1};
        ASSERT_EQ(FindSaveEntry(c.action, c.frame, &hand), c.row) << c.action << " " << c.frame;
        EXPECT_EQ(GetSavePoses().aRows[c.row].nSaveType, c.saveType);
        EXPECT_EQ(hand.x, c.hand.x);
        EXPECT_EQ(hand.y, c.hand.y);
        EXPECT_EQ(hand.z, c.hand.z);
    }
    // The rush-out has rows for frames 5-15 only, the clearing kick for 1-3: no row, and
    // the offset stays as it was.
    for (const auto& [action, frame] : {std::pair{KEEPER_RUSH_OUT_RIGHT, 4},
                                        std::pair{KEEPER_KICK_FAST, 0}, std::pair{KEEPER_GUARD, 0}})
    {
        Vec3 hand{7, 8, 9};
        EXPECT_EQ(FindSaveEntry(action, frame, &hand), kNoSaveEntry);
        EXPECT_EQ(hand.x, 7);
    }
}

TEST(KeeperSaveTables, WindowsOfEverySaveActionAndAPoseForEachOfTheirFrames)
{
    const SaveWindowRow* rush = FindSaveWindow(KEEPER_RUSH_OUT_LEFT);
    ASSERT_NE(rush, nullptr);
    EXPECT_EQ(rush->nFirstFrame, 5);
    EXPECT_EQ(rush->nLastFrame, 15);
    EXPECT_EQ(ReachBoxOf(*rush).x, 3000);
    EXPECT_EQ(ContactBoxOf(*rush).y, 1600);
    EXPECT_EQ(FindSaveWindow(KEEPER_GUARD), nullptr);
    // The end marker sits in the action column like a real action, so the search must stop at it
    // and not return its row.
    EXPECT_EQ(FindSaveWindow(kSaveTableEnd), nullptr);
    // Both ends of a window count: the rush-out's 5 to 15 makes eleven lookups. The marker row is
    // skipped by the inner condition, and a null offset asks for the row number alone.
    for (const SaveWindowRow& w : kSaveWindowTable.aRows)
        for (int f = w.nFirstFrame; w.nAction != kSaveTableEnd && f <= w.nLastFrame; ++f)
            EXPECT_NE(FindSaveEntry(w.nAction, f, nullptr), kNoSaveEntry) << w.nAction << " " << f;
}

TEST(KeeperSaveTables, SmotherPointsCoverTicksTwelveToSeventeenOnly)
{
    SmotherPoint p[kSmotherPoints];
    ASSERT_TRUE(GetSmotherPoints(KEEPER_RUSH_OUT_LEFT, 12, p));
    EXPECT_EQ(p[0].x, -1408);
    EXPECT_EQ(p[2].z, -990);
    ASSERT_TRUE(GetSmotherPoints(KEEPER_RUSH_OUT_RIGHT, 17, p));
    EXPECT_EQ(p[0].x, 594); // the left rush-out mirrored
    EXPECT_EQ(p[1].z, -902);
    EXPECT_EQ(p[2].x, -1188);
    // These ticks lie inside the rush-out's save window of 5 to 15, yet have no body points: a
    // frame with a hand pose need not have a smother.
    for (int tick = 5; tick <= 11; ++tick)
        EXPECT_FALSE(GetSmotherPoints(KEEPER_RUSH_OUT_LEFT, tick, p)) << tick;
    EXPECT_FALSE(GetSmotherPoints(KEEPER_RUSH_OUT_LEFT, 18, p));
    EXPECT_FALSE(GetSmotherPoints(KEEPER_SAVE_UP, 12, p));
}

TEST(KeeperSaveTables, SaveTypesNameTheirActionAndAnimation)
{
    // Save types count from 1 to 36, so 0 and 37 are the nearest numbers outside and yield null.
    EXPECT_EQ(FindSaveType(0), nullptr);
    EXPECT_EQ(FindSaveType(37), nullptr);
    const SaveTypeRow* jump = FindSaveType(2);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->nAction, KEEPER_JUMP_LEFT);
    EXPECT_EQ(jump->nAnim, ANIM_GK_SAVE_RIGHT_JUMP);
    EXPECT_EQ(jump->nReachRadius, 1024);
    // Type 8 is the one chosen for a low, wide ball arriving at 10, the same number as its contact
    // frame; type 24 pairs with arrival 7 likewise.
    EXPECT_EQ(FindSaveType(8)->nContactFrame, 10);
    EXPECT_EQ(FindSaveType(24)->nContactFrame, 7);
    EXPECT_EQ(FindSaveType(24)->nReachDown, 1792);
    EXPECT_EQ(FindSaveType(36)->nAnim, ANIM_KICK180);
    EXPECT_EQ(PlayerState_GK_Save::GetSaveHandler(KEEPER_JUMP_RIGHT),
              PlayerState_GK_Save::GetSaveHandler(KEEPER_JUMP_LEFT));
    EXPECT_NE(PlayerState_GK_Save::GetSaveHandler(KEEPER_WARD_LEFT),
              PlayerState_GK_Save::GetSaveHandler(KEEPER_RUSH_OUT_LEFT));
    EXPECT_EQ(PlayerState_GK_Save::GetSaveHandler(KEEPER_KICK_FAST),
              PlayerState_GK_Save::GetSaveHandler(KEEPER_GUARD));
}

TEST(KeeperSaveTables, SaveTypeByDistanceHeightAndArrival)
{
    // Neighbouring values on either side of the switch, so a boundary shifted by one would swap
    // left and right: at distance 2048, height 1279, they give types 18 and 19.
    constexpr int kLeft = 0x8000, kRight = 0x7FFF;
    struct Case
    {
        // Distance, direction, height, ticks to arrival, expected type. Arrival may be negative:
        // -2 still gives type 20, as 3 does.
        int d, r, h, t, type;
    };
    const Case cases[] = {
        // At the keeper: low, chest and high balls with time; wards by arrival.
        {2047, kRight, 1791, 8, 16},
        {0, kLeft, 1792, 9, 17},
        {1000, kRight, 4608, 8, 15},
        {1000, kLeft, 5000, 3, 20},
        {1000, kLeft, 5000, -2, 20},
        {1000, kRight, 100, 4, 26},
        {1000, kLeft, 100, 7, 24},
        // d = 2048 is the middle band: rush out low, jump high, side down between.
        {2048, kLeft, 1279, 5, 18},
        {2048, kRight, 1279, 5, 19},
        {2048, kRight, 2561, 5, 1},
        {2048, kLeft, 2560, 5, 9}, // exactly 2560 is a side-down dive here
        {2048, kLeft, 1535, 6, 10},
        {2048, kRight, 1535, 6, 4},
        {5887, kRight, 1536, 6, 3},
        // d = 5888 is the far band, where 2560 already jumps.
        {5888, kLeft, 2560, 5, 2},
        {5888, kRight, 2560, 5, 1},
        {5888, kLeft, 255, 1, 14},
        {6000, kRight, 400, 10, 8},
        {6000, kRight, 400, 9, 7},
        {6000, kLeft, 700, 8, 12},
        {6000, kLeft, 1000, 8, 12},
        {6000, kLeft, 1000, 7, 11},
        {6000, kRight, 1200, 7, 5},
        {6000, kLeft, 1400, 5, 9},
        {6000, kRight, 2000, 20, 3},
    };
    // Rows often differ from a neighbour in one input to pin a threshold: at 6000, right, height
    // 400, arrival 10 gives type 8 and arrival 9 gives type 7.
    for (const Case& c : cases)
        EXPECT_EQ(PlayerState_GK_Save::ChooseSaveType(c.d, c.r, c.h, c.t), c.type)
            << c.d << " " << c.r << " " << c.h << " " << c.t;
}
