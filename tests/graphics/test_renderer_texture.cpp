/*
 * Uploads textures through TexImage2D, CompressedTexImage2D and TexImage and inspects the
 * TextureObject they fill: size classes, texel mode and the converted 16-bit texels. The fixture
 * generates one name and binds it, so uploads to the bound texture land in the object that
 * Object() returns. The context holds its own copy of the texel pointer, and the tests check that
 * it follows the object when a buffer is replaced, refused or filled directly.
 */
#include "RendererFixture.h"
#include <cstring>

namespace
{
class RendererTexture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_ctx = std::make_unique<CRenderContext>();
        m_ctx->GenTextures(1, &m_name);
        m_ctx->BindTexture(0, m_name);
    }

    const TextureObject& Object() const { return m_ctx->m_textures[m_name]; }

    std::unique_ptr<CRenderContext> m_ctx;
    uint32_t m_name = 0;
};

TEST(RendererTextureClass, SizeClasses)
{
    // Four sizes are served, and 32 shifted left by the class gives the size back: 32 << 2 is 128.
    // Everything else gets class 4, including a size between two classes, zero and a negative one.
    const int32_t sizes[] = {32, 64, 128, 256, 16, 48, 512, 0, -32};
    const int32_t classes[] = {0, 1, 2, 3, 4, 4, 4, 4, 4};
    for (size_t i = 0; i < std::size(sizes); ++i)
        EXPECT_EQ(TextureSizeClass(sizes[i]), classes[i]) << sizes[i];
}

TEST_F(RendererTexture, SixteenBitTypesCopyTexels)
{
    // Room for the largest upload of the test, 32 by 256. The first upload reads the leading 64 *
    // 32 texels.
    std::vector<uint16_t> texels(32 * 256);
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = uint16_t(i * 7);
    m_ctx->TexImage2D(0, 0, 0, 64, 32, 0, 0, kGlUnsignedShort565, texels.data());
    EXPECT_EQ(Object().width, 64);
    EXPECT_EQ(Object().widthClass, 1);
    EXPECT_EQ(Object().heightClass, 0);
    EXPECT_EQ(Object().texelMode, TEXEL_OPAQUE);
    EXPECT_EQ(std::memcmp(Object().pTexels, texels.data(), 64 * 32 * 2), 0);
    EXPECT_EQ(m_ctx->m_pTexels, Object().pTexels);
    EXPECT_EQ(m_ctx->m_uTexHeightClass, 0u);

    // The 4444 type gives mode 2 whatever the format.
    m_ctx->TexImage2D(0, 0, kGlPalette8R5G6B5, 32, 256, 0, kGlPalette4Rgb5A1, kGlUnsignedShort4444,
                      texels.data());
    EXPECT_EQ(Object().texelMode, TEXEL_RGBA4444);
    EXPECT_EQ(Object().heightClass, 3);
    // Texel 5 was made as 5 * 7, and it arrives as 35 because 16-bit texels are copied without
    // conversion.
    EXPECT_EQ(Object().pTexels[5], 35);
    EXPECT_EQ(m_ctx->m_pTexels, Object().pTexels) << "a new upload refreshes the binding";
}

TEST_F(RendererTexture, FourBitPalettes)
{
    struct Case
    {
        uint32_t format;
        int32_t mode;
        uint16_t palette[3];
        uint16_t texels[3];
    };
    // 5551 entries become 565 with 0 as the transparent key. A clear alpha bit gives 0, whatever
    // the colour: 0xF800 becomes 0. A set bit keeps the colour and moves blue down one place:
    // 0xFFFF becomes 0xFFDF. Opaque black, 0x0001, would become the key itself, so it is stored as
    // 0x0020, the lowest green bit.
    const Case cases[] = {
        {kGlPalette4R5G6B5, TEXEL_OPAQUE, {0x0000, 0x0001, 0xFFFF}, {0x0000, 0x0001, 0xFFFF}},
        {kGlPalette4Rgba4, TEXEL_RGBA4444, {0x0000, 0x0001, 0xFFFF}, {0x0000, 0x0001, 0xFFFF}},
        {kGlPalette4Rgb5A1, TEXEL_COLOR_KEY, {0x0000, 0x0001, 0xFFFF}, {0x0000, 0x0020, 0xFFDF}},
        {kGlPalette4Rgb5A1, TEXEL_COLOR_KEY, {0xF800, 0xF801, 0x003F}, {0x0000, 0xF800, 0x001F}},
    };
    for (const Case& c : cases)
    {
        // 16 palette entries of two bytes take 32 bytes, then two texels share each byte. Entries
        // beyond the three copied in stay 0.
        std::vector<uint8_t> data(32 + 32 * 32 / 2, 0);
        std::memcpy(data.data(), c.palette, sizeof(c.palette));
        // The low half of the byte is the earlier texel.
        data[32] = 0x21; // texel 0 from entry 1, texel 1 from entry 2
        data[33] = 0x00;
        m_ctx->CompressedTexImage2D(0, 0, c.format, 32, 32, 0, 0, data.data());
        EXPECT_EQ(Object().texelMode, c.mode) << std::hex << c.format;
        EXPECT_EQ(Object().pTexels[0], c.texels[1]) << std::hex << c.format;
        EXPECT_EQ(Object().pTexels[1], c.texels[2]) << std::hex << c.format;
        EXPECT_EQ(Object().pTexels[2], c.texels[0]) << std::hex << c.format;
    }
}

TEST_F(RendererTexture, EightBitPalettesTakeEntriesAsTheyStand)
{
    const uint32_t formats[] = {kGlPalette8R5G6B5, kGlPalette8Rgba4, kGlPalette8Rgb5A1};
    const int32_t modes[] = {TEXEL_OPAQUE, TEXEL_RGBA4444, TEXEL_COLOR_KEY};
    for (int f = 0; f < 3; ++f)
    {
        // 256 entries of two bytes take 512 bytes, then each texel has a byte of its own.
        std::vector<uint8_t> data(512 + 32 * 64, 0);
        uint16_t palette[256];
        // Entry 3 is 0x0302, whose alpha bit is clear. The four-bit route would turn such a 5551
        // entry into 0, but here it must come through unchanged.
        for (int i = 0; i < 256; ++i)
            palette[i] = uint16_t(i * 0x0101 ^ 0x0001);
        std::memcpy(data.data(), palette, sizeof(palette));
        data[512] = 3;
        data[513] = 255;
        // This call is given the object itself instead of using the binding. The object is bound
        // all the same, so the context's pointer has to follow.
        m_ctx->TexImage(&m_ctx->m_textures[m_name], formats[f], formats[f], 32, 64, data.data());
        EXPECT_EQ(Object().texelMode, modes[f]);
        EXPECT_EQ(Object().pTexels[0], palette[3]);
        EXPECT_EQ(Object().pTexels[1], palette[255]);
        EXPECT_EQ(Object().pTexels[2], palette[0]);
        EXPECT_EQ(m_ctx->m_pTexels, Object().pTexels) << "a direct fill refreshes the binding";
    }
}

TEST_F(RendererTexture, SizesNoFillerServesAreRefused)
{
    std::vector<uint16_t> texels(256 * 256, 0xAAAA);
    const int32_t sizes[][2] = {{32, 48}, {32, 512}, {48, 32}, {0, 0}};
    for (const auto& s : sizes)
    {
        // A good upload comes first, so that the refused one has texels to take away. Old texels
        // left in place would pass for the new picture.
        m_ctx->TexImage2D(0, 0, 0, 32, 32, 0, 0, kGlUnsignedShort565, texels.data());
        ASSERT_NE(Object().pTexels, nullptr);
        m_ctx->TexImage2D(0, 0, 0, s[0], s[1], 0, 0, kGlUnsignedShort565, texels.data());
        EXPECT_EQ(Object().pTexels, nullptr) << s[0] << "x" << s[1];
        EXPECT_EQ(m_ctx->m_pTexels, nullptr);
    }
    // One for each refused size; the good uploads in between count nothing.
    EXPECT_EQ(m_ctx->m_drops.badTextures, 4u);
    m_ctx->TexImage2D(0, 0, 0, 32, 32, 0, 0, kGlUnsignedShort565, nullptr);
    EXPECT_EQ(Object().pTexels, nullptr) << "no data";
}

TEST_F(RendererTexture, UnknownFormatLeavesClearedTexels)
{
    // The data is all ones, so the zeros found below cannot have been read from it.
    std::vector<uint8_t> data(4096, 0xFF);
    m_ctx->CompressedTexImage2D(0, 0, 0x1234, 32, 32, 0, 0, data.data());
    ASSERT_NE(Object().pTexels, nullptr);
    EXPECT_EQ(Object().pTexels[0], 0);
    EXPECT_EQ(Object().pTexels[32 * 32 - 1], 0);
}

TEST_F(RendererTexture, UploadWithoutABoundObjectDoesNothing)
{
    // The name still exists and Object() still reads it, which shows that the upload did not fall
    // back on the last bound object.
    m_ctx->BindTexture(0, 0);
    std::vector<uint16_t> texels(32 * 32, 1);
    m_ctx->TexImage2D(0, 0, 0, 32, 32, 0, 0, kGlUnsignedShort565, texels.data());
    EXPECT_EQ(Object().pTexels, nullptr);
    EXPECT_EQ(m_ctx->m_pTexels, nullptr);
}
} // namespace
