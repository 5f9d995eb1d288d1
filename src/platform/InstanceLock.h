// The single-instance lock both backends use: an exclusive flock on a file, held until
// released or the process ends.
#pragma once
#include <string>

// The folder for lock files: $XDG_RUNTIME_DIR, else /tmp; ending in '/'.
std::string InstanceLockDir();

// True when the lock on the file at path was taken (or is held already by this process), or
// when the file cannot be made at all (logged; a lock that cannot exist does not stop the run).
// False when another process holds it.
bool ClaimInstanceLock(const std::string& path);
void ReleaseInstanceLock();
