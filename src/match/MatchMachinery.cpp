/*
 * Builds a whole match container inside the constructor, binds references to its parts, and then
 * advances it a frame at a time. Keys are read before the simulation, and the camera follows it,
 * so it sees the positions of the same frame.
 */
#include "match/MatchMachinery.h"
#include "app/Log.h"
#include "graphics/model/CM3DAnimation.h"

#include <cstdlib>

namespace
{
CMatch& Built(CMatch& match, CM3DRenderer* renderer)
{
    int32_t result = CMatch::kLoadPending;
    // Loading is split into steps; repeating them here makes construction block until it is
    // complete or has failed.
    while (result == CMatch::kLoadPending)
        result = match.LoadStep(renderer);
    if (result != CMatch::kLoadComplete)
    {
        LogError("match machinery: the match container cannot be built");
        // The references bound next need a complete container, so a failed build cannot continue.
        std::abort();
    }
    return match;
}

bool AllClipsRead(const CMatchView& view)
{
    for (int id = 0; id < kAnimCount; ++id)
    {
        const CM3DAnimation* clip = view.GetAnimTable().Get(id).m_pClip;
        if (!clip || clip->TrackCount() == 0)
            return false;
    }
    return true;
}
} // namespace

// Members initialise in declaration order: pMatch, then match, whose Built call must finish before
// the references to the parts are bound.
MatchMachinery::MatchMachinery(int humanTeam, CApp* app, CM3DRenderer* renderer)
    : pMatch(std::make_unique<CMatch>(app)), match(Built(*pMatch, renderer)),
      inputs(*match.m_pInputs), ball(*match.m_pBall), controller(*match.m_pController),
      manager(*match.m_pTeamManager), grid(*match.m_pCollisionGrid), view(*match.m_pView),
      links(*match.m_pLinks), bClipsLoaded(AllClipsRead(view))
{
    inputs.SetKeys(&keys);
    inputs.SetHumanTeam(humanTeam);
    inputs.Recreate();
    camera.m_pApp = app;
    camera.Attach(&match);
}

void MatchMachinery::Tick()
{
    // The frame's keys, as the application reads them before the scene runs.
    keys.Update();
    if (!match.m_bReplay)
        match.Update();
    camera.Update();
}

void MatchMachinery::Frame()
{
    Tick();
    match.Render();
}
