// The whole program headless (FrontendFixture) brought to a running match: booted to the
// main menu, two teams set up as the team screens leave them, the match scene requested
// and loaded. Helpers reach the scene, its match and the HUD's sprites, and draw a frame
// of the scene into the back buffer.
#pragma once
#include "frontend/FrontendFixture.h"

#include "app/CDevice.h"
#include "app/KeyBits.h"
#include "game/CMatchController.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/rules/TeamManager.h"
#include "match/CMatch.h"
#include "match/CMatchCamera.h"
#include "match/CMatchScene.h"

class MatchSceneFixture : public FrontendFixture
{
protected:
    // Boots with the script's items after the boot's, then starts a match of the type
    // between teams a and b, and runs frames until it is loaded.
    void StartMatch(int a = 3, int b = 20, int type = 0, const std::string& script = "")
    {
        Start(std::string(kBoot) + script);
        RunFrames(kMenuFrame);
        SetUpTeams(a, b);
        App().m_nMatchType = type;
        App().RequestScene(SCENE_MATCH);
        RunUntilLoaded();
    }
    void SetUpTeams(int a, int b)
    {
        CGameDatabase& db = CDevice::GetInstance()->GetDatabase();
        Teams().m_aTeams[0].LoadTeamData(a, db);
        Teams().m_aTeams[1].LoadTeamData(b, db);
        for (Team& team : Teams().m_aTeams)
        {
            team.SetSquadOrder();
            team.SetupLineup();
        }
    }
    void RunUntilLoaded()
    {
        for (int frame = 0; frame < kMaxLoadingFrames; ++frame)
        {
            RunFrames(1);
            if (App().m_nSceneId == SCENE_MATCH && App().m_pScene != nullptr &&
                App().m_pScene->m_nStage == CScene::kRunning)
                return;
        }
        ADD_FAILURE() << "the match scene did not load";
    }

    // A key held for one frame, then a frame with it let go.
    void PressKey(KeyBits keys)
    {
        g_nKeyBits |= keys;
        RunFrames(1);
        g_nKeyBits &= ~keys;
        RunFrames(1);
    }
    // A pen press of one frame at (x, y).
    void TapAt(int x, int y)
    {
        g_bPenDown = 1;
        g_nPenX = x;
        g_nPenY = y;
        RunFrames(1);
        g_bPenDown = 0;
        RunFrames(1);
    }
    // Open play from the kick-off spot, with the normal camera.
    void StartOpenPlay()
    {
        Teams().SetMatchState(MATCH_PLAY, &Teams().m_aTeams[0], 0, 0);
        Scene().m_pCamera->SetType(CAMERA_NORMAL);
    }
    bool IsPaused() { return Scene().m_nStage == CScene::kPaused; }

    CMatchScene& Scene() { return *static_cast<CMatchScene*>(App().m_pScene); }
    CMatch& Match() { return *App().m_pMatch; }
    TeamManager& Teams() { return *App().m_pMatch->m_pTeamManager; }
    MatchContext& Context() { return Teams().m_Context; }
    CMatchController& Controller() { return *App().m_pMatch->m_pController; }
    Player* Human() { return Match().m_pInputs->GetController(0)->m_pPlayer; }

    // The frame the main menu is up after the boot's presses.
    static constexpr uint32_t kMenuFrame = 140;
    static constexpr int kMaxLoadingFrames = 200;
};
