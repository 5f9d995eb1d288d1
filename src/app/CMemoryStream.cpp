/*
 * Holds a whole resource in memory and reads it through a moving position. A named stream tries
 * the current resource packs first and falls back to the data folder; a stream made from a block
 * of memory takes its own copy. If neither source can be read, no buffer is set and reads give
 * zeros. All reads and writes are limited by Remaining, so the position itself may lie anywhere.
 */
#include "app/CMemoryStream.h"

#include "app/CFileStream.h"
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"
#include "app/DataPath.h"
#include "app/Log.h"

#include <cstring>

CMemoryStream::CMemoryStream(const char* name)
{
    if (!LoadFromPack(name))
        LoadFromFolder(name);
}

CMemoryStream::CMemoryStream(const void* data, int32_t size)
{
    if (size <= 0)
        return;
    m_pBuffer = new uint8_t[size_t(size)];
    std::memcpy(m_pBuffer, data, size_t(size));
    m_nSize = size;
    m_bOwnsBuffer = true;
}

CMemoryStream::~CMemoryStream()
{
    Close();
}

bool CMemoryStream::LoadFromPack(const char* name)
{
    const ResourceDirEntry* pRecord = nullptr;
    CResourcePack* pPack = nullptr;
    uint32_t uSize = 0;
    if (!FindResource(CResourcePackList::GetCurrent(), name, &pRecord, &pPack, &uSize))
        return false;
    // An empty entry still gets one byte, so it counts as found and the folder is not searched.
    uint8_t* pBuffer = new uint8_t[uSize ? uSize : 1];
    // A failed read returns false as well, which sends the constructor on to the data folder.
    if (!pPack->ReadEntry(pRecord, pBuffer, uSize))
    {
        delete[] pBuffer;
        return false;
    }
    m_pBuffer = pBuffer;
    m_nSize = int32_t(uSize);
    m_bOwnsBuffer = true;
    return true;
}

void CMemoryStream::LoadFromFolder(const char* name)
{
    CFileStream file;
    if (!file.Open(name, kFileModeRead))
        return;
    const int32_t size = file.GetSize();
    // The negative test comes first, as -1 marks a failed GetSize; only then is the cast to
    // unsigned meaningful.
    if (size < 0 || uint32_t(size) > kPackMaxEntrySize)
    {
        LogError("%s: cannot read (size %d)", DataFilePath(name).c_str(), size);
        return;
    }
    if (size == 0)
        return;
    uint8_t* pBuffer = new uint8_t[size_t(size)];
    if (file.Read(pBuffer, size) != size)
    {
        LogError("%s: read error", DataFilePath(name).c_str());
        delete[] pBuffer;
        return;
    }
    m_pBuffer = pBuffer;
    m_nSize = size;
    m_bOwnsBuffer = true;
}

int32_t CMemoryStream::Remaining() const
{
    // Seek and Skip accept every offset, so a position before the start or past the end is caught
    // here and counts as nothing left.
    if (m_nPos < 0 || m_nPos >= m_nSize)
        return 0;
    return int32_t(m_nSize - m_nPos);
}

int32_t CMemoryStream::GetSize()
{
    return m_nSize;
}

int32_t CMemoryStream::Tell()
{
    return int32_t(m_nPos);
}

bool CMemoryStream::Seek(int32_t offset)
{
    m_nPos = offset;
    return true;
}

bool CMemoryStream::Skip(int32_t delta)
{
    m_nPos += delta;
    return true;
}

bool CMemoryStream::IsReadMode()
{
    return false;
}

int32_t CMemoryStream::Read(void* dst, int32_t count)
{
    if (count <= 0)
        return 0;
    // At position 8 of 10, a read of 4 copies 2 bytes, zeroes the other 2, moves to 10 and returns
    // 2.
    const int32_t n = count < Remaining() ? count : Remaining();
    if (n > 0)
        std::memcpy(dst, m_pBuffer + m_nPos, size_t(n));
    std::memset(static_cast<uint8_t*>(dst) + n, 0, size_t(count - n));
    m_nPos += n;
    return n;
}

bool CMemoryStream::ReadTyped(uint8_t* b, int32_t width)
{
    if (Remaining() < width)
    {
        std::memset(b, 0, size_t(width));
        // A value that does not fit whole uses up the rest: with 3 bytes left, a 4-byte read gives
        // 0 and stops at the end.
        m_nPos += Remaining();
        return false;
    }
    std::memcpy(b, m_pBuffer + m_nPos, size_t(width));
    m_nPos += width;
    return true;
}

int32_t CMemoryStream::Write(const void* src, int32_t count)
{
    if (count <= 0)
        return 0;
    // The buffer does not grow: a write past the end is cut, and the return value tells how much
    // was stored.
    const int32_t n = count < Remaining() ? count : Remaining();
    if (n > 0)
        std::memcpy(m_pBuffer + m_nPos, src, size_t(n));
    m_nPos += n;
    return n;
}

void CMemoryStream::Close()
{
    if (m_bOwnsBuffer)
        delete[] m_pBuffer;
    // Clearing the members makes a second Close harmless, such as the destructor's after an
    // explicit one.
    m_pBuffer = nullptr;
    m_nPos = 0;
    m_nSize = 0;
    m_bOwnsBuffer = false;
}
