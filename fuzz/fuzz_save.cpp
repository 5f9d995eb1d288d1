// Save files: any file content is either read whole or replaced by defaults, leaves a
// file of exactly 6063 bytes behind, and gives settings inside their ranges. What the
// file path does depends only on the length, so each length goes through the file once;
// a file of the right length is read whole, which the fuzzer then does in memory, so that
// it reaches thousands of runs a second.
#include "FuzzDataFolder.h"
#include "app/CSaveData.h"
#include "app/DataPath.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace
{
void CheckSettings(const CSaveData& save)
{
    if (save.GetVolumeLevel() > 3 || save.GetLanguage() > 6 || save.GetDefaultHalfLength() > 2 ||
        save.GetDefaultSetting2() > 2)
        std::abort();
}

// The game's read of a whole file: the buffer takes the file's bytes.
void ReadInMemory(const uint8_t* data)
{
    static CSaveData s_save;
    if (!s_save.WriteBlock(0, data, CSaveData::kSize))
        std::abort();
    if (std::memcmp(s_save.GetBuffer(), data, CSaveData::kSize) != 0)
        std::abort();
    CheckSettings(s_save);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 3 * CSaveData::kSize)
        return 0;
    static std::set<size_t> s_lengths;
    const bool bFirstOfLength = s_lengths.insert(size).second;
    if (size == size_t(CSaveData::kSize))
        ReadInMemory(data);
    if (!bFirstOfLength)
        return 0;
    UseFuzzDataFolder();
    const std::string path = DataFilePath(CSaveData::kFileName);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    CSaveData save;
    if (save.OpenOrCreate() != 0)
        std::abort();
    if (std::filesystem::file_size(path) != size_t(CSaveData::kSize))
        std::abort();
    if (save.WasReset() != (size != size_t(CSaveData::kSize)))
        std::abort();
    if (!save.WasReset() && std::memcmp(save.GetBuffer(), data, size) != 0)
        std::abort();
    CheckSettings(save);
    return 0;
}
