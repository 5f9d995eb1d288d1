#include "graphics/2d/CPalettedImage.h"

#include "app/ByteOrder.h"
#include "app/CStream.h"
#include "app/Log.h"
#include "graphics/2d/GtxHeader.h"

#include <algorithm>

CPalettedImage::CPalettedImage(CStream& stream, const char* szName) : CPalettedImage()
{
    GtxHeader header;
    if (!ReadGtxHeader(stream, header, szName))
        return;
    if (header.uPaletteCount == 0)
    {
        LogError("%s: 8-bit image without a palette", szName);
        return;
    }
    int32_t paletteBytes = header.uPaletteCount * kGtxPaletteBytes;
    const int64_t size = int64_t(header.uWidth) * header.uHeight;
    // Rows are addressed with a 16-bit pitch.
    if (size == 0 || header.uWidth > 32767)
    {
        LogError("%s: image of size %dx%d", szName, header.uWidth, header.uHeight);
        return;
    }
    if (StreamBytesLeft(stream) < paletteBytes + size)
    {
        LogError("%s: truncated image data", szName);
        return;
    }
    const int32_t count = static_cast<int32_t>(size);
    std::vector<uint8_t> raw(paletteBytes);
    std::vector<uint8_t> indices(count);
    if (stream.Read(raw.data(), paletteBytes) != paletteBytes ||
        stream.Read(indices.data(), count) != count)
    {
        LogError("%s: truncated image data", szName);
        return;
    }
    m_aPalettes.resize(header.uPaletteCount * 256);
    for (size_t i = 0; i < m_aPalettes.size(); ++i)
        m_aPalettes[i] = static_cast<uint16_t>(LoadU16LE(raw.data() + 2 * i));
    m_aIndices = std::move(indices);
    m_uPaletteCount = header.uPaletteCount;
    m_pPixels = m_aIndices.data();
    SetSize(header.uWidth, header.uHeight, header.uWidth);
}

const uint16_t* CPalettedImage::GetPalette(int n) const
{
    if (n < 0 || n >= m_uPaletteCount)
        return nullptr;
    return m_aPalettes.data() + n * 256;
}

void CPalettedImage::SetPalette(int first, const uint16_t* pColors, int count)
{
    if (m_uPaletteCount == 0 || first < 0 || first >= 256)
        return;
    count = std::min(count, 256 - first);
    std::copy(pColors, pColors + std::max(count, 0), m_aPalettes.begin() + first);
}

void CPalettedImage::SetColour1(uint32_t c)
{
    if (m_uPaletteCount == 0)
        return;
    m_aPalettes[1] =
        static_cast<uint16_t>(((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c >> 3) & 0x001F));
}
