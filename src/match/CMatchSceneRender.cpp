// CMatchScene: the frame's camera and drawing: the 3D match, then the HUD, the captions,
// the hint box and any menu screen over it.
#include "match/CMatchScene.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CGraphics.h"
#include "match/CMatch.h"
#include "match/CMatchCamera.h"
#include "match/CTutorialHud.h"
#include "match/MatchCaption.h"
#include "match/MatchDrawing.h"
#include "match/MatchFrame.h"

namespace
{
// Both ends count: ticks 0 to 9 and those from 300 on still show the panels and radar.
bool IsGoalCelebration(const MatchContext& c)
{
    return c.m_nState == MATCH_GOAL && c.m_nStateTicks >= 10 && c.m_nStateTicks <= 299;
}
} // namespace

void CMatchScene::SetupCamera()
{
    // The camera moves once per rendered frame, replays included, and must move before the
    // renderer is aimed with it.
    m_pCamera->Update();
    AimMatchCamera(*m_pApp, *m_pRenderer, *m_pCamera);
}

void CMatchScene::Render()
{
    CGraphics& g = *m_pApp->m_pGraphics;
    CScreenManager& manager = *m_pApp->m_pScreenManager;
    if (m_nStage == kRunning)
    {
        CProfiled total("Render Total:");
        SetupCamera();
        DrawMatch3D(*m_pApp, m_Stadium, *m_pMatch);
        {
            CProfiled swap("Swap Buffer:");
            // The 3D picture is presented before the 2D drawing below begins. The inner braces end
            // this timing before the interface timing starts.
            m_pApp->m_renderDevice.Present();
        }
        CProfiled hud("Render Interface:");
        const MatchContext& c = m_pMatch->m_pTeamManager->m_Context;
        const int state = c.m_nState;
        const bool bReplay = m_pMatch->m_bReplay != 0;
        const bool bHint = IsTrainingHintShown();
        DrawHud(g, GetHumanPlayer());
        if (state != MATCH_CARD && !IsGoalCelebration(c))
        {
            DrawPlayerPanels(g);
            if (!bHint)
                DrawRadar(g);
            DrawPowerGauge(g);
        }
        // A caption of -1 means none. The mode is tested and not the match's flag, so a replay the
        // user doesn't control still shows captions.
        if (c.m_nCaption != -1 && m_nReplayMode == 0)
            DrawEventCaption(g, c.m_nCaption);
        DrawReplayPanel(g);
        if (m_pApp->m_nMatchType == MATCH_TYPE_NORMAL && !bReplay)
        {
            if (state != MATCH_INTRO)
                m_pCaption->Update();
            // Comes after Update so that the kick-off overrides the frame count and hides the
            // caption.
            if (state == MATCH_KICKOFF)
                m_pCaption->m_nFrames = MatchCaption::kHiddenFrames;
            m_pCaption->Draw(g);
        }
        if (bHint)
            m_pTutorialHud->Draw(g);
        else
        {
            // Nearly the states that block pausing in IsPauseAllowed; a goal celebration hides the
            // hint although pausing still works.
            const bool bQuiet = state == MATCH_PERIODEND || state == MATCH_CARD ||
                                (state >= MATCH_INTRO && state <= MATCH_INTRO + 3) ||
                                IsGoalCelebration(c);
            if ((!bQuiet && !bReplay && m_pCamera->m_nType < CMatchCamera::kViews) ||
                IsShootoutOnly())
                DrawSoftKeyHint(g);
        }
        if (m_bDebugOverlay)
        {
            // The overlay's screen is updated here because the match keeps running under it.
            manager.UpdateCurrent();
            manager.DrawCurrent(g);
        }
    }
    if (m_pApp->m_bDebugScreenOpen)
        manager.DrawCurrent(g);
    else if (m_pApp->m_bShowPlayerSpeed)
        DrawSpeedPanel(g);
    if (m_nStage == kLoading)
        DrawLoading(g);
    else if (m_nStage == kPaused)
        manager.DrawCurrent(g);
    DrawProfiler(g);
}
