// Set-ups of a drawn match for the pictures of the tests and the frame benchmark.
#pragma once
#include "MatchDrawing.h"
#include "game/MatchFixture.h"
#include "graphics/renderer/RenderDropCounts.h"

// Squads a and b in a normal match, started in the stadium at the weather and time of day,
// the view's assets loaded; false when they do not load.
inline bool StartDrawnMatch(CMatchDrawing& drawing, MatchWorld& w, int a, int b, int stadium,
                            int weather = 0, int night = 0)
{
    w.LoadTeams(a, b);
    w.controller.StartMatch(0);
    w.controller.m_nStadium = stadium;
    w.controller.m_nWeather = weather;
    w.controller.m_bNight = night;
    return drawing.LoadAssets(w);
}

// Nothing that changes from frame to frame: no footballers, no referee, a still corner flag.
inline void KeepStillForPictures(MatchWorld& w)
{
    for (Player* p : w.view.m_apPlayers)
        p->m_nControl = 0;
    w.manager.m_bRefereeActive = 0;
    w.view.m_pCornerAnim = nullptr;
}

// All the work the render context refused.
inline uint32_t DroppedWork(const RenderDropCounts& d)
{
    return d.vertexCacheFull + d.primitivesFull + d.badIndices + d.stackOverflows +
           d.stackUnderflows + d.badTextures;
}
