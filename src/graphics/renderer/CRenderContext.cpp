/*
 * Gives the software renderer its starting state and turns GL-style state calls into plain member
 * writes, which the drawing code reads later; nothing is drawn here. The constructor clears the
 * owned pointers and hands over to Init, which releases textures and back buffer before resetting
 * them and so can run again on a used context. Enable, Disable and the client-state pair look up a
 * flag byte from an enum and ignore enums they don't know. The other setters store values in the
 * form the pipeline wants, such as colours scaled to 0..255.
 */
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/PackedColor.h"
#include "graphics/renderer/RenderEnums.h"
#include <cstring>

namespace
{
constexpr Mat34x16 kIdentity16 = {{0x10000, 0, 0}, {0, 0x10000, 0}, {0, 0, 0x10000}, {0, 0, 0}};

// Truncates: 0x10000 (1.0) gives 255 and 0x8000 gives 127. Nothing is clamped, so an input outside
// 0..1 gives a result outside 0..255.
int32_t ToByteScale(Fix16 c)
{
    return int32_t((int64_t(c) * 255) >> 16);
}
} // namespace

CRenderContext::CRenderContext() : m_pColorBuffer(nullptr), m_pTarget(nullptr)
{
    // Init deletes every pTexels, so they must be null before its first run.
    std::memset(m_textures, 0, sizeof(m_textures));
    Init();
}

CRenderContext::~CRenderContext()
{
    FreeBackBuffer();
    for (TextureObject& t : m_textures)
        delete[] t.pTexels;
}

void CRenderContext::Init()
{
    m_polygonOffset = 0;
    m_colorStride = 0;
    m_pColorArray = nullptr;
    m_texCoordStride = 0;
    m_pTexCoordArray = nullptr;
    m_vertexStride = 0;
    m_pVertexArray = nullptr;
    // One more than the largest 16-bit index, so no index is refused until VertexArrayCount sets a
    // lower limit.
    m_vertexArrayCount = kAnyVertexCount;
    m_bVertexArray = m_bColorArray = m_bTexCoordArray = 0;
    m_uMatrixMode = kGlModelView;
    std::memset(m_viewport, 0, sizeof(m_viewport));
    std::memset(m_color, 0, sizeof(m_color));
    m_uShadeModel = kGlSmooth;
    m_uFrontFace = kGlCcw;
    m_uCullFaceMode = kGlBack;
    m_uBoundTexture = 0;
    m_pBoundTexture = nullptr;
    m_pTexels = nullptr;
    m_uTexHeightClass = 0;
    m_uAlphaFunc = kGlAlways;
    m_alphaRef = 0x10000;
    m_uDepthFunc = kGlLess;
    m_uBlendSrc = kGlOne;
    m_uBlendDst = kGlZero;
    std::memset(m_clearColor, 0, sizeof(m_clearColor));
    m_clearDepth = 0xFFFF;
    m_bDepthMask = 1;
    m_bAlphaTest = m_bBlend = m_bCullFace = m_bDepthTest = 0;
    m_bPolygonOffsetFill = m_bTexture2D = m_bFlatDepthSpans = 0;
    m_bFrustumClip = 1;
    m_bPerspective = 0;

    m_near = m_far = 0;
    m_focalPixels = 0;
    m_depthShift = 0;
    std::memset(m_clipPlanes, 0, sizeof(m_clipPlanes));

    m_matrixStack[0] = kIdentity16;
    m_pMatrixTop = &m_matrixStack[0];
    m_matrixDepth = 0;
    m_matrixCapacity = kMatrixLevels;

    for (TextureObject& t : m_textures)
    {
        delete[] t.pTexels;
        // Nulls pTexels, so that neither a second Init nor the destructor deletes it again.
        t = {};
    }

    FreeBackBuffer();
    m_surfaceWidth = m_surfaceHeight = 0;
    m_bDepthBuffer = 0;
    m_pTarget = nullptr;
    m_targetPitch = 0;

    for (RenderVertex& v : m_vertexCache)
        v.stamp = 0;
    m_vertexCacheUsed = 0;
    m_drawStamp = 0;
    m_primitiveCount = 0;
    for (RenderPrimitive*& head : m_buckets)
        head = nullptr;
    // Above every bucket index, so the first queued primitive lowers it; FlushBuckets also takes
    // it as the sign of an empty queue.
    m_bucketLow = kBucketsEmpty;
    m_bucketHigh = 0;
    m_clipVertexCount = 0;
    m_clipTriangleCount = 0;
    m_drops = {};

    m_pfnLine = nullptr;
    m_pfnEdgeWalker = nullptr;
    m_pfnSpan = nullptr;
    InitRoutineTables();
}

namespace
{
uint8_t* CapabilityByte(CRenderContext& c, uint32_t cap)
{
    switch (cap)
    {
    case kGlCullFace:
        return &c.m_bCullFace;
    case kGlDepthTest:
        return &c.m_bDepthTest;
    case kGlAlphaTest:
        return &c.m_bAlphaTest;
    case kGlBlend:
        return &c.m_bBlend;
    case kGlTexture2D:
        return &c.m_bTexture2D;
    case kGlPolygonOffsetFill:
        return &c.m_bPolygonOffsetFill;
    case kCapFlatDepthSpans:
        return &c.m_bFlatDepthSpans;
    case kCapFrustumClip:
        return &c.m_bFrustumClip;
    default:
        return nullptr;
    }
}

uint8_t* ClientArrayByte(CRenderContext& c, uint32_t array)
{
    switch (array)
    {
    case kGlVertexArray:
        return &c.m_bVertexArray;
    case kGlColorArray:
        return &c.m_bColorArray;
    case kGlTexCoordArray:
        return &c.m_bTexCoordArray;
    default:
        return nullptr;
    }
}
} // namespace

void CRenderContext::Enable(uint32_t cap)
{
    if (uint8_t* p = CapabilityByte(*this, cap))
        *p = 1;
}

void CRenderContext::Disable(uint32_t cap)
{
    if (uint8_t* p = CapabilityByte(*this, cap))
        *p = 0;
}

void CRenderContext::EnableClientState(uint32_t array)
{
    if (uint8_t* p = ClientArrayByte(*this, array))
        *p = 1;
}

void CRenderContext::DisableClientState(uint32_t array)
{
    if (uint8_t* p = ClientArrayByte(*this, array))
        *p = 0;
}

// Size, type and stride are ignored: a vertex is three packed 16.16 values, and the stride member
// counts extra bytes beyond those 12. The element limit is reset too, so VertexArrayCount has to
// follow this call.
void CRenderContext::VertexPointer(int32_t, uint32_t, int32_t, const void* pointer)
{
    m_pVertexArray = static_cast<const Fix16*>(pointer);
    m_vertexStride = 0;
    m_vertexArrayCount = kAnyVertexCount;
}

void CRenderContext::TexCoordPointer(int32_t, uint32_t, int32_t, const void* pointer)
{
    m_pTexCoordArray = static_cast<const Fix16*>(pointer);
    m_texCoordStride = 0;
}

void CRenderContext::ColorPointer(int32_t, uint32_t, int32_t, const void* pointer)
{
    m_pColorArray = static_cast<const uint8_t*>(pointer);
    m_colorStride = 0;
}

void CRenderContext::VertexArrayCount(int32_t count)
{
    m_vertexArrayCount = count < 0 ? 0 : (count > kAnyVertexCount ? kAnyVertexCount : count);
}

void CRenderContext::Color(Fix16 r, Fix16 g, Fix16 b, Fix16 a)
{
    m_color[0] = ToByteScale(r);
    m_color[1] = ToByteScale(g);
    m_color[2] = ToByteScale(b);
    m_color[3] = ToByteScale(a);
}

void CRenderContext::ClearColor(Fix16 r, Fix16 g, Fix16 b, Fix16)
{
    m_clearColor[0] = ToByteScale(r);
    m_clearColor[1] = ToByteScale(g);
    m_clearColor[2] = ToByteScale(b);
    m_clearColor[3] = 0;
}

// The factors asked for are ignored; source alpha blending is recorded whatever they are.
void CRenderContext::BlendFunc(uint32_t, uint32_t)
{
    m_uBlendSrc = kGlSrcAlpha;
    m_uBlendDst = kGlOneMinusSrcAlpha;
}

void CRenderContext::ShadeModel(uint32_t)
{
    m_uShadeModel = kGlSmooth;
}

void CRenderContext::CullFace(uint32_t mode)
{
    m_uCullFaceMode = mode;
}

void CRenderContext::Hint(uint32_t, uint32_t mode)
{
    m_bPerspective = mode == kGlNicest;
}

// The origin is ignored. The centres are 16.16 with half a pixel added, so that the final shift in
// projection rounds to the nearest pixel: width 320 gives 160.5, stored as 0xA08000. Call this
// before SetProjection, which uses the half width.
void CRenderContext::Viewport(int32_t, int32_t, int32_t width, int32_t height)
{
    m_viewport[0] = 0;
    m_viewport[1] = 0;
    m_viewport[2] = width;
    m_viewport[3] = height;
    m_viewport[4] = width / 2;
    m_viewport[5] = height / 2;
    m_viewport[6] = int32_t(uint32_t(m_viewport[4]) << 16) + 0x8000;
    m_viewport[7] = int32_t(uint32_t(m_viewport[5]) << 16) + 0x8000;
}
