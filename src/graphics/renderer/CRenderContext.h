// The software 3D renderer: GL-style state, modelview stack, EGL-style surface, vertex
// pipeline with depth buckets, texture objects and the rasterisers' routine tables.
// Drawing code may read and write the state members directly.
#pragma once
#include "app/Types.h"
#include "graphics/renderer/ClipTriangle.h"
#include "graphics/renderer/RenderDropCounts.h"
#include "graphics/renderer/RenderPrimitive.h"
#include "graphics/renderer/RenderVertex.h"
#include "graphics/renderer/TextureObject.h"
#include "graphics/renderer/raster/RasterTypes.h"
#include <cstdint>

class CRenderContext
{
public:
    static constexpr int kMatrixLevels = 33;
    static constexpr int kTextureCount = 256;
    static constexpr int kVertexCacheSize = 8192;
    static constexpr int kPrimitiveCapacity = 4096;
    static constexpr int kBucketCount = 4096;
    static constexpr uint32_t kBucketsEmpty = 4097;
    static constexpr int kClipVertexCapacity = 64;
    static constexpr int kClipTriangleCapacity = 32;
    static constexpr int32_t kAnyVertexCount = 0x10000;

    CRenderContext();
    ~CRenderContext();
    CRenderContext(const CRenderContext&) = delete;
    CRenderContext& operator=(const CRenderContext&) = delete;

    // State.
    void Init();
    void Enable(uint32_t cap);
    void Disable(uint32_t cap);
    void EnableClientState(uint32_t array);
    void DisableClientState(uint32_t array);
    void VertexPointer(int32_t size, uint32_t type, int32_t stride, const void* pointer);
    void TexCoordPointer(int32_t size, uint32_t type, int32_t stride, const void* pointer);
    void ColorPointer(int32_t size, uint32_t type, int32_t stride, const void* pointer);
    void VertexArrayCount(int32_t count);
    void Color(Fix16 r, Fix16 g, Fix16 b, Fix16 a);
    void ClearColor(Fix16 r, Fix16 g, Fix16 b, Fix16 a);
    void Clear(uint32_t mask);
    void BlendFunc(uint32_t src, uint32_t dst);
    void ShadeModel(uint32_t mode);
    void CullFace(uint32_t mode);
    void Hint(uint32_t target, uint32_t mode);
    void Viewport(int32_t x, int32_t y, int32_t width, int32_t height);

    // Texture objects.
    int32_t GenTextures(int32_t n, uint32_t* names);
    void DeleteTexture(int32_t n, const uint32_t* names);
    void BindTexture(uint32_t target, uint32_t name);
    int32_t TexImage(TextureObject* object, uint32_t internalFormat, uint32_t type, int32_t width,
                     int32_t height, const void* data);
    void TexImage2D(uint32_t target, int32_t level, uint32_t internalFormat, int32_t width,
                    int32_t height, int32_t border, uint32_t format, uint32_t type,
                    const void* pixels);
    void CompressedTexImage2D(uint32_t target, int32_t level, uint32_t internalFormat,
                              int32_t width, int32_t height, int32_t border, int32_t imageSize,
                              const void* data);

    // Modelview stack.
    void MatrixMode(uint32_t mode);
    void PushMatrix();
    void PopMatrix();
    void LoadIdentity();
    void LoadMatrix(const Mat34x16& m);
    void MultMatrix(const Mat34x16& m);
    void Translate(Fix16 x, Fix16 y, Fix16 z);
    void Rotate(Fix16 angle, Fix16 x, Fix16 y, Fix16 z);

    // EGL-style surface. A display handle is width | height << 16.
    int32_t Initialize(uint32_t display, int32_t* major, int32_t* minor);
    int32_t ChooseConfig(uint32_t display, const int32_t* attribs, int32_t* config,
                         int32_t configSize, int32_t* count);
    int32_t CreateWindowSurface(uint32_t display, int32_t config, RGB565* windowPixels,
                                int32_t pitch);
    int32_t DestroySurface();
    int32_t SwapBuffers(uint32_t display, int32_t surface);
    int32_t GetError() const;

    // Vertex pipeline.
    void SetProjection(Fix16 xScale, Fix16 yScale, Fix16 zNear, Fix16 zFar);
    void Frustum(Fix16 left, Fix16 right, Fix16 bottom, Fix16 top, Fix16 zNear, Fix16 zFar);
    void DrawElements(uint32_t mode, int32_t count, uint32_t type, const uint16_t* indices);
    void DrawIndexedTriangles(int32_t count, const uint16_t* indices);
    void DrawIndexedLines(int32_t count, const uint16_t* indices);
    void FlushBuckets();
    void Finish();
    void TransformVertex(RenderVertex& v, int32_t index) const;
    // True when the box lo..hi of the vertex array's space lies wholly beyond one plane of
    // the view volume under the current modelview matrix, so that a draw call whose vertices
    // all lie in it would queue nothing.
    bool IsBoxOutsideView(const Vec3& lo, const Vec3& hi) const;
    void ProjectVertex(RenderVertex& v) const;

    // --- rasteriser ---
    void InitRoutineTables();
    void SelectTriangleRoutine();
    void SelectLineRoutine();
    void DrawSortedTriangle(const RenderVertex* a, const RenderVertex* b, const RenderVertex* c);
    // --- end rasteriser ---

    // State members.
    Fix16 m_polygonOffset;
    int32_t m_colorStride;
    const uint8_t* m_pColorArray;
    int32_t m_texCoordStride;
    const Fix16* m_pTexCoordArray;
    int32_t m_vertexStride;
    const Fix16* m_pVertexArray;
    int32_t m_vertexArrayCount; // elements readable from the client arrays
    uint8_t m_bVertexArray, m_bColorArray, m_bTexCoordArray;
    uint32_t m_uMatrixMode;
    int32_t m_viewport[8]; // x, y, width, height, half width, half height, centre x, centre y
    int32_t m_color[4];    // R, G, B, A 0..255
    uint32_t m_uShadeModel;
    uint32_t m_uFrontFace;
    uint32_t m_uCullFaceMode;
    uint32_t m_uBoundTexture;
    TextureObject* m_pBoundTexture;
    const uint16_t* m_pTexels;
    uint32_t m_uTexHeightClass;
    uint32_t m_uAlphaFunc;
    Fix16 m_alphaRef;
    uint32_t m_uDepthFunc;
    uint32_t m_uBlendSrc, m_uBlendDst;
    int32_t m_clearColor[4];
    int32_t m_clearDepth;
    uint8_t m_bDepthMask;
    uint8_t m_bAlphaTest;
    uint8_t m_bBlend;
    uint8_t m_bCullFace;
    uint8_t m_bDepthTest;
    uint8_t m_bPolygonOffsetFill;
    uint8_t m_bTexture2D;
    uint8_t m_bFlatDepthSpans;
    uint8_t m_bFrustumClip;
    uint8_t m_bPerspective;

    // Projection.
    Fix16 m_near, m_far;
    int32_t m_focalPixels;
    int32_t m_depthShift;
    Vec3 m_clipPlanes[4]; // bottom, top, left, right

    // Modelview stack.
    Mat34x16 m_matrixStack[kMatrixLevels];
    Mat34x16* m_pMatrixTop;
    int32_t m_matrixDepth;
    int32_t m_matrixCapacity;

    TextureObject m_textures[kTextureCount];

    // Surface.
    void* m_pColorBuffer; // DepthPixel array in depth-buffer mode, else the target
    int32_t m_surfaceWidth, m_surfaceHeight;
    uint8_t m_bDepthBuffer;
    RGB565* m_pTarget;
    int32_t m_targetPitch; // pixels

    // Vertex cache, primitives and depth buckets.
    RenderVertex m_vertexCache[kVertexCacheSize];
    int32_t m_vertexCacheUsed;
    uint16_t m_drawStamp;
    RenderPrimitive m_primitives[kPrimitiveCapacity];
    int32_t m_primitiveCount;
    RenderPrimitive* m_buckets[kBucketCount];
    uint32_t m_bucketLow, m_bucketHigh;

    // Clip scratch, valid during one clipped primitive.
    RenderVertex m_clipVertices[kClipVertexCapacity];
    int32_t m_clipVertexCount;
    ClipTriangle m_clipTriangles[kClipTriangleCapacity];
    int32_t m_clipTriangleCount;

    RenderDropCounts m_drops;
    // Time spent drawing the queued primitives (FlushBuckets), for the frame benchmark.
    uint64_t m_uFlushNanoseconds = 0;

    // Current routines.
    LineFn m_pfnLine;
    EdgeWalkFn m_pfnEdgeWalker;
    SpanFn m_pfnSpan;

    // Span tables: [width class * 3 + texel mode], or [width class].
    SpanTableModes SpanTex16;
    SpanTableModes SpanTexPersp16;
    SpanTableModes SpanTexPerspFlatZ16;
    SpanTableWidths SpanTexAdd16;
    SpanTableModes SpanTex32;
    SpanTableModes SpanTexZTest;
    SpanTableModes SpanTexZWrite;
    SpanTableModes SpanTexZTestWrite;
    SpanTableModes SpanTexPersp32;
    SpanTableModes SpanTexPerspZTest;
    SpanTableModes SpanTexPerspZWrite;
    SpanTableModes SpanTexPerspZTestWrite;
    SpanTableWidths SpanTexAdd32;

private:
    void QueuePrimitive(RenderPrimitive* prim, uint32_t bucket);
    void ForgetTexels(const uint16_t* texels);
    void FreeBackBuffer();
};
