// Base of the 35 menu screens of the screen manager. Once per frame Update turns the new key
// presses and a new pen press into calls of a few operations (previous and next item, left
// and right, select, the two soft keys, the keys '1' and '3'); Draw paints the background
// and header, the title, the body and the soft-key bar. A screen sets its fields and
// overrides the operations it needs.
#pragma once
#include "frontend/TouchLayout.h"

#include <cstdint>

class CApp;
class CFont;
class CGraphics;
class CMatchController;
class CScreenManager;
class CSprite;

class CMenuScreen
{
public:
    static constexpr int kNoTouch = 255;
    static constexpr int kTouchLeftSoftKey = 128;
    static constexpr int kTouchRightSoftKey = 64;
    // Sound flags.
    static constexpr int kSoundPrev = 0x01;
    static constexpr int kSoundNext = 0x02;
    static constexpr int kSoundBack = 0x10;
    static constexpr int kSoundLeftSoftKey = 0x20;
    static constexpr int kSoundSelect = 0x40;
    // Menu sounds (effects of the sound manager).
    static constexpr int kEffectBack = 24;
    static constexpr int kEffectBrowse = 25;
    static constexpr int kEffectConfirm = 26;

    explicit CMenuScreen(CScreenManager* pManager);
    virtual ~CMenuScreen() = default;
    CMenuScreen(const CMenuScreen&) = delete;
    CMenuScreen& operator=(const CMenuScreen&) = delete;

    // Keys, then touch.
    virtual void Update();
    // At most one operation per frame, by the first matching new press.
    virtual void OnKey();
    // On a new pen press, the zone of the screen's layout under the pen acts.
    virtual void OnTouch();
    // Background, title, body, soft keys.
    virtual void Draw(CGraphics& g);
    // One step of loading at start-up; 1 when the screen is loaded.
    virtual int LoadStep() = 0;
    virtual void DrawTitle(CGraphics& g) = 0;
    virtual void Enter() = 0;
    virtual void Leave() = 0;
    // Wrap around the items, with the browse sound of their flags.
    virtual void PrevItem();
    virtual void NextItem();
    virtual void OnLeft() {}
    virtual void OnRight() {}
    virtual void OnKey1() {}
    virtual void OnKey3() {}
    virtual void OnSelect() = 0;
    virtual void OnRightSoftKey() = 0;
    virtual void OnLeftSoftKey() = 0;
    // The menu background and, on every screen but the quit-game question, the header.
    virtual void DrawBackground(CGraphics& g);
    virtual void DrawBody(CGraphics& g) = 0;
    virtual void DrawSoftKeys(CGraphics& g);

    // Orientation 1 -> column 0, 2 -> 1, 4 -> 2, 8 -> 3, any other -> 0.
    int GetLayoutColumn() const { return LayoutColumnOf(m_pApp); }
    static int LayoutColumnOf(const CApp* pApp);
    // The title in the large font at the column's place.
    void DrawTitleText(CGraphics& g, const char* szText);
    void DrawTitleById(CGraphics& g, int textId);
    // A line of text scrolling one pixel a frame through the band of the layout column.
    void DrawTicker(CGraphics& g, int textId, const int (*pBands)[4]);
    // A menu effect, unless the sound manager is paused.
    void PlayMenuSound(int effect);
    // An item bar at (x, y): the glowing one of the menu sprite's slot 0 when focused.
    void DrawItemBar(CGraphics& g, bool bFocused, int x, int y);

    CApp* m_pApp;
    CScreenManager* m_pManager;
    CFont* m_pFontSmall;
    CFont* m_pFontMedium;
    CFont* m_pFontLarge;
    CSprite* m_pMenuSprite;
    int m_nCursor = 0;
    int m_nItemCount = 1;
    uint8_t m_bShowLeftSoftKey = 1;
    uint8_t m_bShowRightSoftKey = 1;
    int m_nTickerX = 240;
    int m_nTouchVariant = 0;
    int m_uSoundFlags = 0xFFFF;
    int m_nLastTouch = kNoTouch;
    int m_nHighlightSeed = 10;

protected:
    // The match set-up (its competition and shoot-out flag), or null.
    CMatchController* GetMatchController() const;
    // What a zone of the screen's layout does with a tap; false passes the scan on to the
    // zones before it.
    bool ActOnZone(const TouchZone& zone);
    // In the frame the pen comes down, fn gets the zones of the screen's layout under it from
    // the last to the first until it returns true; false in any other frame.
    template <typename Fn> bool ScanNewPress(Fn fn) const
    {
        const TouchLayout* pLayout = NewPressLayout();
        if (pLayout != nullptr)
            pLayout->ScanAt(PenX(), PenY(), fn);
        return pLayout != nullptr;
    }
    const TouchLayout* NewPressLayout() const;
    int PenX() const;
    int PenY() const;
    // An item number read from a zone: only the screen's own items count.
    bool IsItem(int param) const { return param >= 0 && param < m_nItemCount; }
};
