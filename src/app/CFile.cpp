/*
 * Wraps a C file handle so that callers get 32-bit sizes and plain failure values. Both ways of
 * opening end in OpenPath, which records whether the file is written; Close uses that to decide
 * whether the data must be forced to disk. The destructor closes too, but only an explicit Close
 * reports a failed write.
 */
#include "app/CFile.h"

#include "app/DataPath.h"

#include <cerrno>
#include <unistd.h>

CFile::~CFile()
{
    Close();
}

bool CFile::Open(const char* name, uint32_t mode)
{
    return OpenPath(DataFilePath(name).c_str(), mode);
}

bool CFile::OpenPath(const char* path, uint32_t mode)
{
    Close();
    char szMode[3] = {'r', 'b', '\0'};
    // Write and create win over append: create with append (12) opens as "wb" and empties the
    // file.
    if (mode & (kFileModeWrite | kFileModeCreate))
        szMode[0] = 'w';
    else if (mode & kFileModeAppend)
        szMode[0] = 'a';
    m_pFile = std::fopen(path, szMode);
    m_bWriting = szMode[0] != 'r';
    return m_pFile != nullptr;
}

int32_t CFile::Read(void* dst, int32_t count)
{
    if (!m_pFile || count <= 0)
        return 0;
    return int32_t(std::fread(dst, 1, size_t(count), m_pFile));
}

int32_t CFile::Write(const void* src, int32_t count)
{
    if (!m_pFile || count <= 0)
        return 0;
    return int32_t(std::fwrite(src, 1, size_t(count), m_pFile));
}

int32_t CFile::Tell()
{
    if (!m_pFile)
        return -1;
    const long pos = std::ftell(m_pFile);
    // A position that does not fit 32 bits is reported as -1, not cut short.
    return pos < 0 || pos > INT32_MAX ? -1 : int32_t(pos);
}

int32_t CFile::GetSize()
{
    if (!m_pFile)
        return -1;
    // The size is found by seeking to the end, so the position is kept and put back afterwards.
    const long pos = std::ftell(m_pFile);
    if (pos < 0 || std::fseek(m_pFile, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(m_pFile);
    std::fseek(m_pFile, pos, SEEK_SET);
    return size < 0 || size > INT32_MAX ? -1 : int32_t(size);
}

bool CFile::Seek(int32_t offset, int origin)
{
    if (!m_pFile)
        return false;
    if (origin == kFileSeekStart)
        return std::fseek(m_pFile, offset, SEEK_SET) == 0;
    if (origin == kFileSeekCurrent)
        return std::fseek(m_pFile, offset, SEEK_CUR) == 0;
    return false;
}

bool CFile::Close()
{
    if (!m_pFile)
        return false;
    // A file that cannot be synchronised at all (EINVAL: a device or pipe) still counts.
    const bool bSynced = !m_bWriting || (std::fflush(m_pFile) == 0 &&
                                         (fsync(fileno(m_pFile)) == 0 || errno == EINVAL));
    // fclose stands first so that the handle is released even when the sync failed.
    const bool bOk = std::fclose(m_pFile) == 0 && bSynced;
    m_pFile = nullptr;
    return bOk;
}
