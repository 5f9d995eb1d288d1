// The resource pack's file layout: little-endian entry count and compression type,
// then N + 1 directory records sorted by name hash (the last only marks the end of
// the last entry); each entry starts with its uncompressed size.
#pragma once
#include <cstdint>

struct ResourceDirEntry
{
    uint32_t uHash;
    uint32_t uOffset; // from the start of the file
};

constexpr int32_t kPackStored = 0;
constexpr int32_t kPackZlib = 1;
constexpr int32_t kPackLzma = 2; // one properties byte, then a raw LZMA1 stream

constexpr int32_t kPackHeaderSize = 8;
constexpr int32_t kPackDirRecordSize = 8;
// Largest entry (uncompressed or stored) and entry count a pack may hold.
constexpr uint32_t kPackMaxEntrySize = 64u << 20;
constexpr int32_t kPackMaxEntries = 1 << 20;

// Hash of a resource name: lower-cased (at most 127 characters), '/' read as '\',
// h = h * 31 + c over the bytes taken as signed 8-bit values, wrapping at 32 bits.
uint32_t HashResourceName(const char* name);
