// ".gtx" and ".bsprite" files from the data builder's writers through the game's
// readers, and bad files refused with a message naming them.
#include "Test2dFolder.h"
#include "app/CMemoryStream.h"
#include "databuild/BspriteWriter.h"
#include "databuild/GtxWriter.h"
#include "graphics/2d/CImage16.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Builds .gtx and .bsprite files in memory with the data builder's writers, feeds the bytes to
// CPalettedImage, CImage16 and CSprite, and checks what they hold afterwards. Bad input is mostly
// a good file that was shortened or had one value changed; it must leave the image or sprite empty
// and put the given file name on stderr. The capture of stderr has to start before the reader runs
// and end before the next capture starts. The last test goes through a folder instead, because
// there CSprite loads its two files by name.
std::unique_ptr<CPalettedImage> ReadPaletted(const Bytes& b, const char* name)
{
    CMemoryStream s(b.data(), int32_t(b.size()));
    return std::make_unique<CPalettedImage>(s, name);
}

TEST(Gtx, PalettedImageWithTwoPalettes)
{
    GtxPalette p0(256, 0x1111), p1(256, 0x2222);
    p1[3] = 0xF81F;
    Bytes file = WriteGtxPaletted(3, 2, {p0, p1}, {0, 1, 2, 3, 4, 5});
    // Twelve header bytes, two palettes of 256 two-byte colours (1024 bytes) and one index byte
    // for each of the 3 x 2 pixels.
    ASSERT_EQ(file.size(), 12u + 1024 + 6);
    auto img = ReadPaletted(file, "two.gtx");
    ASSERT_FALSE(img->IsEmpty());
    EXPECT_EQ(img->m_uKind, CImage::KIND_PALETTED);
    EXPECT_EQ(img->m_uBitsPerPixel, 8);
    EXPECT_EQ(img->m_nPitch, 3);
    EXPECT_EQ(img->m_uSizeCode, 0xFF);
    EXPECT_EQ(img->GetPaletteCount(), 2);
    EXPECT_EQ(img->GetPalette(1)[3], 0xF81F);
    EXPECT_EQ(img->GetPalette(2), nullptr);
    EXPECT_EQ(img->m_pPixels[5], 5);

    // The colour goes in as 24-bit red and is held as 16-bit 5-6-5, so 0xFF0000 reads back as
    // 0xF800.
    img->SetColour1(0xFF0000);
    EXPECT_EQ(img->GetPalette(0)[1], 0xF800);
    const uint16_t colours[2] = {0xAAAA, 0xBBBB};
    // Five entries from 254 would run to 258. Just 254 and 255 may be written: colours holds two
    // values, and entry 0 of palette 1 has to keep 0x2222.
    img->SetPalette(254, colours, 5); // cut at the palette's end
    EXPECT_EQ(img->GetPalette(0)[255], 0xBBBB);
    EXPECT_EQ(img->GetPalette(1)[0], 0x2222);

    // A mask of the same size: its palettes are skipped.
    Bytes mask = WriteGtxPaletted(3, 2, {p0, p1}, {0, 50, 100, 150, 200, 255});
    CMemoryStream ms(mask.data(), int32_t(mask.size()));
    ASSERT_TRUE(img->LoadAlphaMap(ms, "two_mask.gtx"));
    // The last of the six alpha bytes, which lie behind 12 header bytes and 1024 palette bytes.
    EXPECT_EQ(img->GetAlphaMap()[5], 255);
}

TEST(Gtx, SixteenBitImages)
{
    std::vector<uint16_t> px(64 * 32, 0x4321);
    // The last pixel differs from the others, so a reader that stops short is noticed.
    px[64 * 32 - 1] = 0x1234;
    Bytes file = WriteGtx16(64, 32, 0x8363, px);
    // The format number is stored low byte first.
    EXPECT_EQ(file[0] | file[1] << 8, 0x1907);
    EXPECT_EQ(WriteGtx16(1, 1, 0x8033, {0})[0], 0x08); // RGBA4444: format 0x1908
    CMemoryStream s(file.data(), int32_t(file.size()));
    CImage16 img(s, "sixteen.gtx");
    ASSERT_FALSE(img.IsEmpty());
    EXPECT_EQ(img.m_uKind, CImage::KIND_OWN16);
    // 64 pixels of two bytes each.
    EXPECT_EQ(img.m_nPitch, 128);
    EXPECT_EQ(img.m_uSizeCode, 0x57);
    EXPECT_EQ(img.GetPixels16()[64 * 32 - 1], 0x1234);
}

// One file to refuse. szWhat goes into the file name and the failure message; bSixteen picks
// CImage16 over CPalettedImage as the reader.
struct BadGtx
{
    const char* szWhat;
    Bytes bytes;
    bool bSixteen;
};

TEST(Gtx, BadFilesAreRefusedAndNamed)
{
    GtxPalette p(256, 0);
    Bytes good8 = WriteGtxPaletted(4, 4, {p}, Bytes(16, 1));
    Bytes good16 = WriteGtx16(4, 4, 0x8363, std::vector<uint16_t>(16, 7));
    // Takes its bytes by value, so good8 and good16 stay whole for the other cases. good8 has 12 +
    // 512 + 16 = 540 bytes: cutting 1 loses an index, cutting 17 loses all the indices and one
    // palette byte.
    auto cut = [](Bytes b, size_t n)
    {
        b.resize(b.size() - n);
        return b;
    };
    Bytes wide = WriteGtxPaletted(40000, 1, {p}, Bytes(40000, 1)); // pitch beyond 16 bits
    // The two "too wide" rows take 40000 bytes, as indices or as 20000 two-byte pixels, which is
    // more than a signed 16-bit pitch can hold. The "huge" rows take 32767 and 32766 bytes and so
    // would fit, but they declare about 2 GB of pixels and carry none.
    const BadGtx cases[] = {
        {"empty", {}, false},
        {"short header", Bytes(good8.begin(), good8.begin() + 11), false},
        {"no palette", WriteGtxPaletted(4, 4, {}, Bytes(16, 1)), false},
        {"short palette", cut(good8, 17), false},
        {"short indices", cut(good8, 1), false},
        {"no pixels", WriteGtxPaletted(0, 4, {p}, {}), false},
        {"too wide", wide, false},
        {"short 16-bit", cut(good16, 1), true},
        {"too wide 16-bit", WriteGtx16(20000, 1, 0x8363, std::vector<uint16_t>(20000)), true},
        {"huge", Bytes(WriteGtxPaletted(32767, 65535, {p}, {})), false},
        {"huge 16-bit", WriteGtx16(16383, 65535, 0x8363, {}), true},
    };
    for (const BadGtx& c : cases)
    {
        const std::string name = std::string("bad ") + c.szWhat + ".gtx";
        CMemoryStream s(c.bytes.data(), int32_t(c.bytes.size()));
        CaptureStderr();
        bool bEmpty;
        if (c.bSixteen)
            bEmpty = CImage16(s, name.c_str()).IsEmpty();
        else
            bEmpty = CPalettedImage(s, name.c_str()).IsEmpty();
        std::string log = GetCapturedStderr();
        EXPECT_TRUE(bEmpty) << c.szWhat;
        EXPECT_NE(log.find(name), std::string::npos) << c.szWhat << ": " << log;
    }
}

TEST(Gtx, MaskOfAnotherSizeIsRefused)
{
    GtxPalette p(256, 0);
    auto img = ReadPaletted(WriteGtxPaletted(4, 4, {p}, Bytes(16, 1)), "atlas.gtx");
    // One mask with a wrong height, one with a wrong width, and one of the right size that lacks
    // its last byte. The same image is used for all three, so a refused mask must leave no alpha
    // map behind.
    for (const Bytes& mask : {WriteGtxMask(4, 5, Bytes(20, 9)), WriteGtxMask(3, 4, Bytes(12, 9)),
                              []
                              {
                                  Bytes b = WriteGtxMask(4, 4, Bytes(16, 9));
                                  b.pop_back();
                                  return b;
                              }()})
    {
        CMemoryStream s(mask.data(), int32_t(mask.size()));
        CaptureStderr();
        EXPECT_FALSE(img->LoadAlphaMap(s, "atlas_mask.gtx"));
        EXPECT_NE(GetCapturedStderr().find("atlas_mask.gtx"), std::string::npos);
        EXPECT_EQ(img->GetAlphaMap(), nullptr);
    }
}

// A small valid sprite: 3 modules, frames 0 (module 0), 1 (modules 1, 2), 2 (frame 1
// nested), two animations.
BspriteDesc SmallSprite()
{
    BspriteDesc d;
    d.modules = {{0, 0, 2, 2}, {2, 0, 3, 1}, {0, 2, 1, 2}};
    // A reference gives its index, x, y, flags and whether the index names a frame rather than a
    // module. A frame gives its reference count before its first reference: {2, 1, 4, 3} owns
    // references 1 and 2 and is 4 x 3.
    d.refs = {{0, 0, 0, 0, false}, {1, 1, 0, 0, false}, {2, 0, 1, 1, false}, {1, 4, 4, 0, true}};
    d.frames = {{1, 0, 2, 2}, {2, 1, 4, 3}, {1, 3, 8, 8}};
    d.steps = {{0, 2, 0, 0, 0}, {1, 1, 1, -1, 1}, {2, 3, 0, 0, 0}};
    // Step count, then first step: {1, 2} plays step 2 alone, which shows frame 2.
    d.anims = {{2, 0}, {1, 2}};
    return d;
}

// One sprite to refuse: a description that is written out and then shortened by cut bytes, where 0
// keeps the file whole.
struct SpriteCase
{
    const char* szWhat;
    BspriteDesc desc;
    size_t cut; // bytes removed from the end
};

TEST(Bsprite, EveryBlockRoundTrips)
{
    // The expectations below depend on two bits: with 0x1000 the frame sizes read as 0, and 0x10
    // brings the module sizes. 0x10 is set in all five values, so module 0 is 2 wide in each pass.
    for (uint32_t flags : {0x430u, 0x30u, 0x1430u, 0x2430u, 0x410u})
    {
        BspriteDesc d = SmallSprite();
        d.flags = flags;
        d.frameExtra = {1, 2, 3};
        Bytes file = WriteBsprite(d);
        CSprite s;
        ASSERT_TRUE(s.Parse(file.data(), file.size(), "small.bsprite")) << std::hex << flags;
        EXPECT_EQ(s.GetModuleCount(), 3);
        EXPECT_EQ(s.GetFrameCount(), 3);
        EXPECT_EQ(s.GetReferenceCount(), 4);
        EXPECT_EQ(s.GetAnimCount(), 2);
        EXPECT_EQ(s.GetAnimLength(0), 2);
        EXPECT_EQ(s.GetAnimFrameFrame(1, 0), 2);
        EXPECT_EQ(s.GetRefDx(1, 0), 1);
        EXPECT_EQ(s.GetRefDy(1, 1), 1);
        EXPECT_EQ(s.GetFrameWidth(1), (flags & 0x1000) ? 0 : 4);
        EXPECT_EQ(s.GetFrameHeight(2), (flags & 0x1000) ? 0 : 8);
        EXPECT_EQ(s.GetModule0Width(), (flags & 0x10) ? 2 : 0);
    }
}

TEST(Bsprite, BadFilesAreRefusedAndNamed)
{
    std::vector<SpriteCase> cases;
    const size_t whole = WriteBsprite(SmallSprite()).size();
    // Leaves 0 and 5 bytes, then all but 1 and all but 4, then 14 and 30 bytes, so that the data
    // ends at different depths of the file.
    for (size_t cut : {whole, whole - 5, size_t(1), size_t(4), whole - 14, whole - 30})
        cases.push_back({"truncated", SmallSprite(), cut});
    // Adds a whole file that differs from the valid sprite by a single change.
    auto with = [&](const char* what, auto change)
    {
        BspriteDesc d = SmallSprite();
        change(d);
        cases.push_back({what, d, 0});
    };
    with("module index", [](BspriteDesc& d) { d.refs[0].index = 3; });
    // The low byte of 256 is 0, a valid module, so a reader that dropped the high bits would
    // accept this file.
    with("module index high bits", [](BspriteDesc& d) { d.refs[0].index = 256; });
    with("frame index", [](BspriteDesc& d) { d.refs[3].index = 3; });
    // Frame 1 starts at reference 1, so four references would end at 5, and there are four in all.
    with("frame references", [](BspriteDesc& d) { d.frames[1].refCount = 4; });
    with("negative first reference", [](BspriteDesc& d) { d.frames[0].firstRef = -1; });
    // Reference 3 belongs to frame 2, which now shows itself.
    with("self reference", [](BspriteDesc& d) { d.refs[3].index = 2; });
    with("reference cycle",
         [](BspriteDesc& d)
         {
             d.refs[1] = {2, 0, 0, 0, true}; // frame 1 shows frame 2, which shows frame 1
         });
    // Two steps from step 2 would need a step 3, but the steps end at 2.
    with("animation steps", [](BspriteDesc& d) { d.anims[1] = {2, 2}; });
    with("step frame", [](BspriteDesc& d) { d.steps[2].frame = 3; });
    for (const SpriteCase& c : cases)
    {
        Bytes file = WriteBsprite(c.desc);
        file.resize(file.size() - c.cut);
        const std::string name = std::string("bad ") + c.szWhat + ".bsprite";
        CSprite s;
        CaptureStderr();
        EXPECT_FALSE(s.Parse(file.data(), file.size(), name.c_str())) << c.szWhat;
        std::string log = GetCapturedStderr();
        EXPECT_NE(log.find(name), std::string::npos) << c.szWhat << ": " << log;
        // Nothing of a refused file may remain, even if some blocks were read before the bad one.
        EXPECT_EQ(s.GetFrameCount(), 0);
        EXPECT_EQ(s.GetModuleCount(), 0);
    }
}

TEST(Bsprite, ShortReferencesAndDeepAcyclicNesting)
{
    BspriteDesc d;
    d.flags = 0x30; // 4-byte references
    d.modules = {{0, 0, 1, 1}};
    d.refs = {{0, -3, 7, 1, false}};
    d.frames = {{1, 0, 1, 1}};
    // A chain of 1000 frames each showing the next: deep, but finite.
    for (int i = 1; i < 1000; ++i)
    {
        // Reference i belongs to frame i and shows frame i - 1, down to frame 0, which shows a
        // module. The cycle check must accept this depth.
        d.refs.push_back({uint16_t(i - 1), 0, 0, 0, true});
        d.frames.push_back({1, int16_t(i), 1, 1});
    }
    Bytes file = WriteBsprite(d);
    CSprite s;
    ASSERT_TRUE(s.Parse(file.data(), file.size(), "chain.bsprite"));
    // The negative offset has to keep its sign in the short form of a reference.
    EXPECT_EQ(s.GetRefDx(0, 0), -3);
    EXPECT_EQ(s.GetRefDy(0, 0), 7);
}

TEST(Bsprite, MissingFilesAndModulesOutsideTheAtlas)
{
    Test2dFolderScope folder;
    CaptureStderr();
    CSprite missing("no_such_sprite");
    std::string log = GetCapturedStderr();
    // Both names are expected, so a missing .bsprite must not keep the .gtx from being reported.
    EXPECT_NE(log.find("no_such_sprite.bsprite"), std::string::npos);
    EXPECT_NE(log.find("no_such_sprite.gtx"), std::string::npos);
    EXPECT_EQ(missing.GetAtlas(), nullptr);

    BspriteDesc d = SmallSprite();
    // Rows 2 to 4 are needed, and the atlas ends at row 3. The atlas is what gets refused, so the
    // log names the .gtx and GetAtlas returns null.
    d.modules[2] = {0, 2, 1, 3}; // one row below a 5 x 4 atlas
    ASSERT_TRUE(WriteTest2dFile("outside.bsprite", WriteBsprite(d)));
    ASSERT_TRUE(
        WriteTest2dFile("outside.gtx", WriteGtxPaletted(5, 4, {GtxPalette(256)}, Bytes(20, 0))));
    CaptureStderr();
    CSprite outside("outside");
    log = GetCapturedStderr();
    EXPECT_NE(log.find("outside.gtx"), std::string::npos) << log;
    EXPECT_EQ(outside.GetAtlas(), nullptr);
}
} // namespace
