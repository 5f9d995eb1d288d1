// A bitmap font: a sprite whose frames are the glyphs of Latin-1 text. '|' in a text
// starts a new line and '^' hides the character after it; the sprite's palette is the
// text colour.
#pragma once
#include <cstdint>

class CGraphics;
class CImage;
class CSprite;

class CFont
{
public:
    static constexpr int kMaxLines = 200;
    // Anchors.
    static constexpr int kHCenter = 1;
    static constexpr int kVCenter = 2;
    static constexpr int kLeft = 4;
    static constexpr int kRight = 8;
    static constexpr int kTop = 0x10;
    static constexpr int kBottom = 0x20;

    CFont() = default;
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // Owns a new sprite of that name (replacing one owned before).
    void LoadSprite(const char* szName);
    void SetTightSpacing() { m_nCharGap = -1; }
    // The text colour: a palette of the sprite (none without a sprite).
    void SetPalette(int palette);
    CImage* GetImage() const;

    void DrawString(CGraphics& g, const char* szText, int x, int y, int anchor);
    void DrawStringIfShown(CGraphics& g, const char* szText, int x, int y, int anchor);
    void DrawText(CGraphics& g, int textId, int x, int y, int anchor);
    void Measure(const char* szText);
    void MeasureIfShown(const char* szText);
    void MeasureNumber(int32_t value);
    void DrawNumber(CGraphics& g, int32_t value, int x, int y, int anchor);
    int WrapText(const char* szText, int width);
    void DrawWrapped(CGraphics& g, const char* szText, int x, int y, int anchor, int extraGap);

    CImage* m_pImageOverride = nullptr;
    CSprite* m_pSprite = nullptr;
    int32_t m_nLineGap = 1;
    int32_t m_nCharGap = 1;
    uint8_t m_bOwner = 0;
    int32_t m_anLineEnds[kMaxLines] = {};
    int32_t m_nLineCount = 0;
    int32_t m_anDrawRange[2] = {-1, -1}; // first and end index; -1, -1 the whole text
    int32_t m_nMeasuredWidth = 0;
    int32_t m_nMeasuredHeight = 0;
    int32_t m_nHideLevel = 0; // above 5 the "if shown" calls draw nothing

private:
    // The draw range cut to the text: [first, end).
    void Range(const char* szText, int& first, int& end) const;
    int GlyphAdvance(uint8_t c) const;
    int SpaceDrawWidth() const;
    int LineHeight() const;
    int DigitsWidth(uint32_t magnitude) const;
    // Moves the point by the measured size as the anchor asks.
    void AnchorMeasured(int anchor, int& x, int& y) const;
};
