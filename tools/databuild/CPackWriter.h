// Writes resource packs: a little-endian header (entry count, compression type), the
// directory of N + 1 {name hash, offset} records in ascending hash order, then the
// entries in that order, each its uncompressed size followed by its encoded data.
#pragma once
#include "databuild/DataSet.h"

#include <cstdint>
#include <map>
#include <string>

class CPackWriter
{
public:
    // compression: kPackStored, kPackZlib or kPackLzma (app/ResourceDir.h).
    explicit CPackWriter(int32_t compression);

    // False, with a message naming both names, when the name's hash is taken.
    bool Add(const std::string& name, Bytes bytes);
    // False with a message when an entry cannot be encoded or the pack grows too big.
    bool Build(Bytes& out) const;
    // Builds the pack and writes it through a temporary file and a rename.
    bool WriteFile(const std::string& path) const;

private:
    struct Entry
    {
        std::string name;
        Bytes bytes;
    };

    int32_t m_nCompression;
    std::map<uint32_t, Entry> m_entries; // by name hash
};
