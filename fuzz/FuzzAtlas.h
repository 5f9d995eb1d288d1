// The fixed atlas the sprite targets draw over: a 64 x 64 picture with two palettes
// written into a temporary data folder of the target's own, which becomes the data
// folder the sprite loads its image from.
#pragma once
#include "app/CResourcePackList.h"
#include "app/ShellGlobals.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

constexpr int kFuzzAtlas = 64;

// folder: the temporary folder's name; the atlas is "fuzz_atlas".
inline void WriteFuzzAtlas(const char* folder)
{
    const std::string root = std::filesystem::temp_directory_path().string() + "/" + folder + "/";
    std::filesystem::create_directories(root + "Data");
    std::vector<uint8_t> file = {0x97, 0x8B, 0, 0, kFuzzAtlas, 0, kFuzzAtlas, 0, 2, 0, 0, 0};
    for (int i = 0; i < 512; ++i)
    {
        file.push_back(uint8_t(i * 37));
        file.push_back(i % 256 == 0 ? 0xF8 : uint8_t(i));
    }
    for (int i = 0; i < kFuzzAtlas * kFuzzAtlas; ++i)
        file.push_back(uint8_t(i * 7));
    std::ofstream(root + "Data/fuzz_atlas.gtx", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    std::snprintf(g_szExeDir, sizeof g_szExeDir, "%s", root.c_str());
    CResourcePackList::SetCurrent(nullptr);
}
