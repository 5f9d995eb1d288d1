/*
 * Checks the penalty areas and the pitch cells at their exact borders.
 */
#include "game/PitchGeometry.h"

#include <gtest/gtest.h>

namespace
{
struct AreaCase
{
    int x, z, side, inside;
};

TEST(PitchGeometry, PenaltyAreaBounds)
{
    // The bounds are half open along x: 92160 is inside for side 0 but -92160 is outside for side
    // 1, and 136192 behaves the other way round. Side 2 acts like side 0.
    const AreaCase cases[] = {
        {92160, 0, 0, 1},       {136192, 0, 0, 0},     {-92160, 0, 1, 0},     {-136192, 0, 1, 1},
        {100000, -50432, 0, 1}, {100000, 50432, 0, 0}, {100000, 50431, 0, 1}, {135168, 0, 0, 1},
        {136191, 0, 0, 1},      {-136191, 0, 1, 1},    {-135500, 0, 1, 1},    {100000, 0, 2, 1},
        {-100000, 0, 2, 0},     {-100000, 0, 0, 0},    {100000, 0, 1, 0},     {0, 0, 1, 0},
        {91000, 0, 0, 0},       {INT32_MIN, 0, 1, 0},  {INT32_MAX, 0, 0, 0},
    };
    for (const AreaCase& c : cases)
    {
        EXPECT_EQ(IsInPenaltyArea(c.x, c.z, c.side), c.inside)
            << "x " << c.x << " z " << c.z << " side " << c.side;
        EXPECT_EQ(IsBallInPenaltyArea(Vec3{c.x, 5000, c.z}, c.side), c.inside);
    }
}

TEST(PitchGeometry, CellIndexCoversPitch)
{
    // Cells are 8192 wide with cell 0 centred on 0, rounded down: -4097 + 4096 is -1, which must
    // give cell -1, where plain integer division by 8192 gives 0.
    const int cases[][2] = {
        {0, 0},         {4095, 0},   {4096, 1},     {-4096, 0},   {-4097, -1}, {135167, 16},
        {-135168, -16}, {86015, 10}, {-86016, -10}, {135168, 17}, {8192, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellOf(c[0]), c[1]) << c[0];
    EXPECT_EQ(AttackSign(1), 1);
    EXPECT_EQ(AttackSign(0), -1);
}
} // namespace
