/*
 * Joins the executable's folder, Data/ and the name; backslashes are replaced in the folder part
 * as well.
 */
#include "app/DataPath.h"

#include "app/ShellGlobals.h"

#include <cstring>

std::string DataFilePath(const char* name)
{
    // strnlen bounds the read should the buffer lack a terminator.
    std::string path(g_szExeDir, strnlen(g_szExeDir, sizeof(g_szExeDir)));
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
        path += '/';
    path += "Data/";
    path += name;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}
