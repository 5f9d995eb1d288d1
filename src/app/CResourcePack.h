// The read-only resource pack ("res.pak"). The directory is checked when the pack
// opens (a pack truncated or corrupt as a whole opens as empty, with one log line);
// an entry whose extent, size word or data is bad counts as absent, with one log
// line naming the pack and the entry.
#pragma once
#include "app/ResourceDir.h"

#include <string>
#include <vector>

class CStream;

class CResourcePack
{
public:
    CResourcePack() = default;
    CResourcePack(const CResourcePack&) = delete;
    CResourcePack& operator=(const CResourcePack&) = delete;
    virtual ~CResourcePack();

    // Opens name in the data folder for reading; true when the pack is usable.
    bool Open(const char* name);
    // Opens a pack at a path as given (tools and tests).
    bool OpenPath(const char* path);
    // Opens a pack held in memory (a copy of the bytes), named name in messages (fuzzers).
    bool OpenMemory(const void* data, int32_t size, const char* name);

    // The record of a name (any case, either slash), or null when absent or bad.
    const ResourceDirEntry* Find(const char* name);
    // Seeks to the entry and reads its size word (0 when unreadable).
    uint32_t GetUncompressedSize(const ResourceDirEntry* pRecord);
    // Stored length including the size word.
    uint32_t GetEntryLength(const ResourceDirEntry* pRecord) const;
    // Fills dst with the entry's uncompressed bytes. False, with dst untouched or
    // partly written, when dst is too small or the data does not decode to exactly
    // the entry's size.
    bool ReadEntry(const ResourceDirEntry* pRecord, void* dst, uint32_t dstSize);

    int32_t GetEntryCount() const { return m_nEntryCount; }
    int32_t GetCompressionType() const { return m_nCompression; }
    const ResourceDirEntry* GetRecord(int32_t index) const { return &m_aDirectory[index]; }
    const std::string& GetName() const { return m_name; }
    // The file opened but was refused as a pack (by the last Open).
    bool IsRefused() const { return m_bRefused; }

private:
    bool Load();
    void Fail(const char* reason);
    int32_t IndexOf(const ResourceDirEntry* pRecord) const;
    // Checks the entry's extent and size word once; logs the first failure.
    bool CheckEntry(int32_t index);
    void MarkBad(int32_t index, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    bool Decode(int32_t index, uint8_t* dst, uint32_t uSize, uint32_t uLength);

    int32_t m_nEntryCount = 0;
    bool m_bRefused = false;
    std::vector<ResourceDirEntry> m_aDirectory;
    CStream* m_pStream = nullptr;
    int32_t m_nCompression = 0;
    std::string m_name;
    uint32_t m_uFileSize = 0;
    std::vector<uint8_t> m_aEntryState; // 0 unchecked, 1 good, 2 bad
    // The name last found, so that messages about its entry can name it.
    int32_t m_nLastIndex = -1;
    std::string m_lastName;
};
