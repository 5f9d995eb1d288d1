// Texture objects of the render context: names, binding and texel upload.
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderEnums.h"
#include <cstring>

// Maps the supported edge lengths to 0..3. The value 4 marks an unsupported size, which TexImage
// rejects.
int32_t TextureSizeClass(int32_t size)
{
    switch (size)
    {
    case 32:
        return 0;
    case 64:
        return 1;
    case 128:
        return 2;
    case 256:
        return 3;
    default:
        return 4;
    }
}

int32_t CRenderContext::GenTextures(int32_t, uint32_t* names)
{
    if (!names)
        return 1;
    // The search starts at 1 because name 0 means no texture. The lowest free name is reserved and
    // written to names[0]; with none free, names[0] is left as it was.
    for (uint32_t n = 1; n < kTextureCount; ++n)
    {
        if (!m_textures[n].bInUse)
        {
            m_textures[n].bInUse = 1;
            names[0] = n;
            break;
        }
    }
    return 1;
}

void CRenderContext::DeleteTexture(int32_t, const uint32_t* names)
{
    if (!names || names[0] == 0 || names[0] >= kTextureCount)
        return;
    TextureObject& t = m_textures[names[0]];
    // A deleted texture that is bound is unbound too, so later uploads cannot reach it through
    // m_pBoundTexture.
    if (m_pBoundTexture == &t)
    {
        m_uBoundTexture = 0;
        m_pBoundTexture = nullptr;
    }
    // The references go before the memory does; otherwise queued primitives would keep a dangling
    // pTexels.
    ForgetTexels(t.pTexels);
    delete[] t.pTexels;
    t.pTexels = nullptr;
    t.bInUse = 0;
    t.texelMode = 0;
}

void CRenderContext::BindTexture(uint32_t, uint32_t name)
{
    if (name >= kTextureCount)
        return;
    // Names out of range have already returned, leaving the previous binding in force.
    m_uBoundTexture = name;
    if (name == 0)
    {
        m_pBoundTexture = nullptr;
        m_pTexels = nullptr;
        return;
    }
    m_pBoundTexture = &m_textures[name];
    // The context keeps its own copies of the texel pointer and height class. They go stale when
    // the bound object is refilled, so Refresh copies them again after an upload.
    m_pTexels = m_pBoundTexture->pTexels;
    m_uTexHeightClass = uint32_t(m_pBoundTexture->heightClass);
}

// Texels about to be freed: the current pointer and every queued primitive let go of them.
void CRenderContext::ForgetTexels(const uint16_t* texels)
{
    // Without this check a null argument would match, and unlink, every queued primitive that has
    // no texels.
    if (!texels)
        return;
    if (m_pTexels == texels)
        m_pTexels = nullptr;
    // With nothing queued, m_bucketLow holds a marker rather than a usable index.
    if (m_bucketLow == kBucketsEmpty)
        return;
    for (uint32_t b = m_bucketLow; b <= m_bucketHigh; ++b)
    {
        // Walking by the address of the link removes the head of a list and a middle element the
        // same way. After a removal link stays put, since it already leads to the next primitive.
        for (RenderPrimitive** link = &m_buckets[b]; *link;)
        {
            if ((*link)->pTexels == texels)
                *link = (*link)->pNext;
            else
                link = &(*link)->pNext;
        }
    }
}

namespace
{
// Turns a 5551 colour into RGB565 with 0x0000 reserved for transparent texels. Opaque black,
// 0x0001, would also become 0, so it gets the lowest green bit, 0x0020. Otherwise red and green
// stay in place and blue moves down one bit: 0x07FF becomes 0x07DF.
uint16_t KeyedFrom5551(uint16_t p)
{
    if ((p & 1) == 0)
        return 0x0000;
    if (p == 0x0001)
        return 0x0020;
    return uint16_t((p & 0xFFC0) | ((p >> 1) & 0x1F));
}

void Unpack4(uint16_t* out, const uint8_t* data, size_t count, bool keyed)
{
    // The data starts with 16 two-byte entries, 32 bytes in all, followed by the indices.
    // Converting the palette once spares converting each texel.
    uint16_t palette[16];
    std::memcpy(palette, data, sizeof(palette));
    if (keyed)
    {
        for (uint16_t& p : palette)
            p = KeyedFrom5551(p);
    }
    const uint8_t* idx = data + sizeof(palette);
    // The low nibble is the first texel: byte 0x21 yields entry 1, then entry 2.
    for (size_t i = 0; i + 1 < count; i += 2)
    {
        out[i] = palette[idx[i / 2] & 0xF];
        out[i + 1] = palette[idx[i / 2] >> 4];
    }
    if (count & 1)
        out[count - 1] = palette[idx[count / 2] & 0xF];
}

void Unpack8(uint16_t* out, const uint8_t* data, size_t count)
{
    // The 256 entries take 512 bytes ahead of the indices, and any byte value is a valid index
    // into them.
    uint16_t palette[256];
    std::memcpy(palette, data, sizeof(palette));
    const uint8_t* idx = data + sizeof(palette);
    for (size_t i = 0; i < count; ++i)
        out[i] = palette[idx[i]];
}
} // namespace

namespace
{
void FillTexels(TextureObject& object, uint32_t f, uint32_t t, size_t count, const uint8_t* bytes)
{
    uint16_t* texels = object.pTexels;
    // The type is tested before the format because TexImage2D passes 0 as f, while
    // CompressedTexImage2D passes its internal format as both. These two types are already 16 bits
    // per texel and are copied unchanged, rows packed without gaps.
    if (t == kGlUnsignedShort565 || t == kGlUnsignedShort4444)
    {
        object.texelMode = t == kGlUnsignedShort565 ? TEXEL_OPAQUE : TEXEL_RGBA4444;
        std::memcpy(texels, bytes, count * sizeof(uint16_t));
        return;
    }
    switch (f)
    {
    case kGlPalette4R5G6B5:
    case kGlPalette4Rgba4:
    case kGlPalette4Rgb5A1:
        object.texelMode = f == kGlPalette4R5G6B5  ? TEXEL_OPAQUE
                           : f == kGlPalette4Rgba4 ? TEXEL_RGBA4444
                                                   : TEXEL_COLOR_KEY;
        Unpack4(texels, bytes, count, f == kGlPalette4Rgb5A1);
        break;
    case kGlPalette8R5G6B5:
    case kGlPalette8Rgba4:
    case kGlPalette8Rgb5A1:
        object.texelMode = f == kGlPalette8R5G6B5  ? TEXEL_OPAQUE
                           : f == kGlPalette8Rgba4 ? TEXEL_RGBA4444
                                                   : TEXEL_COLOR_KEY;
        Unpack8(texels, bytes, count);
        break;
    default: // unknown format: the texels stay cleared, the mode unchanged
        break;
    }
}

void Refresh(CRenderContext& c)
{
    if (!c.m_pBoundTexture)
        return;
    c.m_pTexels = c.m_pBoundTexture->pTexels;
    c.m_uTexHeightClass = uint32_t(c.m_pBoundTexture->heightClass);
}
} // namespace

int32_t CRenderContext::TexImage(TextureObject* object, uint32_t f, uint32_t t, int32_t w,
                                 int32_t h, const void* data)
{
    if (!object)
        return 0;
    // Filling an object again frees its previous texels, wherever they are still referenced.
    ForgetTexels(object->pTexels);
    // The old texels are dropped even if the new upload is then refused, so a refused upload
    // leaves the object empty rather than showing its former image.
    delete[] object->pTexels;
    object->pTexels = nullptr;
    object->width = w;
    object->height = h;
    object->widthClass = TextureSizeClass(w);
    object->heightClass = TextureSizeClass(h);
    // Only sizes the span fillers serve are accepted; others leave the object without texels.
    if (object->widthClass == 4 || object->heightClass == 4 || !data)
        ++m_drops.badTextures;
    else
    {
        // Accepted sizes run from 32 to 256 a side, so count is at most 65536.
        const size_t count = size_t(w) * size_t(h);
        object->pTexels = new uint16_t[count]();
        FillTexels(*object, f, t, count, static_cast<const uint8_t*>(data));
    }
    // ForgetTexels cleared m_pTexels if it pointed at the old texels, so a bound object must
    // publish its new pointer. Other objects do so when they are next bound.
    if (object == m_pBoundTexture)
        Refresh(*this);
    return 0;
}

void CRenderContext::TexImage2D(uint32_t, int32_t, uint32_t, int32_t width, int32_t height, int32_t,
                                uint32_t, uint32_t type, const void* pixels)
{
    // With no texture bound, TexImage returns at once and Refresh does nothing.
    TexImage(m_pBoundTexture, 0, type, width, height, pixels);
    Refresh(*this);
}

void CRenderContext::CompressedTexImage2D(uint32_t, int32_t, uint32_t internalFormat, int32_t width,
                                          int32_t height, int32_t, int32_t, const void* data)
{
    TexImage(m_pBoundTexture, internalFormat, internalFormat, width, height, data);
    Refresh(*this);
}
