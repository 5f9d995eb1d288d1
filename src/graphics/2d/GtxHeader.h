// The 12-byte header at the start of every ".gtx" file (little-endian).
#pragma once
#include <cstdint>

class CStream;

constexpr uint16_t kGtxFormatPaletted = 0x8B97;
constexpr uint16_t kGtxFormatPalettedKeyed = 0x8B99; // in texture objects only
constexpr uint16_t kGtxFormatRgb = 0x1907;
constexpr uint16_t kGtxFormatRgba = 0x1908;
constexpr uint16_t kGtxTypeRgb565 = 0x8363;
constexpr uint16_t kGtxTypeRgba4444 = 0x8033;
constexpr int kGtxHeaderSize = 12;
constexpr int kGtxPaletteBytes = 512;

struct GtxHeader
{
    uint16_t uFormat;
    uint16_t uType;
    uint16_t uWidth;
    uint16_t uHeight;
    uint16_t uPaletteCount;
    uint16_t uReserved;
};

// Reads the header; false (logged with szName) when the stream holds fewer than 12 bytes.
bool ReadGtxHeader(CStream& stream, GtxHeader& header, const char* szName);
// Bytes left in the stream after its current position.
int32_t StreamBytesLeft(CStream& stream);
