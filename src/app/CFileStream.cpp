#include "app/CFileStream.h"

#include "app/ByteOrder.h"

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
    return m_uMode == kFileModeRead;
}

int32_t CFileStream::Read(void* dst, int32_t count)
{
    return m_file.Read(dst, count);
}

bool CFileStream::ReadTyped(uint8_t* b, int32_t width)
{
    if (m_file.Read(b, width) == width)
        return true;
    std::memset(b, 0, size_t(width));
    return false;
}

int32_t CFileStream::ReadS8()
{
    uint8_t b[1];
    ReadTyped(b, 1);
    return int8_t(b[0]);
}

int32_t CFileStream::ReadU8()
{
    uint8_t b[1];
    ReadTyped(b, 1);
    return b[0];
}

int32_t CFileStream::ReadS16()
{
    uint8_t b[2];
    ReadTyped(b, 2);
    return int16_t(LoadU16LE(b));
}

int32_t CFileStream::ReadU16()
{
    uint8_t b[2];
    ReadTyped(b, 2);
    return int32_t(LoadU16LE(b));
}

int32_t CFileStream::ReadS32()
{
    uint8_t b[4];
    ReadTyped(b, 4);
    return int32_t(LoadU32LE(b));
}

int32_t CFileStream::ReadU32()
{
    uint8_t b[4];
    ReadTyped(b, 4);
    return int32_t(LoadU32LE(b));
}

int32_t CFileStream::ReadS16BE()
{
    uint8_t b[2];
    ReadTyped(b, 2);
    return int16_t(LoadU16BE(b));
}

int32_t CFileStream::ReadU16BE()
{
    uint8_t b[2];
    ReadTyped(b, 2);
    return int32_t(LoadU16BE(b));
}

int32_t CFileStream::ReadS32BE()
{
    uint8_t b[4];
    ReadTyped(b, 4);
    return int32_t(LoadU32BE(b));
}

int32_t CFileStream::ReadU32BE()
{
    uint8_t b[4];
    ReadTyped(b, 4);
    return int32_t(LoadU32BE(b));
}

int32_t CFileStream::Write(const void* src, int32_t count)
{
    return m_file.Write(src, count);
}

int32_t CFileStream::WriteU8(uint32_t v)
{
    const uint8_t b = uint8_t(v);
    return m_file.Write(&b, 1);
}

int32_t CFileStream::WriteU16(uint32_t v)
{
    uint8_t b[2];
    StoreU16LE(b, v);
    return m_file.Write(b, 2);
}

int32_t CFileStream::WriteU32(uint32_t v)
{
    uint8_t b[4];
    StoreU32LE(b, v);
    return m_file.Write(b, 4);
}

int32_t CFileStream::WriteU16BE(uint32_t v)
{
    uint8_t b[2];
    StoreU16BE(b, v);
    return m_file.Write(b, 2);
}

int32_t CFileStream::WriteU32BE(uint32_t v)
{
    uint8_t b[4];
    StoreU32BE(b, v);
    return m_file.Write(b, 4);
}

void CFileStream::Close()
{
    m_file.Close();
}
