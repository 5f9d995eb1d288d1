// A ".gtx" picture uploaded into a texture object of the render context, remembered by
// its file name.
#pragma once
#include <cstdint>

class CTexture
{
public:
    CTexture() = default;
    // Load (path, bKeyed).
    CTexture(const char* szPath, bool bKeyed);
    virtual ~CTexture();
    CTexture(const CTexture&) = delete;
    CTexture& operator=(const CTexture&) = delete;

    // Reads the file and uploads it. Keyed 8-bit pictures turn palette 0xF81F into the
    // transparent 0x0000 and 0x0000 into 0x0020 (format 0x8B99). A missing, truncated or
    // unknown file, or no free texture object, is logged and leaves the number 0.
    void Load(const char* szPath, bool bKeyed);
    // A 64 x 64 RGB565 texture of the caller's pixels (the size arguments are ignored).
    void CreateFromPixels(const uint16_t* pPixels, int width, int height, const char* szName);

    uint16_t m_uWidth = 0;
    uint16_t m_uHeight = 0;
    char m_szName[64] = {};       // the path after its first backslash
    int32_t m_nTextureObject = 0; // 1..255, 0 when nothing was uploaded

private:
    void SetName(const char* szPath);
    // Takes the first free texture object and binds it; false when none is free.
    bool TakeObject();
    void Release();
};
