// The application object: owns everything that lives for the whole run apart from what
// CDevice owns, builds it in a fixed order in Init, and runs the current top-level scene once
// per frame (scene switches, input, sound, staged loading). Also the pause, focus-loss and
// resume paths, the landscape message, the fonts and the key map.
#pragma once
#include "app/SceneId.h"
#include "graphics/renderer/CCamera.h"
#include "graphics/renderer/CRenderDevice.h"

#include <cstdint>

class CAchievements;
class CDisplay;
class CFont;
class CGraphics;
class CKeyInput;
class CM3DRenderer;
class CMatch;
class CMatchController;
class TeamManager;
class CMatchCamera;
class COrientationSetting;
class CResourcePack;
class CResourcePackList;
class CSaveData;
class CScene;
class CScreenManager;
class CSoundManager;
class CStylus;
class MatchPoints;
struct TouchLayout;

class CApp
{
public:
    static constexpr int kKeyMapSize = 12;
    static constexpr int kLandscapeText = 1060;
    static constexpr const char* kPackName = "res.pak";

    CApp();
    ~CApp();
    CApp(const CApp&) = delete;
    CApp& operator=(const CApp&) = delete;

    // Builds everything at start-up; false (logged) when the match container cannot be
    // built, and start-up stops.
    bool Init();
    // The scene runner, once per frame.
    void Update();
    void RenderScene();
    // The scene of that id (SceneId), or null for any other id.
    CScene* CreateScene(int id);
    // Stops all sound unless the splash scene is current; the switch happens at the next
    // Update.
    void RequestScene(int id);
    // 0 portrait, 1 landscape.
    void SetScreenSize(int landscape);
    bool IsLandscape() const;

    void Pause();
    void OnFocusLost();
    void Resume();
    void ResumeSound();

    // Gives the back buffer of that index (CDisplay::kPortrait or kLandscape) the size
    // width x height and points the 2D context at it.
    void TargetBackBuffer(int index, int width, int height);
    void DrawLandscapeMessage(int width, int height);
    void LoadFonts();
    void SetKeyMap();

    // The touch layout of the current context, variant 0..2.
    const TouchLayout* GetTouchLayout(int variant) const;
    // The value of the zone of the current layout under the pen, or -1.
    int HitTouchZone() const;
    // The match container's controller and team manager (null before they are made).
    CMatchController* GetMatchController() const;
    TeamManager* GetMatchTeamManager() const;

    CResourcePack* m_pResourcePack = nullptr;
    CResourcePackList* m_pResourcePackList = nullptr;
    CDisplay* m_pDisplay = nullptr;
    CRenderDevice m_renderDevice;
    CCamera m_camera;
    CM3DRenderer* m_pModelRenderer = nullptr;
    CScreenManager* m_pScreenManager = nullptr;
    CMatchCamera* m_pMatchCamera = nullptr;
    int m_nScreenWidth = 240;
    int m_nScreenHeight = 320;
    int m_nLanguage = 0;
    CMatch* m_pMatch = nullptr;
    int m_nMatchType = 0;
    CScene* m_pScene = nullptr;
    int m_nSceneId = 0;
    int m_nNextSceneId = 0;
    CGraphics* m_pGraphics = nullptr;
    CFont* m_pFontSmall = nullptr;
    CFont* m_pFontMedium = nullptr;
    CFont* m_pFontLarge = nullptr;
    CKeyInput* m_pKeyInput = nullptr;
    CStylus* m_pStylus = nullptr;
    uint8_t m_bQuit = 0;
    uint8_t m_bShowPlayerSpeed = 0;
    uint8_t m_bDebugScreenOpen = 0; // a debug screen runs over the match
    uint8_t m_bDemo = 1;
    uint8_t m_bPauseMenuOpen = 0;
    CSoundManager* m_pSoundManager = nullptr;
    CSaveData* m_pSaveData = nullptr;
    CAchievements* m_pAchievements = nullptr;
    MatchPoints* m_pMatchPoints = nullptr;
    COrientationSetting* m_pOrientation = nullptr;
    int m_anKeyMap[kKeyMapSize] = {};
    int m_anKeyMapAlt[kKeyMapSize] = {};
    int* m_pKeyMap = nullptr;
    int m_nDefaultHalfLength = 0;
    int m_nDefaultSetting2 = 0;
    uint8_t m_bPaused = 0;
    uint8_t m_bFocusLost = 0;

private:
    void ReadSettings();
    // All three fonts have their pictures.
    bool HasFonts() const;
    void RestartSound();
    void SetResumed();
};
