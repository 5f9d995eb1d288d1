/*
 * Two buttons decide how the shared CCupLeague object goes on from here. OnLeftSoftKey asks it
 * about the save data and leads to the confirm screen, the settings or the hub, while
 * OnRightSoftKey goes back to the chooser. The screen keeps no competition state itself, so both
 * handlers fetch the object anew and give up when there is none.
 */
#include "frontend/CCompetitionLoadScreen.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "frontend/CompetitionScreens.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/competition/CCupLeague.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kNew = 0;
constexpr int kButtonGap = 20;
} // namespace

CCompetitionLoadScreen::CCompetitionLoadScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_nItemCount = 2;
    m_uSoundFlags = kSoundBack;
}

void CCompetitionLoadScreen::Enter()
{
    m_pManager->SetSpriteAnim(0, MENU_ANIM_FOCUS_BAR);
}

void CCompetitionLoadScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CCompetitionLoadScreen::OnLeftSoftKey()
{
    CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr || m_pApp->m_pSaveData == nullptr)
        return;
    // A slot whose record does not load counts as empty.
    int next = SCREEN_COMPETITION_HUB;
    if (m_nCursor == kNew)
    {
        if (pCup->HasSavedRecord(*m_pApp->m_pSaveData))
            next = SCREEN_COMPETITION_CONFIRM;
        else
        {
            pCup->Init();
            next = SCREEN_COMPETITION_SETTINGS;
        }
    }
    else if (!pCup->ContinueFromSave(*m_pApp->m_pSaveData))
        return;
    // Reached only when the choice has gone through: a failed ContinueFromSave has already
    // returned, leaving the player here without the confirm sound.
    PlayMenuSound(kEffectConfirm);
    m_pManager->SwitchScreenHighlighted(next);
}

void CCompetitionLoadScreen::OnRightSoftKey()
{
    CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr)
        return;
    const bool bNationsCup = pCup->m_bVariant == 0 && pCup->m_nType == CCupLeague::kFinals;
    // The competition is passed on before any Reset, since Reset must not clear it ahead of this
    // call.
    m_pManager->BackToCompetitionChoice(*pCup);
    if (bNationsCup)
        pCup->Reset();
}

void CCompetitionLoadScreen::DrawBody(CGraphics& g)
{
    if (m_pMenuSprite == nullptr)
        return;
    int bw = 0, bh = 0;
    GetButtonSize(*m_pMenuSprite, bw, bh);
    const int x = (m_pApp->m_nScreenWidth - bw) / 2;
    // Centres both bars and their gap: with a height of 320 and bars of 30, the first starts at
    // (320 - 60 - 20) / 2 = 120 and the second at 170.
    int y = (m_pApp->m_nScreenHeight - 2 * bh - kButtonGap) / 2;
    if (m_pFontMedium != nullptr)
        m_pFontMedium->SetPalette(0);
    for (int i = 0; i < 2; ++i)
    {
        DrawItemBar(g, i == m_nCursor, x, y);
        if (m_pFontMedium != nullptr)
            m_pFontMedium->DrawText(g, kItemTexts[i], x + 15, y + 7, CFont::kLeft | CFont::kTop);
        y += bh + kButtonGap;
    }
}
