// Feeds arbitrary bytes to the resource pack reader, in memory, and reads entries by name
// through memory streams and directly by record.
#include "FuzzDataFolder.h"
#include "app/CMemoryStream.h"
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"

#include <cstdint>
#include <vector>

namespace
{
const char* const kNames[] = {"a.bin", "Flag/flag.bin", "FLAG\\FLAG.BIN", "text\\ce240x320_en.lang",
                              "empty.bin"};
constexpr uint32_t kMaxRead = 1 << 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 24))
        return 0;
    // Names the pack lacks are looked for in an empty data folder.
    UseFuzzDataFolder();
    CResourcePack pack;
    CResourcePackList list;
    pack.OpenMemory(data, int32_t(size), "res.pak");
    list.Add(&pack);
    CResourcePackList::SetCurrent(&list);
    for (const char* name : kNames)
    {
        CMemoryStream stream(name);
        if (!stream.IsEmpty())
            stream.ReadU32();
    }
    std::vector<uint8_t> buffer;
    for (int32_t i = 0; i < pack.GetEntryCount() && i < 64; ++i)
    {
        const ResourceDirEntry* pRecord = pack.GetRecord(i);
        const uint32_t uSize = pack.GetUncompressedSize(pRecord);
        buffer.resize(uSize < kMaxRead ? uSize : kMaxRead);
        pack.ReadEntry(pRecord, buffer.data(), uint32_t(buffer.size()));
    }
    CResourcePackList::SetCurrent(nullptr);
    return 0;
}
