/*
 * Measures, wraps and draws text and numbers with the glyph frames of one sprite. In a text, '|'
 * starts a new line and '^' hides the character after it, and measuring, wrapping and drawing all
 * have to skip them alike. Measuring leaves its result in the measured width and height, which
 * AnchorMeasured then turns into an offset, so it must come first. WrapText stores the line ends,
 * and DrawWrapped feeds them one by one through the draw range to DrawString, so both must be
 * given the same text.
 */
#include "graphics/2d/CFont.h"

#include "app/StringInGame.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "graphics/2d/FontCharacterMap.h"

#include <algorithm>
#include <cstring>

CFont::~CFont()
{
    // The ownership flag covers both the sprite and the override image; a font that does not own
    // them leaves them to their owner.
    if (m_bOwner)
    {
        delete m_pSprite;
        delete m_pImageOverride;
    }
}

void CFont::LoadSprite(const char* szName)
{
    // A borrowed sprite is just dropped, while an owned one is freed. The font owns whatever it
    // loads here.
    if (m_bOwner)
        delete m_pSprite;
    m_bOwner = 1;
    m_pSprite = new CSprite(szName);
}

void CFont::SetPalette(int palette)
{
    if (m_pSprite)
        m_pSprite->SetPalette(palette);
}

// The override image takes precedence over the sprite's atlas; with neither, the result is null.
CImage* CFont::GetImage() const
{
    if (m_pImageOverride)
        return m_pImageOverride;
    return m_pSprite ? m_pSprite->GetAtlas() : nullptr;
}

void CFont::Range(const char* szText, int& first, int& end) const
{
    const int length = static_cast<int>(std::strlen(szText));
    // The range may have been set for a longer text than this one.
    first = std::clamp(m_anDrawRange[0], 0, length);
    // A negative end means the whole text, the state DrawWrapped restores when it is done. If
    // first lies beyond end, the callers' loops do not run.
    end = m_anDrawRange[1] < 0 ? length : std::min(m_anDrawRange[1], length);
}

// Takes an unsigned byte because it indexes the character map; a signed char above 127 would give
// a negative index. The sprite must exist, which the callers check.
int CFont::GlyphAdvance(uint8_t c) const
{
    return m_pSprite->GetFrameWidth(FontCharacterMap[c]) + m_nCharGap;
}

int CFont::SpaceDrawWidth() const
{
    return m_pSprite->GetFrameWidth(kFontSpaceFrame) + m_nCharGap;
}

int CFont::LineHeight() const
{
    return m_pSprite->GetModule0Height() + m_nLineGap;
}

void CFont::Measure(const char* szText)
{
    // Cleared before the checks, so a missing sprite or text measures as 0 by 0 instead of keeping
    // the last result.
    m_nMeasuredWidth = m_nMeasuredHeight = 0;
    if (!m_pSprite || !szText)
        return;
    int first, end;
    Range(szText, first, end);
    int width = 0, line = 0;
    // One glyph height is counted from the start and each '|' adds a line height. With height 10
    // and gap 2, two lines give 10 + 12 = 22, and an empty text still gives 10.
    int height = m_pSprite->GetModule0Height();
    for (int i = first; i < end; ++i)
    {
        const uint8_t c = static_cast<uint8_t>(szText[i]);
        if (c == ' ')
            line += m_pSprite->GetModule0Width() + m_nCharGap;
        else if (c == '|')
        {
            width = std::max(width, line);
            height += LineHeight();
            line = 0;
        }
        else if (c == '^')
            ++i; // the hidden character; the range end stops at the terminator
        else
            line += GlyphAdvance(c);
    }
    // The last line has no '|' to close it, so it is compared here.
    m_nMeasuredWidth = std::max(width, line);
    m_nMeasuredHeight = height;
}

// Moves x and y from the anchor point to the top left corner. Right wins over centre and bottom
// over vertical centre if both bits are set.
void CFont::AnchorMeasured(int anchor, int& x, int& y) const
{
    if (anchor & kRight)
        x -= m_nMeasuredWidth;
    else if (anchor & kHCenter)
        x -= m_nMeasuredWidth >> 1;
    if (anchor & kBottom)
        y -= m_nMeasuredHeight;
    else if (anchor & kVCenter)
        y -= m_nMeasuredHeight >> 1;
}

void CFont::MeasureIfShown(const char* szText)
{
    // A hidden font keeps its previous measurement.
    if (m_nHideLevel < 6)
        Measure(szText);
}

void CFont::DrawString(CGraphics& g, const char* szText, int x, int y, int anchor)
{
    if (!m_pSprite || !szText)
        return;
    if (anchor & (kHCenter | kVCenter | kRight | kBottom))
    {
        Measure(szText);
        AnchorMeasured(anchor, x, y);
    }
    int first, end;
    Range(szText, first, end);
    const int startX = x;
    for (int i = first; i < end; ++i)
    {
        const uint8_t c = static_cast<uint8_t>(szText[i]);
        if (c == ' ')
            x += SpaceDrawWidth();
        else if (c == '|')
        {
            // Lines return to the common left edge, so an anchored text is placed as one block and
            // its lines are not centred one by one.
            x = startX;
            y += LineHeight();
        }
        else if (c == '^')
            ++i;
        else
        {
            const int frame = FontCharacterMap[c];
            m_pSprite->PaintFrame(g, frame, x, y, 0);
            x += m_pSprite->GetFrameWidth(frame) + m_nCharGap;
        }
    }
}

void CFont::DrawStringIfShown(CGraphics& g, const char* szText, int x, int y, int anchor)
{
    if (m_nHideLevel <= 5)
        DrawString(g, szText, x, y, anchor);
}

void CFont::DrawText(CGraphics& g, int textId, int x, int y, int anchor)
{
    if (m_nHideLevel <= 5)
        DrawString(g, StringInGame::GetText(textId), x, y, anchor);
}

// Fills the table of line ends, each the index of the space or '|' that closes the line. If "AB
// CD" breaks at its space, the ends are 2 and 5 and the result is 2.
int CFont::WrapText(const char* szText, int width)
{
    m_nLineCount = 0;
    if (!m_pSprite || !szText)
        return 0;
    const int length = static_cast<int>(std::strlen(szText));
    int line = 0, w = 0, widthAtSpace = 0;
    bool bSpace = false;
    // The last entry takes the rest of a text of more lines than the table holds.
    auto nextLine = [&]()
    {
        if (line + 1 < kMaxLines)
            ++line;
    };
    for (int i = 0; i < length; ++i)
    {
        const uint8_t c = static_cast<uint8_t>(szText[i]);
        if (c == ' ')
        {
            // Each space is noted as a possible end of the line; a later one overwrites it until
            // nextLine moves on.
            m_anLineEnds[line] = i;
            widthAtSpace = w;
            bSpace = true;
            w += SpaceDrawWidth();
        }
        else if (c == '|')
        {
            m_anLineEnds[line] = i;
            nextLine();
            w = 0;
            bSpace = false;
        }
        else if (c == '^')
            ++i;
        else
        {
            w += GlyphAdvance(c);
            // A break needs a space on the current line, so a single word wider than the limit
            // runs over it.
            if (w > width && bSpace)
            {
                nextLine();
                w = w - m_nCharGap - widthAtSpace;
                bSpace = false;
            }
        }
    }
    m_anLineEnds[line] = length;
    m_nLineCount = line + 1;
    return m_nLineCount;
}

void CFont::DrawWrapped(CGraphics& g, const char* szText, int x, int y, int anchor, int extraGap)
{
    if (!m_pSprite || !szText)
        return;
    const int step = extraGap + m_nLineGap + m_pSprite->GetModule0Height();
    // The distance from the first line to the last, so one line is not shifted. Three lines with a
    // step of 12 give 24, and vertical centring raises the first by 12. DrawString then anchors
    // each line by its own size.
    const int total = step * (m_nLineCount - 1);
    if (anchor & kBottom)
        y -= total;
    else if (anchor & kVCenter)
        y -= total / 2;
    for (int i = 0; i < m_nLineCount; ++i)
    {
        // The + 1 skips the space or '|' that ended the line before.
        m_anDrawRange[0] = i == 0 ? 0 : m_anLineEnds[i - 1] + 1;
        m_anDrawRange[1] = m_anLineEnds[i];
        if (m_nHideLevel <= 5)
            DrawString(g, szText, x, y, anchor);
        y += step;
    }
    // Without this reset, later measuring and drawing would stay limited to the last line's range.
    m_anDrawRange[0] = m_anDrawRange[1] = -1;
}

namespace
{
// The magnitude in 32 unsigned bits: the smallest integer has no positive counterpart.
uint32_t Magnitude(int32_t value)
{
    return value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
}
} // namespace

int CFont::DigitsWidth(uint32_t magnitude) const
{
    int sum = 0;
    // The body runs once even for 0, which still takes up one digit.
    do
    {
        sum += m_nCharGap + m_pSprite->GetFrameWidth(kFontDigitFrame + int(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return sum;
}

void CFont::MeasureNumber(int32_t value)
{
    m_nMeasuredWidth = 0;
    if (!m_pSprite)
        return;
    m_nMeasuredHeight = m_pSprite->GetModule0Height();
    int sum = value < 0 ? m_nCharGap + m_pSprite->GetFrameWidth(kFontMinusFrame) : 0;
    sum += DigitsWidth(Magnitude(value));
    // A negative character gap can make the sum negative, and the anchors need a width of at least
    // 0.
    m_nMeasuredWidth = std::max(sum, 0);
}

void CFont::DrawNumber(CGraphics& g, int32_t value, int x, int y, int anchor)
{
    if (!m_pSprite)
        return;
    // Anchored by the digits alone; the minus glyph goes left of them.
    uint32_t magnitude = Magnitude(value);
    m_nMeasuredHeight = m_pSprite->GetModule0Height();
    m_nMeasuredWidth = std::max(DigitsWidth(magnitude), 0);
    AnchorMeasured(anchor, x, y);
    // Digits come out lowest first, so drawing starts at the right edge and moves left: 305 paints
    // 5, then 0, then 3.
    x += m_nMeasuredWidth;
    // Frame 0 lists one reference per glyph frame, in frame order.
    do
    {
        const int frame = kFontDigitFrame + int(magnitude % 10);
        x -= m_pSprite->GetFrameWidth(frame) + m_nCharGap;
        m_pSprite->PaintFrameModule(g, 0, frame, x, y, 0);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
    {
        int minusX = x - m_nCharGap - m_pSprite->GetFrameWidth(kFontMinusFrame);
        m_pSprite->PaintFrameModule(g, 0, kFontMinusFrame, minusX, y, 0);
    }
}
