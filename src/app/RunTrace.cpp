/*
 * Formats each trace line into a stack buffer, cut at 511 characters, and passes it to the single
 * current sink.
 */
#include "app/RunTrace.h"

#include <cstdarg>
#include <cstdio>

namespace
{
RunTraceSink g_sink = nullptr;
}

void SetRunTraceSink(RunTraceSink sink)
{
    g_sink = sink;
}

void RunTrace(const char* fmt, ...)
{
    if (g_sink == nullptr)
        return;
    char line[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(line, sizeof line, fmt, args);
    va_end(args);
    // The line lives only for this call, so a sink must copy what it keeps.
    g_sink(line);
}
