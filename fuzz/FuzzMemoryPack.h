// A stored pack in memory that holds the fuzz input under one name, made the current pack
// while the object lives: a reader that opens its file by name reads the input without
// touching the disk.
#pragma once
#include "app/ByteOrder.h"
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"

#include <cstdlib>
#include <vector>

class CFuzzMemoryPack
{
public:
    CFuzzMemoryPack(const char* szName, const uint8_t* data, size_t size)
    {
        // Header, the entry's record and the end record, the size word, the bytes.
        constexpr size_t kFirst = kPackHeaderSize + 2 * kPackDirRecordSize;
        std::vector<uint8_t> bytes(kFirst + 4 + size);
        StoreU32LE(&bytes[0], 1);
        StoreU32LE(&bytes[4], uint32_t(kPackStored));
        StoreU32LE(&bytes[8], HashResourceName(szName));
        StoreU32LE(&bytes[12], uint32_t(kFirst));
        StoreU32LE(&bytes[20], uint32_t(bytes.size()));
        StoreU32LE(&bytes[kFirst], uint32_t(size));
        if (size > 0)
            std::copy(data, data + size, bytes.begin() + kFirst + 4);
        if (!m_pack.OpenMemory(bytes.data(), int32_t(bytes.size()), "fuzz.pak"))
            std::abort();
        m_list.Add(&m_pack);
        CResourcePackList::SetCurrent(&m_list);
    }
    ~CFuzzMemoryPack() { CResourcePackList::SetCurrent(nullptr); }
    CFuzzMemoryPack(const CFuzzMemoryPack&) = delete;
    CFuzzMemoryPack& operator=(const CFuzzMemoryPack&) = delete;

private:
    CResourcePack m_pack;
    CResourcePackList m_list;
};
