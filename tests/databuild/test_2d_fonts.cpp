// The three fonts built by the data builder, loaded through the real sprite, image and
// mask readers from a data folder, drawing a Latin-1 sentence in each language.
#include "Test2dFolder.h"
#include "app/CMemoryStream.h"
#include "app/StringInGame.h"
#include "databuild/DataSet.h"
#include "databuild/FontBuilder.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "graphics/2d/CSurfaceImage.h"
#include "graphics/2d/FontCharacterMap.h"
#include "platform/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The order is shared with m_fonts and the height table, so index i means the same font in all
// three.
const char* const kFontNames[3] = {"font_s", "font_m", "font_l"};

// One sentence per language using its accented letters (UTF-8 here, Latin-1 on screen).
const char* const kSentences[kLanguageCount] = {
    "The quick brown fox jumps over the lazy dog: 0123456789 (+-=*/%#&@!?;,.\"') ©",
    "Dès Noël, où un zéphyr haï me vêt de glaçons würmiens, je dîne d'exquis rôtis. "
    "À l'ÉTÉ, ÎLE, ÇA, Æ, æ, Ûû, Ëë, Ïï",
    "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich. Ärger, Öl, Übel!",
    "Però quel vituperabile xenofobo zelante assaggia il whisky ed esclama: alleluja! "
    "àèéìíîòóù ÀÈÉÌÒÙ",
    "¿El pingüino Wenceslao hizo kilómetros bajo exhaustiva lluvia y frío, añorando a su "
    "querido cachorro? ¡Sí! ÁÉÍÑÓÚÜ",
    "À noite, vovô Kowalsky vê o ímã cair no pé do pinguim queixoso e vovó põe açúcar no "
    "chá de tâmaras. ÃÕÂÊÔ",
    "Jabuti xão, pássaro feliz: zebras caolhas de Java querem mandar gírias às moças. "
    "Coração, maçã, três, avô, Água!"};

// Converts a copy, because ToLatin1 writes in place and the sentences are constants. The copy
// includes the NUL, where the conversion and the returned string both stop.
std::string ToLatin1(const char* utf8)
{
    std::vector<char> buffer(utf8, utf8 + std::strlen(utf8) + 1);
    StringInGame::ToLatin1(buffer.data());
    return buffer.data();
}

// The font files are built once for the suite, but the fonts are loaded anew for each test, so a
// palette chosen in one test does not carry over to the next.
class FontsFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        CDataSet data(Test2dRoot() + "Data");
        ASSERT_TRUE(BuildFonts(data));
        // Writes every built file under the test root. The path comes from Test2dRoot and not from
        // the data folder setting, which no Test2dFolderScope has changed yet at this point.
        for (const auto& [name, file] : data.GetFiles())
            ASSERT_TRUE(WriteTest2dFile(name, file.bytes));
    }

    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
        {
            m_fonts[i] = std::make_unique<CFont>();
            // The sprite comes before the mask, because the mask is attached to the image that the
            // sprite brings with it.
            m_fonts[i]->LoadSprite(kFontNames[i]);
            const std::string maskName = std::string(kFontNames[i]) + "_mask.gtx";
            CMemoryStream mask(maskName.c_str());
            // Fatal, since the next line calls through this pointer.
            ASSERT_NE(m_fonts[i]->GetImage(), nullptr) << kFontNames[i];
            ASSERT_TRUE(m_fonts[i]->GetImage()->LoadAlphaMap(mask, maskName.c_str()));
        }
        m_fonts[2]->SetTightSpacing();
        m_screen.SetTarget(&m_surface);
    }

    // Declared before the fonts, so the data folder already points at the test root when SetUp
    // loads them and is put back only after they are destroyed.
    Test2dFolderScope m_folder;
    std::unique_ptr<CFont> m_fonts[3];
    // Must stay above m_surface, which takes the address of these pixels when it is built. The
    // tests fill the vector in place and never resize it, so that address stays valid. The row
    // length of 480 is in bytes: 240 pixels of two bytes.
    std::vector<uint16_t> m_pixels = std::vector<uint16_t>(240 * 320, 0);
    CSurfaceImage m_surface{240, 320, 480, m_pixels.data()};
    CGraphics m_screen;
};

TEST_F(FontsFixture, SpritesHoldEveryFrameTheCharacterMapUses)
{
    // The lowest and highest allowed glyph height of each font, in pixels.
    const int heights[3][2] = {{8, 9}, {11, 12}, {15, 16}};
    for (int i = 0; i < 3; ++i)
    {
        const CSprite& s = *m_fonts[i]->m_pSprite;
        SCOPED_TRACE(kFontNames[i]);
        // Fatal, because the loop below asks for the width of every frame up to this count.
        ASSERT_GE(s.GetFrameCount(), kFontFrameCount);
        EXPECT_GE(s.GetModule0Height(), heights[i][0]);
        EXPECT_LE(s.GetModule0Height(), heights[i][1]);
        // Measured and drawn spaces agree.
        EXPECT_EQ(s.GetModule0Width(), s.GetFrameWidth(kFontSpaceFrame));
        // The language test selects palettes 0, 1 and 2.
        EXPECT_GE(s.GetAtlas()->GetPaletteCount(), 3);
        for (int frame = 0; frame < kFontFrameCount; ++frame)
            EXPECT_GT(s.GetFrameWidth(frame), 0) << frame;
    }
}

// Numbers go through frame 0's reference list, strings through the glyph frames.
TEST_F(FontsFixture, NumbersDrawLikeTheirDigits)
{
    for (int i = 0; i < 3; ++i)
    {
        std::fill(m_pixels.begin(), m_pixels.end(), 0);
        m_fonts[i]->DrawString(m_screen, "-987654321", 10, 10, 0);
        std::vector<uint16_t> text = m_pixels;
        std::fill(m_pixels.begin(), m_pixels.end(), 0);
        const int minus = m_fonts[i]->m_pSprite->GetFrameWidth(kFontMinusFrame);
        // DrawNumber puts the minus sign to the left of its x, while DrawString starts with it.
        // Moving x right by the sign's width and the character gap makes the digits fall on the
        // same pixels.
        m_fonts[i]->DrawNumber(m_screen, -987654321, 10 + minus + m_fonts[i]->m_nCharGap, 10, 0);
        EXPECT_TRUE(text == m_pixels) << kFontNames[i];
        // Two blank screens would also be equal, so at least one pixel must have been drawn.
        EXPECT_NE(std::count(text.begin(), text.end(), 0), int(text.size()));
    }
}

TEST_F(FontsFixture, MaskIsZeroWhereTheAtlasHoldsTheKey)
{
    for (int i = 0; i < 3; ++i)
    {
        const CPalettedImage& atlas = *m_fonts[i]->m_pSprite->GetAtlas();
        const uint16_t* palette = atlas.GetPalette(0);
        const uint8_t* mask = atlas.GetAlphaMap();
        int inked = 0;
        for (int p = 0; p < atlas.m_uWidth * atlas.m_uHeight; ++p)
        {
            // 0xF81F is the key colour, full red and blue without green in RGB565. The check goes
            // one way only: the mask of an inked pixel is not tested.
            if (palette[atlas.m_pPixels[p]] == 0xF81F)
                ASSERT_EQ(mask[p], 0) << kFontNames[i] << " pixel " << p;
            else
                ++inked;
        }
        // Without this an atlas that held nothing but the key and a mask of zeros would pass.
        EXPECT_GT(inked, 500) << kFontNames[i];
    }
}

// The two dots of ':' and ';' stay apart in every font, the 8-pixel one too: between the
// inked rows of the glyph's column lies a blank one.
TEST_F(FontsFixture, ColonsShowTwoMarksApart)
{
    for (int i = 0; i < 3; ++i)
        for (const char* szMark : {":", ";"})
        {
            SCOPED_TRACE(std::string(kFontNames[i]) + " " + szMark);
            std::fill(m_pixels.begin(), m_pixels.end(), 0);
            m_fonts[i]->DrawString(m_screen, szMark, 10, 10, 0);
            std::vector<bool> inked;
            // One flag per screen row, true when any of its 240 pixels is not black. Forty rows
            // are enough for a glyph drawn at y 10 that is at most 16 high.
            for (int y = 0; y < 40; ++y)
                inked.push_back(std::any_of(m_pixels.begin() + y * 240,
                                            m_pixels.begin() + (y + 1) * 240,
                                            [](uint16_t p) { return p != 0; }));
            const auto first = std::find(inked.begin(), inked.end(), true);
            // base() of the reverse search is one past the last inked row. With ink in rows 15,
            // 16, 20 and 21 the range runs from 15 up to 22, and the blank row 17 is found inside
            // it.
            const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
            // An undrawn glyph has no inked row, and the search below needs a real range.
            ASSERT_NE(first, inked.end());
            EXPECT_NE(std::find(first, last, false), last);
        }
}

TEST_F(FontsFixture, EveryLanguageDrawsLegiblyInTheThreeFonts)
{
    for (int language = 0; language < kLanguageCount; ++language)
    {
        SCOPED_TRACE(kLanguageCodes[language]);
        const std::string text = ToLatin1(kSentences[language]);
        // Two rules in one: a space must map to the unknown frame, and every other character must
        // not. The byte is unsigned so that accented letters index 128 to 255 and not below zero.
        for (uint8_t c : text)
            EXPECT_NE(FontCharacterMap[c] == kFontUnknownFrame, c != ' ') << int(c);

        std::fill(m_pixels.begin(), m_pixels.end(), 0x10A6); // dark blue
        m_screen.m_uColor = 0xFFE8E8E0;
        // The panel covers rows 214 to 319, the bottom of the screen.
        m_screen.FillRect(0, 214, 240, 106);
        int y = 4;
        for (int i = 0; i < 3; ++i)
        {
            CFont& font = *m_fonts[i];
            font.m_pSprite->SetPalette(i == 1 ? 2 : 0);
            // WrapText has to run first: DrawWrapped is not given the width, so the line breaks
            // must already be set. 232 leaves a margin of 4 on both sides.
            int lines = font.WrapText(text.c_str(), 232);
            font.DrawWrapped(m_screen, text.c_str(), 4, y, 0, 0);
            y += lines * (font.m_pSprite->GetModule0Height() + font.m_nLineGap) + 6;
        }
        // The three paragraphs, each followed by a gap of 6, must end above the panel.
        EXPECT_LE(y, 214);
        // Dark text on a light panel, centred lines.
        CFont& medium = *m_fonts[1];
        medium.m_pSprite->SetPalette(1);
        medium.WrapText(text.c_str(), 220);
        // The point is the middle of the panel: 240 / 2 = 120 and 214 + 106 / 2 = 267.
        medium.DrawWrapped(m_screen, text.c_str(), 120, 267, CFont::kHCenter | CFont::kVCenter, 0);
        medium.m_pSprite->SetPalette(0);

        const std::string name = std::string("2d_fonts_") + kLanguageCodes[language] + ".png";
        const std::string out = std::string(STK_TEST_OUTPUT_DIR) + "/" + name;
        // Written before the comparison, so the picture is there to look at whether or not a
        // golden exists or matches.
        ASSERT_TRUE(WritePngRgb565(out, m_pixels.data(), 240, 320, 480));
        std::vector<uint16_t> golden;
        int w = 0, h = 0;
        const std::string goldenPath =
            std::string(STK_TEST_SOURCE_DIR) + "/graphics/golden/" + name;
        // A missing golden fails the test but not the loop, so one run still writes the pictures
        // of the remaining languages.
        if (!ReadPngRgb565(goldenPath, golden, w, h))
        {
            ADD_FAILURE() << "no golden; review " << out;
            continue;
        }
        // Compared as one boolean, so a mismatch prints the two paths and not the contents of two
        // pixel vectors.
        EXPECT_TRUE(w == 240 && h == 320 && golden == m_pixels)
            << out << " differs from " << goldenPath;
    }
}
} // namespace
