// The single-instance lock both backends use: an exclusive flock on a file, held until
// released or the process ends. The holder writes its process id into the file, so that a
// second copy can ask it to come to the front (SIGUSR1) before exiting.
#pragma once
#include <string>

// The folder for lock files: $XDG_RUNTIME_DIR, else /tmp; ending in '/'.
std::string InstanceLockDir();

// True when the lock on the file at path was taken (or is held already by this process), or
// when the file cannot be made at all (logged; a lock that cannot exist does not stop the run).
// False when another process holds it.
bool ClaimInstanceLock(const std::string& path);
void ReleaseInstanceLock();

// Asks the process holding the lock at path to bring its window to the front; false when no
// holder could be reached.
bool SignalInstanceLockHolder(const std::string& path);
// True once after a raise request has arrived (main thread; the signal only sets a flag).
bool TakeRaiseRequest();
