// ".gtx" textures: any bytes loaded by CTexture, keyed and not, into a texture object of
// the device's render context, read by name from a pack in memory as the game reads them.
// A texture that loads has the header's size and a texture object; every object is given
// back when the texture goes.
#include "FuzzMemoryPack.h"
#include "app/CDevice.h"
#include "graphics/2d/CTexture.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    static CDevice s_device(nullptr);
    CDevice::SetInstance(&s_device);
    CFuzzMemoryPack pack("Texture\\fuzz.gtx", data, size);
    for (bool bKeyed : {false, true})
    {
        CTexture texture;
        texture.Load("Texture\\fuzz.gtx", bKeyed);
        if (texture.m_nTextureObject < 0 || texture.m_nTextureObject > 255)
            std::abort();
        if (texture.m_nTextureObject != 0 && size >= 8 &&
            (texture.m_uWidth != LoadU16LE(data + 4) || texture.m_uHeight != LoadU16LE(data + 6)))
            std::abort();
    }
    return 0;
}
