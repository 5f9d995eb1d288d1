// A copy of the built data set's pack with entries damaged, for the tests of what a
// damaged or missing file does.
#pragma once
#include "app/CResourcePack.h"
#include "app/ResourceDir.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace damaged_pack
{
enum class Damage
{
    EMPTY, // the entry reads as no bytes
    HIDE,  // the name is no longer found: its hash moves next to the one before it
};

// Damages the record of that hash in the pack's bytes; false when there is none.
inline bool DamageRecord(std::vector<uint8_t>& pack, uint32_t hash, Damage damage)
{
    int32_t count = 0;
    std::memcpy(&count, pack.data(), 4);
    uint32_t previous = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        ResourceDirEntry e;
        const size_t at = size_t(kPackHeaderSize) + size_t(i) * kPackDirRecordSize;
        if (at + sizeof e > pack.size())
            return false;
        std::memcpy(&e, pack.data() + at, sizeof e);
        if (e.uHash != hash || size_t(e.uOffset) + 4 > pack.size())
        {
            previous = e.uHash;
            continue;
        }
        if (damage == Damage::EMPTY)
            std::memset(pack.data() + e.uOffset, 0, 4);
        else
        {
            e.uHash = previous + 1;
            std::memcpy(pack.data() + at, &e, sizeof e);
        }
        return true;
    }
    return false;
}

// Writes folder/Data/res.pak; false when the built pack cannot be read or lacks a name.
inline bool Write(const std::filesystem::path& folder, const std::vector<std::string>& names,
                  Damage damage)
{
    std::ifstream in(std::string(STK_DATA_DIR) + "/res.pak", std::ios::binary);
    std::vector<uint8_t> pack((std::istreambuf_iterator<char>(in)), {});
    if (pack.size() < size_t(kPackHeaderSize))
        return false;
    for (const std::string& name : names)
        if (!DamageRecord(pack, HashResourceName(name.c_str()), damage))
            return false;
    std::filesystem::create_directories(folder / "Data");
    std::ofstream out(folder / "Data" / "res.pak", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pack.data()), std::streamsize(pack.size()));
    return bool(out);
}
} // namespace damaged_pack

// The pack with these entries emptied.
inline bool WritePackWithEmptyEntries(const std::filesystem::path& folder,
                                      const std::vector<std::string>& names)
{
    return damaged_pack::Write(folder, names, damaged_pack::Damage::EMPTY);
}

inline bool WritePackWithEmptyEntry(const std::filesystem::path& folder, const char* name)
{
    return WritePackWithEmptyEntries(folder, {name});
}

// The pack with the entry out of its reach, so that the data folder's file of that name is
// read in its place.
inline bool WritePackWithoutEntry(const std::filesystem::path& folder, const char* name)
{
    return damaged_pack::Write(folder, {name}, damaged_pack::Damage::HIDE);
}

// The uncompressed bytes of a built pack entry (empty when it cannot be read).
inline std::vector<uint8_t> ReadBuiltEntry(const char* name)
{
    CResourcePack pack;
    if (!pack.OpenPath((std::string(STK_DATA_DIR) + "/res.pak").c_str()))
        return {};
    const ResourceDirEntry* record = pack.Find(name);
    if (record == nullptr)
        return {};
    std::vector<uint8_t> bytes(pack.GetUncompressedSize(record));
    if (!pack.ReadEntry(record, bytes.data(), uint32_t(bytes.size())))
        return {};
    return bytes;
}
