/*
 * Lets the player change settings row by row, with each change taking effect at once. Enter picks
 * the rows for the main menu or for a running match and reads the current values from the app.
 * Left and right go through StepValue to Apply, which writes the value to the app and into the
 * save data. Rows and values are kept apart: a row finds its value through m_anRowSlot, so a
 * setting keeps its slot wherever its row stands.
 */
#include "frontend/COptionsScreen.h"

#include "app/CApp.h"
#include "app/CSaveData.h"
#include "app/CSoundManager.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kTitleText = 110;
// Row label L shows text kLabels[L] as its title and kLabels[L + 1 + v] for option v.
constexpr int kLabels[] = {48,  130, 9,   10,  11,  131, 12,  13,  14,  132, 271,
                           272, 273, 274, 275, 277, 278, 992, 995, 996, 997, 998};
constexpr int kLabelCount = int(sizeof kLabels / sizeof kLabels[0]);

// Each row is a label index and a number of options; the options' labels directly follow the
// title's, so the next titled row starts after them. Row {5, 3} has title 131 and options 12, 13
// and 14. A row with 0 options has only a title.
constexpr COptionsScreen::Row kMenuRows[] = {{0, 0}, {1, 3}, {5, 3}, {9, 7}, {17, 4}};
constexpr int kMenuSlots[] = {0, 1, 2, 3, 4};
constexpr COptionsScreen::Row kMatchRows[] = {{0, 0}, {17, 4}};
// One slot per row of the table above. In a match the second row uses slot 4, the same slot as the
// menu's fifth row, as both show label 17.
constexpr int kMatchSlots[] = {0, 4};
constexpr int kMenuVariant = 1;
constexpr int kMatchVariant = 0;

constexpr int kFocusRowSlot = 3, kLeftArrowSlot = 1, kRightArrowSlot = 2;
constexpr int kMirrored = 1;

int LabelText(int index)
{
    return index >= 0 && index < kLabelCount ? kLabels[index] : -1;
}

// The text of option v of a row, -1 for a value outside its options.
int OptionText(const COptionsScreen::Row& row, int value)
{
    return value >= 0 && value < row.nOptions ? LabelText(row.nLabel + 1 + value) : -1;
}

void DrawLabel(CFont& font, CGraphics& g, int textId, int x, int y)
{
    if (textId >= 0)
        font.DrawText(g, textId, x, y, CFont::kLeft | CFont::kTop);
}
} // namespace

// The left soft key is only hidden: OnLeftSoftKey still does the work for OnSelect. Its sound flag
// is left out as well.
COptionsScreen::COptionsScreen(CScreenManager* pManager) : CRowsScreen(pManager)
{
    m_bShowLeftSoftKey = 0;
    m_uSoundFlags = kSoundPrev | kSoundNext | kSoundBack | kSoundSelect;
}

void COptionsScreen::Enter()
{
    // Only four slots are filled from the app below; the others stay at 0.
    for (int& value : m_anSettingValue)
        value = 0;
    m_pManager->SetSpriteAnim(kFocusRowSlot, MENU_ANIM_FOCUS_ROW_BAR);
    m_pManager->SetSpriteAnim(kLeftArrowSlot, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(kRightArrowSlot, MENU_ANIM_VALUE_ARROW);
    // The menu mode has to be set before the screen is entered, since rows, slots, item count and
    // touch layout all follow from it.
    const bool bInMatch = m_pManager->m_nMenuMode == MENU_MODE_IN_MATCH;
    const Row* pRows = bInMatch ? kMatchRows : kMenuRows;
    const int* pSlots = bInMatch ? kMatchSlots : kMenuSlots;
    m_nItemCount = bInMatch ? 2 : 5;
    m_nTouchVariant = bInMatch ? kMatchVariant : kMenuVariant;
    // Entries past the item count are cleared, so no rows remain from an earlier visit in the
    // other mode.
    for (int r = 0; r < kSlots; ++r)
    {
        m_aRows[r] = r < m_nItemCount ? pRows[r] : Row{};
        m_anRowSlot[r] = r < m_nItemCount ? pSlots[r] : 0;
    }
    m_anSettingValue[kSlotHalfLength] = m_pApp->m_nDefaultHalfLength;
    m_anSettingValue[kSlotSetting2] = m_pApp->m_nDefaultSetting2;
    m_anSettingValue[kSlotVolume] =
        m_pApp->m_pSoundManager != nullptr ? m_pApp->m_pSoundManager->GetVolumeLevel() : 0;
    m_anSettingValue[kSlotLanguage] = m_pApp->m_nLanguage;
    m_nCursor = 0;
}

// Null when the cursor is on no row. The callers test for that before they index m_anRowSlot with
// the cursor.
const COptionsScreen::Row* COptionsScreen::CursorRow() const
{
    return m_nCursor >= 0 && m_nCursor < m_nItemCount && m_nCursor < kSlots ? &m_aRows[m_nCursor]
                                                                            : nullptr;
}

void COptionsScreen::StepValue(int step)
{
    const Row* pRow = CursorRow();
    if (pRow == nullptr || pRow->nOptions < 1)
        return;
    int& value = m_anSettingValue[m_anRowSlot[m_nCursor]];
    // Adding the count keeps the result from going negative: with 4 options, stepping back from 0
    // gives -1 + 4 = 3.
    value = ((value + step) % pRow->nOptions + pRow->nOptions) % pRow->nOptions;
    Apply();
}

void COptionsScreen::OnLeft()
{
    StepValue(-1);
}

void COptionsScreen::OnRight()
{
    StepValue(1);
}

void COptionsScreen::Apply()
{
    if (CursorRow() == nullptr)
        return;
    const int slot = m_anRowSlot[m_nCursor];
    const int value = m_anSettingValue[slot];
    CSaveData* pSave = m_pApp->m_pSaveData;
    // Stays -1 for a slot without a byte in the save data; SetByte is then skipped.
    int byte = -1;
    switch (slot)
    {
    case kSlotHalfLength:
        m_pApp->m_nDefaultHalfLength = value;
        byte = CSaveData::kDefaultHalfLengthOffset;
        break;
    case kSlotSetting2:
        m_pApp->m_nDefaultSetting2 = value;
        byte = CSaveData::kDefaultSetting2Offset;
        break;
    case kSlotLanguage:
        m_pApp->m_nLanguage = value;
        // The rows hold text ids and not strings, so they need no update when the language
        // changes.
        StringInGame::Load(value);
        byte = CSaveData::kLanguageOffset;
        break;
    case kSlotVolume:
        // The sound manager gets the level times kVolumeStep, while the save data gets the plain
        // level.
        if (m_pApp->m_pSoundManager != nullptr)
            m_pApp->m_pSoundManager->SetVolume(value * kVolumeStep);
        // Played after SetVolume, so the player hears the new volume.
        PlayMenuSound(kEffectConfirm);
        byte = CSaveData::kVolumeOffset;
        break;
    default:
        break;
    }
    if (pSave == nullptr)
        return;
    if (byte >= 0)
        pSave->SetByte(byte, uint8_t(value));
    pSave->ReadWrite(true);
}

// The controls row opens its own screen; every other row is passed to OnLeftSoftKey, which acts on
// the erase and orientation rows and ignores the rest.
void COptionsScreen::OnSelect()
{
    if (CursorRow() != nullptr && m_anRowSlot[m_nCursor] == kSlotControls)
        m_pManager->SwitchScreenHighlighted(SCREEN_CONTROLS);
    else
        OnLeftSoftKey();
}

void COptionsScreen::OnLeftSoftKey()
{
    if (CursorRow() == nullptr)
        return;
    const int slot = m_anRowSlot[m_nCursor];
    if (slot == kSlotEraseSave && m_pApp->m_pSaveData != nullptr)
        m_pApp->m_pSaveData->Reset();
    else if (slot == kSlotOrientation)
        m_pManager->SwitchScreenHighlighted(SCREEN_ORIENTATION);
}

void COptionsScreen::OnRightSoftKey()
{
    // During a match the way back is the pause menu, so the match is not left.
    m_pManager->SwitchScreenHighlighted(
        m_pManager->m_nMenuMode == MENU_MODE_IN_MATCH ? SCREEN_PAUSE_MENU : SCREEN_MAIN_MENU);
}

void COptionsScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void COptionsScreen::DrawBody(CGraphics& g)
{
    g.m_uColor = 0xFFFFFFFF;
    const int x = RowX();
    // Capped at kSlots, the size of the row arrays.
    const int rows = m_nItemCount < kSlots ? m_nItemCount : kSlots;
    for (int r = 0; r < rows; ++r)
    {
        const int y = RowY(rows, r);
        const Row& row = m_aRows[r];
        const bool bOptions = row.nOptions > 0;
        DrawRowBar(g, x, y, r == m_nCursor);
        if (m_pMenuSprite != nullptr)
        {
            // Arrows appear on the focused row only and the value box on every row with options,
            // so a row without options shows just its title.
            if (r == m_nCursor && bOptions)
            {
                m_pMenuSprite->PaintAnim(g, kLeftArrowSlot, x + 97, y + 4, kMirrored);
                m_pMenuSprite->PaintAnim(g, kRightArrowSlot, x + 194, y + 4, 0);
            }
            if (bOptions)
                m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_VALUE_BOX, 0, x + 98, y + 3, 0);
        }
        if (m_pFontMedium == nullptr)
            continue;
        m_pFontMedium->SetPalette(1);
        DrawLabel(*m_pFontMedium, g, LabelText(row.nLabel), x + 5, y + 4);
        // The value is looked up by the row's slot and not by r, because the two differ in a
        // match.
        if (bOptions)
            DrawLabel(*m_pFontMedium, g, OptionText(row, m_anSettingValue[m_anRowSlot[r]]), x + 102,
                      y + 4);
    }
}
