// The three text screens: a message centred in a box (screen 30) and a framed notice
// (screen 32), which no screen opens, and the credits (screen 33), whose texts roll up
// through a framed box.
#pragma once
#include "frontend/CMenuScreen.h"

#include <cstdint>

// The frame and the box of a text screen, per layout column.
struct TextBox
{
    int x[4], y[4], w[4], h[4];
    uint32_t uFrameColour, uBoxColour;
};

class CTextScreen : public CMenuScreen
{
public:
    CTextScreen(CScreenManager* pManager, const TextBox& box) : CMenuScreen(pManager), m_Box(box) {}

    int LoadStep() override { return 1; }
    void Leave() override {}
    void OnLeftSoftKey() override {}
    // The base's, then the frame and the box inset by 5 pixels.
    void DrawBackground(CGraphics& g) override;

protected:
    int BoxX() const { return m_Box.x[GetLayoutColumn()]; }
    int BoxY() const { return m_Box.y[GetLayoutColumn()]; }
    int BoxW() const { return m_Box.w[GetLayoutColumn()]; }
    int BoxH() const { return m_Box.h[GetLayoutColumn()]; }

private:
    const TextBox& m_Box;
};

class CMessageScreen : public CTextScreen
{
public:
    explicit CMessageScreen(CScreenManager* pManager);

    void Enter() override {}
    void OnSelect() override { m_bShow = 1; }
    void OnRightSoftKey() override;
    void DrawTitle(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    int m_bShow = 1;
};

class CNoticeScreen : public CTextScreen
{
public:
    static constexpr int kNotices = 3;

    explicit CNoticeScreen(CScreenManager* pManager);

    void Enter() override {}
    void OnSelect() override { OnLeftSoftKey(); }
    void OnRightSoftKey() override {}
    void DrawTitle(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    int m_nNotice = 0; // 0..2
};

class CCreditsScreen : public CTextScreen
{
public:
    static constexpr int kFirstText = 313;
    static constexpr int kLines = 113;
    static constexpr int kRowStep = 25;
    static constexpr int kNotDrawn = -1;

    explicit CCreditsScreen(CScreenManager* pManager);

    void Enter() override;
    void OnSelect() override {}
    void OnRightSoftKey() override;
    void DrawTitle(CGraphics& g) override;
    // The rows in the box, then the roll moves up a pixel.
    void DrawBody(CGraphics& g) override;

    // The top of line n (0..112) as the next frame draws it, or kNotDrawn.
    int LineTop(int n) const;

    int m_nFirstLine = 0;
    int m_nScrollOffset = 0;

private:
    // The first line that starts below the box.
    int StartLine() const { return -(BoxH() / kRowStep) - 1; }
};
