/*
 * Shows one message in a centred box until the player leaves it. Enter notes the screen to return
 * to, and GoBack, reached from Update and from the select and soft key handlers, switches there.
 * Update reads the keys and the stylus itself and does not call the base class Update.
 */
#include "frontend/CPlaceholderScreen.h"

#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/CStylus.h"
#include "app/KeyBits.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr KeyBits kLeaveKeys = kKeyGroupSelect | kKeySoftLeft | kKeySoftRight | kKeyClear;
constexpr int kBoxWidth = 200;
constexpr int kBoxHeight = 120;
} // namespace

CPlaceholderScreen::CPlaceholderScreen(CScreenManager* pManager, int id)
    : CMenuScreen(pManager), m_nId(id)
{
    m_bShowLeftSoftKey = 0;
    m_uSoundFlags = kSoundBack;
}

void CPlaceholderScreen::Enter()
{
    const int from = m_pManager->m_nPreviousScreen;
    // If the previous screen is this one, the main menu is used instead; GoBack would otherwise
    // lead straight back here.
    m_nReturnScreen = from != m_nId ? from : SCREEN_MAIN_MENU;
}

void CPlaceholderScreen::Update()
{
    // A missing key input counts as no key pressed, so a tap can still leave the screen.
    const KeyBits pressed = m_pApp->m_pKeyInput != nullptr ? m_pApp->m_pKeyInput->m_nPressed : 0;
    const bool bTap = m_pApp->m_pStylus != nullptr && m_pApp->m_pStylus->IsNewPress();
    if ((pressed & kLeaveKeys) != 0 || bTap)
    {
        PlayMenuSound(kEffectBack);
        GoBack();
    }
}

void CPlaceholderScreen::GoBack()
{
    m_pManager->SwitchScreenHighlighted(m_nReturnScreen);
}

void CPlaceholderScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CPlaceholderScreen::DrawBody(CGraphics& g)
{
    const int x = (m_pApp->m_nScreenWidth - kBoxWidth) / 2;
    const int y = (m_pApp->m_nScreenHeight - kBoxHeight) / 2;
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, x, y, kBoxWidth, kBoxHeight);
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, x + 5, y + 5, kBoxWidth - 10, kBoxHeight - 10);
    if (m_pFontMedium == nullptr)
        return;
    if (m_pFontMedium->m_pSprite != nullptr)
        m_pFontMedium->m_pSprite->SetPalette(1);
    const char* szText = StringInGame::GetText(kMessageText);
    const int lines = m_pFontMedium->WrapText(szText, kBoxWidth - 30);
    // Centres the text block by its wrapped line count at 12 pixels a line: three lines start (120
    // - 36) / 2 = 42 below the top of the box.
    m_pFontMedium->DrawWrapped(g, szText, m_pApp->m_nScreenWidth / 2,
                               y + (kBoxHeight - 12 * lines) / 2, CFont::kHCenter, 0);
}
