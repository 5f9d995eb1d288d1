/*
 * Keeps one copy running by means of a file lock, and lets a later copy signal the first. Claiming
 * locks the file and publishes the process id; a refused copy reads that id and sends SIGUSR1,
 * whose handler sets a flag that TakeRaiseRequest polls.
 */
#include "platform/InstanceLock.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
// The open descriptor is the lock; -1 means not held.
int g_nLockFd = -1;
volatile std::sig_atomic_t g_bRaiseRequested = 0;

void OnRaiseRequest(int)
{
    g_bRaiseRequested = 1;
}

// The holder's id goes into the file; the handler is in place before anyone can read it.
void PublishHolder(int fd)
{
    // Without a handler, SIGUSR1 would end the process.
    std::signal(SIGUSR1, OnRaiseRequest);
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%ld\n", long(getpid()));
    if (ftruncate(fd, 0) != 0 || pwrite(fd, text, size_t(length), 0) != length)
        std::fprintf(stderr, "cannot write the instance lock's process id\n");
}
} // namespace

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
    // The file is not truncated on opening, since a copy about to be refused must leave the
    // holder's id intact. O_CLOEXEC keeps the lock from passing to programs this process starts.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        std::fprintf(stderr, "%s: cannot create the instance lock: %s\n", path.c_str(),
                     std::strerror(errno));
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        // close may overwrite errno, so it is saved first.
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK)
            return false;
        std::fprintf(stderr, "%s: cannot lock: %s\n", path.c_str(), std::strerror(error));
        return true;
    }
    g_nLockFd = fd;
    PublishHolder(fd);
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

bool SignalInstanceLockHolder(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Zero-filled and read one byte short, so strtol finds a terminator.
    char text[32] = {};
    const ssize_t length = read(fd, text, sizeof text - 1);
    close(fd);
    if (length <= 0)
        return false;
    const long pid = std::strtol(text, nullptr, 10);
    // kill treats zero and negative ids as process groups, so only positive ones are used.
    return pid > 0 && pid != long(getpid()) && kill(pid_t(pid), SIGUSR1) == 0;
}

bool TakeRaiseRequest()
{
    if (!g_bRaiseRequested)
        return false;
    // Several signals before this point count as one request.
    g_bRaiseRequested = 0;
    return true;
}
