#include "app/Log.h"

#include <cstdarg>
#include <cstdio>

void LogError(const char* fmt, ...)
{
    std::va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputc('\n', stderr);
}
