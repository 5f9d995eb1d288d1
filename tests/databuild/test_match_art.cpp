// The pitch-side art of the built pack through the game's loaders: the blended pictures
// are RGBA4444 and the keyed ones keyed, every texture has a size the renderer serves,
// the cage and the corner flag load and bind, and the team flags fit their palettes. A
// sheet of the pictures over grass is written for looking at.
#include "app/CMemoryStream.h"
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"
#include "graphics/2d/CTexture.h"
#include "graphics/2d/CTextureList.h"
#include "graphics/InstalledDevice.h"
#include "graphics/model/CM3DAnimTrack.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DAnimationList.h"
#include "graphics/model/CM3DFrame.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/model/M3DMeshReader.h"
#include "graphics/renderer/TextureObject.h"
#include "platform/PngFile.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Makes the built pack the current one, so the loaders find resources by bare name, and supplies
// the render context that holds the texture objects.
class MatchArt : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pack.OpenPath(STK_DATA_DIR "/res.pak"));
        m_list.Add(&m_pack);
        CResourcePackList::SetCurrent(&m_list);
        m_installed.Context()->Init();
    }
    // The current list is a global pointer to a fixture member, so it has to be cleared before the
    // fixture is destroyed.
    void TearDown() override { CResourcePackList::SetCurrent(nullptr); }

    // A texture keeps only an index into the context's table. Index 0 stands for no texture, so
    // callers check for it first.
    const TextureObject& Object(const CTexture& t) const
    {
        return m_installed.Context()->m_textures[t.m_nTextureObject];
    }

    InstalledDevice m_installed;
    CResourcePack m_pack;
    CResourcePackList m_list;
};

struct Picture
{
    const char* name;
    bool keyed;
    int mode;
    int size;
    // Rows that give no height are square; the 64 x 32 ball texture is the one that states it.
    int height = size;
};
const Picture kPictures[] = {
    {"PShadow0.gtx", false, TEXEL_RGBA4444, 64},   {"PShadow1.gtx", false, TEXEL_RGBA4444, 64},
    {"BallShadow.gtx", false, TEXEL_RGBA4444, 32}, {"Light.gtx", false, TEXEL_RGBA4444, 64},
    {"ShootArrow.gtx", true, TEXEL_COLOR_KEY, 64}, {"cage_01.gtx", true, TEXEL_COLOR_KEY, 32},
    {"CornerFlag.gtx", false, TEXEL_OPAQUE, 32},   {"Referee.gtx", false, TEXEL_OPAQUE, 64},
    {"Player.gtx", false, TEXEL_OPAQUE, 64},       {"FootBall0.gtx", false, TEXEL_OPAQUE, 64, 32},
    {"Flag\\forPal.gtx", false, TEXEL_OPAQUE, 32}, {"Flag\\forPal2.gtx", false, TEXEL_OPAQUE, 32},
};

// Over a grass green: RGBA4444 blended by its alpha, keyed texels left out.
uint16_t OverGrass(uint16_t texel, int mode)
{
    // The grass in RGB565 steps: 6 of 31 red, 36 of 63 green, 8 of 31 blue.
    const int gr = 6, gg = 36, gb = 8;
    if (mode == TEXEL_RGBA4444)
    {
        // Alpha is the low nibble. The 4-bit channels are scaled to roughly 5, 6 and 5 bits, so
        // 0xFFFF gives 30, 60, 30. Alpha 0 leaves the grass as it is and alpha 15 replaces it
        // entirely.
        const int a = texel & 15;
        const int r = (texel >> 12) * 2, g = ((texel >> 8) & 15) * 4, b = ((texel >> 4) & 15) * 2;
        return uint16_t((gr + (r - gr) * a / 15) << 11 | (gg + (g - gg) * a / 15) << 5 |
                        (gb + (b - gb) * a / 15));
    }
    if (mode == TEXEL_COLOR_KEY && texel == 0)
        return uint16_t(gr << 11 | gg << 5 | gb);
    return texel;
}
} // namespace

TEST_F(MatchArt, PicturesHaveTheirFormatsAndSizes)
{
    // A cell is a 128-pixel picture plus a 4-pixel gap. Four columns by three rows hold exactly
    // the twelve entries of kPictures; a thirteenth needs another row, or the copy below writes
    // past the end of the sheet.
    constexpr int kCell = 132, kColumns = 4;
    std::vector<uint16_t> sheet(size_t(kCell * kColumns) * kCell * 3, 0x2104);
    int n = 0;
    for (const Picture& p : kPictures)
    {
        CTexture t(p.name, p.keyed);
        ASSERT_NE(t.m_nTextureObject, 0) << p.name;
        const TextureObject& o = Object(t);
        ASSERT_NE(o.pTexels, nullptr) << p.name;
        EXPECT_EQ(o.texelMode, p.mode) << p.name;
        EXPECT_EQ(o.width, p.size) << p.name;
        EXPECT_EQ(o.height, p.height) << p.name;
        // Whole-number enlargement to 128 pixels across: 64 doubles and 32 goes up four times.
        // Picture 5 lands in column 1, row 1, at 132, 132.
        const int scale = 128 / p.size, ox = (n % kColumns) * kCell, oy = (n / kColumns) * kCell;
        for (int y = 0; y < p.height * scale; ++y)
            for (int x = 0; x < 128; ++x)
                sheet[size_t(oy + y) * kCell * kColumns + ox + x] =
                    OverGrass(o.pTexels[(y / scale) * o.width + x / scale], o.texelMode);
        ++n;
    }
    const std::string folder = std::string(STK_TEST_OUTPUT_DIR) + "/match_art/";
    std::filesystem::create_directories(folder);
    // The last argument is the row stride in bytes, two for each RGB565 pixel.
    EXPECT_TRUE(WritePngRgb565(folder + "pitch_side_sheet.png", sheet.data(), kCell * kColumns,
                               kCell * 3, kCell * kColumns * 2));
}

TEST_F(MatchArt, CageSitsBehindTheGoalLine)
{
    CM3DMesh cage;
    ASSERT_EQ(LoadM3DMeshWithTextureList("cage_01.mesh", nullptr, nullptr, &cage), 0);
    ASSERT_GT(cage.m_nIndexCount, 0);
    EXPECT_LE(cage.m_nVertexCount, 1000);
    for (int i = 0; i < cage.m_nVertexCount; ++i)
    {
        // 16.16 in the mesh; the drawing scales by 4500 / 4096 onto the goal's 336 x 662 x 430.
        const Vec3& v = cage.m_pPositions[i];
        EXPECT_GE(v.x, 0);
        // The limits are the goal's sizes before the drawing scale: 306 * 4500 / 4096 is 336, 603
        // gives 662 and 392 gives 430. Depth is tested by absolute value because the cage reaches
        // to both sides of zero in z.
        EXPECT_LE(v.x >> 4, 306);
        EXPECT_LE(std::abs(v.z >> 4), 603);
        EXPECT_GE(v.y, 0);
        EXPECT_LE(v.y >> 4, 392);
    }
}

TEST_F(MatchArt, CornerFlagWavesAndTheFlagsFitTheirPalette)
{
    // Declared before the models that load through it, so it is destroyed after them.
    CTextureList textures;
    CM3DModel flag;
    ASSERT_EQ(flag.Load("CornerFlag_0.smesh", nullptr, &textures), 0);
    CM3DAnimationList clips;
    CM3DAnimation* wave = clips.Load("CornerFlag_0.anim", 0);
    ASSERT_NE(wave, nullptr);
    EXPECT_GT(wave->GetLength(), 600 * 10) << "a cycle lasts many frames";
    // Binding comes after the clip is in the list. A track whose name matches no frame of the flag
    // would be left with a null binding in slot 0, which the loop looks for.
    flag.BindAnimations(&clips, 0);
    for (int t = 0; t < wave->TrackCount(); ++t)
        EXPECT_NE(wave->GetTrack(t)->GetBound(0), nullptr) << wave->GetTrack(t)->GetName();
    CM3DMesh still;
    EXPECT_EQ(LoadM3DMeshWithTextureList("CornerFlag_1.mesh", nullptr, &textures, &still), 0);
    CM3DAnimation* teamFlag = clips.Load("TeamFlag.anim", 0);
    ASSERT_NE(teamFlag, nullptr);
    EXPECT_GT(teamFlag->GetLength(), 0);

    CMemoryStream flags("Flag\\flag.bin");
    // 208 blocks of 1024 bytes, 212992 in all.
    ASSERT_EQ(flags.GetSize(), 208 * 1024);
    // Each byte is a palette index and has to stay below 32. The assertion stops at the first bad
    // byte instead of reporting thousands.
    for (int64_t i = 0; i < flags.GetSize(); ++i)
        ASSERT_LT(flags.GetBuffer()[i], 32) << i;
}
