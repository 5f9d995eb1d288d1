/*
 * Opens files as memory streams to test for them or fetch a palette, and packs colour lists to
 * RGB565. Both table writers leave the first four bytes of the destination alone.
 */
#include "graphics/2d/TextureFiles.h"

#include "app/CMemoryStream.h"
#include "app/CResourcePackList.h"
#include "app/Log.h"
#include "graphics/2d/CPalettedImage.h"

#include <cstring>

bool FileExists(const char* szPath)
{
    CMemoryStream stream(szPath);
    bool bExists = !stream.IsEmpty();
    stream.Close();
    return bExists;
}

bool LoadGtxPalette(void* pDestination, const char* szPath)
{
    CMemoryStream stream(szPath);
    if (stream.IsEmpty())
    {
        LogMissingResource("%s: missing palette picture", szPath);
        return false;
    }
    CPalettedImage image(stream, szPath);
    stream.Close();
    const uint16_t* palette = image.GetPalette(0);
    if (!palette)
        return false;
    // The destination needs room for 4 + 512 = 516 bytes.
    std::memcpy(static_cast<uint8_t*>(pDestination) + 4, palette, 512);
    return true;
}

void ConvertColours(void* pDestination, const uint32_t* pColours)
{
    uint8_t* out = static_cast<uint8_t*>(pDestination) + 4;
    for (int i = 0; i < 11; ++i)
    {
        const uint32_t c = pColours[i];
        // Each mask keeps a channel's top bits in place: 0xFF8040 becomes 0xF800 | 0x0400 | 0x0008
        // = 0xFC08.
        const uint16_t v =
            static_cast<uint16_t>(((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c >> 3) & 0x001F));
        std::memcpy(out + 2 * i, &v, 2);
    }
}
