// The match machinery as the match container builds it, without the drawing: input list,
// ball, controller, team manager, collision grid, match view and camera, linked, with the
// animation table loaded. The headless runner's matches and the match tests run on it.
#pragma once
#include "app/CKeyInput.h"
#include "game/ai/CBall.h"
#include "game/ai/CInputControllerList.h"
#include "game/ai/CMatchController.h"
#include "game/ai/PlayerCollisionGrid.h"
#include "game/ai/TeamManager.h"
#include "match/CMatchCamera.h"
#include "match/CMatchView.h"

struct MatchMachinery
{
    CKeyInput keys{nullptr};
    CInputControllerList inputs;
    CBall ball;
    CMatchController controller;
    TeamManager manager;
    PlayerCollisionGrid grid;
    CMatchView view;
    CMatchCamera camera;
    MatchLinks links;
    bool bClipsLoaded;

    // humanTeam: the side the one input controller drives, kNoTeam for the computer alone.
    explicit MatchMachinery(int humanTeam) : inputs(&keys, humanTeam)
    {
        links = MatchLinks{&controller, &ball, &inputs, &manager, &links, &view, &grid, nullptr};
        DistributeMatchLinks(links);
        bClipsLoaded = view.m_AnimTable.Load();
        manager.Init(&ball, &view.m_AnimTable);
        view.BindPlayers();
        camera.Attach(&manager, &ball, nullptr);
    }
    MatchMachinery(const MatchMachinery&) = delete;
    MatchMachinery& operator=(const MatchMachinery&) = delete;
};
