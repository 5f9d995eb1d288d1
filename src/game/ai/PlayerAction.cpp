/*
 * Constant tables turn an action number into its clip, its animation id and its contact window.
 * GetActionClip reads the clip table directly and tells a missing clip from a refused one.
 * GetAnimationOfAction reads the same table, but only for listed actions, and answers 0 for the
 * others. GetAnimationContact searches the contact rows and takes its animation id from
 * GetAnimationOfAction, so a change there shows up in both. Nothing here keeps state between
 * calls.
 */
#include "game/ai/PlayerAction.h"

namespace
{
// The position in the table is the action number, so an entry inserted in the middle would shift
// all later actions. Left and right variants share a clip through the mirror flag: actions 12 and
// 13 both use clip 8, 13 mirrored.
struct ActionEntry
{
    int8_t nAnim; // -1 no clip, -2 a clip past the table
    bool bMirror;
};

// Animation id and mirror flag of every action 0..135.
constexpr ActionEntry kActions[kActionCount] = {
    {0, false},  {1, false},  {2, false},  {3, true},   {3, false},  {4, false},  // 0-5
    {5, false},  {-1, false}, {6, false},  {7, false},  {-1, false}, {-1, false}, // 6-11
    {8, false},  {8, true},   {9, false},  {9, true},   {10, false}, {11, false}, // 12-17
    {12, false}, {12, true},  {12, false}, {12, true},  {13, false}, {14, false}, // 18-23
    {14, true},  {13, true},  {15, false}, {16, false}, {17, false}, {43, false}, // 24-29
    {18, false}, {18, true},  {19, false}, {20, false}, {21, false}, {22, false}, // 30-35
    {22, true},  {23, false}, {24, false}, {25, true},  {25, false}, {27, false}, // 36-41
    {26, false}, {26, true},  {27, false}, {27, true},  {28, false}, {28, true},  // 42-47
    {29, false}, {29, true},  {30, false}, {31, false}, {31, true},  {32, false}, // 48-53
    {32, true},  {20, false}, {33, false}, {33, true},  {34, false}, {34, true},  // 54-59
    {35, true},  {35, false}, {36, false}, {37, false}, {37, true},  {38, false}, // 60-65
    {39, false}, {40, false}, {40, true},  {41, false}, {42, false}, {42, false}, // 66-71
    {43, false}, {44, false}, {45, false}, {46, false}, {47, false}, {48, false}, // 72-77
    {49, false}, {49, true},  {48, false}, {49, false}, {49, true},  {50, false}, // 78-83
    {51, true},  {51, false}, {52, false}, {52, true},  {53, false}, {54, false}, // 84-89
    {55, false}, {56, false}, {57, false}, {58, false}, {59, false}, {60, false}, // 90-95
    {61, false}, {61, true},  {62, true},  {62, false}, {63, false}, {64, true},  // 96-101
    {64, false}, {65, false}, {66, false}, {67, false}, {67, true},  {68, false}, // 102-107
    {68, true},  {69, false}, {70, false}, {71, false}, {72, false}, {73, false}, // 108-113
    {74, true},  {74, false}, {75, true},  {75, false}, {76, false}, {77, false}, // 114-119
    {81, false}, {82, false}, {-2, false}, {-2, false}, {-2, false}, {85, false}, // 120-125
    {83, false}, {84, false}, {-2, false}, {-2, false}, {86, false}, {87, false}, // 126-131
    {-2, false}, {78, false}, {79, false}, {80, false},                           // 132-135
};

// One row covers the actions from nFirstAction to nLastAction, both included. The initialisers are
// positional, so the reach stands before the from and to values.
struct ContactRow
{
    int16_t nFirstAction, nLastAction;
    int16_t nFirst, nLast, nReach, nFrom, nTo;
};

// The rows do not overlap, so the order of the search does not matter. Their actions also lie in
// the list of GetAnimationOfAction; a new row outside that list would get animation 0.
constexpr ContactRow kContacts[] = {
    {1, 2, 0, 0, 0, 0, 600},
    {18, 19, 4, 4, 2000, 0, 2400},
    {20, 21, 4, 4, 2000, 0, 2000},
    {22, 25, 3, 3, 1400, 0, 2400},
    {26, 26, 4, 4, 1600, 0, 1600},
    {27, 27, 5, 5, 1600, 0, 3600},
    {28, 28, 6, 6, 2600, 3600, 4500},
    {29, 29, 4, 4, 1800, 0, 1800},
    {30, 31, 5, 5, 2200, -1000, 2500},
    {32, 32, 10, 10, 0, -3600, 3600},
    {33, 33, 5, 5, 1000, -1500, 2000},
    {34, 34, 4, 4, 1000, -2000, 2000},
    {35, 36, 7, 7, 1000, -2000, 2000},
    {37, 37, 11, 11, 3500, 6400, 8400},
    {38, 38, 10, 10, 1000, -2400, 5400},
    {39, 40, 8, 8, 1600, -1200, 1000},
    {41, 41, 6, 6, 2400, 1000, 2000},
    {42, 43, 10, 10, 2400, -2400, 3600},
    {44, 45, 4, 4, 2400, -2000, 2000},
    {46, 47, 3, 3, 1800, -1800, 1800},
    {48, 49, 4, 4, 1000, -1000, 1800},
    {50, 50, 3, 3, 1800, -1800, 1000},
    {51, 52, 6, 6, 1000, -1000, 1800},
    {53, 54, 8, 8, 2400, -2000, 4500},
    {55, 55, 5, 5, 2400, -1000, 3600},
    {56, 57, 6, 6, 2000, 0, 3600},
    {58, 59, 4, 4, 1200, 0, 2800},
    {60, 61, 10, 10, 1000, -2400, 5400},
    {62, 62, 2, 2, 800, 0, 0},
    {63, 65, 3, 3, 800, 0, 0},
    {66, 69, 4, 4, 100, -600, 600},
    {70, 70, 8, 8, 1200, -1000, 1000},
    {71, 71, 11, 11, 1200, -800, 800},
    {72, 72, 4, 4, 1800, 0, 1600},
    {73, 73, 6, 6, 1800, 0, 2400},
    {74, 74, 4, 4, 2500, 0, 2400},
    {75, 75, 4, 4, 2800, -800, 1800},
    {76, 76, 9, 14, 1000, -1000, 1800},
    {77, 77, 8, 8, 3200, 3800, 5400},
    {78, 79, 8, 8, 3000, 3800, 5400},
    {80, 80, 6, 18, 1600, 1800, 3800},
    {81, 82, 6, 18, 1600, 1800, 3200},
    {95, 99, 0, 0, 1600, 0, 1600},
};

// Both bounds of a range belong to it, so a single action is written as a pair of equal numbers.
// The count is passed in because the array arrives here as a pointer.
bool IsInRanges(int action, const int (*ranges)[2], int count)
{
    for (int i = 0; i < count; ++i)
        if (action >= ranges[i][0] && action <= ranges[i][1])
            return true;
    return false;
}
} // namespace

ActionClip GetActionClip(int action)
{
    // The bounds are tested before the table is read, so a number outside it counts as having no
    // clip, just like the -1 entries, for example action 7.
    if (action < 0 || action >= kActionCount || kActions[action].nAnim == -1)
        return {ACTION_NO_CLIP, 0, false};
    // Kept apart from the case above so that the caller can tell the two answers apart; action 122
    // ends here.
    if (kActions[action].nAnim == -2)
        return {ACTION_REFUSED, 0, false};
    return {ACTION_CLIP, kActions[action].nAnim, kActions[action].bMirror};
}

// The result 0 is also the clip of action 0, so it does not prove that an action is unlisted.
// Action 5 has clip 4 in the table but is not listed, and gives 0.
int GetAnimationOfAction(int action)
{
    static constexpr int kListed[][2] = {{1, 4},    {6, 6},     {9, 9},     {16, 16},  {18, 91},
                                         {95, 102}, {104, 108}, {111, 115}, {118, 118}};
    // The table holds clip 20 for action 55, and the list below includes 55, so this exception
    // must come before the lookup.
    if (action == 55)
        return 32;
    if (!IsInRanges(action, kListed, sizeof(kListed) / sizeof(kListed[0])))
        return 0;
    // The list has already kept the index inside the table; this test keeps the negative markers
    // from leaving as animation ids.
    return kActions[action].nAnim < 0 ? 0 : kActions[action].nAnim;
}

// Action 40 matches the row 39 to 40: first and last are 8, reach 1600, from -1200 to 1000, and
// the animation is 25. Without a matching row, out is reset to its defaults, so no values of an
// earlier call remain. out must not be null.
bool GetAnimationContact(int action, ContactWindow* out)
{
    for (const ContactRow& row : kContacts)
    {
        if (action < row.nFirstAction || action > row.nLastAction)
            continue;
        out->nFirst = row.nFirst;
        out->nLast = row.nLast;
        out->nFrom = row.nFrom;
        out->nTo = row.nTo;
        out->nReach = row.nReach;
        out->nAnimId = static_cast<int16_t>(GetAnimationOfAction(action));
        // The action asked for, not the first of its row, so mirrored partners stay
        // distinguishable.
        out->nActionId = action;
        return true;
    }
    *out = ContactWindow{};
    return false;
}

// Looks only at its own ranges and never indexes the clip table, so any number may be passed.
bool IsLoopingAction(int action)
{
    static constexpr int kLooping[][2] = {{0, 0},     {3, 6},     {8, 8},     {92, 92},  {100, 100},
                                          {110, 110}, {120, 120}, {127, 127}, {131, 136}};
    return IsInRanges(action, kLooping, sizeof(kLooping) / sizeof(kLooping[0]));
}
