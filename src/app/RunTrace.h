// The run trace: one line per notable event of the game (scene switches, sound requests),
// for the headless runner and the tests. Without a sink (the game) nothing is formatted.
#pragma once

using RunTraceSink = void (*)(const char* szLine);

void SetRunTraceSink(RunTraceSink sink);
void RunTrace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
