// Shots at the goalkeeper from a fixed set of points and powers, each ending as his save
// tables and decisions make it: caught, parried, conceded or missed.
#include "game/KeeperFixture.h"

#include <gtest/gtest.h>

namespace
{
const char* OutcomeName(int outcome)
{
    static const char* const kNames[] = {"caught", "parried", "conceded", "missed"};
    return kNames[outcome];
}
} // namespace

TEST(KeeperShots, EachShotEndsAsTheSaveTablesSay)
{
    struct Shot
    {
        int x, z, aimZ, power, outcome;
    };
    const Shot shots[] = {
        {100000, 0, 0, 60, SHOT_PARRIED},          {100000, 0, 8000, 60, SHOT_PARRIED},
        {100000, 0, -8000, 80, SHOT_CONCEDED},     {100000, 10000, 0, 40, SHOT_PARRIED},
        {80000, 0, 0, 100, SHOT_CAUGHT},           {80000, -20000, 9000, 90, SHOT_CAUGHT},
        {110000, 15000, -9000, 70, SHOT_CONCEDED}, {120000, 20000, 5000, 50, SHOT_CONCEDED},
        {90000, 0, 2000, 30, SHOT_CAUGHT},         {95000, -5000, -10000, 100, SHOT_CONCEDED},
        {105000, 25000, 10000, 75, SHOT_MISSED},   {70000, 0, -4000, 100, SHOT_PARRIED},
    };
    for (const Shot& s : shots)
    {
        GameSrand(7);
        KeeperWorld k;
        k.Shoot(s.x, s.z, s.aimZ, s.power);
        const int outcome = k.Play();
        EXPECT_STREQ(OutcomeName(outcome), OutcomeName(s.outcome))
            << s.x << "," << s.z << " at " << s.aimZ << " power " << s.power;
    }
}
