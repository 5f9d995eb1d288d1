// Process-wide values set by the shell at start-up.
#pragma once

// The executable's folder, ending in a path separator; every data file path starts
// with it. Empty means the current directory.
extern char g_szExeDir[260];
