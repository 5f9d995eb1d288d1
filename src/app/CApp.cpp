/*
 * Builds the objects that live for the whole run, in an order where later ones take pointers to
 * earlier ones, then drives one top-level scene at a time. Init must succeed before Update is
 * called, because a running scene needs the input and sound objects. A scene switch takes two
 * steps: RequestScene only notes the id, and the next Update deletes the old scene and makes the
 * new one. The scene's stage then decides whether that frame loads, runs or does nothing.
 */
#include "app/CApp.h"

#include "app/CDevice.h"
#include "app/CDisplay.h"
#include "app/CKeyInput.h"
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"
#include "app/CSaveData.h"
#include "app/CScene.h"
#include "app/CSoundManager.h"
#include "app/CStylus.h"
#include "app/DataPath.h"
#include "app/Log.h"
#include "app/RunTrace.h"
#include "app/StringInGame.h"
#include "frontend/CLanguageScene.h"
#include "frontend/CLogoScene.h"
#include "frontend/CMenuScene.h"
#include "frontend/COrientationSetting.h"
#include "frontend/CPartnerLogoScene.h"
#include "frontend/CScreenManager.h"
#include "frontend/CSoundOptionScene.h"
#include "frontend/CSplashScene.h"
#include "frontend/CStadiumViewScene.h"
#include "frontend/CTestScene.h"
#include "frontend/MatchPoints.h"
#include "game/CAchievements.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/model/CM3DRenderer.h"
#include "match/CMatch.h"
#include "match/CMatchScene.h"
#include "platform/Platform.h"

#include <cstdio>
#include <string>

CApp::CApp() = default;

// Also works after Init has stopped half-way: members not yet made are still null, and deleting
// null does nothing.
CApp::~CApp()
{
    delete m_pMatchPoints;
    delete m_pScreenManager;
    // The current list is cleared before the pack and the list are freed, so no later lookup can
    // reach them through it.
    CResourcePackList::SetCurrent(nullptr);
    delete m_pResourcePack;
    delete m_pResourcePackList;
    delete m_pDisplay;
    delete m_pGraphics;
    delete m_pScene; // the match scene borrows the match container
    m_pScene = nullptr;
    delete m_pMatch;
    // Nulled so that GetMatchController and GetMatchTeamManager answer null while the remaining
    // objects are torn down.
    m_pMatch = nullptr;
    delete m_pModelRenderer;
    delete m_pKeyInput;
    delete m_pStylus;
    delete m_pSoundManager;
    delete m_pOrientation;
    delete m_pAchievements;
    delete m_pSaveData;
    delete m_pFontSmall;
    delete m_pFontMedium;
    delete m_pFontLarge;
    StringInGame::Free();
    m_renderDevice.DestroySurface();
}

// On false the objects made so far stay in their members, and the destructor frees them.
bool CApp::Init()
{
    m_pResourcePack = new CResourcePack;
    m_pResourcePackList = new CResourcePackList;
    const bool bPackOpen = m_pResourcePack->Open(kPackName);
    // Read before the branch below, which deletes the pack when it did not open.
    const bool bPackRefused = m_pResourcePack->IsRefused();
    if (bPackOpen)
        m_pResourcePackList->Add(m_pResourcePack);
    else
    {
        delete m_pResourcePack;
        m_pResourcePack = nullptr;
        m_pResourcePackList->NotePackFailed();
    }
    // The list is made current even without a pack, and before the objects below start loading
    // their data.
    CResourcePackList::SetCurrent(m_pResourcePackList);

    m_pDisplay = new CDisplay;
    m_pDisplay->Create();
    m_pGraphics = new CGraphics;
    const int orientation = m_pDisplay->GetOrientation();
    // Orientations 1 and 4 select portrait (0); every other value selects landscape (1).
    SetScreenSize(orientation == 1 || orientation == 4 ? 0 : 1);
    m_pKeyInput = new CKeyInput(this);
    m_pStylus = new CStylus;
    CDevice* pDevice = CDevice::GetInstance();
    m_pModelRenderer =
        new CM3DRenderer(pDevice != nullptr ? pDevice->m_pRenderContext : nullptr, this);

    m_pMatch = new CMatch(this);
    m_pSoundManager = new CSoundManager;
    m_pSoundManager->Load();
    m_pMatch->SetSoundManager(m_pSoundManager);
    m_pOrientation = new COrientationSetting;
    // Starts as pending so that at least one step runs. The loop then builds the whole match
    // within this call, and any end state but complete stops start-up.
    int32_t built = CMatch::kLoadPending;
    while (built == CMatch::kLoadPending)
        built = m_pMatch->LoadStep(m_pModelRenderer);
    if (built != CMatch::kLoadComplete)
        return false;
    m_pSoundManager->m_pTeamManager = m_pMatch->m_pTeamManager;
    m_pAchievements = new CAchievements;
    m_pAchievements->Init(this);
    m_pMatchPoints = new MatchPoints(this);

    m_pScreenManager = new CScreenManager(this);
    m_pScreenManager->LoadResources();
    LoadFonts();
    m_pScreenManager->CreateAllScreens();

    m_pSaveData = new CSaveData;
    SetKeyMap();
    m_pKeyMap = m_anKeyMap;
    // Needs the sound manager and the achievements made above, and sets m_nLanguage, which the
    // text loading on the next line uses.
    ReadSettings();
    const bool bTexts = StringInGame::Load(m_nLanguage);
    // A refused pack is tolerated when the texts and all three fonts were still loaded.
    if (bPackRefused && !(bTexts && HasFonts()))
    {
        // Without texts and fonts every screen would stay blank: say so and stop. (A pack
        // that is not there at all leaves the data folder to hold the data.)
        const std::string pack = DataFilePath(kPackName);
        char text[512];
        std::snprintf(text, sizeof text,
                      "The game data %s is damaged, and its folder does not hold the "
                      "files in its place. Install the game again.",
                      pack.c_str());
        LogError("%s: start-up stops", pack.c_str());
        PlatformErrorBox(text);
        return false;
    }
    if (m_nSceneId != SCENE_SPLASH)
        m_pSoundManager->StopAll();
    // No scene is made here; the first Update creates the logo scene.
    m_nNextSceneId = SCENE_LOGO;
    return true;
}

bool CApp::HasFonts() const
{
    for (const CFont* font : {m_pFontSmall, m_pFontMedium, m_pFontLarge})
        if (font == nullptr || font->GetImage() == nullptr)
            return false;
    return true;
}

// If the save data cannot be opened, the sound is muted and the language, half length and second
// setting keep their initial 0.
void CApp::ReadSettings()
{
    if (m_pSaveData->OpenOrCreate() != 0)
    {
        m_pSoundManager->SetVolume(0);
        return;
    }
    // Turns the saved level into a volume: levels 0 to 3 give 0, 33, 66 and 99.
    m_pSoundManager->SetVolume(m_pSaveData->GetVolumeLevel() * 33);
    m_pAchievements->LoadFromBuffer(*m_pSaveData);
    m_nLanguage = m_pSaveData->GetLanguage();
    m_nDefaultSetting2 = m_pSaveData->GetDefaultSetting2();
    m_nDefaultHalfLength = m_pSaveData->GetDefaultHalfLength();
}

void CApp::Update()
{
    if (m_nNextSceneId != SCENE_NONE)
    {
        // Cleared before the new scene is made: its constructor must not see the old one.
        delete m_pScene;
        m_pScene = nullptr;
        m_pScene = CreateScene(m_nNextSceneId);
        // Set after the scene is made, so during its constructor m_nSceneId still names the
        // previous scene.
        m_nSceneId = m_nNextSceneId;
        m_nNextSceneId = SCENE_NONE;
        RunTrace("scene %d%s", m_nSceneId, m_pScene != nullptr ? "" : " (none)");
    }
    // Without a scene the input is left as it is until one is requested.
    if (m_pScene == nullptr)
        return;
    // Input and sound are brought up to date before the scene, so it works with this frame's keys
    // and pen.
    m_pKeyInput->Update();
    m_pStylus->Update();
    m_pSoundManager->Update(PlatformTicks());
    switch (m_pScene->m_nStage)
    {
    case CScene::kLoading:
        // The frame in which LoadStep returns true also gets its first Update, without counting in
        // m_nFrame.
        if (m_pScene->LoadStep())
            m_pScene->Update();
        break;
    case CScene::kRunning:
    // A paused scene is still updated and its frames counted; holding still is left to the scene
    // itself.
    case CScene::kPaused:
        m_pScene->Update();
        ++m_pScene->m_nFrame;
        break;
    default:
        break;
    }
}

void CApp::RenderScene()
{
    if (m_pScene != nullptr)
        m_pScene->Render();
}

// The caller owns the result. With an unknown id, Update is left without a scene and idles until
// another one is requested.
CScene* CApp::CreateScene(int id)
{
    switch (id)
    {
    case SCENE_TEST:
        return new CTestScene(this);
    case SCENE_MENU:
        return new CMenuScene(this);
    case SCENE_MATCH:
        return new CMatchScene(this);
    case SCENE_SPLASH:
        return new CSplashScene(this);
    case SCENE_LOGO:
        return new CLogoScene(this);
    case SCENE_PARTNER_LOGO:
        return new CPartnerLogoScene(this);
    case SCENE_SOUND_OPTION:
        return new CSoundOptionScene(this);
    case SCENE_STADIUM_VIEW:
        return new CStadiumViewScene(this);
    case SCENE_LANGUAGE:
        return new CLanguageScene(this);
    default:
        return nullptr;
    }
}

// May be called from within the running scene, since nothing is deleted here. If two requests come
// before the next Update, the later one wins.
void CApp::RequestScene(int id)
{
    // Sound that plays during the splash scene carries on into the scene that follows it.
    if (m_nSceneId != SCENE_SPLASH)
        m_pSoundManager->StopAll();
    m_nNextSceneId = id;
}

// Answers false while there is no display yet.
bool CApp::IsLandscape() const
{
    return m_pDisplay != nullptr && m_pDisplay->IsLandscape();
}

CMatchController* CApp::GetMatchController() const
{
    return m_pMatch ? m_pMatch->m_pController : nullptr;
}

TeamManager* CApp::GetMatchTeamManager() const
{
    return m_pMatch ? m_pMatch->m_pTeamManager : nullptr;
}
