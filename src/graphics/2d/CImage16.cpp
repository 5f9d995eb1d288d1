#include "graphics/2d/CImage16.h"

#include "app/ByteOrder.h"
#include "app/CStream.h"
#include "app/Log.h"
#include "graphics/2d/GtxHeader.h"

CImage16::CImage16(CStream& stream, const char* szName) : CImage16()
{
    GtxHeader header;
    if (!ReadGtxHeader(stream, header, szName))
        return;
    const int64_t size = int64_t(header.uWidth) * header.uHeight;
    // Rows are addressed with a 16-bit pitch.
    if (size == 0 || header.uWidth > 16383)
    {
        LogError("%s: image of size %dx%d", szName, header.uWidth, header.uHeight);
        return;
    }
    if (StreamBytesLeft(stream) < size * 2)
    {
        LogError("%s: truncated image data", szName);
        return;
    }
    const int32_t count = static_cast<int32_t>(size);
    std::vector<uint8_t> raw(count * 2);
    if (stream.Read(raw.data(), count * 2) != count * 2)
    {
        LogError("%s: truncated image data", szName);
        return;
    }
    m_aPixels.resize(count);
    for (int32_t i = 0; i < count; ++i)
        m_aPixels[i] = static_cast<uint16_t>(LoadU16LE(raw.data() + 2 * i));
    m_pPixels = reinterpret_cast<uint8_t*>(m_aPixels.data());
    SetSize(header.uWidth, header.uHeight, header.uWidth * 2);
}
