/*
 * Adapts CFile to the stream interface by passing calls on to the file it holds. It adds the
 * remembered open mode and the typed read that the CTypedStream base may call as a friend.
 */
#include "app/CFileStream.h"

#include <cstring>

CFileStream::~CFileStream()
{
    Close();
}

bool CFileStream::Open(const char* name, uint32_t mode)
{
    m_uMode = mode;
    return m_file.Open(name, mode);
}

bool CFileStream::OpenPath(const char* path, uint32_t mode)
{
    m_uMode = mode;
    return m_file.OpenPath(path, mode);
}

int32_t CFileStream::GetSize()
{
    return m_file.GetSize();
}

int32_t CFileStream::Tell()
{
    return m_file.Tell();
}

bool CFileStream::Seek(int32_t offset)
{
    return m_file.Seek(offset, kFileSeekStart);
}

bool CFileStream::Skip(int32_t delta)
{
    return m_file.Seek(delta, kFileSeekCurrent);
}

bool CFileStream::IsReadMode()
{
    // Exact comparison: the read flag combined with another flag does not count as read mode.
    return m_uMode == kFileModeRead;
}

int32_t CFileStream::Read(void* dst, int32_t count)
{
    return m_file.Read(dst, count);
}

bool CFileStream::ReadTyped(uint8_t* b, int32_t width)
{
    // With 2 bytes left, a 4-byte value reads as 0, not as half a value, though those 2 bytes are
    // consumed.
    if (m_file.Read(b, width) == width)
        return true;
    std::memset(b, 0, size_t(width));
    return false;
}

int32_t CFileStream::Write(const void* src, int32_t count)
{
    return m_file.Write(src, count);
}

void CFileStream::Close()
{
    m_file.Close();
}
