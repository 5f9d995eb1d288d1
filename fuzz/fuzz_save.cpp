// Save files: any file content is either read whole or replaced by defaults, leaves a
// file of exactly 6063 bytes behind, and gives settings inside their ranges.
#include "FuzzDataFolder.h"
#include "app/CSaveData.h"
#include "app/DataPath.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 3 * CSaveData::kSize)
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
    if (save.GetVolumeLevel() > 3 || save.GetLanguage() > 6 || save.GetDefaultHalfLength() > 2 ||
        save.GetDefaultSetting2() > 2)
        std::abort();
    return 0;
}
