// Feeds arbitrary bytes to the resource pack reader as "res.pak" and reads entries
// by name through memory streams and directly by record.
#include "FuzzDataFolder.h"
#include "app/CMemoryStream.h"
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"
#include "app/DataPath.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
const char* const kNames[] = {"a.bin", "Flag/flag.bin", "FLAG\\FLAG.BIN", "text\\ce240x320_en.lang",
                              "empty.bin"};
constexpr uint32_t kMaxRead = 1 << 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UseFuzzDataFolder();
    const std::string path = DataFilePath("res.pak");
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    CResourcePack pack;
    CResourcePackList list;
    pack.Open("res.pak");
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
