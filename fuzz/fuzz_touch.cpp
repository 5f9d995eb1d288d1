// Touch-zone layouts: any file content loads without reading past its end, every record
// holds 0..80 zones, and the records after the file's end stay empty.
#include "FuzzDataFolder.h"
#include "app/DataPath.h"
#include "frontend/CScreenManager.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 200000)
        return 0;
    UseFuzzDataFolder();
    const std::string path = DataFilePath(CScreenManager::kTouchFileName);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    auto pManager = std::make_unique<CScreenManager>(nullptr);
    pManager->LoadTouchZones();
    size_t consumed = 0; // at least 4 bytes a record read
    for (const TouchLayout& layout : pManager->m_aTouchLayouts)
    {
        if (layout.count < 0 || layout.count > kTouchZonesPerLayout)
            std::abort();
        if (consumed + 4 > size && layout.count != 0)
            std::abort();
        consumed += 4 + size_t(layout.count) * sizeof(TouchZone);
    }
    return 0;
}
