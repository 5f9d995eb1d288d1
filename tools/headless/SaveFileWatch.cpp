/*
 * Compares the file's inode, size and modification time with those last seen, and reads and traces
 * it only when one differs. A missing file leaves the remembered values alone.
 */
#include "SaveFileWatch.h"

#include "platform/headless/Headless.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <vector>
#include <zlib.h>

void CSaveFileWatch::Poll()
{
    struct stat info = {};
    if (stat(m_path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const int64_t modified = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    if (info.st_ino == m_uInode && info.st_size == m_nSize && modified == m_nModified)
        return;
    m_uInode = info.st_ino;
    m_nSize = info.st_size;
    m_nModified = modified;
    std::ifstream file(m_path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), bytes.data(), uInt(bytes.size()));
    // Without a slash the result is npos, and npos + 1 wraps to 0, so the whole path is the name.
    const size_t slash = m_path.find_last_of('/');
    HeadlessTrace("save write %s size=%zu crc=%08lx", m_path.substr(slash + 1).c_str(),
                  bytes.size(), crc);
}
