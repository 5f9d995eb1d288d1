/*
 * Runs a match scene's frame logic and decides what gets the frame: a menu screen, a debug screen,
 * the replay or the live match. Update feeds the keys to HandleMenuKeys first, then branches on
 * m_nStage; a running scene serves the debug camera screen, then the end of the match, then a
 * pause request followed by replay keys or one match tick. The match's m_bReplay flag picks replay
 * or live play, while m_nReplayMode records how far the user controls that replay. The match, its
 * teams and the screen manager are shared through pointers, and Update needs the match to be
 * present.
 */
#include "match/CMatchScene.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CKeyInput.h"
#include "app/CProfiler.h"
#include "app/CSoundManager.h"
#include "app/CStylus.h"
#include "app/DebugSequences.h"
#include "app/InputQueries.h"
#include "app/KeyBits.h"
#include "app/RunTrace.h"
#include "frontend/CScreenManager.h"
#include "game/CMatchController.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"
#include "match/CMatchCamera.h"
#include "match/CMatchView.h"
#include "match/CTutorialHud.h"
#include "match/MatchCaption.h"

#include <algorithm>

namespace
{
// The pause area of the stylus {x, y, w, h}.
constexpr int16_t kPauseArea[4] = {0, 300, 30, 20};
constexpr int kDebugOverlaySequence = 0;
constexpr int kProfilerSequence = 1;
constexpr int kDebugCameraSequence = 2;
constexpr int kDebugCameraTicks = 100;
constexpr int kPracticeType = 1;
// Debug sequences see only the low 16 key bits; higher bits are masked off before the check.
constexpr int kLowKeyBits = 0xFFFF;

// Replay panel buttons and the touch zones of the replay layout.
enum ReplayButton
{
    REPLAY_BACK = 0,
    REPLAY_PLAY = 1,
    REPLAY_FORWARD = 2,
    REPLAY_CAMERA_UP = 3,
    REPLAY_CAMERA_DOWN = 4,
    // The digit names the number key and touch zone that select the button. The values 5 to 8
    // don't follow the digits, so kCameraButtons does the mapping.
    REPLAY_CAMERA_7 = 5,
    REPLAY_CAMERA_9 = 6,
    REPLAY_CAMERA_1 = 7,
    REPLAY_CAMERA_3 = 8,
};
enum ReplayMode
{
    REPLAY_NONE = 0,
    // Play leaves this state for good: the select key then switches between playing and
    // REPLAY_PAUSED.
    REPLAY_PAUSED_AT_START = 1,
    REPLAY_PLAYING = 2,
    REPLAY_PAUSED = 3,
};

// Covers four consecutive state values, so the states after MATCH_INTRO must stay adjacent in
// their enum.
bool IsIntroState(int state)
{
    return state >= MATCH_INTRO && state <= MATCH_INTRO + 3;
}

CProfiler* Profiler()
{
    CDevice* pDevice = CDevice::GetInstance();
    return pDevice != nullptr ? pDevice->GetProfiler() : nullptr;
}
} // namespace

CMatchScene::CMatchScene(CApp* pApp)
    : CScene(pApp), m_pRenderer(pApp->m_pModelRenderer), m_pCamera(new CMatchCamera),
      m_pMatch(pApp->m_pMatch)
{
    m_pCamera->m_pApp = pApp;
    pApp->m_pMatchCamera = m_pCamera;
    if (m_pMatch != nullptr)
        m_pMatch->ResetNets();
}

CMatchScene::~CMatchScene()
{
    // Releases the drawing assets that LoadModels had the view load; the view itself is not
    // deleted here.
    if (m_pMatch != nullptr && m_pMatch->m_pView != nullptr)
        m_pMatch->m_pView->FreeAssets();
    delete m_pCamera;
}

bool CMatchScene::IsTrainingHintShown() const
{
    return m_pTutorialHud != nullptr && m_pTutorialHud->m_bActive != 0;
}

bool CMatchScene::IsShootoutOnly() const
{
    return m_pMatch->m_pController->m_bShootoutOnly != 0;
}

// Reads the running period and not the controller's flag, so it can turn true in the middle of a
// match.
bool CMatchScene::IsShootout() const
{
    return m_pMatch->m_pTeamManager->m_Context.m_nPeriod == 5;
}

Player* CMatchScene::GetHumanPlayer() const
{
    const CInputController* pInput = m_pMatch->m_pInputs->GetController(0);
    return pInput != nullptr ? pInput->m_pPlayer : nullptr;
}

// The side comes from the cup and league data, whereas GetHumanPlayer asks input controller 0. The
// result points into the team manager's array and is not owned by the caller.
Team* CMatchScene::GetHumanTeam() const
{
    return &m_pMatch->m_pTeamManager->m_aTeams[m_pMatch->m_pController->m_CupLeague.GetHumanSide()];
}

// Tests the match's flag and not the mode, so it also ends a replay that runs while the mode is
// REPLAY_NONE. A replay started here stands still until play is pressed.
void CMatchScene::ToggleReplay()
{
    if (m_pMatch == nullptr)
        return;
    if (m_pMatch->m_bReplay != 0)
    {
        m_pMatch->EndReplay();
        m_nReplayMode = REPLAY_NONE;
    }
    else
    {
        m_pMatch->StartReplay(0);
        m_nReplayMode = REPLAY_PAUSED_AT_START;
    }
}

void CMatchScene::HandleMenuKeys()
{
    CKeyInput& keys = *m_pApp->m_pKeyInput;
    CScreenManager& manager = *m_pApp->m_pScreenManager;
    if ((keys.m_nDoublePressed & kKeyGroupSelect) != 0)
    {
        if (m_bDebugOverlay)
        {
            manager.UpdateCurrent();
            manager.m_bResumed = 0;
            m_bDebugOverlay = 0;
        }
        m_bShowProfiler = 0;
    }
    CheckDebugSequences(keys.m_nKeys & kLowKeyBits);
    // Each sequence is cleared as it is used, so one entry acts once. The camera sequence is left
    // alone here, because Update may have to wait before it can open that screen.
    if (IsDebugSequenceDone(kDebugOverlaySequence))
    {
        ClearDebugSequence(kDebugOverlaySequence);
        m_bDebugOverlay = 1;
        manager.SwitchScreen(SCREEN_DEBUG_SITUATION);
    }
    else if (IsDebugSequenceDone(kProfilerSequence))
    {
        ClearDebugSequence(kProfilerSequence);
        m_bShowProfiler = 1;
    }
}

void CMatchScene::HandleReplayKeys()
{
    if (m_nReplayMode == REPLAY_NONE)
        return;
    const CKeyInput& keys = *m_pApp->m_pKeyInput;
    const KeyBits held = keys.m_nKeys, pressed = keys.m_nPressed;
    const int zone = m_pApp->HitTouchZone();
    CMatchView& view = *m_pMatch->m_pView;
    // Left and right read held keys, so they step one frame on every update while down; leaving
    // and play react to a fresh key press. The first match wins, and stepping does not change the
    // mode, so a playing replay goes on after the key is released.
    if ((held & kKeyGroupLeft) != 0 || zone == 4)
    {
        view.StepBack();
        m_nReplayButton = REPLAY_BACK;
    }
    else if ((held & kKeyGroupRight) != 0 || zone == 6)
    {
        view.StepForward();
        m_nReplayButton = REPLAY_FORWARD;
    }
    else if ((pressed & kKeySoftRight) != 0 || zone == 0)
    {
        m_pMatch->EndReplay();
        m_nReplayMode = REPLAY_NONE;
        CSoundManager& sound = *m_pApp->m_pSoundManager;
        sound.StopAll();
        sound.ResumeCrowdLoop();
    }
    else if ((pressed & kKeyGroupSelect) != 0 || zone == 5)
    {
        // Either paused mode becomes playing. The press itself moves no frame; the last branch
        // starts stepping on the next update.
        m_nReplayMode = m_nReplayMode == REPLAY_PLAYING ? REPLAY_PAUSED : REPLAY_PLAYING;
        m_nReplayButton = REPLAY_PLAY;
    }
    else
    {
        if (m_nReplayMode == REPLAY_PLAYING)
            view.StepForward();
        m_nReplayButton = REPLAY_PLAY;
    }
    struct CameraButton
    {
        KeyBits keys;
        int zone, button;
    };
    static constexpr CameraButton kCameraButtons[] = {
        {kKeyGroupUp, 2, REPLAY_CAMERA_UP}, {kKeyGroupDown, 8, REPLAY_CAMERA_DOWN},
        {kKey1, 1, REPLAY_CAMERA_1},        {kKey3, 3, REPLAY_CAMERA_3},
        {kKey7, 7, REPLAY_CAMERA_7},        {kKey9, 9, REPLAY_CAMERA_9},
    };
    // Runs after the frame step and may replace the button chosen above, so a camera key works
    // during playback. Only the first matching row counts.
    for (const CameraButton& b : kCameraButtons)
        if ((held & b.keys) != 0 || zone == b.zone)
        {
            m_nReplayButton = b.button;
            break;
        }
}

bool CMatchScene::IsPauseAllowed() const
{
    // A match that is only a shoot-out skips every test below, including those for replay and
    // hints.
    if (IsShootoutOnly())
        return true;
    const int state = m_pMatch->m_pTeamManager->m_Context.m_nState;
    if (state == MATCH_PERIODEND || state == MATCH_CARD || state == MATCH_FULLTIME ||
        IsIntroState(state))
        return false;
    return m_nReplayMode == REPLAY_NONE && !IsTrainingHintShown() && m_pCamera != nullptr &&
           m_pCamera->m_nType < CMatchCamera::kViews;
}

void CMatchScene::RequestPause()
{
    const CStylus& pen = *m_pApp->m_pStylus;
    bool bRequest = (m_pApp->m_pKeyInput->m_nPressed & kKeySoftLeft) != 0;
    // Only a new press counts, so a pen dragged into the corner does not pause. A press at (10,
    // 310) lies inside the area, which spans x 0 to 30 and y 300 to 320.
    if (!bRequest && pen.IsNewPress())
    {
        const int32_t point[2] = {pen.m_nX, pen.m_nY};
        bRequest = PointInRect(kPauseArea, point);
    }
    if (!bRequest || !IsPauseAllowed())
        return;
    // Update carries on after this call, so the current frame still gets its replay step or match
    // tick; the menu takes over from the next one.
    m_nStage = kPaused;
    CSoundManager& sound = *m_pApp->m_pSoundManager;
    sound.StopAll();
    sound.StopCrowd(1 | 4);
    m_pApp->m_pScreenManager->SwitchScreenHighlighted(SCREEN_PAUSE_MENU);
}

void CMatchScene::TraceMatch()
{
    const TeamManager& teams = *m_pMatch->m_pTeamManager;
    const MatchContext& c = teams.m_Context;
    const int32_t now[4] = {c.m_nState, c.m_nPeriod, teams.m_aTeams[0].m_nGoals,
                            teams.m_aTeams[1].m_nGoals};
    // Writes a line only on a change. The stored values start at -1, which makes the first live
    // tick differ; replays never get here.
    if (std::equal(now, now + 4, m_anTraced))
        return;
    std::copy(now, now + 4, m_anTraced);
    char szClock[16];
    FormatClock(c.m_nClock, szClock, sizeof szClock);
    RunTrace("match state %d period %d clock %s score %d-%d", int(now[0]), int(now[1]), szClock,
             int(now[2]), int(now[3]));
}

// Update calls this in place of the match tick during ticks 1 and 2 of full time.
void CMatchScene::EndMatch()
{
    CSoundManager& sound = *m_pApp->m_pSoundManager;
    sound.StopCrowd(1 | 4);
    if (m_pApp->m_nSceneId != SCENE_SPLASH)
        sound.StopAll();
    m_pApp->RequestScene(SCENE_MENU);
    CScreenManager& manager = *m_pApp->m_pScreenManager;
    manager.m_nMenuMode = IsShootoutOnly() ? MENU_MODE_SHOOTOUT : MENU_MODE_NONE;
    manager.SwitchScreenHighlighted(SCREEN_MATCH_STATS);
}

void CMatchScene::Update()
{
    HandleMenuKeys();
    CProfiler* pProfiler = Profiler();
    if (pProfiler != nullptr)
    {
        pProfiler->Clear();
        // The Stop call at the end uses the same label, so the two spellings must change together.
        pProfiler->Start("AI Totoal:");
    }
    CScreenManager& manager = *m_pApp->m_pScreenManager;
    const MatchContext& c = m_pMatch->m_pTeamManager->m_Context;
    if (m_nStage == kPaused)
    {
        manager.UpdateCurrent();
        manager.m_bResumed = 0;
    }
    else if (m_nStage == kRunning)
    {
        // The finished sequence stays pending until the intro is over and the state has lasted
        // more than 100 ticks: tick 100 still waits, tick 101 opens the screen. Practice skips the
        // tick limit.
        if (IsDebugSequenceDone(kDebugCameraSequence) && !m_pApp->m_bDebugScreenOpen &&
            !IsIntroState(c.m_nState) &&
            (c.m_nStateTicks > kDebugCameraTicks || m_pApp->m_nMatchType == kPracticeType))
        {
            ClearDebugSequence(kDebugCameraSequence);
            m_pApp->m_bDebugScreenOpen = 1;
            manager.SwitchScreen(SCREEN_DEBUG_CAMERA);
        }
        // Tested after the block above, so a screen opened there is already updated in this frame,
        // and the match stands still while it is open.
        if (m_pApp->m_bDebugScreenOpen)
        {
            manager.UpdateCurrent();
            manager.m_bResumed = 0;
        }
        else if (c.m_nState == MATCH_FULLTIME && (c.m_nStateTicks == 1 || c.m_nStateTicks == 2))
            EndMatch();
        else
        {
            RequestPause();
            if (m_pMatch->m_bReplay != 0)
                HandleReplayKeys();
            else
            {
                if (IsTrainingHintShown())
                    m_pTutorialHud->Update();
                m_pMatch->Update();
                TraceMatch();
            }
            UpdateRadar(GetHumanPlayer());
        }
    }
    if (pProfiler != nullptr)
        pProfiler->Stop("AI Totoal:");
}
