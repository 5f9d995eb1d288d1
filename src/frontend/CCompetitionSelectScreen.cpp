/*
 * One grid serves two choosers: Enter reads the manager's menu mode and sets up the item count,
 * title, picture and first table entry for cups or leagues. The cursor moves within that grid, and
 * each move restarts the name's hold time through ResetName. Confirming adds the cursor to
 * m_nTypeBase to find the competition type, hands it to the shared CCupLeague and opens the save
 * slot screen. LoadStep has to come before Enter, which takes a plain pointer to one of the
 * pictures it loads.
 */
#include "frontend/CCompetitionSelectScreen.h"

#include "app/CApp.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/CompetitionScreens.h"
#include "frontend/FrontendPictures.h"
#include "frontend/MenuSpriteAnim.h"
#include "frontend/TouchLayout.h"
#include "game/competition/CCupLeague.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CImage.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"
#include "platform/Platform.h"

#include <algorithm>

const int CCompetitionSelectScreen::kNameTexts[11] = {26, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37};
// Runs parallel to kNameTexts, so an entry must be added or moved in both. The types are not the
// indices: 2 is left out, and entry 2 is type 3.
const int CCompetitionSelectScreen::kTypes[11] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11};

namespace
{
constexpr int kCupItems = 5;
constexpr int kFrameWidth = 168;
constexpr int kFrameHeight = 127;
constexpr int kFrameRaise[4] = {-19, -12, 0, -12};
constexpr int kIconWidth = 55;
constexpr int kIconHeight = 45;
// With five icons the second row sits half an icon to the right.
constexpr int kCupSecondRowShift = 27;
constexpr uint32_t kNameColour = 0x00FF00;
} // namespace

CCompetitionSelectScreen::CCompetitionSelectScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
}

CCompetitionSelectScreen::~CCompetitionSelectScreen() = default;

int CCompetitionSelectScreen::LoadStep()
{
    // Both pictures are loaded whatever the mode, and they are kept after leaving, so Enter can
    // switch between them without loading.
    if (m_pCupImage == nullptr)
        m_pCupImage = LoadPalettedPicture("cup_mode.gtx", true);
    if (m_pLeagueImage == nullptr)
        m_pLeagueImage = LoadPalettedPicture("league_mode.gtx", true);
    return 1;
}

void CCompetitionSelectScreen::Enter()
{
    if (m_pManager->m_nMenuMode == MENU_MODE_LEAGUES)
    {
        m_nItemCount = kMaxItems;
        m_nTitleText = kLeagueTitleText;
        m_nTypeBase = kLeagueTypeBase;
        m_nTouchVariant = 1;
        m_pModeImage = m_pLeagueImage.get();
    }
    else if (m_pManager->m_nMenuMode == MENU_MODE_CUPS)
    {
        m_nItemCount = kCupItems;
        m_nTitleText = kCupTitleText;
        m_nTypeBase = 0;
        m_nTouchVariant = 0;
        m_pModeImage = m_pCupImage.get();
    }
    // The mode is used up here. Coming back with no new mode matches neither branch above and
    // keeps the grid of the last visit.
    m_pManager->m_nMenuMode = MENU_MODE_NONE;
    // Fills all six places even for the five cups. The highest index read is 5 + 5 = 10, the last
    // entry of the table.
    for (int i = 0; i < kMaxItems; ++i)
        m_anItemText[i] = kNameTexts[m_nTypeBase + i];
    ResetName();
    m_pManager->SetSpriteAnim(0, MENU_ANIM_ICON_CURSOR);
    if (CCupLeague* pCup = GetCompetition(m_pApp))
        pCup->Reset();
}

void CCompetitionSelectScreen::ResetName()
{
    m_nNameX = m_pApp->m_nScreenWidth / 2;
    m_uNameTime = PlatformTicks();
}

void CCompetitionSelectScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, m_nTitleText);
}

void CCompetitionSelectScreen::OnRight()
{
    m_nCursor = (m_nCursor + 1) % m_nItemCount;
    ResetName();
}

void CCompetitionSelectScreen::OnLeft()
{
    // Adding the count before subtracting keeps the value from going negative: from item 0 of
    // five, (0 + 5 - 1) % 5 = 4.
    m_nCursor = (m_nCursor + m_nItemCount - 1) % m_nItemCount;
    ResetName();
}

void CCompetitionSelectScreen::NextItem()
{
    // Down from the first row's third icon of the five stays there.
    if (m_nCursor + kColumns != m_nItemCount)
        m_nCursor = (m_nCursor + kColumns + kMaxItems) % kMaxItems;
    ResetName();
}

void CCompetitionSelectScreen::PrevItem()
{
    // Up from the first row's third icon stays there in both grids.
    if (m_nCursor != kColumns - 1)
        m_nCursor = (m_nCursor - kColumns + kMaxItems) % kMaxItems;
    ResetName();
}

void CCompetitionSelectScreen::MoveTo(int item)
{
    m_nCursor = item;
    ResetName();
}

void CCompetitionSelectScreen::OnLeftSoftKey()
{
    // The third league has cursor 2, so 5 + 2 = 7 selects type 8. The clamp keeps the index inside
    // the table.
    const int index = std::clamp(m_nTypeBase + m_nCursor, 0, 10);
    if (CCupLeague* pCup = GetCompetition(m_pApp))
        pCup->SetType(kTypes[index]);
    m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_LOAD);
}

void CCompetitionSelectScreen::OnRightSoftKey()
{
    if (CCupLeague* pCup = GetCompetition(m_pApp))
        pCup->Reset();
    m_pManager->SwitchScreenHighlighted(SCREEN_PLAY_MENU);
}

void CCompetitionSelectScreen::OnTouch()
{
    // A first tap on an icon chooses it, a second one confirms it.
    ScanNewPress(
        [this](const TouchZone& zone)
        {
            if (zone.action != TOUCH_SELECT)
                return ActOnZone(zone);
            if (zone.param == m_nCursor)
                OnSelect();
            else if (IsItem(zone.param))
                MoveTo(zone.param);
            return true;
        });
}

void CCompetitionSelectScreen::DrawBody(CGraphics& g)
{
    const int w = m_pApp->m_nScreenWidth;
    const int x0 = w / 2 - kFrameWidth / 2;
    const int y0 = m_pApp->m_nScreenHeight / 2 - 38 + kFrameRaise[GetLayoutColumn()];
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, x0, y0, kFrameWidth, kFrameHeight);
    // The icons are all in this one picture, so the cursor offsets at the end of this method have
    // to match its layout.
    if (m_pModeImage != nullptr && !m_pModeImage->IsEmpty())
        g.DrawImage(*m_pModeImage, w / 2 - 74, y0 + 10);
    if (m_pMenuSprite == nullptr)
        return;
    // The name window, and the bar the name scrolls in.
    const int w31 = m_pMenuSprite->GetAnimFrameWidth(MENU_ANIM_NAME_WINDOW);
    const int w14 = m_pMenuSprite->GetAnimFrameWidth(MENU_ANIM_NAME_BAR);
    const int h14 = m_pMenuSprite->GetAnimFrameHeight(MENU_ANIM_NAME_BAR);
    m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_NAME_WINDOW, 0, x0 + 10, y0 + 97, 0);
    m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_NAME_BAR, 0, x0 + 10 + (w31 - w14) / 2, y0 + 99, 0);
    // Confines the name to the bar while it scrolls; without this a long name would run across the
    // frame. The clip is opened to the whole target again after the text.
    g.SetClip(x0 + 12 + (w31 - w14) / 2, y0 + 99, w14 - 3, h14);
    g.m_uColor = (g.m_uColor & 0xFF000000) | kNameColour;
    if (m_pFontSmall != nullptr && m_pFontSmall->m_nHideLevel <= 5)
    {
        m_pFontSmall->SetPalette(1);
        const int cursor = std::clamp(m_nCursor, 0, kMaxItems - 1);
        m_pFontSmall->DrawText(g, m_anItemText[cursor], m_nNameX, y0 + 101,
                               CFont::kHCenter | CFont::kTop);
    }
    if (g.m_pTarget != nullptr)
        g.SetClip(0, 0, g.m_pTarget->m_uWidth, g.m_pTarget->m_uHeight);
    if (PlatformTicks() - m_uNameTime > kNameHoldTime)
    {
        // Moves one pixel per drawing. Past the left end the centred text restarts with its left
        // edge at the frame's right edge: a screen of 240 and a text of 100 give (100 + 240 + 168)
        // / 2 = 254, and 254 - 50 = 120 + 84.
        if (--m_nNameX < 10)
            m_nNameX =
                ((m_pFontSmall != nullptr ? m_pFontSmall->m_nMeasuredWidth : 0) + w + kFrameWidth) /
                2;
    }
    // Item 4 of the cups is row 1, column 1, which puts the cursor at x0 + 55 + 9 + 27 = x0 + 91
    // and y0 + 53.
    const int row = m_nCursor / kColumns;
    int x = x0 + (m_nCursor % kColumns) * kIconWidth + 9;
    if (m_nItemCount == kCupItems && row == 1)
        x += kCupSecondRowShift;
    m_pMenuSprite->PaintAnim(g, 0, x, y0 + row * kIconHeight + 8, 0);
}
