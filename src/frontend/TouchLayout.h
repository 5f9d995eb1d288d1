// Touch targets: rectangles of the 240x320 screen with an action code, grouped in layouts of
// three variants each (record = layout x 3 + variant).
#pragma once
#include "app/InputQueries.h"

#include <cstdint>

// Layouts 0..34 are the menu screens by id (ScreenId); these follow them.
enum TouchLayoutId
{
    TOUCH_LAYOUT_LANGUAGE = 35,     // the language choice
    TOUCH_LAYOUT_SOUND_OPTION = 36, // the sound question
    TOUCH_LAYOUT_REPLAY = 37,       // the match while an instant replay runs
    TOUCH_LAYOUT_MATCH = 38,        // the match otherwise
};

// What a tap on a zone of a menu screen does (the operations of CMenuScreen).
enum TouchAction
{
    TOUCH_SELECT = 0, // select item param
    TOUCH_LEFT = 1,   // when param is 255 or the focused item
    TOUCH_RIGHT = 2,  // the same
    TOUCH_PREV = 3,
    TOUCH_NEXT = 4,
    TOUCH_LEFT_SOFT_KEY = 5,
    TOUCH_RIGHT_SOFT_KEY = 6,
    TOUCH_KEY1 = 7,
    TOUCH_KEY3 = 8,
    TOUCH_FOCUS = 9, // focus item param
    TOUCH_ACTION_COUNT = 10,
};

constexpr int kTouchLayouts = 39;
constexpr int kTouchAnyItem = 255; // the param of a left or right zone for any item
constexpr int kTouchVariants = 3;
constexpr int kTouchRecords = kTouchLayouts * kTouchVariants;
constexpr int kTouchZonesPerLayout = 80;

struct TouchZone
{
    int16_t x, y, w, h;
    int16_t action;
    int16_t param;

    // Left and top edges inside, right and bottom edges outside.
    bool Contains(int px, int py) const
    {
        const int32_t point[2] = {px, py};
        return PointInRect(&x, point);
    }
};

struct TouchLayout
{
    int32_t count;
    TouchZone zones[kTouchZonesPerLayout];

    // Calls fn for each zone containing (px, py), from the last zone to the first, until fn
    // returns true.
    template <typename Fn> void ScanAt(int px, int py, Fn fn) const
    {
        const int n = count < kTouchZonesPerLayout ? count : kTouchZonesPerLayout;
        for (int i = n - 1; i >= 0; --i)
            if (zones[i].Contains(px, py) && fn(zones[i]))
                return;
    }
};

static_assert(sizeof(TouchZone) == 12 && sizeof(TouchLayout) == 964);
