// CMatchScene: the six load stages, the demo set-up and the loading screen.
#include "match/CMatchScene.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CDisplay.h"
#include "app/FixedMath.h"
#include "app/Random.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "game/CAchievements.h"
#include "game/CMatchController.h"
#include "game/human/CInputControllerList.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"
#include "graphics/model/CM3DRenderer.h"
#include "match/CMatch.h"
#include "match/CMatchCamera.h"
#include "match/CMatchView.h"
#include "match/CTutorialHud.h"
#include "match/MatchCaption.h"
#include "match/MatchFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Indexed by language, so the order must follow the language numbers. A language added without a
// code here would leave a null pointer that LoadSprites turns into a string.
constexpr const char* kEventCodes[StringInGame::kLanguageCount] = {"EN", "FR", "DE", "IT",
                                                                   "SP", "PT", "BR"};
constexpr int kStadiumStep = 0;
constexpr int kAssetsStep = 9;
constexpr int kCameraStep = 19;
constexpr int kDemoFirstStadium = 2;
constexpr int kDemoStadiums = 7;
// Intro figure ranges by weather (clear, rain, snow): {A low, A high, B low, B high}.
constexpr int kIntroFigures[3][4] = {{1, 4, 10, 30}, {1, 4, 5, 20}, {1, 4, -10, 0}};
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kBoxGrey = 0xFFA0A0A0;
constexpr uint32_t kBarOutline = 0xFF202020;
constexpr uint32_t kBarFill = 0xFFC18443;
constexpr int kBoxW = 160, kBoxH = 50;

// RandomRange of presentation figures: from ViewRand, so the match's stream stays.
int ViewRange(int a, int b)
{
    if (a == b)
        return a;
    return std::min(a, b) + ViewRand() % (std::abs(a - b) + 1);
}
} // namespace

bool CMatchScene::LoadSetup()
{
    const int orientation =
        m_pApp->m_pDisplay != nullptr ? m_pApp->m_pDisplay->GetOrientation() : 1;
    // Orientations 1 and 4 choose screen size 0, the others 1. Without a display the orientation
    // counts as 1.
    m_pApp->SetScreenSize(orientation == 1 || orientation == 4 ? 0 : 1);
    CInputControllerList& inputs = *m_pMatch->m_pInputs;
    // The old controllers go first, and the count per team comes last because it needs the new
    // ones.
    inputs.Clear();
    inputs.CreateControllers();
    inputs.CountPerTeam();
    // SetupDemo starts the match itself, so the normal start below must not run as well. The intro
    // figures then keep their initial 0.
    if (m_pApp->m_bDemo)
    {
        SetupDemo();
        return true;
    }
    CMatchController& controller = *m_pMatch->m_pController;
    controller.StartMatch(m_pApp->m_nMatchType);
    // The clamp keeps the row inside the three-row table. Weather 2 picks the last row: figure A
    // from 1 to 4, figure B from -10 to 0.
    const int weather = std::clamp(controller.m_nWeather, 0, 2);
    const int* f = kIntroFigures[weather];
    m_nIntroFigureA = ViewRange(f[0], f[1]);
    m_nIntroFigureB = ViewRange(f[2], f[3]);
    return true;
}

void CMatchScene::SetupDemo()
{
    CMatchController& controller = *m_pMatch->m_pController;
    TeamManager& teams = *m_pMatch->m_pTeamManager;
    CGameDatabase& db = CDevice::GetInstance()->GetDatabase();
    teams.m_Context.m_nDifficulty = 0;
    teams.m_aTeams[1].SetSquadOrder();
    for (int t = 0; t < 2; ++t)
    {
        teams.m_aTeams[t].LoadTeamData(-1, db);
        teams.m_aTeams[t].LoadFormation(t);
    }
    // Must follow LoadTeamData, which supplies the team info read here. Team B gets formation 1
    // whatever its data says.
    teams.m_aTeams[0].m_nDefaultFormation = teams.m_aTeams[0].m_TeamInfo.m_uDefaultFormation;
    teams.m_aTeams[1].m_nDefaultFormation = 1;
    controller.StartMatch(MATCH_TYPE_NORMAL);
    // Set after StartMatch so that it cannot overwrite these choices. The stadium is 2 to 8: a
    // random 15 leaves remainder 1 and gives stadium 3. These draws come from GameRand, unlike the
    // intro figures.
    controller.m_nStadium = kDemoFirstStadium + GameRand() % kDemoStadiums;
    controller.m_bNight = GameRand() % 2;
    controller.m_nWeather = 0;
}

bool CMatchScene::LoadTextures()
{
    LoadMatchTextures(m_textures, *m_pMatch->m_pController);
    return true;
}

// Does one step a call and returns false while more remain. Step 0 loads the stadium, step 9 the
// view's assets and step 19 sets up the camera and finishes; the steps between only advance the
// loading bar.
bool CMatchScene::LoadModels()
{
    const CMatchController& c = *m_pMatch->m_pController;
    switch (m_nModelStep++)
    {
    case kStadiumStep:
        m_Stadium.Load(m_pRenderer, m_pCamera, &m_textures, c.m_nStadium, c.m_nWeather, c.m_bNight);
        return false;
    case kAssetsStep:
        // A result other than 0 means assets remain, so the counter goes back to 9 and the next
        // call repeats this step. The loading bar stands still meanwhile.
        if (m_pMatch->m_pView->LoadAssets(&m_textures) != 0)
            --m_nModelStep;
        return false;
    case kCameraStep:
        m_pCamera->Attach(m_pMatch);
        m_pCamera->RequestType(CAMERA_NORMAL);
        return true;
    default:
        // The counter has already moved on here, so steps 1 to 18 give false; a call after the
        // camera step sees 21 and gives true.
        return m_nModelStep > kModelSteps;
    }
}

bool CMatchScene::LoadSprites()
{
    m_pArrowSprite = std::make_unique<CSprite>("arrow");
    m_pEventSprite = std::make_unique<CSprite>();
    const int language = std::clamp(m_pApp->m_nLanguage, 0, StringInGame::kLanguageCount - 1);
    // The sprite data depends on the language, but every language shares one image: language 3
    // loads the data of zi_IT with the picture of zi_EN.
    m_pEventSprite->LoadData((std::string("zi_") + kEventCodes[language]).c_str());
    m_pEventSprite->LoadImage("zi_EN");
    m_pInterfaceSprite = std::make_unique<CSprite>("menu_interface");
    m_pWeatherSprite = std::make_unique<CSprite>("weather");
    m_pVsGoalSprite = std::make_unique<CSprite>("match_vsgoal");
    m_pVsGoalSprite->SetAnim(0, 0, false);
    m_pCourtSprite = std::make_unique<CSprite>("court");
    m_pReplaySprite = std::make_unique<CSprite>("Replay");
    m_pPhotoSprite = std::make_unique<CSprite>("menu_photo_press");
    m_pMenuSprite = m_pApp->m_pScreenManager->GetMenuSprite();
    // Slots 0 to 3 get animations 22 to 25. The sprite belongs to the screen manager, so it may be
    // null and is not freed here.
    if (m_pMenuSprite != nullptr)
        for (int slot = 0; slot < 4; ++slot)
            m_pMenuSprite->SetAnim(slot, 22 + slot, true);
    // The caption gets a bare pointer to the photo sprite, so the sprite must exist first. It is
    // also declared before the caption in the class, hence destroyed after it.
    m_pCaption = std::make_unique<MatchCaption>(m_pApp, m_pPhotoSprite.get());
    m_pTutorialHud = std::make_unique<CTutorialHud>(m_pApp);
    m_pTutorialHud->Reset();
    const int type = m_pApp->m_nMatchType;
    // Set after Reset so that Reset cannot undo it. Outside the two drills the hint box stays off,
    // which also leaves pausing and the radar free.
    m_pTutorialHud->m_bActive = type == MATCH_TYPE_FIRST_DRILL || type == MATCH_TYPE_SECOND_DRILL;
    LoadLeagueFlag(0);
    LoadLeagueFlag(1);
    if (m_pApp->m_pAchievements != nullptr)
        m_pApp->m_pAchievements->ResetSquadGoals();
    m_nAimMarker = 0;
    return true;
}

bool CMatchScene::LoadProjection()
{
    Mat34 m;
    Mat34Identity(m);
    m_pRenderer->SetTransform(0, m);
    Mat34LookAt(Vec3{0, 100, 100}, Vec3{0, 0, 0}, Vec3{0, 1, 0}, m);
    m_pRenderer->SetTransform(1, m);
    // Looks along the same 45 degree line as the renderer's view above, from sixteen times as far.
    m_pApp->m_camera.LookAt(Vec3{0, 1600, 1600}, Vec3{0, 0, 0});
    m_pApp->m_camera.m_bDirty = 1;
    return true;
}

int CMatchScene::LoadingBarWidth(int modelStep, int loadStage)
{
    const int units = std::max(0, modelStep + loadStage);
    // Multiplies before dividing to keep the fraction: model step 10 and stage 3 give 13 * 130 /
    // 21 = 80, where dividing first would give 78. Sums over 21 are capped at 130, and a negative
    // sum gives 0.
    return std::min(kLoadingBarWidth, units * kLoadingBarWidth / kLoadingBarUnits);
}

void CMatchScene::DrawLoading(CGraphics& g)
{
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    m_nLoadingDots = (m_nLoadingDots + 1) % 8;
    g.m_uColor = kBlack;
    g.FillRect(0, 0, W, H);
    const int x0 = (W - kBoxW) / 2, y0 = (H - kBoxH) / 2;
    g.m_uColor = kBoxGrey;
    g.FillRect(x0 + 2, y0 + 2, kBoxW - 4, kBoxH - 4);
    m_pApp->m_pScreenManager->DrawFrame(g, x0, y0, kBoxW, kBoxH);
    const int x1 = (W - kLoadingBarWidth) / 2, y1 = y0 + 30;
    g.m_uColor = kBarOutline;
    g.DrawRect(x1 - 1, y1 - 1, kLoadingBarWidth + 1, 6);
    g.m_uColor = kBarFill;
    g.FillRect(x1, y1, LoadingBarWidth(m_nModelStep, m_nLoadStage), 5);
    CFont* pFont = m_pApp->m_pFontMedium;
    // The box and bar are already drawn, so only the text is dropped.
    if (pFont == nullptr || pFont->m_nHideLevel > 5)
        return;
    const char* szText = StringInGame::GetText(kLoadingText);
    char szLine[128];
    const int dots = (m_nLoadingDots + 1) % 8;
    // The precision cuts the seven dots to 0 to 7 of them. With at most 100 bytes of text the line
    // always fits the buffer.
    std::snprintf(szLine, sizeof szLine, "%.100s%.*s", szText, dots, ".......");
    // All seven dots are measured, not the current number, so the centred text doesn't shift as
    // they grow. Each Measure overwrites the width, so it is read before the next call.
    pFont->Measure(".......");
    const int dotsWidth = pFont->m_nMeasuredWidth;
    pFont->Measure(szText);
    const int textWidth = pFont->m_nMeasuredWidth;
    pFont->SetPalette(0);
    pFont->DrawString(g, szLine, (W - dotsWidth - textWidth) / 2, y1 - 16,
                      CFont::kLeft | CFont::kTop);
}
