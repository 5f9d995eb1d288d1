/*
 * Takes a render surface through its whole life and checks the RGB565 pixels that arrive in the
 * target. Initialize reads the size from a packed display value, ChooseConfig decides whether
 * there is depth, and CreateWindowSurface relies on both, so the calls go in that order. Without
 * depth the context draws straight into the target. With depth it draws into a back buffer of
 * 32-bit pixels, depth in the upper half and colour in the lower, and SwapBuffers copies the
 * colour halves out. The last test has the device make the same calls.
 */
#include "RendererFixture.h"

namespace
{
TEST(RendererSurface, ColourOnlyConfigDrawsIntoTheTarget)
{
    auto ctx = std::make_unique<CRenderContext>();
    std::vector<RGB565> target(8 * 4, 0x1111);
    // The width sits in the low 16 bits and the height in the high 16, so 8 by 4 is 0x00040008.
    const uint32_t display = 8 | 4 << 16;
    // The minor version starts at 9 so that a written 0 can be seen.
    int32_t major = 0, minor = 9, config = 0, count = 0;
    EXPECT_EQ(ctx->Initialize(display, &major, &minor), 1);
    EXPECT_EQ(major, 1);
    EXPECT_EQ(minor, 0);
    EXPECT_EQ(ctx->m_surfaceWidth, 8);
    EXPECT_EQ(ctx->m_surfaceHeight, 4);
    // The list is made of pairs of key and value, and a 0 in the place of a key ends it. The first
    // 0 here is the depth size, the second is the end.
    const int32_t attribs[] = {kEglDepthSize, 0, 0};
    EXPECT_EQ(ctx->ChooseConfig(display, attribs, &config, 1, &count), 1);
    EXPECT_EQ(config, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ctx->m_bDepthBuffer, 0);
    ctx->CreateWindowSurface(display, config, target.data(), 8);
    EXPECT_EQ(ctx->m_pColorBuffer, target.data()) << "nothing is allocated";
    // Full red is 0xF800 and full blue 0x001F, which gives 0xF81F together.
    ctx->ClearColor(kFixOne, 0, kFixOne, 0);
    // The mask is 0, and the colour is cleared all the same.
    ctx->Clear(0);
    for (RGB565 p : target)
        EXPECT_EQ(p, 0xF81F);
    // The pixels are in the target already, so the swap has nothing to change.
    EXPECT_EQ(ctx->SwapBuffers(display, 1), 1);
    EXPECT_EQ(target[0], 0xF81F);
    ctx->DestroySurface();
    EXPECT_EQ(ctx->m_pColorBuffer, nullptr);
}

TEST(RendererSurface, SwapPacksTheColourHalvesWhateverTheDepths)
{
    auto ctx = std::make_unique<CRenderContext>();
    std::vector<RGB565> target(6 * 2, 0);
    const uint32_t display = 6 | 2 << 16;
    ctx->Initialize(display, nullptr, nullptr);
    // The first pair has to be stepped over to find the depth size behind it.
    const int32_t attribs[] = {0x3020, 5, kEglDepthSize, 16, 0};
    // The outputs may be null and the count 0. The choice of depth is kept in the context, so
    // config 1 can be passed on without having been reported.
    ctx->ChooseConfig(display, attribs, nullptr, 0, nullptr);
    ASSERT_EQ(ctx->m_bDepthBuffer, 1);
    ctx->CreateWindowSurface(display, 1, target.data(), 6);
    ASSERT_NE(ctx->m_pColorBuffer, static_cast<void*>(target.data()));
    ctx->ClearColor(0, kFixOne, 0, kFixOne);
    ctx->Clear(0);
    DepthPixel* back = static_cast<DepthPixel*>(ctx->m_pColorBuffer);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(back[i], 0xFFFF07E0u);
    // The upper halves differ from the cleared depth, to show that no depth bits reach the target:
    // 0x1234ABCD arrives as 0xABCD.
    back[0] = 0x1234ABCD;
    back[1] = 0x00005678;
    ctx->SwapBuffers(display, 1);
    EXPECT_EQ(target[0], 0xABCD);
    EXPECT_EQ(target[1], 0x5678);
    EXPECT_EQ(target[2], 0x07E0);
    EXPECT_EQ(back[0], 0x1234ABCDu) << "the back buffer is left as it is";
    EXPECT_EQ(ctx->GetError(), kEglSuccess);
    ctx->DestroySurface();
    ctx->DestroySurface(); // a second destroy frees nothing
    EXPECT_EQ(ctx->m_pColorBuffer, nullptr);
}

TEST(RendererSurface, ClearAndSwapCoverRowsOfAnyLength)
{
    // Rows longer than the vector runs of the clear and the swap, with and without a tail:
    // every pixel cleared, every colour half packed whatever the bits around it.
    for (const int w : {37, 48})
    {
        // 37 is odd and leaves a tail after runs of any even length, while 48 divides evenly by 2,
        // 4, 8 and 16.
        for (const bool depth : {false, true})
        {
            const int h = 3;
            auto ctx = std::make_unique<CRenderContext>();
            std::vector<RGB565> target(w * h, 0x0001);
            const uint32_t display = uint32_t(w) | uint32_t(h) << 16;
            ctx->Initialize(display, nullptr, nullptr);
            const int32_t attribs[] = {kEglDepthSize, depth ? 16 : 0, 0};
            ctx->ChooseConfig(display, attribs, nullptr, 0, nullptr);
            ctx->CreateWindowSurface(display, 1, target.data(), w);
            ctx->ClearColor(0, kFixOne, kFixOne, 0);
            ctx->Clear(0);
            // Green 0x07E0 and blue 0x001F make 0x07FF. With depth, the farthest depth 0xFFFF
            // fills the upper half.
            const uint32_t cleared = depth ? 0xFFFF07FFu : 0x07FFu;
            for (int i = 0; i < w * h; ++i)
            {
                const uint32_t pixel =
                    depth ? static_cast<DepthPixel*>(ctx->m_pColorBuffer)[i] : target[i];
                ASSERT_EQ(pixel, cleared) << w << " " << depth << " pixel " << i;
            }
            if (!depth)
                continue;
            DepthPixel* back = static_cast<DepthPixel*>(ctx->m_pColorBuffer);
            // A fixed seed gives the same pixels on each run. The unsigned arithmetic wraps, and
            // the shift mixes low bits into the upper half, so depth and colour bits both vary.
            uint32_t seed = 3;
            for (int i = 0; i < w * h; ++i)
            {
                seed = seed * 1103515245u + 12345u;
                back[i] = seed ^ (seed << 13);
            }
            ctx->SwapBuffers(display, 1);
            for (int i = 0; i < w * h; ++i)
                ASSERT_EQ(target[i], RGB565(back[i])) << w << " pixel " << i;
        }
    }
}

TEST(RendererSurface, TargetPitchWiderThanTheSurface)
{
    auto ctx = std::make_unique<CRenderContext>();
    // Columns 5 to 7 of each row are padding. They must keep 0x0001 through the clear and the
    // swap, or the surface has written outside its width.
    const int w = 5, h = 3, pitch = 8;
    std::vector<RGB565> target(pitch * h, 0x0001);
    // The pass without depth checks the clear in the target itself, the second checks the copy
    // made by the swap. The context is reused without a DestroySurface between them.
    for (int depth = 0; depth < 2; ++depth)
    {
        std::fill(target.begin(), target.end(), 0x0001);
        const uint32_t display = w | h << 16;
        ctx->Initialize(display, nullptr, nullptr);
        const int32_t attribs[] = {kEglDepthSize, depth * 16, 0};
        ctx->ChooseConfig(display, attribs, nullptr, 0, nullptr);
        ctx->CreateWindowSurface(display, 1, target.data(), pitch);
        ctx->ClearColor(kFixOne, kFixOne, kFixOne, 0);
        ctx->Clear(0);
        ctx->SwapBuffers(display, 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < pitch; ++x)
                EXPECT_EQ(target[y * pitch + x], x < w ? 0xFFFF : 0x0001) << depth << x << y;
    }
}

TEST_F(RendererFixture, DeviceCreatesTheGameSurface)
{
    EXPECT_EQ(m_device.m_display, 240u | 320u << 16);
    EXPECT_EQ(m_device.m_bSurface, 1);
    EXPECT_EQ(m_ctx->m_bDepthBuffer, 1);
    EXPECT_EQ(m_ctx->m_bCullFace, 1);
    EXPECT_EQ(m_ctx->m_bDepthTest, 0);
    EXPECT_EQ(m_ctx->m_bPerspective, 1);
    EXPECT_EQ(m_ctx->m_bBlend, 0);
    // The device leaves the projection matrix current, so the test has to switch to the model view
    // before it pushes and moves.
    EXPECT_EQ(m_ctx->m_uMatrixMode, kGlProjection);
    EXPECT_EQ(m_ctx->m_viewport[4], 120);

    m_ctx->MatrixMode(kGlModelView);
    // One push and a translation give Begin3D something to get wrong: popping would bring the
    // depth to 0, and leaving the top alone would keep T.x at five.
    m_ctx->PushMatrix();
    m_ctx->Translate(5 * kFixOne, 0, 0);
    m_device.Begin3D();
    EXPECT_EQ(m_ctx->m_matrixDepth, 1) << "Begin3D keeps the depth";
    EXPECT_EQ(m_ctx->m_pMatrixTop->T.x, 0) << "and resets the top";
    EXPECT_EQ(m_ctx->m_bTexture2D, 1);
    EXPECT_EQ(m_ctx->m_bDepthTest, 1);

    m_ctx->ClearColor(kFixOne, 0, 0, 0);
    m_ctx->Clear(0);
    // With a depth buffer the red clear stays in the back buffer until Present. The first and the
    // last pixel together show that the whole picture was copied.
    m_device.Present();
    EXPECT_EQ(m_target[0], 0xF800);
    EXPECT_EQ(m_target[240 * 320 - 1], 0xF800);

    m_device.DestroySurface();
    EXPECT_EQ(m_device.m_display, 0u);
    EXPECT_EQ(m_ctx->m_pColorBuffer, nullptr);
    // Destroying twice must leave the device able to build a new surface.
    m_device.DestroySurface();
    m_device.ResetSurface(*m_ctx, m_target.data(), 240, 320, 240);
    EXPECT_NE(m_ctx->m_pColorBuffer, nullptr);
}
} // namespace
