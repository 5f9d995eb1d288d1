// One named timer of the profiler: ticks in milliseconds.
#pragma once
#include <cstdint>

struct ProfilerEntry
{
    char name[256];
    uint32_t uStartTick;
    uint32_t uEndTick;
};
