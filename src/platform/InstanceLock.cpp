#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
int g_nLockFd = -1;
}

std::string InstanceLockDir()
{
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    std::string path = dir != nullptr && dir[0] != '\0' ? dir : "/tmp";
    if (path.back() != '/')
        path += '/';
    return path;
}

bool ClaimInstanceLock(const std::string& path)
{
    if (g_nLockFd >= 0)
        return true;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        std::fprintf(stderr, "%s: cannot create the instance lock: %s\n", path.c_str(),
                     std::strerror(errno));
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK)
            return false;
        std::fprintf(stderr, "%s: cannot lock: %s\n", path.c_str(), std::strerror(error));
        return true;
    }
    g_nLockFd = fd;
    return true;
}

void ReleaseInstanceLock()
{
    if (g_nLockFd >= 0)
    {
        close(g_nLockFd);
        g_nLockFd = -1;
    }
}
