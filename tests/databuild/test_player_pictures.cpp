// The kit, skin-and-hair and boot pictures of the built pack, read through the game's
// image reader: every team and letter is there in the layout the match composes, and
// previews of composed footballers are written for looking at.
#include "app/CMemoryStream.h"
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"
#include "databuild/PlayerPictures.h"
#include "databuild/PlayerTextureLayout.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CTexture.h"
#include "graphics/2d/CTextureList.h"
#include "graphics/ModelPicture.h"
#include "graphics/model/CM3DAnimationList.h"
#include "platform/PngFile.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
namespace T = PlayerTexture;

// Makes the built pack current for the readers, which look resources up by name, and withdraws it
// before the members are destroyed.
class PlayerPictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pack.OpenPath(STK_DATA_DIR "/res.pak"));
        m_list.Add(&m_pack);
        CResourcePackList::SetCurrent(&m_list);
    }
    void TearDown() override { CResourcePackList::SetCurrent(nullptr); }

    // Returns null when the stream is empty, as it is for a name the pack lacks. A picture that
    // was found may still have failed to parse, so callers also test IsEmpty.
    static std::unique_ptr<CPalettedImage> Read(const std::string& name)
    {
        CMemoryStream stream(name.c_str());
        if (stream.IsEmpty())
            return nullptr;
        return std::make_unique<CPalettedImage>(stream, name.c_str());
    }

    CResourcePack m_pack;
    CResourcePackList m_list;
};

// Team 1 with letter 0 gives Texture_001_A.gtx. The number in the name starts at 1, while database
// ids start at 0.
std::string KitName(int team, int letter)
{
    char name[64];
    std::snprintf(name, sizeof name, "Texture\\Texture_%03d_%c.gtx", team, 'A' + letter);
    return name;
}
} // namespace

TEST_F(PlayerPictures, EveryTeamHasItsThreeKitsAndTheKeepersTheirs)
{
    for (int team = 1; team <= 208; ++team)
    {
        for (int letter = 0; letter < kKitLetters; ++letter)
        {
            const auto image = Read(KitName(team, letter));
            ASSERT_TRUE(image && !image->IsEmpty()) << KitName(team, letter);
            EXPECT_EQ(image->m_uWidth, T::kKitWidth);
            EXPECT_EQ(image->m_uHeight, T::kSize);
        }
    }
    // One past the last team must be absent, which fixes the number of teams from above as the
    // loop does from below.
    EXPECT_FALSE(Read(KitName(209, 0))) << "no team 209";
    for (char letter : {'A', 'B', 'C'})
    {
        const auto image = Read(std::string("Texture\\Texture_gk_") + letter + ".gtx");
        ASSERT_TRUE(image && !image->IsEmpty()) << letter;
        EXPECT_EQ(image->m_uWidth, T::kKitWidth);
    }
}

TEST_F(PlayerPictures, SkinTonesShareOnePictureAndDifferInTheirPalettes)
{
    std::unique_ptr<CPalettedImage> tones[kSkinTones];
    for (int t = 0; t < kSkinTones; ++t)
    {
        // The files are numbered from 1 and the tones from 0.
        tones[t] = Read("Texture\\Texture_SkinHair" + std::to_string(t + 1) + ".gtx");
        ASSERT_TRUE(tones[t] && !tones[t]->IsEmpty()) << t;
        EXPECT_EQ(tones[t]->m_uWidth, T::kSkinHairWidth);
        EXPECT_EQ(tones[t]->m_uHeight, T::kSkinHairHeight);
    }
    for (int t = 1; t < kSkinTones; ++t)
    {
        // The texel indices must be identical for all tones, so the difference lies in the palette
        // alone. Entry 20 is one of the skin entries.
        EXPECT_EQ(SkinHairPicture(t).indices, SkinHairPicture(0).indices);
        EXPECT_NE(tones[t]->GetPalette(0)[20], tones[0]->GetPalette(0)[20]) << "skin differs";
    }
    // The hair rows use only the palette's hair entries 6..16, which a hair colour replaces.
    const IndexedPicture p = SkinHairPicture(0);
    // The layout gives rows in the composed texture. The skin-and-hair picture starts at
    // kSkinHairY there, so subtracting it gives the row inside the picture.
    const int hairTop = T::kHair.y0 - T::kSkinHairY;
    for (int y = hairTop; y < p.nHeight; ++y)
        for (int x = 0; x < p.nWidth; ++x)
        {
            const int i = p.indices[size_t(y * p.nWidth + x)];
            EXPECT_TRUE(i >= 6 && i <= 16) << x << "," << y;
        }
    const auto shoe = Read("Texture\\Texture_Shoe1.gtx");
    ASSERT_TRUE(shoe && !shoe->IsEmpty());
    EXPECT_EQ(shoe->m_uWidth, T::kShoeWidth);
    EXPECT_EQ(shoe->m_uHeight, T::kShoeHeight);
}

TEST_F(PlayerPictures, KitsReadAsTheirTeamsColours)
{
    DatabaseSources sources;
    ASSERT_TRUE(LoadDatabaseSources(sources));
    // The shirt front's centre carries the shirt colour of the plain kits.
    for (const TeamSource& t : sources.teams)
    {
        for (int letter = 0; letter < kKitLetters; ++letter)
        {
            const KitColours kit = TeamKit(sources, t, letter);
            // A pattern may put its second colour on the texel sampled below, so only plain kits
            // are compared.
            if (kit.nPattern != 0)
                continue;
            // Database ids start at 0 and file numbers at 1.
            const auto image = Read(KitName(t.nId + 1, letter));
            ASSERT_TRUE(image);
            const IndexedPicture expected = KitPicture(kit);
            // The texel at column 5, row 10, which lies on the shirt front.
            const uint8_t index = expected.indices[10 * T::kKitWidth + 5];
            // Reduces 0xRRGGBB to RGB565 by dropping the low bits of each channel: 0xFF8040
            // becomes 0xFC08. Rounding here would not match the palette.
            const uint16_t rgb = uint16_t(((kit.shirt >> 8) & 0xF800) |
                                          ((kit.shirt >> 5) & 0x07E0) | ((kit.shirt >> 3) & 0x1F));
            EXPECT_EQ(expected.palette[index], rgb) << t.nId << " " << letter;
        }
    }
}

// Previews: a sheet of composed textures and footballers of a few teams in the match's
// drawing, in every skin tone and hair colour.
TEST_F(PlayerPictures, PreviewsOfComposedFootballers)
{
    DatabaseSources sources;
    ASSERT_TRUE(LoadDatabaseSources(sources));
    // Positions in sources.teams, not the numbers used in file names. The twelve of them in two
    // kits fill the sheet of 6 x 4 cells exactly, so adding a team needs another row.
    const int teams[] = {0, 1, 3, 9, 86, 89, 90, 91, 106, 129, 150, 170};
    // Each 64-texel texture is doubled and followed by a gap of 4, so a cell is 132 pixels.
    const int columns = 6, scale = 2, cell = 64 * scale + 4;
    std::vector<uint16_t> sheet(size_t(columns * cell) * (4 * cell), 0x4208);
    int n = 0;
    for (int team : teams)
        for (int letter = 0; letter < 2; ++letter, ++n)
        {
            // The two remainders step at different rates, so twelve cells in a row show twelve
            // different pairs before they repeat.
            const std::vector<uint16_t> tex = ComposePlayerTexture(
                KitPicture(TeamKit(sources, sources.teams[size_t(team)], letter)), n % 3, n % 4);
            const int ox = (n % columns) * cell, oy = (n / columns) * cell;
            for (int y = 0; y < 64 * scale; ++y)
                for (int x = 0; x < 64 * scale; ++x)
                    sheet[size_t(oy + y) * (columns * cell) + ox + x] =
                        tex[size_t(y / scale) * 64 + x / scale];
        }
    const std::string folder = std::string(STK_TEST_OUTPUT_DIR) + "/match_art/";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(WritePngRgb565(folder + "kit_sheet.png", sheet.data(), columns * cell, 4 * cell,
                               columns * cell * 2));

    CModelPicture picture;
    CTextureList textures;
    CM3DModel model;
    ASSERT_EQ(model.Load("Player1.smesh", nullptr, &textures), 0);
    model.SetHeadFrame("Bip01_Head", 1);
    CM3DAnimationList clips;
    CM3DAnimation* wait = clips.Load("Act\\WAIT.anim", 0);
    ASSERT_NE(wait, nullptr);
    model.BindAnimations(&clips, 0);
    for (int row = 0; row < 2; ++row)
    {
        picture.Begin({0, 170, 1150}, {0, 140, 0});
        // Holds the textures until the picture is saved. They are kept by pointer so that the
        // addresses handed to DrawPlayer stay valid while the vector grows.
        std::vector<std::unique_ptr<CTexture>> kits;
        for (int i = 0; i < 5; ++i)
        {
            // The two rows show the first ten teams of the list, five each.
            const int team = teams[row * 5 + i];
            const std::vector<uint16_t> tex = ComposePlayerTexture(
                KitPicture(row == 1 && i == 4
                               ? KeeperKit(0)
                               : TeamKit(sources, sources.teams[size_t(team)], i % 2)),
                i % 3, (i + row) % 4);
            kits.push_back(std::make_unique<CTexture>());
            kits.back()->CreateFromPixels(tex.data(), 64, 64, "Player.gtx");
            // Five figures 125 apart, from -250 to 250, turned alternately so that both fronts and
            // backs are seen.
            picture.DrawPlayer(model, wait, 0, kits.back().get(), false, {(i - 2) * 125, 0, 0},
                               Angle16(i % 2 ? 0x8000 : 0));
        }
        ASSERT_TRUE(picture.Save(folder + "footballers_" + std::to_string(row) + ".png"));
    }
}
