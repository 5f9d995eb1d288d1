// Base of the top-level scenes: staged loading over several frames, then one Update and one
// Render per frame until the next scene replaces it. Holds an engine camera and two resource
// lists that die with the scene.
#pragma once
#include "graphics/2d/CNamedObjectList.h"
#include "graphics/2d/CTextureList.h"
#include "graphics/renderer/CCamera.h"

#include <cstdint>

class CApp;
class CGraphics;

class CScene
{
public:
    static constexpr int kLoading = 0;
    static constexpr int kRunning = 1;
    static constexpr int kPaused = 2;
    static constexpr int kLoadStageCount = 6;

    explicit CScene(CApp* pApp);
    virtual ~CScene();
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    // Runs the unfinished load stages in order until one reports unfinished; true (and the
    // scene running) once all six have finished.
    virtual bool LoadStep();
    // Each returns true when its work is done (false: call again next frame).
    virtual bool LoadStage5() { return true; }
    virtual bool LoadStage4() { return true; }
    virtual bool LoadStage3() { return true; }
    virtual bool LoadStage6() { return true; }
    virtual bool LoadStage2() { return true; }
    virtual bool LoadStage1() { return true; }
    virtual void OnUnload() {}
    virtual void Render() = 0;
    virtual void Update() = 0;

    // The profiler overlay, while m_bShowProfiler is set.
    void DrawProfiler(CGraphics& g);

    CApp* m_pApp;
    int m_nStage = kLoading;
    CCamera m_camera;
    CNamedObjectList m_objects;
    CTextureList m_textures;
    int m_nLoadStage = 0;
    uint8_t m_bShowProfiler = 0;
    int m_nFrame = 0;
};
