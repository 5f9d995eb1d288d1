/*
 * Gives the menu screens their shared input handling and drawing. Update polls the keys and then
 * the pen, and both end in the same virtual operations, so a screen overrides an operation once
 * for both. Draw paints from back to front, with the title and body left to the screen. Places on
 * the display come from tables indexed by the layout column, which is worked out anew from the
 * display's orientation at each use.
 */
#include "frontend/CMenuScreen.h"

#include "app/CApp.h"
#include "app/CDisplay.h"
#include "app/CKeyInput.h"
#include "app/CSoundManager.h"
#include "app/CStylus.h"
#include "app/KeyBits.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "frontend/TouchLayout.h"
#include "game/CMatchController.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CImage.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

namespace
{
constexpr int kLeftSoftKeyText = 192;
constexpr int kRightSoftKeyText = 946;

struct Point
{
    int x, y;
};
// These tables are indexed by layout column. Column 2 has its soft-key texts at the top (y 2), so
// its header and title sit 19 lower than in column 0: the title at 24 instead of 5. In column 3
// the title's x is its right edge.
constexpr Point kTitlePoint[4] = {{6, 5}, {6, 2}, {6, 24}, {314, 2}};
constexpr Point kHeaderAnchor[4] = {{0, 0}, {0, 0}, {0, 19}, {320, 0}};
constexpr int kHeaderFlags[4] = {0, 0, 0, 1};
constexpr Point kSoftKeyAnchor[4] = {{0, 301}, {320, 0}, {240, 19}, {0, 240}};
constexpr int kSoftKeyFlags[4] = {0, 0, 3, 3};
constexpr Point kLeftTextPoint[4] = {{27, 307}, {293, 227}, {213, 2}, {27, 2}};
constexpr Point kRightTextPoint[4] = {{213, 307}, {293, 2}, {27, 2}, {27, 227}};

void SetPalette(CFont* pFont, int palette)
{
    if (pFont != nullptr && pFont->m_pSprite != nullptr)
        pFont->m_pSprite->SetPalette(palette);
}
} // namespace

// The manager must not be null. Fonts and sprite are fetched once, here, and may be null, so the
// drawing code checks them. The font initialisers read m_pApp, which therefore has to stay
// declared before them.
CMenuScreen::CMenuScreen(CScreenManager* pManager)
    : m_pApp(pManager->m_pApp), m_pManager(pManager),
      m_pFontSmall(m_pApp != nullptr ? m_pApp->m_pFontSmall : nullptr),
      m_pFontMedium(m_pApp != nullptr ? m_pApp->m_pFontMedium : nullptr),
      m_pFontLarge(m_pApp != nullptr ? m_pApp->m_pFontLarge : nullptr),
      m_pMenuSprite(pManager->GetMenuSprite())
{
}

int CMenuScreen::LayoutColumnOf(const CApp* pApp)
{
    return pApp != nullptr && pApp->m_pDisplay != nullptr
               ? CDisplay::OrientationIndex(pApp->m_pDisplay->GetOrientation())
               : 0;
}

CMatchController* CMenuScreen::GetMatchController() const
{
    return m_pApp != nullptr && m_pApp->m_pMatch != nullptr ? m_pApp->m_pMatch->m_pController
                                                            : nullptr;
}

// Touch is still handled on this screen when a key has just switched to another one, so an
// override that acts on the pen afterwards should check the current screen.
void CMenuScreen::Update()
{
    OnKey();
    OnTouch();
}

// The order of the tests is the priority: with up and select pressed together, only up acts.
// Confirm and back sounds are played here and not in the operations, so a tap that reaches
// OnSelect or a soft key through ActOnZone does not play them; the browse sound belongs to
// PrevItem and NextItem.
void CMenuScreen::OnKey()
{
    const KeyBits pressed =
        m_pApp != nullptr && m_pApp->m_pKeyInput != nullptr ? m_pApp->m_pKeyInput->m_nPressed : 0;
    if (pressed & kKeyGroupUp)
        PrevItem();
    else if (pressed & kKeyGroupDown)
        NextItem();
    else if (pressed & kKeyGroupSelect)
    {
        if (m_uSoundFlags & kSoundSelect)
            PlayMenuSound(kEffectConfirm);
        OnSelect();
    }
    else if (pressed & kKeyGroupLeft)
        OnLeft();
    else if (pressed & kKeyGroupRight)
        OnRight();
    else if (pressed & kKeySoftLeft)
    {
        if (m_uSoundFlags & kSoundLeftSoftKey)
            PlayMenuSound(kEffectConfirm);
        OnLeftSoftKey();
    }
    else if (pressed & kKeySoftRight)
    {
        if (m_uSoundFlags & kSoundBack)
            PlayMenuSound(kEffectBack);
        OnRightSoftKey();
    }
    else if (pressed & kKey1)
        OnKey1();
    else if (pressed & kKey3)
        OnKey3();
}

// Null unless the pen came down in this frame, which is what limits a held pen to one action.
// m_nTouchVariant selects among the app's layouts.
const TouchLayout* CMenuScreen::NewPressLayout() const
{
    const CStylus* pPen = m_pApp != nullptr ? m_pApp->m_pStylus : nullptr;
    return pPen != nullptr && pPen->IsNewPress() ? m_pApp->GetTouchLayout(m_nTouchVariant)
                                                 : nullptr;
}

int CMenuScreen::PenX() const
{
    return m_pApp != nullptr && m_pApp->m_pStylus != nullptr ? m_pApp->m_pStylus->m_nX : 0;
}

int CMenuScreen::PenY() const
{
    return m_pApp != nullptr && m_pApp->m_pStylus != nullptr ? m_pApp->m_pStylus->m_nY : 0;
}

void CMenuScreen::OnTouch()
{
    ScanNewPress([this](const TouchZone& zone) { return ActOnZone(zone); });
}

bool CMenuScreen::ActOnZone(const TouchZone& zone)
{
    switch (zone.action)
    {
    case TOUCH_SELECT:
        if (!IsItem(zone.param))
            return false;
        // The cursor is put one before the tapped item so that the virtual NextItem lands on it,
        // with its sound and whatever an override adds. For item 3 of 5 it goes to 2 and then 3;
        // for item 0 it goes to -1 and then 0. An item already under the cursor is selected
        // without that step.
        if (m_nCursor != zone.param)
        {
            m_nCursor = zone.param - 1;
            NextItem();
        }
        OnSelect();
        m_nLastTouch = m_nCursor;
        return true;
    case TOUCH_LEFT:
    case TOUCH_RIGHT:
        // An arrow tied to one item works only while the cursor is on that item; otherwise the tap
        // is left to the zones before it.
        if (zone.param != kTouchAnyItem && zone.param != m_nCursor)
            return false;
        if (zone.action == TOUCH_LEFT)
            OnLeft();
        else
            OnRight();
        return true;
    case TOUCH_PREV:
        PrevItem();
        return true;
    case TOUCH_NEXT:
        NextItem();
        return true;
    case TOUCH_LEFT_SOFT_KEY:
        OnLeftSoftKey();
        m_nLastTouch = kTouchLeftSoftKey;
        return true;
    case TOUCH_RIGHT_SOFT_KEY:
        OnRightSoftKey();
        m_nLastTouch = kTouchRightSoftKey;
        return true;
    case TOUCH_KEY1:
        OnKey1();
        return true;
    case TOUCH_KEY3:
        OnKey3();
        return true;
    // Moves the cursor without selecting. Unlike TOUCH_SELECT it steps even when the item is
    // already focused, so NextItem runs again.
    case TOUCH_FOCUS:
        if (!IsItem(zone.param))
            return false;
        m_nCursor = zone.param - 1;
        NextItem();
        return true;
    // A zone with any other action still uses up the tap.
    default:
        return true;
    }
}

void CMenuScreen::PrevItem()
{
    // Adding the count less one avoids a negative remainder: with 5 items, cursor 0 gives 4 % 5 =
    // 4. An empty list keeps the cursor at 0 and avoids dividing by zero.
    m_nCursor = m_nItemCount > 0 ? (m_nCursor + m_nItemCount - 1) % m_nItemCount : 0;
    if (m_uSoundFlags & kSoundPrev)
        PlayMenuSound(kEffectBrowse);
}

void CMenuScreen::NextItem()
{
    m_nCursor = m_nItemCount > 0 ? (m_nCursor + 1) % m_nItemCount : 0;
    if (m_uSoundFlags & kSoundNext)
        PlayMenuSound(kEffectBrowse);
}

void CMenuScreen::PlayMenuSound(int effect)
{
    if (m_pApp != nullptr && m_pApp->m_pSoundManager != nullptr)
        m_pApp->m_pSoundManager->PlayEffect(effect, false);
}

void CMenuScreen::DrawItemBar(CGraphics& g, bool bFocused, int x, int y)
{
    if (m_pMenuSprite == nullptr)
        return;
    if (bFocused)
        m_pMenuSprite->PaintAnim(g, 0, x, y, 0);
    else
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_BAR, 0, x, y, 0);
}

void CMenuScreen::Draw(CGraphics& g)
{
    DrawBackground(g);
    DrawTitle(g);
    DrawBody(g);
    DrawSoftKeys(g);
}

void CMenuScreen::DrawBackground(CGraphics& g)
{
    g.m_uColor = 0xFF00FFFF;
    if (const CPalettedImage* pBackground = m_pManager->GetBackground())
        g.DrawImage(*pBackground, 0, 0);
    // The quit-game screen gets the background alone.
    if (m_pManager->m_apScreens[SCREEN_QUIT_GAME] == this || m_pMenuSprite == nullptr)
        return;
    const int c = GetLayoutColumn();
    m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_HEADER, 0, kHeaderAnchor[c].x, kHeaderAnchor[c].y,
                                  kHeaderFlags[c]);
    if (c == 2)
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_HEADER_EXTRA, 0, 0, 0, 0);
}

void CMenuScreen::DrawSoftKeys(CGraphics& g)
{
    const int c = GetLayoutColumn();
    g.m_uColor = 0xFFFFFFFF;
    // A body may have drawn with another palette, as the options screen does with 1, so the bar
    // selects its own.
    SetPalette(m_pFontMedium, 0);
    const struct
    {
        uint8_t bShown;
        int anim, text;
        Point point;
    } keys[2] = {
        {m_bShowLeftSoftKey, MENU_ANIM_SOFT_KEY_LEFT, kLeftSoftKeyText, kLeftTextPoint[c]},
        {m_bShowRightSoftKey, MENU_ANIM_SOFT_KEY_RIGHT, kRightSoftKeyText, kRightTextPoint[c]}};
    for (const auto& key : keys)
    {
        if (!key.bShown)
            continue;
        if (m_pMenuSprite != nullptr)
            m_pMenuSprite->PaintAnimFrame(g, key.anim, 0, kSoftKeyAnchor[c].x, kSoftKeyAnchor[c].y,
                                          kSoftKeyFlags[c]);
        if (m_pFontMedium != nullptr)
            m_pFontMedium->DrawText(g, key.text, key.point.x, key.point.y,
                                    CFont::kHCenter | CFont::kTop);
    }
}

void CMenuScreen::DrawTitleText(CGraphics& g, const char* szText)
{
    if (m_pFontLarge == nullptr)
        return;
    const int c = GetLayoutColumn();
    // Column 3 is the one whose title ends at its point instead of starting there.
    const int anchor = (c == 3 ? CFont::kRight : CFont::kLeft) | CFont::kTop;
    m_pFontLarge->DrawStringIfShown(g, szText, kTitlePoint[c].x, kTitlePoint[c].y, anchor);
}

void CMenuScreen::DrawTitleById(CGraphics& g, int textId)
{
    DrawTitleText(g, StringInGame::GetText(textId));
}

void CMenuScreen::DrawTicker(CGraphics& g, int textId, const int (*pBands)[4])
{
    // A band is x, y, width and height.
    const int* band = pBands[GetLayoutColumn()];
    g.SetClip(band[0], band[1], band[2], band[3]);
    g.m_uColor = 0xA0004000;
    g.FillRect(band[0], band[1], band[2], band[3]);
    if (m_pFontSmall != nullptr)
    {
        SetPalette(m_pFontSmall, 0);
        m_pFontSmall->DrawString(g, StringInGame::GetText(textId), m_nTickerX, band[1] + 3,
                                 CFont::kLeft | CFont::kTop);
    }
    // Without this, whatever is drawn next would stay cut to the band.
    if (g.m_pTarget != nullptr)
        g.SetClip(0, 0, g.m_pTarget->m_uWidth, g.m_pTarget->m_uHeight);
    // The step is taken per call, so the speed follows the frame rate. From 240 the text reaches
    // -201 on the 441st call and restarts at the band's width. The test is for equality: a
    // position set to -201 or lower would never wrap.
    if (--m_nTickerX == -201)
        m_nTickerX = band[2];
}
