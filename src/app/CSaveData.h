// The save file "stksav" of the data folder: 6063 bytes of achievements, settings and
// competition slots, ending in a CRC-32 written when the file is created. The whole file
// is kept in a buffer; owners edit their bytes and write the buffer back.
#pragma once
#include "app/CFile.h"

#include <cstdint>
#include <memory>

class CSaveData
{
public:
    static constexpr int kSize = 6063;
    static constexpr int kAchievementsOffset = 0;
    static constexpr int kAchievementsSize = 60;
    static constexpr int kVolumeOffset = 112;
    static constexpr int kDefaultHalfLengthOffset = 113;
    static constexpr int kDefaultSetting2Offset = 114;
    static constexpr int kLanguageOffset = 115;
    static constexpr int kSlotsOffset = 356; // competition slots, 0xFF when empty
    static constexpr int kSlotsEnd = 6058;
    static constexpr int kSlotSize = 422;           // competition types 0..11
    static constexpr int kQualifyingSlotSize = 638; // the qualifying competition, type 12
    static constexpr int kQualifyingType = 12;
    static constexpr int kChecksumOffset = 6059;
    static constexpr int kCreateFailed = 2;
    static constexpr const char* kFileName = "stksav";
    static constexpr const char* kTempFileName = "stksav.tmp";

    CSaveData();
    ~CSaveData();
    CSaveData(const CSaveData&) = delete;
    CSaveData& operator=(const CSaveData&) = delete;

    // Reads the file, creating it with defaults and checksum when missing and replacing
    // it by defaults when its length is wrong. 0, or kCreateFailed when no complete file
    // could be written.
    int OpenOrCreate();
    // Writes the whole buffer (through a temporary file renamed over the old one) or
    // reads the file into it. False when the file could not be written whole, or read
    // whole; a failed read leaves the buffer as it was.
    bool ReadWrite(bool bWrite);
    // Defaults into the buffer, then writes it.
    bool Reset();
    bool Exists();
    // The CRC register over the data (start 0, table of 0xEDB88320); the caller
    // stores its complement.
    uint32_t Checksum(const uint8_t* pData, int nLength);

    // Plain access to the buffer; indices and blocks outside it read 0 or are ignored.
    uint8_t GetByte(int index) const;
    void SetByte(int index, uint8_t value);
    bool ReadBlock(int offset, void* pDst, int size) const;
    bool WriteBlock(int offset, const void* pSrc, int size);
    void SetChecksumValue(uint32_t value);
    const uint8_t* GetBuffer() const { return m_pBuffer.get(); }

    // The place of competition type 0..12's slot in the file, -1 for any other type, and
    // its length.
    static int CompetitionSlotOffset(int type);
    static int CompetitionSlotSize(int type);

    // The settings as used, each clamped to its range.
    int GetVolumeLevel() const;       // 0..3
    int GetDefaultHalfLength() const; // 0..2
    int GetDefaultSetting2() const;   // 0..2
    int GetLanguage() const;          // 0..6

    bool IsLoaded() const { return m_bLoaded; }
    bool WasReset() const { return m_bWasReset; }

private:
    void SetDefaults();
    bool WriteWhole(const uint8_t* pData);
    int ClampedByte(int index, int maxValue) const;

    std::unique_ptr<uint8_t[]> m_pBuffer;
    CFile m_file; // open only during one read or write
    bool m_bLoaded = false;
    uint32_t m_auCrcTable[256] = {};
    bool m_bCrcTableBuilt = false;
    bool m_bWasReset = false;
};
