/*
 * Keeps the save file as one buffer of fixed size and moves it to and from disk whole.
 * OpenOrCreate comes first: it removes a leftover temporary file, then creates, replaces or reads
 * the save. Every write goes through WriteWhole, and the block, byte and setting accessors touch
 * only the buffer, so an edit reaches the disk with the next ReadWrite(true) or is dropped by a
 * read.
 */
#include "app/CSaveData.h"

#include "app/DataPath.h"
#include "app/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

CSaveData::CSaveData() : m_pBuffer(new uint8_t[kSize])
{
    SetDefaults();
}

CSaveData::~CSaveData() = default;

void CSaveData::SetDefaults()
{
    std::memset(m_pBuffer.get(), 0, kSize);
    // Empty competition slots are marked by 0xFF, so this must follow the fill with zeros.
    std::memset(m_pBuffer.get() + kSlotsOffset, 0xFF, kSlotsEnd - kSlotsOffset);
}

uint32_t CSaveData::Checksum(const uint8_t* pData, int nLength)
{
    // The table is built on first use and kept for the life of the object.
    if (!m_bCrcTableBuilt)
    {
        for (uint32_t n = 0; n < 256; ++n)
        {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            m_auCrcTable[n] = c;
        }
        m_bCrcTableBuilt = true;
    }
    // The usual CRC-32 starts from 0xFFFFFFFF. This one starts from 0, so a standard library
    // routine with its default start gives other values.
    uint32_t crc = 0;
    for (int i = 0; i < nLength; ++i)
        crc = m_auCrcTable[(crc ^ pData[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

bool CSaveData::Exists()
{
    const bool bOpened = m_file.Open(kFileName, kFileModeRead);
    m_file.Close();
    return bOpened;
}

// The new contents go to a temporary file that replaces the old one only once it is
// complete, so an interrupted save leaves the previous file intact.
bool CSaveData::WriteWhole(const uint8_t* pData)
{
    const std::string tempPath = DataFilePath(kTempFileName);
    if (!m_file.Open(kTempFileName, kFileModeWrite))
    {
        LogError("Cannot write the save file %s", tempPath.c_str());
        return false;
    }
    const int32_t written = m_file.Write(pData, kSize);
    const bool bClosed = m_file.Close();
    // A failed close counts as a failed write, since buffered data may reach the disk only then.
    // Checking it before the rename keeps a partial file from replacing the old save.
    if (written != kSize || !bClosed)
    {
        LogError("Cannot write the save file %s", tempPath.c_str());
        std::remove(tempPath.c_str());
        return false;
    }
    const std::string path = DataFilePath(kFileName);
    if (std::rename(tempPath.c_str(), path.c_str()) != 0)
    {
        LogError("Cannot replace the save file %s", path.c_str());
        std::remove(tempPath.c_str());
        return false;
    }
    return true;
}

bool CSaveData::ReadWrite(bool bWrite)
{
    if (bWrite)
        return WriteWhole(m_pBuffer.get());
    if (!m_file.Open(kFileName, kFileModeRead))
        return false;
    // Read into a local copy first, so that a short read leaves m_pBuffer unchanged.
    uint8_t aData[kSize];
    const bool bWhole = m_file.GetSize() == kSize && m_file.Read(aData, kSize) == kSize;
    m_file.Close();
    if (!bWhole)
    {
        LogError("The save file %s could not be read whole", DataFilePath(kFileName).c_str());
        return false;
    }
    std::memcpy(m_pBuffer.get(), aData, kSize);
    return true;
}

bool CSaveData::Reset()
{
    SetDefaults();
    return ReadWrite(true);
}

int CSaveData::OpenOrCreate()
{
    // What a save killed before its rename left behind; the save file itself is whole.
    std::remove(DataFilePath(kTempFileName).c_str());
    if (Exists())
    {
        m_file.Open(kFileName, kFileModeRead);
        const int32_t size = m_file.GetSize();
        m_file.Close();
        if (size != kSize)
        {
            LogError("The save file %s has %d bytes, not %d: replaced by defaults",
                     DataFilePath(kFileName).c_str(), int(size), kSize);
            m_bWasReset = true;
            if (!Reset())
                return kCreateFailed;
        }
        // Also runs after a reset, so the buffer ends up holding what the file really contains.
        if (!ReadWrite(false))
            return kCreateFailed;
    }
    else
    {
        // On a first call the buffer still holds the constructor's defaults. The sum covers bytes
        // 0 to 6058, everything before the checksum itself.
        SetChecksumValue(~Checksum(m_pBuffer.get(), kChecksumOffset));
        if (!ReadWrite(true))
            return kCreateFailed;
    }
    m_bLoaded = true;
    return 0;
}

// The slots must fill their area exactly: 356 + 12 * 422 + 638 = 6058.
static_assert(CSaveData::kSlotsOffset + CSaveData::kQualifyingType * CSaveData::kSlotSize +
                  CSaveData::kQualifyingSlotSize ==
              CSaveData::kSlotsEnd);

int CSaveData::CompetitionSlotOffset(int type)
{
    // Type 12 shares the formula because the longer slot comes last: 356 + 12 * 422 = 5420.
    if (type < 0 || type > kQualifyingType)
        return -1;
    return kSlotsOffset + type * kSlotSize;
}

int CSaveData::CompetitionSlotSize(int type)
{
    return type == kQualifyingType ? kQualifyingSlotSize : kSlotSize;
}

uint8_t CSaveData::GetByte(int index) const
{
    return index >= 0 && index < kSize ? m_pBuffer[index] : 0;
}

void CSaveData::SetByte(int index, uint8_t value)
{
    if (index >= 0 && index < kSize)
        m_pBuffer[index] = value;
}

bool CSaveData::ReadBlock(int offset, void* pDst, int size) const
{
    // Written as a subtraction because offset + size could overflow. With offset 6000, at most 63
    // bytes fit.
    if (offset < 0 || size < 0 || size > kSize - offset)
        return false;
    std::memcpy(pDst, m_pBuffer.get() + offset, size_t(size));
    return true;
}

bool CSaveData::WriteBlock(int offset, const void* pSrc, int size)
{
    if (offset < 0 || size < 0 || size > kSize - offset)
        return false;
    std::memcpy(m_pBuffer.get() + offset, pSrc, size_t(size));
    return true;
}

void CSaveData::SetChecksumValue(uint32_t value)
{
    // Stored low byte first, whatever the byte order of the machine.
    for (int k = 0; k < 4; ++k)
        m_pBuffer[kChecksumOffset + k] = uint8_t(value >> (8 * k));
}

int CSaveData::ClampedByte(int index, int maxValue) const
{
    // A save edited or written by another version may hold any byte here.
    return std::min(int(m_pBuffer[index]), maxValue);
}

// The byte is unsigned, so only the upper end needs a clamp: a stored 200 is used as 3.
int CSaveData::GetVolumeLevel() const
{
    return ClampedByte(kVolumeOffset, 3);
}

int CSaveData::GetDefaultHalfLength() const
{
    return ClampedByte(kDefaultHalfLengthOffset, 2);
}

int CSaveData::GetDefaultSetting2() const
{
    return ClampedByte(kDefaultSetting2Offset, 2);
}

int CSaveData::GetLanguage() const
{
    return ClampedByte(kLanguageOffset, 6);
}
