// A 2D picture or drawing target. Every image knows its size, pitch and pixel kind;
// the subclasses own (or borrow) the pixels.
#pragma once
#include <cstdint>
#include <vector>

class CStream;

class CImage
{
public:
    enum Kind : uint8_t
    {
        KIND_PALETTED = 0, // 8-bit indices with RGB565 palettes (CPalettedImage)
        KIND_OWN16 = 1,    // 16-bit pixels owned by the image (CImage16)
        KIND_SURFACE16 = 2 // 16-bit pixels owned elsewhere (CSurfaceImage)
    };
    static constexpr uint8_t kFlagColorKey = 2;

    virtual ~CImage() = default;

    // Stores the size and pitch (bytes per row) and the size code; allocates nothing.
    void SetSize(int width, int height, int pitch);

    // Reads a ".gtx" mask (header, palettes skipped, one opacity byte per pixel) into the
    // alpha map. The mask must have this image's size; false (logged, naming szName) when
    // it has not or the stream is short.
    bool LoadAlphaMap(CStream& stream, const char* szName);
    const uint8_t* GetAlphaMap() const
    {
        return m_aAlphaMap.empty() ? nullptr : m_aAlphaMap.data();
    }

    bool IsColorKeyOn() const { return (m_uFlags & kFlagColorKey) != 0; }
    void SetColorKey(int32_t key)
    {
        m_nKeyColor = key;
        m_uFlags |= kFlagColorKey;
    }

    uint8_t m_uKind = KIND_PALETTED;
    uint8_t m_uBitsPerPixel = 8;
    uint8_t m_uFlags = 0;
    uint8_t m_uSizeCode = 0xFF; // log2(pitch) | log2(height) << 4, or 0xFF
    int32_t m_nKeyColor = -1;
    uint8_t* m_pPixels = nullptr;
    uint16_t m_uWidth = 0;
    uint16_t m_uHeight = 0;
    int16_t m_nPitch = 0;

protected:
    CImage(uint8_t kind, uint8_t bitsPerPixel) : m_uKind(kind), m_uBitsPerPixel(bitsPerPixel) {}

    std::vector<uint8_t> m_aAlphaMap; // per-pixel opacity, pitch = width (fonts)
};
