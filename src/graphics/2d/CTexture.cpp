/*
 * Reads a picture into memory, checks its announced size against the stream, and uploads it into a
 * texture object of the render context. Load and CreateFromPixels both give back the previous
 * object first, then take and bind a new one, upload, and point the context's current texel fields
 * at it. Success shows in m_nTextureObject, not in the size, which may be set even when a later
 * step fails.
 */
#include "graphics/2d/CTexture.h"

#include "app/ByteOrder.h"
#include "app/CMemoryStream.h"
#include "app/CResourcePackList.h"
#include "app/Log.h"
#include "graphics/2d/GtxHeader.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"

#include <cstdio>
#include <cstring>
#include <vector>

CTexture::CTexture(const char* szPath, bool bKeyed)
{
    Load(szPath, bKeyed);
}

CTexture::~CTexture()
{
    Release();
}

// Can be called repeatedly, since the number returns to 0 after the first call. Without a context
// the number is simply forgotten.
void CTexture::Release()
{
    CRenderContext* ctx = RenderApi::GetContext();
    if (ctx && m_nTextureObject > 0)
    {
        const uint32_t name = static_cast<uint32_t>(m_nTextureObject);
        ctx->DeleteTexture(1, &name);
    }
    m_nTextureObject = 0;
}

// Cuts at the first backslash, not the last: "a\b\c.gtx" is remembered as "b\c.gtx". Names are cut
// to 63 characters, and CTextureList::Find compares against this form.
void CTexture::SetName(const char* szPath)
{
    const char* slash = std::strchr(szPath, '\\');
    std::snprintf(m_szName, sizeof m_szName, "%s", slash ? slash + 1 : szPath);
}

bool CTexture::TakeObject()
{
    CRenderContext* ctx = RenderApi::GetContext();
    // Stays 0 without a context, so that case and a lack of free objects share one failure path.
    uint32_t name = 0;
    if (ctx)
        ctx->GenTextures(1, &name);
    if (name == 0)
        return false;
    ctx->BindTexture(kGlTexture2D, name);
    m_nTextureObject = static_cast<int32_t>(name);
    return true;
}

void CTexture::Load(const char* szPath, bool bKeyed)
{
    Release();
    m_uWidth = m_uHeight = 0;
    SetName(szPath);
    CMemoryStream stream(szPath);
    if (stream.IsEmpty())
    {
        LogMissingResource("%s: missing texture", szPath);
        return;
    }
    GtxHeader h;
    if (!ReadGtxHeader(stream, h, szPath))
        return;
    m_uWidth = h.uWidth;
    m_uHeight = h.uHeight;
    // Sizes in 64 bits: a header may announce more than any stream holds.
    const int64_t texels = int64_t(h.uWidth) * h.uHeight;
    // Paletted data is one palette plus one byte per texel, the direct formats two bytes per
    // texel: 64 x 32 needs 4096 bytes.
    int64_t length;
    if (h.uFormat == kGtxFormatPaletted)
        length = kGtxPaletteBytes + texels;
    else if ((h.uFormat == kGtxFormatRgb || h.uFormat == kGtxFormatRgba) &&
             (h.uType == kGtxTypeRgb565 || h.uType == kGtxTypeRgba4444))
        length = texels * 2;
    else
    {
        LogError("%s: unknown texture format 0x%04X, type 0x%04X", szPath, h.uFormat, h.uType);
        return;
    }
    // Also keeps the skip computed below from becoming negative.
    if (h.uFormat == kGtxFormatPaletted && h.uPaletteCount == 0)
    {
        LogError("%s: 8-bit texture without a palette", szPath);
        return;
    }
    // Textures use the first palette; further ones are skipped.
    const bool bPaletted = h.uFormat == kGtxFormatPaletted;
    const int32_t head = bPaletted ? kGtxPaletteBytes : 0;
    // With three palettes in the file, the two between the first palette and the indices are
    // passed over.
    const int32_t skip = bPaletted ? (h.uPaletteCount - 1) * kGtxPaletteBytes : 0;
    if (StreamBytesLeft(stream) < length + skip)
    {
        LogError("%s: truncated texture data", szPath);
        return;
    }
    // The length was compared with the stream before it is narrowed and allocated, so an oversized
    // header is refused first.
    const int32_t rest = static_cast<int32_t>(length) - head;
    std::vector<uint8_t> data(static_cast<size_t>(length));
    if (stream.Read(data.data(), head) != head || !stream.Skip(skip) ||
        stream.Read(data.data() + head, rest) != rest)
    {
        LogError("%s: truncated texture data", szPath);
        return;
    }
    stream.Close();

    uint32_t format = h.uFormat;
    if (bKeyed && format == kGtxFormatPaletted)
    {
        for (int i = 0; i < 256; ++i)
        {
            // Both tests look at the original value, so a key colour turned into 0x0000 is not
            // turned into 0x0020 afterwards.
            uint32_t c = LoadU16LE(data.data() + 2 * i);
            StoreU16LE(data.data() + 2 * i, c == 0xF81F ? 0x0000 : (c == 0x0000 ? 0x0020 : c));
        }
        format = kGtxFormatPalettedKeyed;
    }
    // The object is taken after all file checks, so a bad file never uses one up.
    if (!TakeObject())
    {
        LogError("%s: no free texture object", szPath);
        return;
    }
    CRenderContext* ctx = RenderApi::GetContext();
    TextureObject* object = &ctx->m_textures[m_nTextureObject];
    if (format == kGtxFormatRgb || format == kGtxFormatRgba)
        ctx->TexImage(object, 0, h.uType, h.uWidth, h.uHeight, data.data());
    else
        ctx->TexImage(object, format, format, h.uWidth, h.uHeight, data.data());
    // Binding happened before the upload, so these fields are copied once the object has its
    // pixels.
    ctx->m_pTexels = object->pTexels;
    ctx->m_uTexHeightClass = static_cast<uint32_t>(object->heightClass);
}

// The caller must supply 64 * 64 = 4096 values, whatever sizes are passed.
void CTexture::CreateFromPixels(const uint16_t* pPixels, int, int, const char* szName)
{
    Release();
    SetName(szName);
    m_uWidth = m_uHeight = 64;
    if (!TakeObject())
    {
        LogError("%s: no free texture object", szName);
        return;
    }
    CRenderContext* ctx = RenderApi::GetContext();
    TextureObject* object = &ctx->m_textures[m_nTextureObject];
    ctx->TexImage(object, 0, kGtxTypeRgb565, 64, 64, pPixels);
    ctx->m_pTexels = object->pTexels;
    ctx->m_uTexHeightClass = static_cast<uint32_t>(object->heightClass);
}
