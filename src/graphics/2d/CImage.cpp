#include "graphics/2d/CImage.h"

#include "app/CStream.h"
#include "app/Log.h"
#include "graphics/2d/GtxHeader.h"

namespace
{
// log2 of a power of two, or -1.
int Log2Exact(int v)
{
    if (v <= 0 || (v & (v - 1)) != 0)
        return -1;
    int n = 0;
    while ((1 << n) != v)
        ++n;
    return n;
}
} // namespace

void CImage::SetSize(int width, int height, int pitch)
{
    m_uWidth = static_cast<uint16_t>(width);
    m_uHeight = static_cast<uint16_t>(height);
    m_nPitch = static_cast<int16_t>(pitch);
    int pitchLog = Log2Exact(pitch);
    int heightLog = Log2Exact(height);
    m_uSizeCode = (pitchLog < 0 || heightLog < 0 || pitchLog > 15 || heightLog > 15)
                      ? 0xFF
                      : static_cast<uint8_t>(pitchLog | heightLog << 4);
}

bool CImage::LoadAlphaMap(CStream& stream, const char* szName)
{
    GtxHeader header;
    if (!ReadGtxHeader(stream, header, szName))
        return false;
    if (header.uWidth != m_uWidth || header.uHeight != m_uHeight)
    {
        LogError("%s: mask is %dx%d, its image %dx%d", szName, header.uWidth, header.uHeight,
                 m_uWidth, m_uHeight);
        return false;
    }
    const int32_t paletteBytes = header.uPaletteCount * kGtxPaletteBytes;
    const int64_t size = int64_t(header.uWidth) * header.uHeight;
    if (StreamBytesLeft(stream) < paletteBytes + size)
    {
        LogError("%s: truncated mask data", szName);
        return false;
    }
    stream.Skip(paletteBytes);
    const int32_t count = static_cast<int32_t>(size);
    std::vector<uint8_t> map(count);
    if (stream.Read(map.data(), count) != count)
    {
        LogError("%s: truncated mask data", szName);
        return false;
    }
    m_aAlphaMap = std::move(map);
    return true;
}
