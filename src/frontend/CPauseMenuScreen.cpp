/*
 * Runs the menu shown over a paused match. Enter picks one of three item lists from the match type
 * and the shoot-out flag, and ActionOf turns the cursor row into an action of the same list for
 * OnSelect. Resuming sets the match scene's stage back to running, while tactics, options and quit
 * open further screens and leave the stage alone. MatchScene guards the access to the scene, which
 * may not be a match.
 */
#include "frontend/CPauseMenuScreen.h"

#include "app/CApp.h"
#include "app/CSaveData.h"
#include "app/CSoundManager.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CAchievements.h"
#include "game/CMatchController.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatchCamera.h"
#include "match/CMatchScene.h"

#include <cstdio>

namespace
{
enum PauseAction
{
    PAUSE_RESUME,
    PAUSE_TACTICS,
    PAUSE_REPLAY,
    PAUSE_CAMERA,
    PAUSE_OPTIONS,
    PAUSE_QUIT,
    PAUSE_BACK_TO_TRAINING,
};
// Each text list is paired by index with the action list below it, so a row has to be added, moved
// or removed in both.
constexpr int kNormalItems[6] = {134, 161, 138, 92, 91, 139};
constexpr int kNormalActions[6] = {PAUSE_RESUME, PAUSE_TACTICS, PAUSE_REPLAY,
                                   PAUSE_CAMERA, PAUSE_OPTIONS, PAUSE_QUIT};
constexpr int kShootOutItems[3] = {134, 91, 139};
constexpr int kShootOutActions[3] = {PAUSE_RESUME, PAUSE_OPTIONS, PAUSE_QUIT};
// The last row has its own text, 897 instead of 139, but shares PAUSE_QUIT with the other lists.
constexpr int kTrainingItems[5] = {134, 91, 138, 135, 897};
constexpr int kTrainingActions[5] = {PAUSE_RESUME, PAUSE_OPTIONS, PAUSE_REPLAY,
                                     PAUSE_BACK_TO_TRAINING, PAUSE_QUIT};
// Limits the camera name texts to 17 from kFirstCameraName, that is 1003 to 1019.
constexpr int kCameraNames = 17;
// Rows by layout column.
constexpr int kBarX[4] = {42, 72, 42, 72};
// These tables are indexed by GetLayoutColumn; a row's position is the start value plus the row
// number times kRowStep.
constexpr int kBarY[4] = {78, 63, 98, 63};
constexpr int kRowStep[4] = {30, 25, 30, 25};
constexpr int kTextX[4] = {55, 85, 55, 85};
constexpr int kTextY[4] = {86, 71, 106, 71};
constexpr int kFocusSlot = 0;
} // namespace

CPauseMenuScreen::CPauseMenuScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_bShowLeftSoftKey = 0;
    m_uSoundFlags = kSoundPrev | kSoundNext | kSoundBack;
    m_nItemCount = 6;
    m_anItemText = kNormalItems;
}

CMatchScene* CPauseMenuScreen::MatchScene() const
{
    // The scene id is tested before the cast because static_cast does no check of its own; another
    // scene type cast this way would be undefined behaviour.
    return m_pApp->m_nSceneId == SCENE_MATCH && m_pApp->m_pScene != nullptr
               ? static_cast<CMatchScene*>(m_pApp->m_pScene)
               : nullptr;
}

void CPauseMenuScreen::Enter()
{
    const CMatchController* pController = GetMatchController();
    m_bShootOut = pController != nullptr && pController->m_bShootoutOnly != 0 ? 1 : 0;
    const int type = m_pApp->m_nMatchType;
    m_bTraining = type == MATCH_TYPE_FREE_PRACTICE || type == MATCH_TYPE_FIRST_DRILL ||
                          type == MATCH_TYPE_SECOND_DRILL
                      ? 1
                      : 0;
    m_nItemCount = m_bShootOut ? 3 : (m_bTraining ? 5 : 6);
    // Training is tested first here and in ActionOf, so a row's text and its action come from the
    // same list.
    m_anItemText = m_bTraining ? kTrainingItems : (m_bShootOut ? kShootOutItems : kNormalItems);
    m_pManager->SetSpriteAnim(kFocusSlot, MENU_ANIM_FOCUS_BAR);
    m_pManager->SetSpriteAnim(1, MENU_ANIM_LIST_ARROW);
    m_pManager->SetSpriteAnim(2, MENU_ANIM_LIST_ARROW);
    m_nCursor = 0;
    if (m_pApp->m_pAchievements != nullptr && m_pApp->m_pSaveData != nullptr)
    {
        // The achievements go into the save data before it is written; in the other order the file
        // would miss the latest ones.
        m_pApp->m_pAchievements->SaveToBuffer(*m_pApp->m_pSaveData);
        m_pApp->m_pSaveData->ReadWrite(true);
    }
}

// A row outside the list gives -1, which matches no case in OnSelect, so nothing happens.
int CPauseMenuScreen::ActionOf(int row) const
{
    if (row < 0 || row >= m_nItemCount)
        return -1;
    if (m_bTraining)
        return kTrainingActions[row];
    return m_bShootOut ? kShootOutActions[row] : kNormalActions[row];
}

void CPauseMenuScreen::OnRightSoftKey()
{
    CMatchScene* pScene = MatchScene();
    if (pScene != nullptr && pScene->m_nStage == CScene::kPaused)
    {
        CSoundManager& sound = *m_pApp->m_pSoundManager;
        // StopAll comes before ResumeCrowdLoop, as otherwise it would silence the crowd loop just
        // started.
        sound.StopAll();
        pScene->m_nStage = CScene::kRunning;
        sound.ResumeCrowdLoop();
    }
    // Enter loaded menu animations into slots 0 to 2; here slots 0 to 3 get the four consecutive
    // marker animations instead. This happens even when there was no paused match to resume.
    for (int slot = 0; slot < 4; ++slot)
        m_pManager->SetSpriteAnim(slot, MENU_ANIM_MARKER + slot);
}

void CPauseMenuScreen::OnSelect()
{
    CMatchScene* pScene = MatchScene();
    switch (ActionOf(m_nCursor))
    {
    case PAUSE_RESUME:
        m_pManager->m_nMenuMode = MENU_MODE_IN_MATCH;
        OnRightSoftKey();
        break;
    case PAUSE_TACTICS:
        m_pManager->m_nMenuMode = MENU_MODE_IN_MATCH;
        m_pManager->SwitchScreenHighlighted(SCREEN_TACTICS);
        break;
    case PAUSE_REPLAY:
        if (pScene == nullptr)
            break;
        pScene->ToggleReplay();
        // If the toggle leaves the stage paused, it is set running here, as the match would
        // otherwise stay halted.
        if (pScene->m_nStage == CScene::kPaused)
            pScene->m_nStage = CScene::kRunning;
        break;
    case PAUSE_CAMERA:
        // Steps to the next view and wraps from the last, kViews - 1, to 0. A type outside the
        // range is left alone. The menu stays open, so selecting again steps further.
        if (CMatchCamera* pCamera = m_pApp->m_pMatchCamera;
            pCamera != nullptr && pCamera->m_nType >= 0 && pCamera->m_nType < CMatchCamera::kViews)
            pCamera->RequestType((pCamera->m_nType + 1) % CMatchCamera::kViews);
        break;
    case PAUSE_OPTIONS:
        m_pManager->m_nMenuMode = MENU_MODE_IN_MATCH;
        m_pManager->SwitchScreenHighlighted(SCREEN_OPTIONS);
        break;
    case PAUSE_QUIT:
        m_pManager->m_nMenuMode = MENU_MODE_IN_MATCH;
        m_pManager->SwitchScreenHighlighted(SCREEN_QUIT_MATCH);
        break;
    case PAUSE_BACK_TO_TRAINING:
        m_pManager->m_nMenuMode = MENU_MODE_IN_MATCH;
        m_pApp->RequestScene(SCENE_MENU);
        m_pManager->SwitchScreenHighlighted(SCREEN_TRAINING_MENU);
        break;
    default:
        break;
    }
}

void CPauseMenuScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CPauseMenuScreen::DrawBody(CGraphics& g)
{
    const int c = GetLayoutColumn();
    if (m_pFontMedium != nullptr)
        m_pFontMedium->SetPalette(0);
    const CMatchCamera* pCamera = MatchScene() != nullptr ? m_pApp->m_pMatchCamera : nullptr;
    for (int i = 0; i < m_nItemCount; ++i)
    {
        // In layout column 1, row 2 has its bar at 63 + 1 + 2 * 25 = 114 and its text at 71 + 50 =
        // 121.
        const int y = kBarY[c] + 1 + i * kRowStep[c];
        g.m_uColor = 0xFFFFFFFF;
        if (m_pMenuSprite != nullptr)
        {
            // The row under the cursor plays the animation in the focus slot; the others show the
            // fixed frame 0 of the bar.
            if (i == m_nCursor)
                m_pMenuSprite->PaintAnim(g, kFocusSlot, kBarX[c], y, 0);
            else
                m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_BAR, 0, kBarX[c], y, 0);
        }
        if (m_pFontMedium == nullptr)
            continue;
        const int textY = kTextY[c] + i * kRowStep[c];
        if (m_anItemText[i] != kCameraItemText)
        {
            m_pFontMedium->DrawText(g, m_anItemText[i], kTextX[c], textY, CFont::kLeft);
            continue;
        }
        char szRow[96];
        // Both parts are cut to 40 bytes, so the longest row is 40 + 3 + 40 = 83 bytes plus the
        // terminator and fits in 96. The result n is where the camera name is appended, hence the
        // range test on it below. Without a usable camera the row ends after the colon.
        const int n =
            std::snprintf(szRow, sizeof szRow, "%.40s : ", StringInGame::GetText(kCameraLabelText));
        if (pCamera != nullptr && pCamera->m_nType >= 0 && pCamera->m_nType < kCameraNames &&
            n > 0 && n < int(sizeof szRow))
            std::snprintf(szRow + n, sizeof szRow - size_t(n), "%.40s",
                          StringInGame::GetText(kFirstCameraName + pCamera->m_nType));
        m_pFontMedium->DrawStringIfShown(g, szRow, kTextX[c], textY, CFont::kLeft);
    }
}
