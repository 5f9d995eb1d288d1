// Notices each new write of the save file: every write renames a new file into place, so
// the file's identity changes with each one.
#pragma once
#include <cstdint>
#include <string>
#include <sys/types.h>

class CSaveFileWatch
{
public:
    explicit CSaveFileWatch(std::string path) : m_path(std::move(path)) {}

    // Traces "save write <name> size=<bytes> crc=<crc-32>" when the file was written since
    // the last call.
    void Poll();

private:
    std::string m_path;
    ino_t m_uInode = 0;
    int64_t m_nSize = -1;
    int64_t m_nModified = 0;
};
