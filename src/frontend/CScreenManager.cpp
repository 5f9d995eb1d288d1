/*
 * Owns the menu screens and the pictures they share, and passes control to one screen at a time.
 * CreateAllScreens builds the screens in id order and runs each one's loading to its end.
 * SwitchScreen then moves the current id, with Leave on the old screen and Enter on the new, while
 * UpdateCurrent and DrawCurrent hand the frame to whichever screen is current. The screens reach
 * back through their manager pointer for shared state such as the menu mode and the resume flag.
 */
#include "frontend/CScreenManager.h"

#include "app/CApp.h"
#include "app/CDisplay.h"
#include "app/CFile.h"
#include "app/CMemoryStream.h"
#include "app/CSoundManager.h"
#include "app/Log.h"
#include "app/RunTrace.h"
#include "frontend/CAchievementsScreen.h"
#include "frontend/CCompetitionConfirmScreen.h"
#include "frontend/CCompetitionDrawScreen.h"
#include "frontend/CCompetitionHubScreen.h"
#include "frontend/CCompetitionLoadScreen.h"
#include "frontend/CCompetitionOverScreen.h"
#include "frontend/CCompetitionSelectScreen.h"
#include "frontend/CCompetitionSettingsScreen.h"
#include "frontend/CCompetitionStatsScreen.h"
#include "frontend/CControlsScreen.h"
#include "frontend/CCupBracketScreen.h"
#include "frontend/CDebugCameraScreen.h"
#include "frontend/CDebugSituationScreen.h"
#include "frontend/CFixturesScreen.h"
#include "frontend/CFormationMiniMap.h"
#include "frontend/CHostGameScreen.h"
#include "frontend/CKitSelectScreen.h"
#include "frontend/CLineupScreen.h"
#include "frontend/CMainMenuScreen.h"
#include "frontend/CMatchSettingsScreen.h"
#include "frontend/CMatchStatsScreen.h"
#include "frontend/CMatchTeamsScreen.h"
#include "frontend/CMenuScreen.h"
#include "frontend/CModelViewerScreen.h"
#include "frontend/COptionsScreen.h"
#include "frontend/COrientationScreen.h"
#include "frontend/CPauseMenuScreen.h"
#include "frontend/CPlayMenuScreen.h"
#include "frontend/CQuitGameScreen.h"
#include "frontend/CQuitMatchScreen.h"
#include "frontend/CStandingsScreen.h"
#include "frontend/CTacticsScreen.h"
#include "frontend/CTeamSelectScreen.h"
#include "frontend/CTrainingMenuScreen.h"
#include "frontend/FrontendPictures.h"
#include "frontend/MenuSpriteAnim.h"
#include "frontend/TextScreens.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"

#include <cstdint>
#include <cstring>

// The position in this table is also the index in m_apFlagAtlas, so the order matters to whoever
// picks an atlas by number.
const char* const CScreenManager::kFlagAtlasNames[kFlagAtlasCount] = {
    "menu_flag_national.gtx", "menu_flag_England.gtx", "menu_flag_Italian.gtx",
    "menu_flag_French.gtx",   "menu_flag_Spanish.gtx", "menu_flag_Bungesliga.gtx",
    "menu_flag_other.gtx"};

CScreenManager::CScreenManager(CApp* pApp) : m_pApp(pApp) {}

CScreenManager::~CScreenManager()
{
    // The screens are held by plain pointers and belong to the manager; a slot that was not filled
    // is null, which delete accepts.
    for (CMenuScreen* pScreen : m_apScreens)
        delete pScreen;
}

int CScreenManager::LoadResources()
{
    m_pMenuSprite = std::make_unique<CSprite>("menu_select");
    // Slot 0 is the one the quit questions restart for their focus bar.
    m_pMenuSprite->SetAnim(0, MENU_ANIM_FOCUS_BAR, true);
    m_pBackground = LoadPalettedPicture("menu_bg.gtx", false);
    LoadFlagAtlases();
    m_pFormationMiniMap = std::make_unique<CFormationMiniMap>(this);
    m_pVersus = LoadPalettedPicture("vs.gtx", false);
    // The transparency of this picture comes from a second file, so the picture must exist before
    // the mask is attached to it.
    CMemoryStream mask("vs_mask.gtx");
    m_pVersus->LoadAlphaMap(mask, "vs_mask.gtx");
    m_pSoftCorner = LoadPalettedPicture("softcorner.gtx", true);
    m_pBigFlags = LoadPalettedPicture("Flag.gtx", false);
    LoadTouchZones();
    return 1;
}

void CScreenManager::LoadFlagAtlases()
{
    // The first atlas alone is loaded with the flag set.
    for (int i = 0; i < kFlagAtlasCount; ++i)
        m_apFlagAtlas[i] = LoadPalettedPicture(kFlagAtlasNames[i], i == 0);
}

// Reads the touch table: for each record a 4-byte zone count, then that many zones. A record that
// cannot be read whole ends the loading, and the records before it stay usable.
void CScreenManager::LoadTouchZones()
{
    // Cleared first, so that without the file, or after an early end, the remaining layouts have
    // no zones.
    std::memset(m_aTouchLayouts, 0, sizeof m_aTouchLayouts);
    CFile file;
    if (!file.Open(kTouchFileName, kFileModeRead))
        return;
    for (int k = 0; k < kTouchRecords; ++k)
    {
        TouchLayout& layout = m_aTouchLayouts[k];
        int32_t count = 0;
        if (file.Read(&count, 4) != 4)
        {
            LogError("%s: ends before its %d layouts", kTouchFileName, kTouchRecords);
            break;
        }
        // An empty record has no zone data to pass, so the next count follows directly.
        if (count <= 0)
            continue;
        // The table holds 80 zones a record: the zones after them are read past.
        const int32_t kept = count < kTouchZonesPerLayout ? count : kTouchZonesPerLayout;
        if (count > kTouchZonesPerLayout)
            LogError("%s: record %d has %d zones; the first %d are kept", kTouchFileName, k,
                     int(count), kTouchZonesPerLayout);
        // For a count of 90 with room for 80, 80 zones are read and the bytes of the other 10 are
        // skipped to reach the next record.
        const int32_t bytes = kept * int32_t(sizeof(TouchZone));
        // The count comes from the file and may be huge, so the product is formed in 64 bits and
        // compared with INT32_MAX before it is narrowed for Seek.
        const int64_t skipped = int64_t(count - kept) * int64_t(sizeof(TouchZone));
        // The zones are read straight into the structure, so the layout of TouchZone in memory
        // must match the file.
        if (file.Read(layout.zones, bytes) != bytes ||
            (skipped > 0 &&
             (skipped > INT32_MAX || !file.Seek(int32_t(skipped), kFileSeekCurrent))))
        {
            // A short read may have filled some zones; they are wiped with the rest of the record.
            std::memset(&layout, 0, sizeof layout);
            LogError("%s: ends inside record %d", kTouchFileName, k);
            break;
        }
        // Set only after the zones are in and the surplus is passed, so a positive count means
        // complete data.
        layout.count = kept;
    }
    file.Close();
}

// The caller takes ownership of the new screen. An id without a case gives null.
CMenuScreen* CScreenManager::CreateScreen(int id)
{
    switch (id)
    {
    case SCREEN_MAIN_MENU:
        return new CMainMenuScreen(this);
    case SCREEN_PAUSE_MENU:
        return new CPauseMenuScreen(this);
    case SCREEN_KIT_SELECT:
        return new CKitSelectScreen(this);
    case SCREEN_MATCH_SETTINGS:
        return new CMatchSettingsScreen(this);
    case SCREEN_MATCH_TEAMS:
        return new CMatchTeamsScreen(this);
    case SCREEN_TACTICS:
        return new CTacticsScreen(this);
    case SCREEN_LINEUP:
        return new CLineupScreen(this);
    case SCREEN_PLAY_MENU:
        return new CPlayMenuScreen(this);
    case SCREEN_COMPETITION_SELECT:
        return new CCompetitionSelectScreen(this);
    case SCREEN_COMPETITION_LOAD:
        return new CCompetitionLoadScreen(this);
    case SCREEN_COMPETITION_CONFIRM:
        return new CCompetitionConfirmScreen(this);
    case SCREEN_COMPETITION_SETTINGS:
        return new CCompetitionSettingsScreen(this);
    case SCREEN_TEAM_SELECT:
        return new CTeamSelectScreen(this);
    case SCREEN_COMPETITION_DRAW:
        return new CCompetitionDrawScreen(this);
    case SCREEN_FIXTURES:
        return new CFixturesScreen(this);
    case SCREEN_COMPETITION_HUB:
        return new CCompetitionHubScreen(this);
    case SCREEN_DEBUG_CAMERA:
        return new CDebugCameraScreen(this);
    case SCREEN_DEBUG_SITUATION:
        return new CDebugSituationScreen(this);
    case SCREEN_TRAINING_MENU:
        return new CTrainingMenuScreen(this);
    case SCREEN_OPTIONS:
        return new COptionsScreen(this);
    case SCREEN_MODEL_VIEWER:
        return new CModelViewerScreen(this);
    case SCREEN_MATCH_STATS:
        return new CMatchStatsScreen(this);
    case SCREEN_QUIT_MATCH:
        return new CQuitMatchScreen(this);
    case SCREEN_CONTROLS:
        return new CControlsScreen(this);
    case SCREEN_COMPETITION_STATS:
        return new CCompetitionStatsScreen(this);
    case SCREEN_ORIENTATION:
        return new COrientationScreen(this);
    case SCREEN_CUP_BRACKET:
        return new CCupBracketScreen(this);
    case SCREEN_STANDINGS:
        return new CStandingsScreen(this);
    case SCREEN_HOST_GAME:
        return new CHostGameScreen(this);
    case SCREEN_ACHIEVEMENTS:
        return new CAchievementsScreen(this);
    case SCREEN_MESSAGE:
        return new CMessageScreen(this);
    case SCREEN_COMPETITION_OVER:
        return new CCompetitionOverScreen(this);
    case SCREEN_NOTICE:
        return new CNoticeScreen(this);
    case SCREEN_CREDITS:
        return new CCreditsScreen(this);
    case SCREEN_QUIT_GAME:
        return new CQuitGameScreen(this);
    default:
        return nullptr;
    }
}

// m_nLoadedScreens is both the progress and the id being loaded. It moves on only when LoadStep
// returns 1, so a screen that loads in several steps is called again and again without being
// created twice. Each id below SCREEN_COUNT needs a case in CreateScreen, because the result is
// used at once.
void CScreenManager::CreateAllScreens()
{
    while (m_nLoadedScreens < SCREEN_COUNT)
    {
        CMenuScreen*& pScreen = m_apScreens[m_nLoadedScreens];
        if (pScreen == nullptr)
            pScreen = CreateScreen(m_nLoadedScreens);
        if (pScreen->LoadStep() == 1)
            ++m_nLoadedScreens;
    }
}

// An id outside the table means that no screen is current; the callers test for null instead of
// checking the range themselves.
CMenuScreen* CScreenManager::GetCurrentScreen() const
{
    return m_nCurrentScreen >= 0 && m_nCurrentScreen < SCREEN_COUNT ? m_apScreens[m_nCurrentScreen]
                                                                    : nullptr;
}

void CScreenManager::SwitchScreenHighlighted(int id)
{
    // The seed is taken from the old screen, so this must happen before SwitchScreen changes the
    // current id.
    if (CMenuScreen* pOld = GetCurrentScreen())
        m_nSwitchHighlight = pOld->m_nHighlightSeed + 1;
    SwitchScreen(id);
}

// The old screen leaves while it is still the current one, and both ids are updated before Enter,
// which can therefore ask where the player came from.
void CScreenManager::SwitchScreen(int id)
{
    if (CMenuScreen* pOld = GetCurrentScreen())
        pOld->Leave();
    m_nPreviousScreen = m_nCurrentScreen;
    m_nCurrentScreen = id;
    CMenuScreen* pNew = GetCurrentScreen();
    // The old screen has already been left here, so with an id that has no screen, updates and
    // drawing do nothing until the next switch.
    if (pNew == nullptr)
        return;
    RunTrace("screen %d", id);
    StartTitleMusic(id);
    // The defaults go in before Enter so that a screen can override them; the quit questions move
    // the cursor to 1 there.
    pNew->m_nCursor = 0;
    pNew->m_nLastTouch = CMenuScreen::kNoTouch;
    pNew->Enter();
}

void CScreenManager::StartTitleMusic(int id)
{
    const bool bTitleScreen = id == SCREEN_MAIN_MENU || id == SCREEN_PAUSE_MENU ||
                              id == SCREEN_LINEUP || id == SCREEN_COMPETITION_HUB ||
                              id == SCREEN_TRAINING_MENU;
    CSoundManager* pSound = m_pApp != nullptr ? m_pApp->m_pSoundManager : nullptr;
    // Music that is already the title track is left alone, so going from the main menu to the
    // line-up does not restart it. Other screens leave the current music as it is.
    if (!bTitleScreen || pSound == nullptr || pSound->m_nCurrentMusic == kTitleMusic)
        return;
    pSound->StopAll();
    pSound->PlayMusic(kTitleMusic, true);
}

void CScreenManager::UpdateCurrent()
{
    if (CMenuScreen* pScreen = GetCurrentScreen())
        pScreen->Update();
    // The resume flag lasts for one update: a screen that ignores it does not pass it on to a
    // later frame or another screen.
    m_bResumed = 0;
}

void CScreenManager::DrawCurrent(CGraphics& g)
{
    if (CMenuScreen* pScreen = GetCurrentScreen())
        pScreen->Draw(g);
}

bool CScreenManager::IsPortrait() const
{
    // Without an application or a display the answer is portrait.
    return m_pApp == nullptr || m_pApp->m_pDisplay == nullptr || !m_pApp->m_pDisplay->IsLandscape();
}

// The result can be null when no sprite is held for the current orientation, so callers have to
// test it.
CSprite* CScreenManager::GetMenuSprite() const
{
    return IsPortrait() ? m_pMenuSprite.get() : m_pMenuSpriteLandscape.get();
}

CPalettedImage* CScreenManager::GetBackground() const
{
    return IsPortrait() ? m_pBackground.get() : m_pBackgroundLandscape.get();
}

void CScreenManager::SetSpriteAnim(int slot, int anim)
{
    // Only the sprite of the current orientation gets the animation; the other one keeps its slots
    // as they were.
    if (CSprite* pSprite = GetMenuSprite())
        pSprite->SetAnim(slot, anim, true);
}

TouchLayout* CScreenManager::GetTouchRecord(int variant, int layout)
{
    if (variant < 0 || variant >= kTouchVariants || layout < 0 || layout >= kTouchLayouts)
        return nullptr;
    // The variants of one layout lie next to each other, so layout 1, variant 0 is at index
    // kTouchVariants. The pointer leads into the manager's own table and is not the caller's to
    // free.
    return &m_aTouchLayouts[layout * kTouchVariants + variant];
}
