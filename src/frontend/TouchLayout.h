// Touch targets: rectangles of the 240x320 screen with an action code, grouped in layouts of
// three variants each (record = layout x 3 + variant).
#pragma once
#include <cstdint>

constexpr int kTouchLayouts = 39;
constexpr int kTouchVariants = 3;
constexpr int kTouchRecords = kTouchLayouts * kTouchVariants;
constexpr int kTouchZonesPerLayout = 80;

struct TouchZone
{
    int16_t x, y, w, h;
    int16_t action;
    int16_t param;
};

struct TouchLayout
{
    int32_t count;
    TouchZone zones[kTouchZonesPerLayout];
};

static_assert(sizeof(TouchZone) == 12 && sizeof(TouchLayout) == 964);
