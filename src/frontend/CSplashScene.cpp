/*
 * Shows the title picture with a blinking prompt until a key or tap requests the menus. LoadStage5
 * loads the picture and starts the looping title music, Render draws and counts frames for the
 * blinking, and Update waits for the input.
 */
#include "frontend/CSplashScene.h"

#include "app/CApp.h"
#include "app/CMemoryStream.h"
#include "app/CSoundManager.h"
#include "app/CStylus.h"
#include "app/InputQueries.h"
#include "app/StringInGame.h"
#include "frontend/StartupDrawing.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CImage16.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kPromptText = 944;
} // namespace

CSplashScene::CSplashScene(CApp* pApp) : CScene(pApp) {}

CSplashScene::~CSplashScene() = default;

bool CSplashScene::LoadStage5()
{
    CMemoryStream stream("splash_240x320.gtx");
    m_pPortrait = std::make_unique<CImage16>(stream, "splash_240x320.gtx");
    // With no landscape picture, Render shows just the filled screen, the band and the prompt in
    // that orientation.
    m_pLandscape.reset();
    m_pApp->m_pSoundManager->PlayMusic(kTitleMusic, true);
    return true;
}

void CSplashScene::Render()
{
    CApp& app = *m_pApp;
    CGraphics& g = *app.m_pGraphics;
    const int w = app.m_nScreenWidth, h = app.m_nScreenHeight;
    FillScreen(app, true);
    const CImage16* pPicture = app.IsLandscape() ? m_pLandscape.get() : m_pPortrait.get();
    if (pPicture != nullptr && !pPicture->IsEmpty())
        DrawPicture(app, pPicture, 0, 0);
    g.m_uColor = 0xB0808080;
    g.FillRect(0, h - 32, w, 15);
    g.m_uColor = 0xFF000000;
    CFont* pFont = app.m_pFontSmall;
    // The prompt is shown for eight frames and hidden for eight: counts 0 to 7 draw it, 8 to 15
    // don't. The count advances once per Render.
    if (pFont != nullptr && (m_nFrameCount / 8) % 2 == 0)
    {
        if (pFont->m_pSprite != nullptr)
            pFont->m_pSprite->SetPalette(0);
        pFont->DrawString(g, StringInGame::GetText(kPromptText), w / 2, h - 30, CFont::kHCenter);
    }
    ++m_nFrameCount;
}

void CSplashScene::Update()
{
    if (IsAnyKeyPressed() || m_pApp->m_pStylus->IsNewPress())
        m_pApp->RequestScene(SCENE_MENU);
}
