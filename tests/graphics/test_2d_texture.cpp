// Textures from ".gtx" files in texture objects of the render context, and the texture list.
#include "Gtx2dBytes.h"
#include "InstalledDevice.h"
#include "app/CResourcePackList.h"
#include "app/ShellGlobals.h"
#include "graphics/2d/CNamedObjectList.h"
#include "graphics/2d/CTexture.h"
#include "graphics/2d/CTextureList.h"
#include "graphics/2d/TextureFiles.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace
{
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Runs CTexture, CTextureList and the palette helpers on files written to a folder of the
// process's own, and checks the result in the texture objects of an installed render context.
// SetUp points the global g_szExeDir at that folder and TearDown puts the old value back. Tests
// write files under Data with forward slashes, load them by backslash names relative to Data, then
// look up m_ctx->m_textures by the number the texture received. Numbers start at 1, and 0 means
// that no object was obtained. The named object list at the end is tested without the fixture.
class Textures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests expect exact object numbers such as 1 and 2, so each one begins with a freshly
        // initialized context.
        m_ctx->Init();
        std::memcpy(m_szSavedExeDir, g_szExeDir, sizeof m_szSavedExeDir);
        // m_root ends in a slash because "Data/" is appended to it directly. It has to fit
        // g_szExeDir with its nul, as snprintf cuts a longer path and loads would then look in
        // another folder than Write fills.
        std::snprintf(g_szExeDir, sizeof g_szExeDir, "%s", m_root.c_str());
        CResourcePackList::SetCurrent(nullptr);
        // An ofstream creates no folders, so both Data and Data/Texture must exist before the
        // first Write.
        std::filesystem::create_directories(m_root + "Data/Texture");
    }
    void TearDown() override
    {
        std::memcpy(g_szExeDir, m_szSavedExeDir, sizeof m_szSavedExeDir);
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    void Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it.
        std::ofstream(m_root + "Data/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A 32 x 32 paletted texture whose palette starts with the given entries.
    void WritePaletted(const std::string& name, std::vector<uint16_t> palette, int paletteCount = 1)
    {
        // Each palette has 256 entries; those the caller leaves out become 0x5555, a value the
        // tests can recognize as padding.
        palette.resize(256 * paletteCount, 0x5555);
        std::vector<uint8_t> indices(32 * 32);
        // Indices run 0, 1, 2, 0, ..., so texels 0 to 2 show the first three palette entries in
        // order.
        for (size_t i = 0; i < indices.size(); ++i)
            indices[i] = uint8_t(i % 3);
        Write(name, GtxBytes(0x8B97, 32, 32, paletteCount, palette, indices));
    }

    // One folder per process: ctest runs these tests in parallel processes.
    std::string m_root =
        std::string(STK_TEST_OUTPUT_DIR) + "/2d_textures_" + std::to_string(getpid()) + "/";
    // Must stay above m_ctx, whose initializer calls it: members are initialized in order of
    // declaration.
    InstalledDevice m_installed;
    CRenderContext* m_ctx = m_installed.Context();
    char m_szSavedExeDir[sizeof g_szExeDir];
};

TEST_F(Textures, KeyedLoadTurnsKeyAndBlack)
{
    WritePaletted("Texture/Texture_Shoe1.gtx", {0xF81F, 0x0000, 0x1234});
    CTexture t("Texture\\Texture_Shoe1.gtx", true);
    EXPECT_STREQ(t.m_szName, "Texture_Shoe1.gtx");
    ASSERT_EQ(t.m_nTextureObject, 1);
    EXPECT_EQ(t.m_uWidth, 32);
    const TextureObject& o = m_ctx->m_textures[1];
    ASSERT_NE(o.pTexels, nullptr);
    EXPECT_EQ(o.texelMode, TEXEL_COLOR_KEY); // format 0x8B99
    // With the key flag set, the key colour 0xF81F is stored as 0x0000. Real black would then look
    // the same, so it moves to 0x0020, the lowest green step.
    EXPECT_EQ(o.pTexels[0], 0x0000);
    EXPECT_EQ(o.pTexels[1], 0x0020);
    EXPECT_EQ(o.pTexels[2], 0x1234);
    // Loading leaves the new object bound, with the context's own texel pointer aimed at its
    // texels.
    EXPECT_EQ(m_ctx->m_pBoundTexture, &o);
    EXPECT_EQ(m_ctx->m_pTexels, o.pTexels);

    // Loading the same file again takes a second object, and without the flag 0xF81F stays as it
    // is.
    CTexture plain("Texture\\Texture_Shoe1.gtx", false);
    EXPECT_EQ(plain.m_nTextureObject, 2);
    EXPECT_EQ(m_ctx->m_textures[2].texelMode, TEXEL_OPAQUE);
    EXPECT_EQ(m_ctx->m_textures[2].pTexels[0], 0xF81F);
}

TEST_F(Textures, ObjectsAreReusedAfterDestruction)
{
    WritePaletted("a.gtx", {1, 2, 3}, 2); // a second palette is skipped
    auto first = std::make_unique<CTexture>("a.gtx", false);
    CTexture second("a.gtx", false);
    EXPECT_EQ(first->m_nTextureObject, 1);
    EXPECT_EQ(second.m_nTextureObject, 2);
    // Had the second palette been read as indices, they would be 0x55 and this texel would show
    // the padding 0x5555.
    EXPECT_EQ(m_ctx->m_textures[2].pTexels[2], 3); // index 2 of the first palette
    first.reset();
    EXPECT_EQ(m_ctx->m_textures[1].bInUse, 0);
    EXPECT_EQ(m_ctx->m_textures[1].pTexels, nullptr);
    // Object 2 is still in use, so the new texture gets the freed number 1 rather than 3.
    CTexture third("a.gtx", false);
    EXPECT_EQ(third.m_nTextureObject, 1);
}

TEST_F(Textures, SixteenBitAndComposedTextures)
{
    std::vector<uint8_t> px(64 * 64 * 2, 0);
    // Pixels are stored low byte first: 0x34, 0x12 reads as 0x1234.
    px[0] = 0x34;
    px[1] = 0x12;
    Write("rgb.gtx", GtxBytes(0x1907, 64, 64, 0, {}, px));
    CTexture t("rgb.gtx", true); // the key flag only concerns 8-bit pictures
    ASSERT_EQ(t.m_nTextureObject, 1);
    EXPECT_EQ(m_ctx->m_textures[1].pTexels[0], 0x1234);
    EXPECT_EQ(m_ctx->m_textures[1].texelMode, TEXEL_OPAQUE);

    std::vector<uint16_t> kit(64 * 64, 0x0F0F);
    CTexture composed;
    composed.CreateFromPixels(kit.data(), 1, 1, "Kit\\kit_0.gtx");
    EXPECT_STREQ(composed.m_szName, "kit_0.gtx");
    EXPECT_EQ(composed.m_nTextureObject, 2);
    EXPECT_EQ(composed.m_uWidth, 64);
    // Texel 4095 is the last of 64 * 64, so the picture was copied to its end.
    EXPECT_EQ(m_ctx->m_textures[2].pTexels[4095], 0x0F0F);
}

TEST_F(Textures, BadFilesAreLoggedAndUploadNothing)
{
    auto good = GtxBytes(0x8B97, 32, 32, 1, {}, std::vector<uint8_t>(1024, 0));
    // One byte short: the size check has to be exact.
    std::vector<uint8_t> shortFile(good.begin(), good.end() - 1);
    Write("short.gtx", shortFile);
    Write("format.gtx", GtxBytes(0x1234, 32, 32, 1, {}, std::vector<uint8_t>(1024, 0)));
    Write("nopalette.gtx", GtxBytes(0x8B97, 32, 32, 0, {}, std::vector<uint8_t>(1024, 0)));
    Write("header.gtx", {1, 2, 3});
    // The header asks for 65535 * 65535 * 2 = 8589672450 bytes, which does not fit in 32 bits,
    // while 64 are present.
    Write("huge.gtx", GtxBytes(0x1907, 65535, 65535, 0, {}, std::vector<uint8_t>(64, 0)));
    for (const char* name :
         {"short.gtx", "format.gtx", "nopalette.gtx", "header.gtx", "huge.gtx", "none.gtx"})
    {
        CaptureStderr();
        CTexture t(name, false);
        std::string log = GetCapturedStderr();
        EXPECT_EQ(t.m_nTextureObject, 0) << name;
        EXPECT_NE(log.find(name), std::string::npos) << log;
    }
    // None of the six failures may keep an object taken.
    EXPECT_EQ(m_ctx->m_textures[1].bInUse, 0);
}

TEST_F(Textures, AllObjectsInUse)
{
    WritePaletted("a.gtx", {1});
    // Starts at 1 because 0 is the number of a texture without an object. The flags are set by
    // hand, with no texels behind them.
    for (int i = 1; i < CRenderContext::kTextureCount; ++i)
        m_ctx->m_textures[i].bInUse = 1;
    CaptureStderr();
    CTexture t("a.gtx", false);
    EXPECT_NE(GetCapturedStderr().find("a.gtx"), std::string::npos);
    EXPECT_EQ(t.m_nTextureObject, 0);
}

// Records the loaded names in call order, so one string comparison checks which textures were
// loaded, in what order and how often.
class Notified : public CTextureList
{
public:
    void OnTextureLoaded(const char* szName) override { m_loaded += std::string(szName) + ";"; }
    std::string m_loaded;
};

TEST_F(Textures, ListLoadsPendingAndFindsByStem)
{
    WritePaletted("Texture/Ball.gtx", {1});
    WritePaletted("Texture/Net.gtx", {2});
    Notified list;
    list.Add("Texture\\Ball.gtx");
    list.Add("Texture\\Missing.gtx");
    list.Add("Texture\\Net.gtx");
    // Add only queues a name, so the missing file still counts here.
    EXPECT_EQ(list.Count(), 3);
    list.LoadPending();
    EXPECT_EQ(list.m_loaded, "Texture\\Ball.gtx;Texture\\Net.gtx;");
    // Find ignores case and extension and compares the name without its folder: "ball.bmp" finds
    // "Texture\\Ball.gtx".
    ASSERT_NE(list.Find("ball.bmp"), nullptr);
    EXPECT_STREQ(list.Find("BALL.tga")->m_szName, "Ball.gtx");
    // The missing file took no object, so Net follows Ball with number 2.
    EXPECT_EQ(list.Find("net.gtx")->m_nTextureObject, 2);
    EXPECT_EQ(list.Find(""), nullptr);
    EXPECT_EQ(list.Find("Missing.gtx"), nullptr);
    EXPECT_EQ(list.Find("xyz"), nullptr); // no stem: not a match for every texture

    list.Add("Texture\\Ball.gtx"); // loaded on the next call only
    list.m_loaded.clear();
    list.LoadPending();
    EXPECT_EQ(list.m_loaded, "Texture\\Ball.gtx;");
    list.LoadPending();
    EXPECT_EQ(list.m_loaded, "Texture\\Ball.gtx;");
}

TEST_F(Textures, PaletteHelpers)
{
    WritePaletted("Texture/Texture_SkinHair1.gtx", {0xABCD, 0x1111});
    EXPECT_TRUE(FileExists("Texture\\Texture_SkinHair1.gtx"));
    EXPECT_FALSE(FileExists("Texture\\none.gtx"));
    // The colours start at record[2], after two leading words, so entry n lies at record[2 + n].
    uint16_t record[2 + 256] = {};
    ASSERT_TRUE(LoadGtxPalette(record, "Texture\\Texture_SkinHair1.gtx"));
    EXPECT_EQ(record[2], 0xABCD);
    EXPECT_EQ(record[3], 0x1111);
    EXPECT_EQ(record[2 + 255], 0x5555);
    CaptureStderr();
    EXPECT_FALSE(LoadGtxPalette(record, "Texture\\none.gtx"));
    EXPECT_NE(GetCapturedStderr().find("none.gtx"), std::string::npos);

    // The seven colours not given are zero. The top byte is ignored: 0xFFFF0000 becomes 0xF800,
    // and 0x00FFFFFF becomes 0xFFFF.
    const uint32_t colours[11] = {0xFFFF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF};
    ConvertColours(record, colours);
    EXPECT_EQ(record[2], 0xF800);
    EXPECT_EQ(record[3], 0x07E0);
    EXPECT_EQ(record[4], 0x001F);
    EXPECT_EQ(record[5], 0xFFFF);
    EXPECT_EQ(record[12], 0x0000);
    EXPECT_EQ(record[13], 0x5555); // only 11 colours written
}

// Counts live objects through a reference, so the int must outlive the list that owns them.
struct Counted : CNamedObject
{
    explicit Counted(int& n) : count(n) { ++count; }
    ~Counted() override { --count; }
    int& count;
};

TEST(NamedObjectList, DeletesItsObjects)
{
    int alive = 0;
    {
        CNamedObjectList list;
        list.Add("one", std::make_unique<Counted>(alive));
        list.Add("two", std::make_unique<Counted>(alive));
        EXPECT_EQ(alive, 2);
        EXPECT_EQ(list.Count(), 2);
    }
    // The list has left its scope, and its destructor must have run ~Counted through the base
    // class.
    EXPECT_EQ(alive, 0);
}
} // namespace
