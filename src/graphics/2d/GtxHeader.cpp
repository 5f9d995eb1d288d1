/*
 * Decodes the fixed header of a picture stream, logging an empty stream differently from one cut
 * short, and leaves the stream just behind the header.
 */
#include "graphics/2d/GtxHeader.h"

#include "app/ByteOrder.h"
#include "app/CResourcePackList.h"
#include "app/CStream.h"
#include "app/Log.h"

int32_t StreamBytesLeft(CStream& stream)
{
    int32_t left = stream.GetSize() - stream.Tell();
    return left > 0 ? left : 0;
}

bool ReadGtxHeader(CStream& stream, GtxHeader& header, const char* szName)
{
    uint8_t raw[kGtxHeaderSize];
    if (stream.GetSize() == 0)
    {
        LogMissingResource("%s: missing or empty .gtx file", szName);
        return false;
    }
    // The header is filled only after all 12 bytes have arrived, so a failure leaves the caller's
    // copy untouched.
    if (StreamBytesLeft(stream) < kGtxHeaderSize ||
        stream.Read(raw, kGtxHeaderSize) != kGtxHeaderSize)
    {
        LogError("%s: truncated .gtx header", szName);
        return false;
    }
    auto u16 = [&raw](int at) { return static_cast<uint16_t>(LoadU16LE(raw + at)); };
    header = {u16(0), u16(2), u16(4), u16(6), u16(8), u16(10)};
    return true;
}
