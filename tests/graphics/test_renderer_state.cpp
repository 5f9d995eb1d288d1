/*
 * Sets state on a CRenderContext and reads its public members straight back, without drawing. Each
 * test builds its own context, so nothing carries over from one test to the next. The last test
 * takes another route: it installs a device and calls through RenderApi, which has to reach that
 * device's context and has to do nothing once the device is gone. Several expectations differ from
 * plain OpenGL, such as a blend function that ignores its arguments, so the stored values are what
 * count here.
 */
#include "RendererFixture.h"

namespace
{
TEST(RendererState, DefaultsAfterInit)
{
    auto ctx = std::make_unique<CRenderContext>();
    EXPECT_EQ(ctx->m_uMatrixMode, kGlModelView);
    EXPECT_EQ(ctx->m_uShadeModel, kGlSmooth);
    EXPECT_EQ(ctx->m_uFrontFace, kGlCcw);
    EXPECT_EQ(ctx->m_uCullFaceMode, kGlBack);
    EXPECT_EQ(ctx->m_uAlphaFunc, kGlAlways);
    // The reference starts at one, where OpenGL starts at zero. While the function is kGlAlways
    // the comparison passes whatever the reference is.
    EXPECT_EQ(ctx->m_alphaRef, kFixOne);
    EXPECT_EQ(ctx->m_uDepthFunc, kGlLess);
    EXPECT_EQ(ctx->m_uBlendSrc, kGlOne);
    EXPECT_EQ(ctx->m_uBlendDst, kGlZero);
    // 0xFFFF is the largest 16-bit depth, so under kGlLess any smaller depth drawn after a clear
    // passes.
    EXPECT_EQ(ctx->m_clearDepth, 0xFFFF);
    EXPECT_EQ(ctx->m_bDepthMask, 1);
    EXPECT_EQ(ctx->m_bFrustumClip, 1);
    EXPECT_EQ(ctx->m_bDepthTest, 0);
    EXPECT_EQ(ctx->m_pMatrixTop, &ctx->m_matrixStack[0]);
    EXPECT_EQ(ctx->m_matrixStack[0].X.x, kFixOne);
    EXPECT_EQ(ctx->m_bucketLow, CRenderContext::kBucketsEmpty);
    EXPECT_EQ(ctx->m_bucketHigh, 0u);
    for (const TextureObject& t : ctx->m_textures)
        EXPECT_FALSE(t.bInUse);
}

TEST(RendererState, ColorScalesComponentsToBytes)
{
    CRenderContext* ctx = new CRenderContext;
    ctx->Color(kFixOne, kFixOne / 2, 0, kFixOne);
    EXPECT_EQ(ctx->m_color[0], 255);
    // Half of 255 is 127.5 and the fraction is dropped, so the byte is 127 and not 128.
    EXPECT_EQ(ctx->m_color[1], 127);
    EXPECT_EQ(ctx->m_color[2], 0);
    EXPECT_EQ(ctx->m_color[3], 255);
    ctx->ClearColor(kFixOne, kFixOne / 2, kFixOne, kFixOne);
    EXPECT_EQ(ctx->m_clearColor[0], 255);
    EXPECT_EQ(ctx->m_clearColor[1], 127);
    EXPECT_EQ(ctx->m_clearColor[3], 0) << "the stored clear alpha is always 0";
    delete ctx;
}

TEST(RendererState, CapabilitiesToggleOnlyTheirByte)
{
    struct Case
    {
        uint32_t cap;
        uint8_t CRenderContext::*member;
    };
    // The snapshot below walks this table in order, so byte i of a snapshot belongs to cases[i]. A
    // new row is picked up by both the toggling and the comparison.
    const Case cases[] = {
        {kGlCullFace, &CRenderContext::m_bCullFace},
        {kGlDepthTest, &CRenderContext::m_bDepthTest},
        {kGlAlphaTest, &CRenderContext::m_bAlphaTest},
        {kGlBlend, &CRenderContext::m_bBlend},
        {kGlTexture2D, &CRenderContext::m_bTexture2D},
        {kGlPolygonOffsetFill, &CRenderContext::m_bPolygonOffsetFill},
        {kCapFlatDepthSpans, &CRenderContext::m_bFlatDepthSpans},
        {kCapFrustumClip, &CRenderContext::m_bFrustumClip},
    };
    auto ctx = std::make_unique<CRenderContext>();
    // The context is captured by reference, so each call reads the bytes as they stand at that
    // moment.
    auto snapshot = [&]
    {
        std::vector<uint8_t> s;
        for (const Case& c : cases)
            s.push_back((*ctx).*c.member);
        return s;
    };
    for (const Case& c : cases)
    {
        // Some capabilities start switched on, as frustum clipping does, and enabling those from
        // the default would prove nothing. Disabling first makes the step from 0 to 1 visible.
        ctx->Disable(c.cap);
        std::vector<uint8_t> before = snapshot();
        ctx->Enable(c.cap);
        std::vector<uint8_t> after = snapshot();
        for (size_t i = 0; i < before.size(); ++i)
        {
            if (cases[i].cap == c.cap)
                EXPECT_EQ(after[i], 1) << std::hex << c.cap;
            else
                EXPECT_EQ(after[i], before[i]) << std::hex << c.cap;
        }
        ctx->Disable(c.cap);
        EXPECT_EQ((*ctx).*c.member, 0);
    }
    const std::vector<uint8_t> before = snapshot();
    // An unknown capability must leave all the listed bytes as they were.
    ctx->Enable(0x1234);
    EXPECT_EQ(snapshot(), before);
}

TEST(RendererState, ClientStatesAndFixedStores)
{
    auto ctx = std::make_unique<CRenderContext>();
    ctx->EnableClientState(kGlVertexArray);
    ctx->EnableClientState(kGlTexCoordArray);
    // An unknown array name is ignored: the two arrays enabled above stay on and the colour array
    // stays off.
    ctx->EnableClientState(0x1234);
    EXPECT_EQ(ctx->m_bVertexArray, 1);
    EXPECT_EQ(ctx->m_bTexCoordArray, 1);
    EXPECT_EQ(ctx->m_bColorArray, 0);
    ctx->DisableClientState(kGlVertexArray);
    EXPECT_EQ(ctx->m_bVertexArray, 0);

    // The arguments are not stored. Asking for one and one gives source alpha and one minus source
    // alpha, while a context that never had this call keeps its default of one and zero.
    ctx->BlendFunc(kGlOne, kGlOne);
    EXPECT_EQ(ctx->m_uBlendSrc, kGlSrcAlpha);
    EXPECT_EQ(ctx->m_uBlendDst, kGlOneMinusSrcAlpha);
    ctx->ShadeModel(kGlFlat);
    EXPECT_EQ(ctx->m_uShadeModel, kGlSmooth);
    // The mode decides here: with the same target of 0, nicest turns perspective on and fastest
    // turns it off.
    ctx->Hint(0, kGlNicest);
    EXPECT_EQ(ctx->m_bPerspective, 1);
    ctx->Hint(0, kGlFastest);
    EXPECT_EQ(ctx->m_bPerspective, 0);
    // Unlike the two fixed stores above, this argument is kept.
    ctx->CullFace(kGlFront);
    EXPECT_EQ(ctx->m_uCullFaceMode, kGlFront);
}

TEST(RendererState, ViewportStoresOriginZeroAndHalfPixelCentres)
{
    auto ctx = std::make_unique<CRenderContext>();
    ctx->Viewport(10, 20, 240, 320);
    // The origin (10, 20) is dropped and stored as 0, 0. Then come the size, half the size, and
    // the centre in 16.16 fixed point with half a pixel added: 120 * 65536 + 32768 is 120.5.
    const int32_t expected[8] = {
        0, 0, 240, 320, 120, 160, 120 * 65536 + 32768, 160 * 65536 + 32768};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ctx->m_viewport[i], expected[i]) << i;
}

TEST(RendererState, TextureNamesAreHandedOutLowestFirst)
{
    auto ctx = std::make_unique<CRenderContext>();
    uint32_t name = 0;
    EXPECT_EQ(ctx->GenTextures(1, &name), 1);
    EXPECT_EQ(name, 1u);
    // A count of 5 still fills one name. The variable holds a single value, so a call that wrote
    // five would run past it.
    ctx->GenTextures(5, &name);
    EXPECT_EQ(name, 2u);
    const uint32_t one = 1;
    ctx->DeleteTexture(1, &one);
    ctx->GenTextures(1, &name);
    EXPECT_EQ(name, 1u);
    // Names 1 and 2 are taken again by now, so these 253 calls use up 3 to 255. Name 0 is never
    // handed out, as it stands for no texture.
    for (int i = 3; i < 256; ++i)
        ctx->GenTextures(1, &name);
    EXPECT_EQ(name, 255u);
    // 777 lies outside the range of names, so an untouched variable can be told from a written
    // one.
    name = 777;
    ctx->GenTextures(1, &name);
    EXPECT_EQ(name, 777u) << "with every name in use nothing is written";
}

TEST(RendererState, BindingNameZeroKeepsTheHeightClass)
{
    auto ctx = std::make_unique<CRenderContext>();
    uint32_t name = 0;
    ctx->GenTextures(1, &name);
    ctx->BindTexture(0, name);
    // A height of 128 gives class 2. With a height of 32 the class would be 0, and a reset to 0
    // could not be told from a kept value.
    std::vector<uint16_t> texels(32 * 128, 0x1234);
    ctx->TexImage2D(0, 0, 0, 32, 128, 0, 0, kGlUnsignedShort565, texels.data());
    EXPECT_EQ(ctx->m_pBoundTexture, &ctx->m_textures[name]);
    EXPECT_EQ(ctx->m_pTexels, ctx->m_textures[name].pTexels);
    EXPECT_EQ(ctx->m_uTexHeightClass, 2u);
    ctx->BindTexture(0, 0);
    EXPECT_EQ(ctx->m_pBoundTexture, nullptr);
    EXPECT_EQ(ctx->m_pTexels, nullptr);
    EXPECT_EQ(ctx->m_uTexHeightClass, 2u);
}

TEST(RendererState, DeletingTheBoundTextureUnbindsIt)
{
    auto ctx = std::make_unique<CRenderContext>();
    uint32_t name = 0;
    ctx->GenTextures(1, &name);
    ctx->BindTexture(0, name);
    std::vector<uint16_t> texels(32 * 32, 0x1234);
    ctx->TexImage2D(0, 0, 0, 32, 32, 0, 0, kGlUnsignedShort565, texels.data());
    ASSERT_NE(ctx->m_pTexels, nullptr);
    ctx->DeleteTexture(1, &name);
    EXPECT_EQ(ctx->m_uBoundTexture, 0u);
    EXPECT_EQ(ctx->m_pBoundTexture, nullptr);
    EXPECT_EQ(ctx->m_pTexels, nullptr);
    EXPECT_EQ(ctx->m_textures[name].pTexels, nullptr);
    // 0 names no object, and 255 is the highest name, so 256 is the first one past the end.
    const uint32_t bad[] = {0, 256, 100000};
    for (uint32_t n : bad)
        ctx->DeleteTexture(1, &n); // ignored, no crash
}

TEST(RendererState, GlobalEntryPointsReachTheDeviceContext)
{
    // Held by pointer so that the device can be taken away in the middle of the test.
    auto installed = std::make_unique<InstalledDevice>();
    CRenderContext* ctx = installed->Context();
    EXPECT_EQ(RenderApi::GetContext(), ctx);
    RenderApi::Enable(kGlBlend);
    RenderApi::Color(kFixOne, 0, 0, kFixOne);
    // Translate works on the current matrix, so the mode is chosen before it.
    RenderApi::MatrixMode(kGlModelView);
    RenderApi::Translate(kFixOne, 2 * kFixOne, 0);
    EXPECT_EQ(ctx->m_bBlend, 1);
    EXPECT_EQ(ctx->m_color[0], 255);
    EXPECT_EQ(ctx->m_pMatrixTop->T.y, 2 * kFixOne);
    EXPECT_EQ(RenderApi::GetError(), kEglSuccess);
    installed.reset();
    EXPECT_EQ(RenderApi::GetContext(), nullptr);
    RenderApi::Enable(kGlCullFace); // no device: nothing happens
}
} // namespace
