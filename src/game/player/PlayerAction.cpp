/*
 * Translates action numbers into the clip that shows them, the window in which they can touch the
 * ball, and whether they loop. Two constant tables carry the data: kActions is indexed directly by
 * action number, while kContacts is searched by action range. GetActionClip reads the first table
 * and reports why a clip is absent; GetAnimationOfAction reads it through a list of accepted
 * actions and falls back to ANIM_WAIT instead. GetAnimationContact combines a row of the second
 * table with the id from GetAnimationOfAction. Nothing here keeps mutable state, so the functions
 * can be called in any order.
 */
#include "game/player/PlayerAction.h"
#include "game/player/AnimId.h"

namespace
{
// Both markers are negative so that a single test for nAnim below zero catches either of them,
// while GetActionClip compares them one by one to give different results. Real clip ids must
// therefore stay at zero or above.
constexpr int kNoClip = -1;
constexpr int kPastTable = -2; // names a clip beyond the 88 of the table

// A row carries no action number of its own; its position in kActions is the number. Inserting or
// removing a row shifts every later action. If rows are missing at the end, the language fills
// them with clip id 0 and no mirroring, without an error.
struct ActionEntry
{
    // Eight signed bits hold ids up to 127. A larger constant in the table is a narrowing
    // conversion inside braces and does not compile.
    int8_t nAnim; // an AnimId, kNoClip or kPastTable
    bool bMirror;
};

// Animation id and mirror flag of every action 0..135.
constexpr ActionEntry kActions[kActionCount] = {
    {ANIM_WAIT, false},                       // 0
    {ANIM_RUN, false},                        // 1
    {ANIM_FASTRUN, false},                    // 2
    {ANIM_STEPSIDE_LEFT, true},               // 3
    {ANIM_STEPSIDE_LEFT, false},              // 4
    {ANIM_STEPFORWARD, false},                // 5
    {ANIM_STEPBACKWARD, false},               // 6
    {kNoClip, false},                         // 7
    {ANIM_SLOWDOWN, false},                   // 8
    {ANIM_DECSPEED, false},                   // 9
    {kNoClip, false},                         // 10
    {kNoClip, false},                         // 11
    {ANIM_TURN90_LEFT, false},                // 12
    {ANIM_TURN90_LEFT, true},                 // 13
    {ANIM_TURN90_LEFT_FAST, false},           // 14
    {ANIM_TURN90_LEFT_FAST, true},            // 15
    {ANIM_TURN180, false},                    // 16
    {ANIM_TURN180_FAST, false},               // 17
    {ANIM_TURN45_WITHBALL_LEFT, false},       // 18
    {ANIM_TURN45_WITHBALL_LEFT, true},        // 19
    {ANIM_TURN45_WITHBALL_LEFT, false},       // 20
    {ANIM_TURN45_WITHBALL_LEFT, true},        // 21
    {ANIM_TURN90_WITHBALL_LLEG2L, false},     // 22
    {ANIM_TURN90_WITHBALL_LLEG2R, false},     // 23
    {ANIM_TURN90_WITHBALL_LLEG2R, true},      // 24
    {ANIM_TURN90_WITHBALL_LLEG2L, true},      // 25
    {ANIM_TURN180_WITHBALL, false},           // 26
    {ANIM_TURN180_WITHBALL_FAST, false},      // 27
    {ANIM_TURN180_WITHBALL_FAST_LONG, false}, // 28
    {ANIM_CONTROL_RUN, false},                // 29
    {ANIM_SHOOT, false},                      // 30
    {ANIM_SHOOT, true},                       // 31
    {ANIM_BIKE, false},                       // 32
    {ANIM_SPECIAL_SHOT, false},               // 33
    {ANIM_HEAD_PASS, false},                  // 34
    {ANIM_HEAD_PASS_RIGHT, false},            // 35
    {ANIM_HEAD_PASS_RIGHT, true},             // 36
    {ANIM_HEADER_DIVING, false},              // 37
    {ANIM_HEADER_JUMP_FRONT, false},          // 38
    {ANIM_HALF_VOLLY, true},                  // 39
    {ANIM_HALF_VOLLY, false},                 // 40
    {ANIM_KICK, false},                       // 41
    {ANIM_FAKE_SHOOT, false},                 // 42
    {ANIM_FAKE_SHOOT, true},                  // 43
    {ANIM_KICK, false},                       // 44
    {ANIM_KICK, true},                        // 45
    {ANIM_KICK90_LEFT, false},                // 46
    {ANIM_KICK90_LEFT, true},                 // 47
    {ANIM_KICK180, false},                    // 48
    {ANIM_KICK180, true},                     // 49
    {ANIM_KICK_FAST, false},                  // 50
    {ANIM_HEEL_PASS, false},                  // 51
    {ANIM_HEEL_PASS, true},                   // 52
    {ANIM_KICK_STRONG, false},                // 53
    {ANIM_KICK_STRONG, true},                 // 54
    {ANIM_SPECIAL_SHOT, false},               // 55
    {ANIM_KICK_STRONG90_LEFT, false},         // 56
    {ANIM_KICK_STRONG90_LEFT, true},          // 57
    {ANIM_KICK_STRONG180, false},             // 58
    {ANIM_KICK_STRONG180, true},              // 59
    {ANIM_HEADER_JUMP, true},                 // 60
    {ANIM_HEADER_JUMP, false},                // 61
    {ANIM_CONTROL, false},                    // 62
    {ANIM_CONTROL90_LEFT, false},             // 63
    {ANIM_CONTROL90_LEFT, true},              // 64
    {ANIM_CONTROL180, false},                 // 65
    {ANIM_CONTROL_HIGH, false},               // 66
    {ANIM_CONTROL_HIGH90_LEFT, false},        // 67
    {ANIM_CONTROL_HIGH90_LEFT, true},         // 68
    {ANIM_CONTROL_HIGH180, false},            // 69
    {ANIM_STOPBALL, false},                   // 70
    {ANIM_STOPBALL, false},                   // 71
    {ANIM_CONTROL_RUN, false},                // 72
    {ANIM_CONTROL_HIGH_RUN, false},           // 73
    {ANIM_CONTROL_JUMP_RUN, false},           // 74
    {ANIM_FAST_BREAK, false},                 // 75
    {ANIM_TACKLE, false},                     // 76
    {ANIM_SLIDETACKLE, false},                // 77
    {ANIM_SLIDETACKLE_LEFT, false},           // 78
    {ANIM_SLIDETACKLE_LEFT, true},            // 79
    {ANIM_SLIDETACKLE, false},                // 80
    {ANIM_SLIDETACKLE_LEFT, false},           // 81
    {ANIM_SLIDETACKLE_LEFT, true},            // 82
    {ANIM_STRUGGLE_COVER, false},             // 83
    {ANIM_STRUGGLE_PULL_RUN, true},           // 84
    {ANIM_STRUGGLE_PULL_RUN, false},          // 85
    {ANIM_STRUGGLE_RESIST_RUN, false},        // 86
    {ANIM_STRUGGLE_RESIST_RUN, true},         // 87
    {ANIM_STUMBLE, false},                    // 88
    {ANIM_STAGGER, false},                    // 89
    {ANIM_DODGE_JUMP, false},                 // 90
    {ANIM_STAGGER_FAST, false},               // 91
    {ANIM_THROW_IN_READY, false},             // 92
    {ANIM_THROW_IN, false},                   // 93
    {ANIM_STAND_FK, false},                   // 94
    {ANIM_CROSSING, false},                   // 95
    {ANIM_FLIP_FLAP, false},                  // 96
    {ANIM_FLIP_FLAP, true},                   // 97
    {ANIM_MARSILLE_ROULETTE, true},           // 98
    {ANIM_MARSILLE_ROULETTE, false},          // 99
    {ANIM_GK_GUARD, false},                   // 100
    {ANIM_GK_RUSH_OUT, true},                 // 101
    {ANIM_GK_RUSH_OUT, false},                // 102
    {ANIM_GK_KICK_OUT, false},                // 103
    {ANIM_GK_SAVE_MID_GROUND, false},         // 104
    {ANIM_GK_SAVE_RIGHT_JUMP, false},         // 105
    {ANIM_GK_SAVE_RIGHT_JUMP, true},          // 106
    {ANIM_GK_SAVE_RIGHT_SIDE_DOWN, false},    // 107
    {ANIM_GK_SAVE_RIGHT_SIDE_DOWN, true},     // 108
    {ANIM_GK_STAND_WITH_BALL, false},         // 109
    {ANIM_GK_RUN_WITH_BALL, false},           // 110
    {ANIM_GK_UP_TO_STAND, false},             // 111
    {ANIM_GK_CATCHBALL, false},               // 112
    {ANIM_GK_SAVE_UP, false},                 // 113
    {ANIM_GK_SAVE_WARD, true},                // 114
    {ANIM_GK_SAVE_WARD, false},               // 115
    {ANIM_GK_THROW_BALL, true},               // 116
    {ANIM_GK_THROW_BALL, false},              // 117
    {ANIM_GET_UP, false},                     // 118
    {ANIM_REFEREE_RAISECARD, false},          // 119
    {ANIM_WIN_RUN, false},                    // 120
    {ANIM_WIN_NORMAL, false},                 // 121
    {kPastTable, false},                      // 122
    {kPastTable, false},                      // 123
    {kPastTable, false},                      // 124
    {ANIM_WIN_EXTREME02, false},              // 125
    {ANIM_WIN_KISS, false},                   // 126
    {ANIM_LOSE_POSE, false},                  // 127
    {kPastTable, false},                      // 128
    {kPastTable, false},                      // 129
    {ANIM_ANGRY, false},                      // 130
    {ANIM_ANGRY_TURN, false},                 // 131
    {kPastTable, false},                      // 132
    {ANIM_WALK, false},                       // 133
    {ANIM_POSE_01, false},                    // 134
    {ANIM_POSE_02, false},                    // 135
};

// One contact window shared by a run of neighbouring actions. The initialisers are positional,
// with the reach standing between the first/last pair and the from/to pair, so take care with the
// order when adding a row.
struct ContactRow
{
    // Both ends are inclusive, so a row for a single action repeats its number, as in 26, 26.
    int16_t nFirstAction, nLastAction;
    int16_t nFirst, nLast, nReach, nFrom, nTo;
};

// Windows belong to actions rather than clips, because one clip can serve actions with different
// windows: 77 and 80 both show ANIM_SLIDETACKLE, but 77 has first and last 8 while 80 runs from 6
// to 18. The ranges ascend and do not overlap, so each action matches at most one row. Actions in
// the gaps, such as 3 to 17 or 83 to 94, have no window.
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

// Both bounds of a range are inclusive. The array arrives as a plain pointer, so count must be the
// real number of ranges; the callers derive it with sizeof from the array itself, which keeps it
// right when a range is added.
bool IsInRanges(int action, const int (*ranges)[2], int count)
{
    for (int i = 0; i < count; ++i)
        if (action >= ranges[i][0] && action <= ranges[i][1])
            return true;
    return false;
}
} // namespace

// Gives three kinds of answer: action 13 yields ACTION_CLIP with ANIM_TURN90_LEFT mirrored, action
// 7 yields ACTION_NO_CLIP, and action 122 yields ACTION_REFUSED. The clip id is 0 in the last two
// cases, so the caller must look at the kind before using the id.
ActionClip GetActionClip(int action)
{
    // The range tests must come before the table lookup; short-circuit evaluation keeps a negative
    // or too large number from ever indexing kActions.
    if (action < 0 || action >= kActionCount || kActions[action].nAnim == kNoClip)
        return {ACTION_NO_CLIP, 0, false};
    // Needs no range test of its own, since the line above has already returned for every number
    // outside the table.
    if (kActions[action].nAnim == kPastTable)
        return {ACTION_REFUSED, 0, false};
    return {ACTION_CLIP, kActions[action].nAnim, kActions[action].bMirror};
}

// Gives an id for any input but drops the mirror flag, and it can disagree with GetActionClip.
// Action 17 has ANIM_TURN180_FAST in the table, yet it is not in the accepted list and comes back
// as ANIM_WAIT.
int GetAnimationOfAction(int action)
{
    static constexpr int kListed[][2] = {{1, 4},    {6, 6},     {9, 9},     {16, 16},  {18, 91},
                                         {95, 102}, {104, 108}, {111, 115}, {118, 118}};
    // Must precede the list test: 55 lies inside the range 18 to 91 and would otherwise return the
    // table's ANIM_SPECIAL_SHOT, which is what GetActionClip still gives for it.
    if (action == 55)
        return ANIM_KICK_STRONG;
    // Also serves as the bounds check for the lookup below, because every listed range lies within
    // 0 to 135. A new range has to stay within the table too.
    if (!IsInRanges(action, kListed, sizeof(kListed) / sizeof(kListed[0])))
        return ANIM_WAIT;
    // Keeps a marker from leaving as if it were a clip id: were the list widened to take in action
    // 7, the result would be ANIM_WAIT and not -1.
    return kActions[action].nAnim < 0 ? int(ANIM_WAIT) : kActions[action].nAnim;
}

// Writes to out whether or not a window is found, so out must not be null. Action 80, for example,
// returns true with first 6, last 18, reach 1600 and the range 1800 to 3800.
bool GetAnimationContact(int action, ContactWindow* out)
{
    for (const ContactRow& row : kContacts)
    {
        // The first row that covers the action decides. Action 23 passes over the earlier rows and
        // stops at the one for 22 to 25.
        if (action < row.nFirstAction || action > row.nLastAction)
            continue;
        out->nFirst = row.nFirst;
        out->nLast = row.nLast;
        out->nFrom = row.nFrom;
        out->nTo = row.nTo;
        out->nReach = row.nReach;
        // All the ranges in kContacts fall within the list of GetAnimationOfAction, so this id is
        // never its ANIM_WAIT fallback. For action 55 it is ANIM_KICK_STRONG.
        out->nAnimId = static_cast<int16_t>(GetAnimationOfAction(action));
        // Tells mirrored twins apart: actions 30 and 31 get the same clip id and the same window,
        // and only this number differs.
        out->nActionId = action;
        return true;
    }
    *out = ContactWindow{};
    // The window has been reset by now, so a caller reusing one object does not see values left
    // from an earlier action.
    return false;
}

// Looping depends on the action number alone, not on the clip or the kind GetActionClip reports.
// Action 0 gives true, 1 and 2 give false, and 3 gives true again.
bool IsLoopingAction(int action)
{
    static constexpr int kLooping[][2] = {{0, 0},     {3, 6},     {8, 8},     {92, 92},  {100, 100},
                                          {110, 110}, {120, 120}, {127, 127}, {131, 136}};
    return IsInRanges(action, kLooping, sizeof(kLooping) / sizeof(kLooping[0]));
}
