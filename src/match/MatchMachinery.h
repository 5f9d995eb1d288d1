// The match machinery outside the game's start-up: a match container built by the same
// LoadStep calls, with a key input and a match camera of its own, run frame by frame as
// the match scene runs it. The headless runner's matches and the match tests use it;
// with a model renderer and a render target it draws as well.
#pragma once
#include "app/CKeyInput.h"
#include "game/CMatchController.h"
#include "game/ball/CBall.h"
#include "game/human/CInputControllerList.h"
#include "game/player/PlayerCollisionGrid.h"
#include "game/rules/TeamManager.h"
#include "match/CMatch.h"
#include "match/CMatchCamera.h"
#include "match/CMatchView.h"

#include <memory>

class CApp;
class CM3DRenderer;

struct MatchMachinery
{
    // humanTeam: the side the one input controller drives, kNoTeam for the computer alone.
    // app and renderer are the drawing's (none for a match that is not drawn).
    explicit MatchMachinery(int humanTeam, CApp* app = nullptr, CM3DRenderer* renderer = nullptr);
    MatchMachinery(const MatchMachinery&) = delete;
    MatchMachinery& operator=(const MatchMachinery&) = delete;

    // One frame: Tick, then the match container's Render: the live frame (recorded,
    // animation clocks advanced) or the replay frame.
    void Frame();
    // The first half of a frame: the key input, a simulation tick unless a replay shows,
    // then the camera.
    void Tick();

    CKeyInput keys{nullptr};
    std::unique_ptr<CMatch> pMatch;
    CMatch& match;
    CInputControllerList& inputs;
    CBall& ball;
    CMatchController& controller;
    TeamManager& manager;
    PlayerCollisionGrid& grid;
    CMatchView& view;
    MatchLinks& links;
    CMatchCamera camera;
    bool bClipsLoaded; // every one of the 88 clips was read
};
