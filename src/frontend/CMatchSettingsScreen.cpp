/*
 * Edits six settings as choice indexes in m_anValue, one per row of kRowTable, which supplies the
 * count, label and texts of each row. Left and right step the focused row round its choices, and
 * the drawing code looks up the text by the same index. Nothing reaches the match until the left
 * soft key or select calls StoreSettings, which translates the indexes into match values and draws
 * the random ones. The right soft key goes back without storing.
 */
#include "frontend/CMatchSettingsScreen.h"

#include "app/CApp.h"
#include "app/Random.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

// Choice count, label, then the choices' texts; choice 0 of stadium, weather and time of day
// is the random one.
const CMatchSettingsScreen::RowChoices CMatchSettingsScreen::kRowTable[kRows] = {
    {3, 67, {9, 10, 11}},         {3, 68, {12, 13, 14}},    {5, 125, {15, 16, 17, 19, 22}},
    {4, 126, {15, 25, 118, 119}}, {3, 122, {15, 120, 121}}, {4, 123, {127, 1025, 1026, 129}},
};

namespace
{
constexpr int kRowStep = 24;
constexpr int kRowsWidth = 206;
// Indexed by the length row's choice, so it needs one entry for each of that row's choices.
constexpr int kClockSteps[3] = {90, 45, 30};
constexpr int kFocusRowSlot = 3;
constexpr int kLeftArrowSlot = 1;
constexpr int kRightArrowSlot = 2;
// A choice index, not the stored weather: choice 0 is random, so choice 1 is stored as weather 0.
constexpr int kClearWeather = 1;

// The choice of a row that starts on random: a drawn one of the others, or the chosen one.
int DrawnChoice(int value, int others)
{
    // The result counts from 0 without the random entry: with 4 others, value 0 draws 0 to 3 and
    // value 3 gives 2.
    return value == 0 ? GameRand() % others : value - 1;
}
} // namespace

CMatchSettingsScreen::CMatchSettingsScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_nItemCount = kRows;
}

void CMatchSettingsScreen::Enter()
{
    // The animations are set before the early return, because the screen needs them on either way
    // in.
    m_pManager->SetSpriteAnim(kFocusRowSlot, MENU_ANIM_FOCUS_ROW_BAR);
    m_pManager->SetSpriteAnim(kLeftArrowSlot, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(kRightArrowSlot, MENU_ANIM_VALUE_ARROW);
    // Returning from the kits keeps the chosen values and the cursor; any other way in starts from
    // the defaults.
    if (m_pManager->m_nPreviousScreen == SCREEN_KIT_SELECT)
        return;
    // Leaves stadium and time of day on random and the draw rule on its first choice; the other
    // three rows are set below.
    for (int& value : m_anValue)
        value = 0;
    // Both defaults are used as choice indexes, so they must lie below their row's count.
    m_anValue[ROW_LENGTH] = m_pApp->m_nDefaultHalfLength;
    m_anValue[ROW_DIFFICULTY] = m_pApp->m_nDefaultSetting2;
    m_anValue[ROW_WEATHER] = kClearWeather;
    m_nCursor = 0;
}

void CMatchSettingsScreen::OnLeft()
{
    const int count = kRowTable[m_nCursor].nCount;
    // Adding count - 1 steps back without going negative: with 3 choices, 0 becomes 2.
    m_anValue[m_nCursor] = (m_anValue[m_nCursor] + count - 1) % count;
}

void CMatchSettingsScreen::OnRight()
{
    m_anValue[m_nCursor] = (m_anValue[m_nCursor] + 1) % kRowTable[m_nCursor].nCount;
}

void CMatchSettingsScreen::StoreSettings()
{
    CMatchController* pController = GetMatchController();
    TeamManager* pTeams = pController != nullptr ? pController->m_Links.m_pManager : nullptr;
    if (pTeams == nullptr)
        return;
    pTeams->m_nClockStep = kClockSteps[m_anValue[ROW_LENGTH]];
    pTeams->m_Context.m_nDifficulty = m_anValue[ROW_DIFFICULTY];
    const RowChoices& stadiums = kRowTable[ROW_STADIUM];
    const int stadium = DrawnChoice(m_anValue[ROW_STADIUM], stadiums.nCount - 1);
    // The stadium number comes from the name's text id, as the ids have gaps: texts 16, 17, 19 and
    // 22 give stadiums 0, 1, 3 and 6. The + 1 skips the random entry.
    pController->m_nStadium = stadiums.anChoice[stadium + 1] - kStadiumNameBase;
    pController->m_nWeather =
        DrawnChoice(m_anValue[ROW_WEATHER], kRowTable[ROW_WEATHER].nCount - 1);
    // Two choices remain besides random, so the result is 0 or 1.
    pController->m_bNight =
        DrawnChoice(m_anValue[ROW_TIME_OF_DAY], kRowTable[ROW_TIME_OF_DAY].nCount - 1);
    pTeams->m_Context.m_nExtraTimeRule = m_anValue[ROW_DRAW_RULE];
}

void CMatchSettingsScreen::OnLeftSoftKey()
{
    // The random rows keep the value 0 in m_anValue, so confirming again after a return from the
    // kits draws them afresh.
    StoreSettings();
    m_pManager->SwitchScreenHighlighted(SCREEN_KIT_SELECT);
}

void CMatchSettingsScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(SCREEN_MATCH_TEAMS);
}

void CMatchSettingsScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

int CMatchSettingsScreen::RowTop() const
{
    // Six rows of 24 make 144: at height 320 the first row starts at 88 + 10 = 98, or at 117 in
    // column 2.
    return (m_pApp->m_nScreenHeight - kRows * kRowStep) / 2 + (GetLayoutColumn() == 2 ? 29 : 10);
}

void CMatchSettingsScreen::DrawBackground(CGraphics& g)
{
    CMenuScreen::DrawBackground(g);
    const int w = m_pApp->m_nScreenWidth;
    const int rx = (w - kRowsWidth) / 2;
    // Lies 10 pixels above RowTop in every column, so the two offset pairs must change together.
    const int top =
        (m_pApp->m_nScreenHeight - kRows * kRowStep) / 2 + (GetLayoutColumn() == 2 ? 19 : 0);
    g.m_uColor = 0xFF808080;
    // The margins are equal: at width 240 rx is 17, so the frame starts at 7 and is 226 wide. The
    // box inside is 5 pixels smaller on each side.
    m_pManager->DrawFrame(g, rx - 10, top, w - 2 * (rx - 10), kRows * kRowStep + 13);
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, rx - 5, top + 5, w - 2 * (rx - 5), kRows * kRowStep + 3);
}

void CMatchSettingsScreen::DrawBody(CGraphics& g)
{
    if (m_pMenuSprite == nullptr)
        return;
    const int rx = (m_pApp->m_nScreenWidth - kRowsWidth) / 2;
    if (m_pFontMedium != nullptr && m_pFontMedium->m_pSprite != nullptr)
        m_pFontMedium->m_pSprite->SetPalette(1);
    for (int r = 0; r < kRows; ++r)
    {
        const int y = RowTop() + kRowStep * r;
        g.m_uColor = 0xFFFFFFFF;
        // The focused row uses the running animations set in Enter; the others show a still frame
        // of the plain bar, drawn translucent.
        if (r == m_nCursor)
        {
            m_pMenuSprite->PaintAnim(g, kFocusRowSlot, rx, y, 0);
            m_pMenuSprite->PaintAnim(g, kLeftArrowSlot, rx + 93, y + 4, 1);
            m_pMenuSprite->PaintAnim(g, kRightArrowSlot, rx + 191, y + 4, 0);
        }
        else
        {
            g.m_uColor = 0xA0FFFFFF;
            m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_ROW_BAR, 0, rx, y, 0);
        }
        // Back to opaque white, so that the value box and texts do not take on the translucent
        // colour of an unfocused bar.
        g.m_uColor = 0xFFFFFFFF;
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_VALUE_BOX, 0, rx + 94, y + 2, 0);
        if (m_pFontMedium == nullptr)
            continue;
        const RowChoices& row = kRowTable[r];
        m_pFontMedium->DrawText(g, row.nLabel, rx + 6, y + 4, CFont::kLeft | CFont::kTop);
        m_pFontMedium->DrawText(g, row.anChoice[m_anValue[r]], rx + 98, y + 4,
                                CFont::kLeft | CFont::kTop);
    }
}
