// A drawn match outside the game's scenes: the device object with its render context,
// an application object with the engine camera, the model renderer and a 240 x 320
// back buffer, the texture list and the stadium the match scene keeps. Each frame aims
// the engine camera from the match camera and draws the stadium, the weather and the
// match view into the back buffer, as the match scene does.
#pragma once
#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/Types.h"
#include "graphics/2d/CTextureList.h"
#include "graphics/renderer/RenderDropCounts.h"
#include "match/CStadium.h"

#include <memory>
#include <string>
#include <vector>

struct MatchMachinery;

class CMatchDrawing
{
public:
    static constexpr int kWidth = 240, kHeight = 320;

    CMatchDrawing();
    ~CMatchDrawing();
    CMatchDrawing(const CMatchDrawing&) = delete;
    CMatchDrawing& operator=(const CMatchDrawing&) = delete;

    CApp* GetApp() { return &m_app; }
    CM3DRenderer* GetRenderer() const { return m_app.m_pModelRenderer; }

    // The match scene's loading: the texture list of the controller's stadium, weather
    // and time of day (a stadium number outside 0..8 becomes 0), the stadium, the view's
    // assets step by step, the camera attached and set to the normal view. False when a
    // step never ends.
    bool LoadAssets(MatchMachinery& w);
    // One frame of the machinery, drawn.
    void Frame(MatchMachinery& w);
    // The 3D frame of the current state without a tick: camera placed, match rendered.
    void Draw(MatchMachinery& w);
    bool SavePng(const std::string& path) const;
    const std::vector<RGB565>& GetPixels() const { return m_aPixels; }
    CStadium& GetStadium() { return m_stadium; }
    // What the render context dropped since the drawing began.
    const RenderDropCounts& GetDrops() const;

private:
    CDevice* m_pPrevious;
    CApp m_app;
    CDevice m_device{&m_app};
    std::vector<RGB565> m_aPixels;
    CTextureList m_textures;
    CStadium m_stadium;
};
