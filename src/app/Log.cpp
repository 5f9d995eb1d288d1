/*
 * Formats printf-style messages to stderr; the variadic form hands its arguments to the va_list
 * form, which adds the newline.
 */
#include "app/Log.h"

#include <cstdarg>
#include <cstdio>

void LogError(const char* fmt, ...)
{
    std::va_list args;
    va_start(args, fmt);
    LogErrorV(fmt, args);
    va_end(args);
}

void LogErrorV(const char* fmt, std::va_list args)
{
    std::vfprintf(stderr, fmt, args);
    std::fputc('\n', stderr);
}
