// Paths of files in the data folder beside the executable.
#pragma once
#include <string>

// g_szExeDir + "Data/" + name, with every '\' of the name turned into '/'.
std::string DataFilePath(const char* name);
