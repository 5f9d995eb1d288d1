// Painting sprites and drawing text, observed through probe atlases: every module is
// one pixel whose colour names it, so the target shows what was drawn where.
#include "Test2dFolder.h"
#include "databuild/BspriteWriter.h"
#include "databuild/GtxWriter.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "graphics/2d/CSurfaceImage.h"
#include "graphics/2d/FontCharacterMap.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// Draws sprites and text into a 16-bit surface held in memory and compares the non-zero pixels,
// collected as Hit values, with lists worked out by hand. Canvas owns the surface and the drawing
// context, and FontCanvas adds a font made of one-pixel glyphs. The tests write a .bsprite and a
// .gtx of the same name into the folder scope, load them by that name, draw, and read the pixels
// back. Pixels stay until Clear, so it has to run between two draws that are checked apart.
struct Hit
{
    int x, y, value;
    bool operator==(const Hit& o) const { return x == o.x && y == o.y && value == o.value; }
};

// Lets GoogleTest print a hit as position and colour when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Hit& h)
{
    return os << "{" << h.x << "," << h.y << ": " << h.value << "}";
}

class Canvas : public ::testing::Test
{
protected:
    static constexpr int kW = 240, kH = 200, kOffset = 40;

    void SetUp() override
    {
        g.SetTarget(&target);
        // With the origin at (40, 40), drawing coordinates from -40 to 199 across and -40 to 159
        // down land on the surface.
        g.m_nOriginX = g.m_nOriginY = kOffset; // negative offsets stay visible
    }

    // Non-zero pixels in drawing coordinates, row by row.
    std::vector<Hit> Hits() const
    {
        // The order is by y, then x, so expected lists must be written that way. A pixel of colour
        // 0 cannot be told from an untouched one, which is why the probe colours start at 1.
        std::vector<Hit> hits;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (pixels[y * kW + x] != 0)
                    hits.push_back({x - kOffset, y - kOffset, pixels[y * kW + x]});
        return hits;
    }
    void Clear() { std::fill(pixels.begin(), pixels.end(), 0); }

    Test2dFolderScope folder;
    std::vector<uint16_t> pixels = std::vector<uint16_t>(kW * kH, 0);
    // Draws straight into pixels, so it must be declared after that vector, and the vector must
    // not be resized. The pitch is in bytes, two for each pixel.
    CSurfaceImage target{kW, kH, kW * 2, pixels.data()};
    CGraphics g;
};

// Atlas for the sprite tests: module m is a w x h block at (10 m, 0) whose pixel
// (i, j) has colour m * 16 + j * w + i + 1; the rest is the key.
Bytes ProbeAtlas(const std::vector<BspriteModule>& modules, int width, int height)
{
    GtxPalette palette(256);
    for (int i = 1; i < 256; ++i)
        palette[i] = uint16_t(i);
    // The key is not 0, so a key pixel drawn by mistake would turn up in Hits.
    palette[0] = 0xF81F;
    Bytes indices(size_t(width) * height, 0);
    // Palette entry i is colour i, so the index written here is the colour seen later: the second
    // pixel of module 3 gets 3 * 16 + 1 + 1 = 50. A module may have at most 16 pixels before its
    // colours run into the next one's, and the index has to fit one byte.
    for (size_t m = 0; m < modules.size(); ++m)
        for (int j = 0; j < modules[m].h; ++j)
            for (int i = 0; i < modules[m].w; ++i)
                indices[(modules[m].y + j) * width + modules[m].x + i] =
                    uint8_t(m * 16 + j * modules[m].w + i + 1);
    return WriteGtxPaletted(width, height, {palette}, indices);
}

void WriteSprite(const char* name, const BspriteDesc& d, int atlasW, int atlasH)
{
    // An ASSERT leaves just this helper, not the test that called it, so a caller has to check the
    // loaded sprite itself.
    ASSERT_TRUE(WriteTest2dFile(std::string(name) + ".bsprite", WriteBsprite(d)));
    ASSERT_TRUE(WriteTest2dFile(std::string(name) + ".gtx", ProbeAtlas(d.modules, atlasW, atlasH)));
}

BspriteDesc FourModules()
{
    BspriteDesc d;
    // Module 3 is 2 x 1 so flips show.
    d.modules = {{0, 0, 1, 1}, {10, 0, 1, 1}, {20, 0, 1, 1}, {30, 0, 2, 1}};
    d.refs = {{3, 5, -2, 0, false}, // frame 0
              {3, 5, -2, 1, false}, // frame 1: the same, flipped
              {0, 0, 0, 0, true},   // frame 2: frame 0 at (0, 0)
              {1, 3, 4, 0, true},   // frame 3: frame 1 at (3, 4)
              {1, 0, 0, 0, false}}; // frame 4
    d.frames = {{1, 0, 8, 8}, {1, 1, 8, 8}, {1, 2, 8, 8}, {1, 3, 8, 8}, {1, 4, 8, 8}};
    // Animation 0 shows frame 0 for two paints, then frame 4 for one, moved by (1, 2).
    d.steps = {{0, 2, 0, 0, 0}, {4, 1, 1, 2, 0}, {4, 1, 0, 0, 1}};
    d.anims = {{2, 0}, {1, 2}};
    return d;
}

TEST_F(Canvas, FramesPlaceAndFlipTheirModules)
{
    WriteSprite("probe4", FourModules(), 40, 1);
    CSprite s("probe4");
    ASSERT_NE(s.GetAtlas(), nullptr);
    const int left = 3 * 16 + 1, right = 3 * 16 + 2; // module 3's two pixels
    struct Case
    {
        int frame, flags;
        std::vector<Hit> hits;
    };
    // Painting at (100, 50) with the reference at (5, -2) gives (105, 48). Flag 1 mirrors x about
    // the paint position: 100 - 5 = 95, less the width 2, is 93. Flag 2 does the same with y: 50 +
    // 2 = 52, less the height 1, is 51. In the last case the nested frame sits at 100 - 3 = 97,
    // and 97 - 5 - 2 = 90; the two flips cancel, so the pixels are in their usual order.
    const Case cases[] = {
        {0, 0, {{105, 48, left}, {106, 48, right}}},
        {0, 1, {{93, 48, right}, {94, 48, left}}}, // at 95 - width, mirrored
        {0, 2, {{105, 51, left}, {106, 51, right}}},
        {1, 0, {{105, 48, right}, {106, 48, left}}},
        {1, 1, {{93, 48, left}, {94, 48, right}}}, // 1 XOR 1: unflipped
        {2, 0, {{105, 48, left}, {106, 48, right}}},
        {3, 0, {{108, 52, right}, {109, 52, left}}}, // nested, relative to (103, 54)
        {3, 1, {{90, 52, left}, {91, 52, right}}},
    };
    for (const Case& c : cases)
    {
        Clear();
        s.PaintFrame(g, c.frame, 100, 50, c.flags);
        EXPECT_EQ(Hits(), c.hits) << "frame " << c.frame << " flags " << c.flags;
    }
    Clear();
    // The sprite has frames 0 to 4 and modules 0 to 3, and frame 0 has one reference; indices past
    // these must draw nothing.
    s.PaintFrame(g, 5, 0, 0, 0); // no such frame
    s.PaintFrameModule(g, 0, 7, 0, 0, 0);
    s.PaintModule(g, 4, 0, 0, 0);
    EXPECT_TRUE(Hits().empty());
}

TEST_F(Canvas, RotatedModulesMirrorWithTheirFlips)
{
    BspriteDesc d;
    d.modules = {{0, 0, 3, 2}}; // 3 x 2: colours 1 2 3 / 4 5 6
    // Flag 4 on the reference turns the module.
    d.refs = {{0, 0, 0, 4, false}};
    d.frames = {{1, 0, 4, 4}};
    WriteSprite("probe_rot", d, 3, 2);
    CSprite s("probe_rot");
    auto draw = [&](int flags)
    {
        Clear();
        s.PaintFrame(g, 0, 0, 0, flags);
        std::map<std::pair<int, int>, int> at;
        // Keyed by position, since mirroring changes the order in which the pixels are found.
        for (const Hit& h : Hits())
            at[{h.x, h.y}] = h.value;
        return at;
    };
    // The turned rows read 4 1 / 5 2 / 6 3: the bottom left pixel moves to the top left.
    const auto base = draw(0); // rotated clockwise: 2 wide, 3 high
    ASSERT_EQ(base.size(), 6u);
    EXPECT_EQ(base.at({0, 0}), 4);
    EXPECT_EQ(base.at({1, 0}), 1);
    for (int flags : {1, 2, 3})
    {
        const auto mirrored = draw(flags);
        ASSERT_EQ(mirrored.size(), 6u);
        for (const auto& [p, v] : base)
        {
            // Pixel x covers x to x + 1, so its mirror image about 0 is pixel -1 - x: 0 goes to -1
            // and 1 to -2.
            int x = (flags & 1) ? -1 - p.first : p.first;
            int y = (flags & 2) ? -1 - p.second : p.second;
            EXPECT_EQ(mirrored.at({x, y}), v) << "flags " << flags;
        }
    }
}

TEST_F(Canvas, AnimationSlots)
{
    WriteSprite("probe4", FourModules(), 40, 1);
    CSprite s("probe4");
    // The arguments are slot, animation and whether to loop. Step 0 lasts two paints, so the
    // second call already returns 1, the step that comes next. The third call paints step 1, the
    // last one, and the slot then stays there as finished.
    s.SetAnim(0, 0, false);
    EXPECT_EQ(s.PaintAnim(g, 0, 0, 0, 0), 0);
    EXPECT_EQ(s.PaintAnim(g, 0, 0, 0, 0), 1);
    EXPECT_FALSE(s.IsAnimFinished(0));
    Clear();
    EXPECT_EQ(s.PaintAnim(g, 0, 10, 10, 0), 1); // step 1: frame 4 moved by (1, 2)
    // Frame 4 shows module 1, whose single pixel has colour 1 * 16 + 1 = 17.
    EXPECT_EQ(Hits(), (std::vector<Hit>{{11, 12, 17}}));
    EXPECT_TRUE(s.IsAnimFinished(0));
    EXPECT_EQ(s.PaintAnim(g, 0, 0, 0, 0), 1);

    s.SetAnim(1, 0, true); // looping
    EXPECT_EQ(s.PaintAnim(g, 1, 0, 0, 0), 0);
    EXPECT_EQ(s.PaintAnim(g, 1, 0, 0, 0), 1);
    // This call paints the last step and wraps to step 0, so a looping slot does not finish.
    EXPECT_EQ(s.PaintAnim(g, 1, 0, 0, 0), 0);
    EXPECT_FALSE(s.IsAnimFinished(1));

    Clear();
    s.PaintAnimFrame(g, 0, 1, 10, 10, 1); // flipped: offset mirrored
    // The step offset 1 is mirrored to 10 - 1 = 9, less the module width 1, which is 8; y stays 10
    // + 2.
    EXPECT_EQ(Hits(), (std::vector<Hit>{{8, 12, 17}}));
    Clear();
    s.SetAnim(10, 0, false); // no such slot
    EXPECT_EQ(s.PaintAnim(g, 10, 0, 0, 0), 0);
    s.SetAnim(2, 9, false); // no such animation
    EXPECT_EQ(s.PaintAnim(g, 2, 0, 0, 0), 0);
    EXPECT_TRUE(Hits().empty());
}

TEST_F(Canvas, HighIndexBitsAddressModule261)
{
    BspriteDesc d;
    for (int m = 0; m < 262; ++m)
        d.modules.push_back({int16_t(m), 0, 1, 1});
    // 261 is 256 + 5. If the high bits were lost, module 5 would be drawn, whose colour is 0, and
    // there would be no hit.
    d.refs = {{261, 0, 0, 0, false}};
    d.frames = {{1, 0, 1, 1}};
    GtxPalette palette(256);
    palette[1] = 0x0261;
    Bytes indices(262, 0);
    indices[261] = 1;
    ASSERT_TRUE(WriteTest2dFile("probe261.bsprite", WriteBsprite(d)));
    ASSERT_TRUE(WriteTest2dFile("probe261.gtx", WriteGtxPaletted(262, 1, {palette}, indices)));
    CSprite s("probe261");
    s.PaintFrame(g, 0, 0, 0, 0);
    EXPECT_EQ(Hits(), (std::vector<Hit>{{0, 0, 0x0261}}));
}

// A probe font: glyph frame k is a 1 x 1 module of colour k + 1 at its origin, its frame
// width 3 + k % 4; module 0 is the 5 x 7 blank space cell; frame 32 is 5 wide.
class FontCanvas : public Canvas
{
protected:
    // The base class must run first, as it sets the drawing target. An ASSERT that fails in here
    // keeps the test body from running.
    void SetUp() override
    {
        Canvas::SetUp();
        BspriteDesc d;
        d.modules.push_back({0, 0, 5, 7});
        GtxPalette palette(256);
        palette[0] = 0xF81F;
        Bytes indices(160 * 7, 0);
        // Glyph frame k uses module k + 1, because module 0 is the space cell. Its pixel is at x =
        // 10 + k, clear of that cell, and has to stay inside the 160 columns.
        for (int k = 0; k < kFontFrameCount; ++k)
        {
            d.modules.push_back({int16_t(10 + k), 0, 1, 1});
            d.refs.push_back({uint16_t(k + 1), 0, 0, 0, false});
            // Neighbouring frames differ in width, so an advance taken from the wrong frame shifts
            // the next glyph.
            d.frames.push_back({1, int16_t(k), uint8_t(k == 32 ? 5 : 3 + k % 4), 7});
            palette[k + 1] = uint16_t(k + 1);
            indices[10 + k] = uint8_t(k + 1);
        }
        ASSERT_TRUE(WriteTest2dFile("probe_font.bsprite", WriteBsprite(d)));
        ASSERT_TRUE(
            WriteTest2dFile("probe_font.gtx", WriteGtxPaletted(160, 7, {palette}, indices)));
        font.LoadSprite("probe_font");
        ASSERT_NE(font.GetImage(), nullptr);
    }

    // Repeats the width rule of SetUp; the two must change together.
    static int W(int frame) { return frame == 32 ? 5 : 3 + frame % 4; }
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise index before the
    // table.
    static int Frame(char c) { return FontCharacterMap[uint8_t(c)]; }
    // The glyph frames drawn, left to right and top to bottom.
    std::vector<Hit> Glyphs() const
    {
        std::vector<Hit> hits = Hits();
        // Colour k + 1 stands for glyph frame k.
        for (Hit& h : hits)
            h.value -= 1;
        return hits;
    }

    CFont font;
};

TEST_F(FontCanvas, StringsAdvanceByFrameWidthPlusGap)
{
    font.DrawString(g, "AB", 10, 20, 0);
    // 'A' is 3 wide and the gap is 1, so 'B' lands at 10 + 4 = 14.
    EXPECT_EQ(Glyphs(), (std::vector<Hit>{{10, 20, 0}, {10 + W(0) + 1, 20, 1}}));

    Clear();
    font.DrawString(g, "^1X", 0, 0, 0); // the '^' and the '1' take no width
    EXPECT_EQ(Glyphs(), (std::vector<Hit>{{0, 0, Frame('X')}}));

    Clear();
    font.DrawString(g, "$ a", 0, 0, 0); // outside the map: frame 68; space: frame 32's width
    // Frame 68 is 3 wide, so 'a' starts at 3 + 1 + 5 + 1 = 10.
    EXPECT_EQ(Glyphs(), (std::vector<Hit>{{0, 0, 68}, {W(68) + 1 + 5 + 1, 0, Frame('a')}}));

    Clear();
    font.DrawString(g, "\xE9\xFF\xC0", 0, 0, 0); // Latin-1 bytes are unsigned
    EXPECT_EQ(Glyphs(),
              (std::vector<Hit>{{0, 0, 114}, {W(114) + 1, 0, 68}, {W(114) + W(68) + 2, 0, 80}}));
}

TEST_F(FontCanvas, MeasureAndAnchors)
{
    font.Measure("A|B");
    // '|' starts a new line. The width is that of the widest line with its trailing gap, 4 + 1 =
    // 5, and the height is two lines of 7 with 1 between, 15.
    EXPECT_EQ(font.m_nMeasuredWidth, std::max(W(0), W(1)) + 1);
    EXPECT_EQ(font.m_nMeasuredHeight, 7 + 7 + 1);
    font.Measure("a b");
    EXPECT_EQ(font.m_nMeasuredWidth, W(26) + 1 + 5 + 1 + W(27) + 1); // module 0 width

    font.DrawString(g, "A|B", 50, 60, CFont::kBottom); // lifted by the measured height
    EXPECT_EQ(Glyphs(), (std::vector<Hit>{{50, 45, 0}, {50, 53, 1}}));

    Clear();
    font.DrawString(g, "AAA|B", 50, 60, CFont::kHCenter); // both lines start alike
    // The whole block is centred by its widest line, 3 * 4 = 12, so both lines start at 50 - 6 =
    // 44.
    const int width = 3 * (W(0) + 1);
    EXPECT_EQ(Glyphs()[0], (Hit{50 - width / 2, 60, 0}));
    EXPECT_EQ(Glyphs().back(), (Hit{50 - width / 2, 68, 1}));

    Clear();
    font.DrawString(g, "B", 50, 60, CFont::kRight | CFont::kHCenter | CFont::kVCenter);
    // kRight wins over kHCenter: the text starts its full width 5 to the left, at 45. Vertical
    // centring lifts it by 7 / 2 = 3.
    EXPECT_EQ(Glyphs(), (std::vector<Hit>{{50 - W(1) - 1, 60 - 3, 1}}));

    font.Measure("AB^"); // a final '^' does not reach past the terminator
    EXPECT_EQ(font.m_nMeasuredWidth, W(0) + W(1) + 2);
    Clear();
    font.DrawString(g, "AB^", 0, 0, 0);
    EXPECT_EQ(Glyphs().size(), 2u);
}

TEST_F(FontCanvas, HideLevelAndTextIds)
{
    font.m_nHideLevel = 6;
    font.DrawText(g, 1, 0, 0, 0);
    font.DrawStringIfShown(g, "AB", 0, 0, 0);
    // A marker value that a skipped measurement must leave alone.
    font.m_nMeasuredWidth = 77;
    font.MeasureIfShown("AB");
    EXPECT_EQ(font.m_nMeasuredWidth, 77);
    EXPECT_TRUE(Glyphs().empty());
    // Text is hidden at level 6 and shown at 5.
    font.m_nHideLevel = 5;
    font.DrawStringIfShown(g, "AB", 0, 0, 0);
    EXPECT_EQ(Glyphs().size(), 2u);
}

TEST_F(FontCanvas, WrapText)
{
    const int wordWidth = W(Frame('a')) + W(Frame('b')) + W(Frame('c')) + 3;
    EXPECT_EQ(font.WrapText("abc def", wordWidth + 2), 2);
    EXPECT_EQ(font.m_anLineEnds[0], 3);
    EXPECT_EQ(font.m_anLineEnds[1], 7);
    // A word wider than the limit is not split.
    EXPECT_EQ(font.WrapText("abcdefg", 1), 1);
    EXPECT_EQ(font.WrapText("abc def", 1000), 1);
    // The final '|' opens one more line, an empty one that ends at 6.
    EXPECT_EQ(font.WrapText("ab|cd|", 1000), 3);
    EXPECT_EQ(font.m_anLineEnds[0], 2);
    EXPECT_EQ(font.m_anLineEnds[1], 5);
    EXPECT_EQ(font.m_anLineEnds[2], 6);

    // Far more lines than the table holds: the last entry takes the rest.
    std::string many;
    for (int i = 0; i < 500; ++i)
        many += "ab|";
    EXPECT_EQ(font.WrapText(many.c_str(), 1000), CFont::kMaxLines);
    EXPECT_EQ(font.m_anLineEnds[CFont::kMaxLines - 1], int(many.size()));
    std::string words;
    for (int i = 0; i < 500; ++i)
        words += "abc ";
    // A limit of 1 puts each word on its own line, so breaks at spaces reach the table's end as
    // well.
    EXPECT_EQ(font.WrapText(words.c_str(), 1), CFont::kMaxLines);
}

TEST_F(FontCanvas, DrawWrappedCentresEachLine)
{
    font.WrapText("AAA B", W(0) * 3 + 4);
    ASSERT_EQ(font.m_nLineCount, 2);
    font.DrawWrapped(g, "AAA B", 50, 40, CFont::kHCenter | CFont::kBottom, 2);
    // Extra spacing 2, line gap 1 and line height 7 make 10. "AAA" then starts at (44, 23) and "B"
    // at (48, 33).
    const int step = 2 + 1 + 7;
    const std::vector<Hit> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    // Each line anchored on its own: bottom of the block at 40, each line lifted by its height.
    EXPECT_EQ(glyphs[0], (Hit{50 - (3 * (W(0) + 1)) / 2, 40 - step - 7, 0}));
    EXPECT_EQ(glyphs[3], (Hit{50 - (W(1) + 1) / 2, 40 - 7, 1}));
    EXPECT_EQ(font.m_anDrawRange[0], -1);
    EXPECT_EQ(font.m_anDrawRange[1], -1);
}

TEST_F(FontCanvas, Numbers)
{
    const int d4 = W(52 + 4), d0 = W(52), minus = W(69);
    font.DrawNumber(g, -40, 100, 10, 0);
    // The given x is where the first digit goes; the minus stands to its left, at 100 - 1 - 4 =
    // 95. Digit d is frame 52 + d.
    EXPECT_EQ(Glyphs(),
              (std::vector<Hit>{{100 - 1 - minus, 10, 69}, {100, 10, 56}, {100 + d4 + 1, 10, 52}}));
    font.MeasureNumber(-40);
    EXPECT_EQ(font.m_nMeasuredWidth, minus + d4 + d0 + 3);

    Clear();
    font.DrawNumber(g, 0, 100, 10, CFont::kRight);
    // Zero still draws one digit.
    EXPECT_EQ(Glyphs(), (std::vector<Hit>{{100 - d0 - 1, 10, 52}}));

    Clear();
    font.DrawNumber(g, INT_MIN, 100, 10, 0); // -2147483648 without overflow
    std::vector<Hit> glyphs = Glyphs();
    // A minus and ten digits. Negating INT_MIN as an int would overflow, since INT_MAX is
    // 2147483647.
    ASSERT_EQ(glyphs.size(), 11u);
    EXPECT_EQ(glyphs[0].value, 69);
    EXPECT_EQ(glyphs[1].value, 52 + 2);
    EXPECT_EQ(glyphs[10].value, 52 + 8);
    font.MeasureNumber(INT_MIN);
    EXPECT_GT(font.m_nMeasuredWidth, 10 * 3);
}
} // namespace
