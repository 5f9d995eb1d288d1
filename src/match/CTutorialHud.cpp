/*
 * Turns the match controller's drill step and done flag into a hint text, a scroll position and
 * soft-key labels. Reset puts the controller on a drill's first step; after that Update handles
 * the keys once a frame and ends in UpdateText, which picks the text that Draw paints. The step
 * itself lives in the controller, while m_abStepDone remembers finished steps so that a final step
 * can judge its drill. The match and its controller must exist before Reset or Update is called.
 */
#include "match/CTutorialHud.h"

#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/CSoundManager.h"
#include "app/KeyBits.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "game/CMatchController.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "match/CMatch.h"
#include "match/HudDrawing.h"

#include <cstdio>

namespace
{
constexpr int kFirstDrillFinal = 9;
constexpr int kSecondDrillFinal = 17;
constexpr int kWaitText = 256;
constexpr int kFirstStepText = 176;
constexpr int kDoneText = 193;
constexpr int kFirstDrillMastered = 194;
constexpr int kDrillNotMastered = 195;
constexpr int kSecondDrillMastered = 196;
constexpr int kNextLabel = 151;
constexpr int kLeaveLabel = 65;
// The final step looks back over this many steps: 3..8 for step 9 and 11..16 for step 17.
constexpr int kCheckedSteps = 6;
constexpr int kZoneLeave = 0;
constexpr int kZoneNext = 1;
constexpr int kBoxY[4] = {240, 170, 240, 170};
constexpr int kBoxW[4] = {240, 320, 240, 320};
constexpr int kBoxH = 35;
constexpr uint32_t kBoxColour = 0xFFFF6C0C;
constexpr int kStripH = 12;
constexpr int kMaxShownLines = 4;

CMatchController& Controller(CApp* pApp)
{
    return *pApp->m_pMatch->m_pController;
}

bool IsDrill(int type)
{
    return type == MATCH_TYPE_FIRST_DRILL || type == MATCH_TYPE_SECOND_DRILL;
}

bool IsFinalStep(int step)
{
    return step == kFirstDrillFinal || step == kSecondDrillFinal;
}

void ClearStepRecord(CMatchController& c)
{
    c.m_bTutorialDone = 0;
    c.m_nTutorialAction = 0;
    c.m_nTutorialCount = 0;
}
} // namespace

CTutorialHud::CTutorialHud(CApp* pApp) : m_pApp(pApp) {}

// Steps 2..8 and 10..16 map straight to texts 176 + (step - 2), so step 10 gives 184; other steps
// give text 256.
int CTutorialHud::StepText(int step)
{
    if (step < 2 || IsFinalStep(step) || step > kSecondDrillFinal)
        return kWaitText;
    return kFirstStepText + (step - 2);
}

void CTutorialHud::Reset()
{
    for (int32_t& done : m_abStepDone)
        done = 0;
    m_nScroll = 0;
    m_bFinished = 0;
    // No hint has id 0, so the UpdateText below loads its text even if the same hint was showing
    // before.
    m_nTextId = 0;
    const int type = m_pApp->m_nMatchType;
    if (IsDrill(type))
    {
        CMatchController& c = Controller(m_pApp);
        c.m_nTutorialStep = type == MATCH_TYPE_FIRST_DRILL ? kFirstDrillStep : kSecondDrillStep;
        ClearStepRecord(c);
    }
    UpdateText();
}

void CTutorialHud::UpdateText()
{
    const CMatchController& c = Controller(m_pApp);
    const int step = c.m_nTutorialStep;
    const bool bDone = c.m_bTutorialDone != 0;
    const bool bStep = step >= 0 && step < kSteps;
    // Kept here because ClearStepRecord wipes the controller's flag when the drill moves on; the
    // range test guards the array.
    if (bDone && bStep)
        m_abStepDone[step] = 1;
    int id;
    if (IsFinalStep(step))
    {
        bool bAll = true;
        for (int k = 1; k <= kCheckedSteps; ++k)
            bAll = bAll && m_abStepDone[step - k] != 0;
        // Overwrites what the done flag may have set above: a final step counts as done only if
        // the six steps before it do.
        m_abStepDone[step] = bAll ? 1 : 0;
        id = !bAll ? kDrillNotMastered
                   : (step == kFirstDrillFinal ? kFirstDrillMastered : kSecondDrillMastered);
    }
    else
        id = bDone ? kDoneText : StepText(step);
    // The same text keeps its scroll position; without this test a long hint would jump back to
    // its start every frame.
    if (id == m_nTextId)
        return;
    m_nScroll = 0;
    m_nTextId = id;
    SetText(StringInGame::GetText(id));
}

void CTutorialHud::SetText(const char* szText)
{
    std::snprintf(m_szText, sizeof m_szText, "%s", szText != nullptr ? szText : "");
}

void CTutorialHud::Advance()
{
    CMatchController& c = Controller(m_pApp);
    if (c.m_bTutorialDone == 0)
        return;
    const int step = c.m_nTutorialStep;
    int next = step + 1;
    // Steps 5 and 12 are passed over: 4 leads to 6 and 11 to 13. The skipped step is marked done,
    // or the final step's check of the six before it would fail.
    if (step == 4 || step == 11)
    {
        next = step + 2;
        m_abStepDone[step + 1] = 1;
    }
    // The upper bounds leave out steps 9 and 17, so this method never moves a drill past its final
    // step.
    const bool bFirst = step >= kFirstDrillStep && step < kFirstDrillFinal;
    const bool bSecond = step >= kSecondDrillStep && step < kSecondDrillFinal;
    if (!bFirst && !bSecond)
        return;
    c.m_nTutorialStep = next;
    ClearStepRecord(c);
    c.m_nTutorialNext = 0;
}

void CTutorialHud::Leave()
{
    CSoundManager& sound = *m_pApp->m_pSoundManager;
    sound.StopCrowd(1 | 4);
    if (m_pApp->m_nSceneId != SCENE_SPLASH)
        sound.StopAll();
    m_pApp->RequestScene(SCENE_MENU);
    m_pApp->m_pScreenManager->SwitchScreenHighlighted(SCREEN_TRAINING_MENU);
}

void CTutorialHud::Update()
{
    const CMatchController& c = Controller(m_pApp);
    if (IsFinalStep(c.m_nTutorialStep))
        m_bFinished = 1;
    const KeyBits pressed = m_pApp->m_pKeyInput->m_nPressed;
    const int zone = m_pApp->HitTouchZone();
    // The next key wins if both are pressed in one frame. UpdateText then runs in the same call,
    // so the new step's hint is chosen without a frame's delay.
    if ((pressed & kKeySoftLeft) != 0 || zone == kZoneNext)
        Advance();
    else if ((pressed & kKeySoftRight) != 0 || zone == kZoneLeave)
    {
        Leave();
        return;
    }
    UpdateText();
}

void CTutorialHud::Draw(CGraphics& g)
{
    CFont* pFont = m_pApp->m_pFontSmall;
    if (pFont == nullptr)
        return;
    const int c = HudLayoutColumn(m_pApp);
    const int y = kBoxY[c], w = kBoxW[c];
    const int lines = pFont->WrapText(m_szText, w - 15);
    g.m_uColor = 0xFF000000;
    g.DrawLine(-1, y - 1, w, y - 1);
    g.DrawLine(-1, y + kBoxH, w, y + kBoxH);
    g.DrawLine(-1, y - 1, -1, y + kBoxH);
    g.DrawLine(w, y - 1, w, y + kBoxH);
    g.m_uColor = kBoxColour;
    g.FillRect(0, y, w, kBoxH);
    pFont->SetPalette(0);
    if (lines > kMaxShownLines)
    {
        {
            CScopedClip clip(g, 0, y, w, kBoxH);
            // A long text starts 28 pixels below the box top and rises one pixel every two frames.
            // At kMaxScroll, 50, it rests at y - 25 + 28 = y + 3, where a short text is drawn.
            pFont->DrawWrapped(g, m_szText, 3, y - m_nScroll / 2 + 28, CFont::kLeft | CFont::kTop,
                               0);
        }
        if (m_nScroll < kMaxScroll)
            ++m_nScroll;
    }
    else
        pFont->DrawWrapped(g, m_szText, 3, y + 3, CFont::kLeft | CFont::kTop, 0);
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    g.m_uColor = 0xFF000000;
    g.FillRect(0, H - kStripH, W, kStripH);
    if (!m_bFinished && Controller(m_pApp).m_bTutorialDone != 0)
        pFont->DrawStringIfShown(g, StringInGame::GetText(kNextLabel), 0, H - 11,
                                 CFont::kLeft | CFont::kTop);
    pFont->DrawStringIfShown(g, StringInGame::GetText(kLeaveLabel), W, H - 11,
                             CFont::kRight | CFont::kTop);
}
