/*
 * Builds, at compile time, the ball's path relative to its holder for each listed action, and
 * looks up one record by action and frame. Ramp makes the paths as straight lines between two
 * points, and kRows ties action numbers to them, so several actions can share one path.
 * FindHoldFrame scans kRows up to its end marker, so row order does not matter to it.
 */
#include "game/player/BallHoldTable.h"
#include <array>

namespace
{
struct Point
{
    int x, y, z;
};

// N records: `hold` frames at a, then a straight line to b.
template <int N> constexpr std::array<HoldFrame, N> Ramp(Point a, Point b, int hold = 0)
{
    std::array<HoldFrame, N> out{};
    // The divisor is the number of steps after the hold, so the last record lands exactly on b. It
    // is kept at 1 or more to avoid dividing by zero.
    const int moving = N - hold > 1 ? N - hold - 1 : 1;
    for (int i = 0; i < N; ++i)
    {
        const int k = i < hold ? 0 : i - hold;
        out[i] =
            HoldFrame{static_cast<int16_t>(i), static_cast<int16_t>(a.x + (b.x - a.x) * k / moving),
                      static_cast<int16_t>(a.y + (b.y - a.y) * k / moving),
                      static_cast<int16_t>(a.z + (b.z - a.z) * k / moving)};
    }
    return out;
}

constexpr Point kFeet{0, 0, -1536};
constexpr Point kChest{0, 2300, -900};
constexpr Point kOverHead{60, 3484, -1710};

constexpr auto kRunWithBall = Ramp<31>({60, 3104, -1770}, kOverHead);       // 110
constexpr auto kStandWithBall = Ramp<25>(kChest, {0, 2400, -800});          // 109
// Records 0 to 8 stay at kChest, as k is still 0 at record 8. Record 16 has k = 8 of 16, giving y
// = 2300 - 1700 * 8 / 16 = 1450, and record 24 reaches y = 600.
constexpr auto kKickOut = Ramp<25>(kChest, {0, 600, -1600}, 8);             // 103
constexpr auto kSaveUp = Ramp<24>({0, 3600, -900}, kChest);                 // 113
constexpr auto kSaveMidGround = Ramp<35>({0, -512, 0}, kChest, 2);          // 104
constexpr auto kAtFeet = Ramp<13>(kFeet, kFeet);                            // 44, 45
constexpr auto kTurnAtFeet = Ramp<13>({-600, 0, -1400}, kFeet);             // 46, 47
constexpr auto kStrongAtFeet = Ramp<13>({0, 0, -1800}, kFeet);              // 53, 54
constexpr auto kStrongTurnAtFeet = Ramp<13>({600, 0, -1400}, kFeet);        // 56, 57
constexpr auto kThrowInReady = Ramp<40>({0, 3900, 300}, {0, 3900, 300});    // 92
constexpr auto kThrowIn = Ramp<20>({0, 3900, 500}, {0, 3700, -900});        // 93
constexpr auto kCatchBall = Ramp<24>({0, 2000, -1400}, kChest);             // 112
constexpr auto kSaveJump = Ramp<40>({0, 2400, -700}, kChest, 6);            // 105, 106
constexpr auto kThrowBall = Ramp<29>(kChest, {0, 3600, -600});              // 116, 117
constexpr auto kUpToStand = Ramp<30>({0, 600, -900}, kChest);               // 111
constexpr auto kSaveSideDown = Ramp<37>({0, 400, -700}, {0, 900, -800}, 4); // 107, 108
constexpr auto kRushOut = Ramp<26>({0, 300, -1200}, {0, 900, -900});        // 101, 102

// Each count must equal the N of its Ramp, because FindHoldFrame limits the frame by this count
// and not by the array's size. The end row must stay last, as it alone stops the search.
constexpr HoldRow kRows[] = {
    {110, 31, kRunWithBall.data()},     {109, 25, kStandWithBall.data()},
    {103, 25, kKickOut.data()},         {113, 24, kSaveUp.data()},
    {104, 35, kSaveMidGround.data()},   {44, 13, kAtFeet.data()},
    {45, 13, kAtFeet.data()},           {46, 13, kTurnAtFeet.data()},
    {47, 13, kTurnAtFeet.data()},       {53, 13, kStrongAtFeet.data()},
    {54, 13, kStrongAtFeet.data()},     {56, 13, kStrongTurnAtFeet.data()},
    {57, 13, kStrongTurnAtFeet.data()}, {92, 40, kThrowInReady.data()},
    {93, 20, kThrowIn.data()},          {112, 24, kCatchBall.data()},
    {105, 40, kSaveJump.data()},        {106, 40, kSaveJump.data()},
    {117, 29, kThrowBall.data()},       {116, 29, kThrowBall.data()},
    {111, 30, kUpToStand.data()},       {107, 37, kSaveSideDown.data()},
    {108, 37, kSaveSideDown.data()},    {102, 26, kRushOut.data()},
    {101, 26, kRushOut.data()},         {kHoldTableEnd, 0, nullptr},
};
} // namespace

const HoldRow* GetBallHoldTable()
{
    return kRows;
}

const HoldFrame* FindHoldFrame(int action, int frame)
{
    for (const HoldRow* row = kRows; row->nAction != kHoldTableEnd; ++row)
    {
        if (row->nAction != action)
            continue;
        // A negative frame gives the first record. With 13 records, frame 20 gives record 12.
        if (frame < 0)
            frame = 0;
        return &row->pFrames[frame < row->nCount ? frame : row->nCount - 1];
    }
    return nullptr;
}
