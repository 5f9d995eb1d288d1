// CApp: the pause, focus-loss and resume paths.
#include "app/CApp.h"

#include "app/CKeyInput.h"
#include "app/CScene.h"
#include "app/CSoundManager.h"
#include "app/RunTrace.h"
#include "app/ShellGlobals.h"
#include "frontend/CScreenManager.h"
#include "match/CMatch.h"
#include "match/CMatchScene.h"
#include "platform/Platform.h"

void CApp::SetResumed()
{
    if (m_pScreenManager != nullptr)
        m_pScreenManager->m_bResumed = 1;
}

void CApp::RestartSound()
{
    m_pSoundManager->RestartAll(PlatformTicks());
}

// The pause and the focus loss keep separate flags: ResumeSound and Resume each clear one and
// restart the sound only if the other is clear too.
void CApp::Pause()
{
    RunTrace("app pause");
    m_bPaused = 1;
    // A focus loss may already have paused the sound, so it is not paused a second time.
    if (!m_pSoundManager->m_bPaused)
        m_pSoundManager->Pause();
    SetResumed();
}

void CApp::OnFocusLost()
{
    RunTrace("app focus lost");
    m_bFocusLost = 1;
    if (!m_pSoundManager->m_bPaused)
        m_pSoundManager->Pause();
}

void CApp::ResumeSound()
{
    RunTrace("app resume sound");
    m_bPaused = 0;
    if (!m_bFocusLost)
        RestartSound();
    SetResumed();
}

void CApp::Resume()
{
    RunTrace("app resume");
    m_bFocusLost = 0;
    // Keys recorded before the focus came back must not act as input afterwards.
    g_nKeyBits = 0;
    m_pKeyInput->Reset();
    if (!m_bPaused)
        RestartSound();
    CSoundManager& sound = *m_pSoundManager;
    if (m_nSceneId == SCENE_MATCH && m_pScene != nullptr)
    {
        CMatchScene* pMatchScene = static_cast<CMatchScene*>(m_pScene);
        if (m_pScene->m_nStage == CScene::kRunning)
        {
            // With the training hint up, the match stays in kRunning and no pause menu opens; only
            // the crowd loop is resumed.
            if (pMatchScene->IsTrainingHintShown())
            {
                sound.ResumeCrowdLoop();
                SetResumed();
                return;
            }
            if (m_pMatch->m_bReplay != 0)
            {
                pMatchScene->ToggleReplay();
                sound.StopAll();
            }
            // Leaving kRunning for kPaused also makes GetTouchLayout use the current screen's
            // zones instead of those of the match or replay.
            m_pScene->m_nStage = CScene::kPaused;
            m_pScreenManager->SwitchScreen(SCREEN_PAUSE_MENU);
        }
        else
        {
            sound.PlayMusic(sound.m_nCurrentMusic, true);
        }
    }
    else if (sound.m_nCurrentMusic >= 0 && sound.m_nCurrentMusic < kMusicCount && !sound.m_bPaused)
    {
        // Reached outside a loaded match, and only with a valid music index while the sound is not
        // paused.
        sound.PlayMusic(sound.m_nCurrentMusic, true);
    }
    SetResumed();
}
