/*
 * Offers the turns possible from the current orientation as rows and carries out the chosen one.
 * BuildRows packs the available actions into m_anRowAction and sets m_nItemCount; the cursor
 * methods, OnSelect and DrawBody work from those two, so a row's position does not tell its
 * action. Enter, Update and OnSelect call BuildRows again because the possible turns depend on the
 * current orientation.
 */
#include "frontend/COrientationScreen.h"

#include "app/CApp.h"
#include "frontend/COrientationSetting.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"

namespace
{
constexpr int kTitleText = 994;
// Indexed by action code, not by row, so the order has to follow kActionWanted to kActionBack.
constexpr int kActionTexts[COrientationScreen::kRows] = {54, 999, 1000, 1001};
constexpr int kFocusRowSlot = 3, kLeftArrowSlot = 1, kRightArrowSlot = 2;
} // namespace

COrientationScreen::COrientationScreen(CScreenManager* pManager) : CRowsScreen(pManager)
{
    m_nItemCount = kRows;
}

void COrientationScreen::Enter()
{
    for (int r = 0; r < kRows; ++r)
        m_anRowValue[r] = m_anRowAction[r] = 0;
    m_pManager->SetSpriteAnim(kFocusRowSlot, MENU_ANIM_FOCUS_ROW_BAR);
    m_pManager->SetSpriteAnim(kLeftArrowSlot, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(kRightArrowSlot, MENU_ANIM_VALUE_ARROW);
    m_nCursor = 0;
    BuildRows();
    const COrientationSetting* pSetting = m_pApp->m_pOrientation;
    // With no setting the value is -1, which Update takes as nothing to watch.
    m_nSeenOrientation = pSetting != nullptr ? pSetting->m_nCurrent : -1;
}

// The wanted row is added without a test, so there is at least one row. In portrait with mask 11
// (1, 2 and 8) the rows are wanted, forward and back; after turning to 2 they become wanted, half
// and back.
void COrientationScreen::BuildRows()
{
    int count = 0;
    m_anRowAction[count++] = kActionWanted;
    if (const COrientationSetting* pSetting = m_pApp->m_pOrientation)
    {
        if (pSetting->CanTurnForward())
            m_anRowAction[count++] = kActionForward;
        if (pSetting->CanTurnHalf())
            m_anRowAction[count++] = kActionHalf;
        if (pSetting->CanTurnBack())
            m_anRowAction[count++] = kActionBack;
    }
    m_nItemCount = count;
    // A row that went away takes the cursor to the last row.
    if (m_nCursor >= count)
        m_nCursor = count - 1;
}

void COrientationScreen::Update()
{
    CMenuScreen::Update();
    const COrientationSetting* pSetting = m_pApp->m_pOrientation;
    if (pSetting != nullptr && m_nSeenOrientation > 0 && m_nSeenOrientation != pSetting->m_nCurrent)
    {
        BuildRows();
        m_nSeenOrientation = pSetting->m_nCurrent;
    }
}

void COrientationScreen::PrevItem()
{
    // The count is added first so that the left side cannot go negative: from row 0 of 3, (0 + 3 -
    // 1) % 3 gives row 2.
    m_nCursor = (m_nCursor + m_nItemCount - 1) % m_nItemCount;
}

void COrientationScreen::NextItem()
{
    m_nCursor = (m_nCursor + 1) % m_nItemCount;
}

void COrientationScreen::OnSelect()
{
    COrientationSetting* pSetting = m_pApp->m_pOrientation;
    if (pSetting == nullptr || m_nCursor < 0 || m_nCursor >= m_nItemCount)
        return;
    switch (m_anRowAction[m_nCursor])
    {
    case kActionWanted:
        pSetting->ApplyWanted();
        break;
    case kActionForward:
        pSetting->TurnForward();
        break;
    case kActionHalf:
        pSetting->TurnHalf();
        break;
    case kActionBack:
        pSetting->TurnBack();
        break;
    default:
        break;
    }
    // The turn just made changes which turns are possible, so the old rows must not be used for
    // the next selection or drawing.
    BuildRows();
}

void COrientationScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(SCREEN_OPTIONS);
}

void COrientationScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void COrientationScreen::DrawBody(CGraphics& g)
{
    g.m_uColor = 0xFFFFFFFF;
    const int x = RowX();
    for (int r = 0; r < m_nItemCount; ++r)
    {
        const int y = RowY(m_nItemCount, r);
        DrawRowBar(g, x, y, r == m_nCursor);
        if (m_pFontMedium == nullptr)
            continue;
        m_pFontMedium->SetPalette(1);
        m_pFontMedium->DrawText(g, kActionTexts[m_anRowAction[r]], x + 6, y + 4,
                                CFont::kLeft | CFont::kTop);
    }
}
