/*
 * Small drawing helpers that take the app and paint through its 2D graphics, which must exist
 * whenever something is drawn. A missing font, sprite, picture or screen manager just leaves that
 * part out. The fill and box helpers change the graphics' current colour and do not put it back.
 */
#include "frontend/StartupDrawing.h"

#include "app/CApp.h"
#include "app/StringInGame.h"
#include "frontend/CMenuScreen.h"
#include "frontend/CScreenManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CImage.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kPromptText = 945;
// x and y by layout column.
constexpr int kPromptPoint[4][2] = {{5, 307}, {245, 227}, {213, 2}, {5, 2}};
} // namespace

void FillScreen(CApp& app, bool bBlack)
{
    CGraphics& g = *app.m_pGraphics;
    // Clears red, green and blue but keeps the alpha, so a translucent colour gives a translucent
    // black.
    if (bBlack)
        g.m_uColor &= 0xFF000000;
    g.FillRect(0, 0, app.m_nScreenWidth, app.m_nScreenHeight);
}

void DrawChoiceBox(CApp& app, int& left, int& top)
{
    CGraphics& g = *app.m_pGraphics;
    FillScreen(app, true);
    // Set before the manager check, so the caller gets a valid position even when no box is drawn.
    // A 240 x 320 screen gives 20 and 110.
    left = (app.m_nScreenWidth - 200) / 2;
    top = (app.m_nScreenHeight - 100) / 2;
    CScreenManager* pManager = app.m_pScreenManager;
    if (pManager == nullptr)
        return;
    g.m_uColor = 0xFF808080;
    pManager->DrawFrame(g, left, top, 200, 100);
    g.m_uColor = 0xFFC0C0C0;
    // Inset by 5 on each side, which leaves the frame visible around it.
    pManager->DrawBox(g, left + 5, top + 5, 190, 90);
}

void DrawCentredText(CApp& app, int textId, int x, int y, int palette)
{
    CFont* pFont = app.m_pFontMedium;
    if (pFont == nullptr)
        return;
    if (pFont->m_pSprite != nullptr)
        pFont->m_pSprite->SetPalette(palette);
    pFont->DrawString(*app.m_pGraphics, StringInGame::GetText(textId), x, y,
                      CFont::kHCenter | CFont::kTop);
}

void DrawChoicePrompt(CApp& app)
{
    CFont* pFont = app.m_pFontMedium;
    if (pFont == nullptr)
        return;
    if (pFont->m_pSprite != nullptr)
        pFont->m_pSprite->SetPalette(0);
    // The layout column must be 0 to 3, the rows of the table.
    const int* point = kPromptPoint[CMenuScreen::LayoutColumnOf(&app)];
    pFont->DrawString(*app.m_pGraphics, StringInGame::GetText(kPromptText), point[0], point[1],
                      CFont::kLeft | CFont::kTop);
}

void DrawPicture(CApp& app, const CImage* pImage, int x, int y)
{
    if (pImage != nullptr)
        app.m_pGraphics->DrawImage(*pImage, x, y);
}

void DrawCentredMenuFrame(CApp& app, int anim, int y)
{
    CSprite* pSprite =
        app.m_pScreenManager != nullptr ? app.m_pScreenManager->GetMenuSprite() : nullptr;
    if (pSprite == nullptr)
        return;
    // The width is asked for by frame number, so the animation's first step is turned into its
    // frame first.
    const int width = pSprite->GetFrameWidth(pSprite->GetAnimFrameFrame(anim, 0));
    pSprite->PaintAnimFrame(*app.m_pGraphics, anim, 0, (app.m_nScreenWidth - width) / 2, y, 0);
}
