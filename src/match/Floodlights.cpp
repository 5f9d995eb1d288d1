/*
 * Holds the fixed light positions and glow sizes of the stadiums and copies one set out on
 * request. GetFloodlights turns a stadium number into a table entry through kTableOf, then
 * flattens that entry's two rows of eight into sixteen positions, giving each the same size. The
 * tables are constant, so calls share no changing state.
 */
#include "match/Floodlights.h"

namespace
{
struct LightRow
{
    // Coordinates are kept by axis: light n of a row is x[n], y[n], z[n], so the three lists must
    // stay in step.
    int32_t x[8], y[8], z[8];
};

struct StadiumLights
{
    LightRow rows[2];
    Fix12 size;
};

// Eight lights of a row sharing one coordinate.
#define EIGHT(v)                                                                                   \
    {                                                                                              \
        v, v, v, v, v, v, v, v                                                                     \
    }

const StadiumLights kLights[] = {
    // 0
    {{{EIGHT(9732), EIGHT(6502), {-5259, -3225, -4197, -2163, 1842, 2904, 3936, 4998}},
      {EIGHT(-9720), EIGHT(6502), {-5259, -4197, -3225, -2163, 1842, 3936, 2904, 4998}}},
     8192},
    // 1
    {{{{-8192, -7009, -5878, -4723, 4593, 5776, 6907, 8062}, EIGHT(3880), EIGHT(-5308)},
      {{4000, 3000, 2000, 1000, -1000, -2000, -3000, -4000}, EIGHT(2471), EIGHT(5421)}},
     4096},
    // 2, 6, 8
    {{{{-13800, -13800, -13800, -13800, 13800, 13800, 13800, 13800},
       EIGHT(3500),
       {-700, -2700, 1300, 3300, -700, -2700, 1300, 3300}},
      {{-2000, -4000, 2000, 4000, -2000, -4000, 2000, 4000},
       {4800, 4800, 4800, 4800, 3500, 3500, 3500, 3500},
       {-8600, -8600, -8600, -8600, 9500, 9500, 9500, 9500}}},
     4096},
    // 3
    {{{EIGHT(15795), EIGHT(6106), {-6228, -5458, -4688, -3917, 4413, 5183, 5953, 6724}},
      {EIGHT(-15508), EIGHT(6106), {-6228, -5758, -4888, -3917, 4413, 5183, 5953, 6724}}},
     8192},
    // 4
    {{{{-3820, -2820, -1820, -820, 820, 1820, 2820, 3820}, EIGHT(6408), EIGHT(-15573)},
      {{-14974, -15481, -16053, -16608, 15002, 15557, 16129, 16636},
       {5586, 5586, 5586, 5586, 5605, 5605, 5605, 5605},
       {12326, 11978, 11569, 11180, 12342, 11952, 11543, 11195}}},
     8192},
    // 5
    {{{{-3500, -2500, -1500, -500, 500, 1500, 2500, 3500}, EIGHT(4183), EIGHT(15400)},
      {{-3500, -2500, -1500, -500, 500, 1500, 2500, 3500}, EIGHT(4183), EIGHT(-15400)}},
     8192},
    // 7
    {{{{-9500, -7000, -4500, -2000, 2000, 4500, 7000, 9500}, EIGHT(3740), EIGHT(9454)},
      {{-9500, -7000, -4500, -2000, 2000, 4500, 7000, 9500}, EIGHT(5104), EIGHT(-8335)}},
     4096},
};

#undef EIGHT

// Stadium number to its entry of kLights.
constexpr int kTableOf[9] = {0, 1, 2, 3, 4, 5, 2, 6, 2};
} // namespace

bool IsStadiumWithoutGlows(int stadium)
{
    // These are the stadiums that kTableOf sends to entry 2; GetFloodlights still fills in their
    // positions and sizes.
    return stadium == 2 || stadium == 6 || stadium == 8;
}

void GetFloodlights(int stadium, Vec3 positions[kFloodlights], Fix12 sizes[kFloodlights])
{
    // The number is checked before it indexes kTableOf. Entries and stadium numbers differ:
    // stadium 7 uses entry 6, and stadiums 6 and 8 use entry 2.
    const StadiumLights& s = kLights[kTableOf[stadium >= 0 && stadium < 9 ? stadium : 0]];
    for (int i = 0; i < kFloodlights; ++i)
    {
        // The first eight lights come from row 0, the rest from row 1: for stadium 0, i = 11 is
        // light 3 of row 1, at (-9720, 6502, -2163).
        const LightRow& row = s.rows[i / 8];
        positions[i] = Vec3{row.x[i % 8], row.y[i % 8], row.z[i % 8]};
        sizes[i] = s.size;
    }
}
