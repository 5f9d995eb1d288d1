/*
 * Cuts the path behind /proc/self/exe after its last slash: /opt/game/run gives /opt/game/.
 */
#include "platform/Platform.h"

#include <unistd.h>

std::string PlatformExeDir()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "./";
    // readlink adds no terminating zero, so its length is used.
    std::string dir(path, size_t(n));
    const size_t slash = dir.rfind('/');
    if (slash == std::string::npos)
        return "./";
    dir.resize(slash + 1);
    return dir;
}
