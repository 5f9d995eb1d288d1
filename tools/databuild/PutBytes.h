// Appending little-endian numbers to a byte buffer.
#pragma once
#include "databuild/DataSet.h"

#include <cstdint>

inline void PutU8(Bytes& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
}

inline void PutU16(Bytes& out, uint32_t v)
{
    PutU8(out, v);
    PutU8(out, v >> 8);
}

inline void PutU32(Bytes& out, uint32_t v)
{
    PutU16(out, v);
    PutU16(out, v >> 16);
}
