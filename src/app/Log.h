// Diagnostics. LogError writes one line to stderr (a bad or missing file, named);
// DebugPrint is the game's debug log, which prints nothing in this build.
#pragma once

#include <cstdarg>

void LogError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void LogErrorV(const char* fmt, std::va_list args) __attribute__((format(printf, 1, 0)));

template <typename... Args> inline const char* DebugPrint(const char* fmt, Args...)
{
    return fmt;
}
