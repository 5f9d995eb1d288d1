#include "frontend/StartupDrawing.h"

#include "app/CApp.h"
#include "app/StringInGame.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CImage.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kPromptText = 945;
} // namespace

void FillScreen(CApp& app, bool bBlack)
{
    CGraphics& g = *app.m_pGraphics;
    if (bBlack)
        g.m_uColor &= 0xFF000000;
    g.FillRect(0, 0, app.m_nScreenWidth, app.m_nScreenHeight);
}

void DrawChoiceBox(CApp& app, int& left, int& top)
{
    CGraphics& g = *app.m_pGraphics;
    FillScreen(app, true);
    left = (app.m_nScreenWidth - 200) / 2;
    top = (app.m_nScreenHeight - 100) / 2;
    g.m_uColor = 0xFF808080;
    g.DrawRect(left, top, 200, 100);
    g.m_uColor = 0xFFC0C0C0;
    g.FillRect(left + 5, top + 5, 190, 90);
}

void DrawCentredText(CApp& app, int textId, int x, int y, int palette)
{
    CFont* pFont = app.m_pFontMedium;
    if (pFont == nullptr)
        return;
    if (pFont->m_pSprite != nullptr)
        pFont->m_pSprite->SetPalette(palette);
    pFont->DrawString(*app.m_pGraphics, StringInGame::GetText(textId), x, y, CFont::kHCenter);
}

void DrawChoicePrompt(CApp& app)
{
    CFont* pFont = app.m_pFontMedium;
    if (pFont == nullptr)
        return;
    if (pFont->m_pSprite != nullptr)
        pFont->m_pSprite->SetPalette(0);
    pFont->DrawString(*app.m_pGraphics, StringInGame::GetText(kPromptText), 5, 307, CFont::kLeft);
}

void DrawPicture(CApp& app, const CImage* pImage, int x, int y)
{
    if (pImage != nullptr)
        app.m_pGraphics->DrawImage(*pImage, x, y);
}
