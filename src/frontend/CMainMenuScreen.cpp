/*
 * Runs the main menu as a list of text rows beside an animated footballer. Confirming a row only
 * sets m_bSelectPending; StepActor, run on each Update, lets the current move end, plays an exit
 * move and then calls SelectItem, which turns the cursor into the next screen. Input is held back
 * while a choice is pending, so the cursor still names the confirmed row when it is read. If the
 * sprite is unusable, m_pActor is null and the choice goes through without any move.
 */
#include "frontend/CMainMenuScreen.h"

#include "app/CApp.h"
#include "app/Log.h"
#include "app/Random.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CMatchController.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kTitleText = 107;
// Text ids in row order. SelectItem switches on the row number, so a change of order here needs
// the same change there.
constexpr int kItems[CMainMenuScreen::kMaxItems] = {103, 43, 1054, 110, 39, 65};
constexpr int kListX[4] = {-25, -20, -25, -20};
constexpr int kListY[4] = {-14, 6, 40, 6};
constexpr int kTickerText = 990;
constexpr int kTickerBands[4][4] = {
    {0, 274, 240, 16}, {0, 224, 262, 16}, {0, 274, 240, 16}, {0, 224, 320, 16}};
struct ActorPoint
{
    int x, y;
};
constexpr ActorPoint kActorPoint[4] = {{190, 274}, {240, 224}, {190, 274}, {240, 224}};

// Next idle move [a, b] and exit move of each actor state (exit -1: none).
struct ActorStep
{
    int a, b, exit;
};
// Moves 0 to 5 are joined by the linking moves 6 to 8: 0 or 1 leads to 6, then 2 or 3, then 7,
// then 4 or 5, then 8 and back to 0 or 1. The links have no exit, so a choice made during one
// waits for the move after it.
constexpr ActorStep kActorSteps[CMainMenuScreen::kChoiceState] = {
    {6, 6, 9},  {6, 6, 9},  {7, 7, 10}, {7, 7, 10}, {8, 8, 11},
    {8, 8, 11}, {2, 3, -1}, {4, 5, -1}, {0, 1, -1}};

constexpr int kFocusBarSlot = 0;

// The actor is presentation: its moves draw from the presentation stream.
int ViewRandomRange(int a, int b)
{
    // Both ends are included: (2, 3) gives 2 or 3, and (6, 6) always gives 6.
    return a + ViewRand() % (b - a + 1);
}
} // namespace

CMainMenuScreen::CMainMenuScreen(CScreenManager* pManager)
    : CMenuScreen(pManager), m_pItemFont(m_pFontMedium), m_pListX(kListX), m_pListY(kListY)
{
    m_nHighlightSeed = -1;
    m_uSoundFlags = kSoundPrev | kSoundNext | kSoundLeftSoftKey | kSoundSelect;
    m_bShowRightSoftKey = 0;
}

CMainMenuScreen::~CMainMenuScreen() = default;

int CMainMenuScreen::LoadStep()
{
    m_pActor = std::make_unique<CSprite>(kActorName);
    if (!IsActorUsable(*m_pActor))
    {
        // A sprite that did not read at all was logged by its reader.
        if (m_pActor->GetAnimCount() > 0)
            LogError("%s.bsprite: the footballer's moves cannot be played; the menu goes "
                     "without him",
                     kActorName);
        m_pActor.reset();
    }
    return 1;
}

bool CMainMenuScreen::IsActorUsable(const CSprite& actor)
{
    // The exit moves are checked too, since a move of length 0 there would spoil the step that
    // carries out a choice.
    for (int move = 0; move < kActorMoves; ++move)
        if (actor.GetAnimLength(move) == 0)
            return false;
    return true;
}

void CMainMenuScreen::SetItems(const int* pTexts, int count)
{
    // The count must not exceed kMaxItems, the size of m_anItemText.
    for (int i = 0; i < count; ++i)
        m_anItemText[i] = pTexts[i];
    m_nItemCount = count;
}

void CMainMenuScreen::Enter()
{
    // Each idle slot holds the move of its own number. Slot 9, the choice state, is left out
    // because StepActor fills it with whichever exit move fits.
    for (int slot = 0; slot < kChoiceState && m_pActor != nullptr; ++slot)
        m_pActor->SetAnim(slot, slot, false);
    m_bSelectPending = 0;
    // Starts on one of the moves 0 to 5, not on a link.
    m_nActorState = ViewRand() % 6;
    m_pManager->m_nMenuMode = MENU_MODE_NONE;
    m_pManager->SetSpriteAnim(kFocusBarSlot, MENU_ANIM_FOCUS_BAR);
    m_pManager->SetSpriteAnim(1, MENU_ANIM_LIST_ARROW);
    m_pManager->SetSpriteAnim(2, MENU_ANIM_LIST_ARROW);
    SetItems(kItems, kMaxItems);
    if (CMatchController* pController = GetMatchController())
    {
        // Coming back to this menu ends the shootout-only setting and resets the cup, so neither
        // carries over into the next choice.
        pController->m_bShootoutOnly = 0;
        pController->m_CupLeague.Reset();
    }
    m_nCursor = 0;
}

void CMainMenuScreen::Update()
{
    // Keys and touches are ignored from the confirmation until SelectItem has run, while the actor
    // goes on moving.
    if (!m_bSelectPending)
    {
        OnKey();
        OnTouch();
    }
    StepActor();
}

void CMainMenuScreen::FollowCursor()
{
    // Shifts the window just far enough: a cursor below it becomes the last visible row, one above
    // it the first. A list of at most kVisibleRows items keeps the window at 0.
    if (m_nCursor >= m_nFirstVisible + kVisibleRows)
        m_nFirstVisible = m_nCursor - (kVisibleRows - 1);
    if (m_nCursor < m_nFirstVisible)
        m_nFirstVisible = m_nCursor;
}

void CMainMenuScreen::PrevItem()
{
    // The base class moves the cursor first, as FollowCursor works from its new place.
    CMenuScreen::PrevItem();
    FollowCursor();
}

void CMainMenuScreen::NextItem()
{
    CMenuScreen::NextItem();
    FollowCursor();
}

void CMainMenuScreen::OnSelect()
{
    m_bSelectPending = 1;
}

void CMainMenuScreen::OnLeftSoftKey()
{
    m_bSelectPending = 1;
}

void CMainMenuScreen::SelectItem()
{
    CMatchController* pController = GetMatchController();
    // Rows 0 to 5 each set a target; any other cursor value returns without switching screens.
    int next = -1;
    switch (m_nCursor)
    {
    case 0:
        m_pApp->m_nMatchType = MATCH_TYPE_NORMAL;
        next = SCREEN_MATCH_TEAMS;
        break;
    case 1:
        m_pApp->m_nMatchType = MATCH_TYPE_NORMAL;
        next = SCREEN_PLAY_MENU;
        break;
    case 2:
        m_pApp->m_nMatchType = MATCH_TYPE_NORMAL;
        if (pController != nullptr)
            pController->m_CupLeague.SetType(CCupLeague::kFinals);
        next = SCREEN_COMPETITION_LOAD;
        break;
    case 3:
        next = SCREEN_OPTIONS;
        break;
    case 4:
        next = SCREEN_CREDITS;
        break;
    case 5:
        next = SCREEN_QUIT_GAME;
        break;
    default:
        return;
    }
    m_pManager->SwitchScreenHighlighted(next);
}

void CMainMenuScreen::StepActor()
{
    if (m_pActor == nullptr)
    {
        // Without the footballer the choice acts at once.
        if (m_bSelectPending)
        {
            m_bSelectPending = 0;
            SelectItem();
        }
        return;
    }
    if (!m_pActor->IsAnimFinished(m_nActorState))
        return;
    // Restarts the slot that has just ended, so that its next turn plays from the beginning
    // instead of counting as finished.
    m_pActor->SetAnim(m_nActorState, m_nActorState, false);
    if (m_nActorState == kChoiceState)
    {
        // Only a pending choice leads here.
        m_bSelectPending = 0;
        SelectItem();
        return;
    }
    const ActorStep& step = kActorSteps[m_nActorState];
    // In state 3 a pending choice puts exit move 10 into slot 9. In state 7 the exit is -1, so the
    // actor goes on to 4 or 5 and leaves from there with move 11.
    if (m_bSelectPending && step.exit >= 0)
    {
        m_pActor->SetAnim(kChoiceState, step.exit, false);
        m_nActorState = kChoiceState;
        return;
    }
    m_nActorState = ViewRandomRange(step.a, step.b);
}

void CMainMenuScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CMainMenuScreen::DrawList(CGraphics& g)
{
    if (m_pMenuSprite == nullptr)
        return;
    const int c = GetLayoutColumn();
    const int w = m_pApp->m_nScreenWidth, h = m_pApp->m_nScreenHeight;
    const int rows = m_nItemCount < kVisibleRows ? m_nItemCount : kVisibleRows;
    const int barWidth = m_pMenuSprite->GetFrameWidth(MENU_FRAME_FOCUS_BAR);
    // Centres the rows, then adds the column's offset: six rows take 156 pixels, so at height 320
    // in column 0 the top is 82 - 14 = 68.
    const int top = m_pListY[c] + (h - rows * kRowStep) / 2;
    const int barX = m_pListX[c] + (w - barWidth) / 2;
    if (m_pItemFont != nullptr && m_pItemFont->m_pSprite != nullptr)
        m_pItemFont->m_pSprite->SetPalette(0);
    const int last = m_nFirstVisible + rows - 1;
    // Goes from the bottom row up, so where bars overlap the upper one lies on top.
    for (int i = last; i >= m_nFirstVisible; --i)
    {
        const int y = top + kRowStep * (i - m_nFirstVisible);
        DrawItemBar(g, i == m_nCursor, barX, y);
        if (m_pItemFont != nullptr)
            m_pItemFont->DrawStringIfShown(g, StringInGame::GetText(m_anItemText[i]), barX + 18,
                                           y + 7, CFont::kLeft | CFont::kTop);
    }
    const int arrowX = (w - m_pMenuSprite->GetFrameWidth(MENU_FRAME_LIST_ARROW)) / 2;
    // An arrow appears only when rows are hidden on its side. Each stands 10 pixels off a full
    // window: 8 rows of 26 make 208, hence 218 for the lower one.
    if (m_nFirstVisible != 0)
        m_pMenuSprite->PaintAnim(g, 1, arrowX, top - 10, 0);
    if (last < m_nItemCount - 1)
        m_pMenuSprite->PaintAnim(g, 2, arrowX, top + 218, 2);
}

void CMainMenuScreen::DrawBody(CGraphics& g)
{
    DrawList(g);
    const int c = GetLayoutColumn();
    if (m_pActor != nullptr)
        m_pActor->PaintAnim(g, m_nActorState, kActorPoint[c].x, kActorPoint[c].y, 0);
    DrawTicker(g, kTickerText, kTickerBands);
}
