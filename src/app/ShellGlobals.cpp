#include "app/ShellGlobals.h"

char g_szExeDir[260];
