// The match scene (id 3): loads the match's stadium, player assets and HUD pictures in six
// stages behind a loading screen, then runs one match tick a frame through the match
// container, handles the pause key, the instant-replay keys and the training hints, and
// draws the 3D picture, the HUD, the event captions and the hint box. The pause menu and
// the result screens of the menu system run over it.
#pragma once
#include "app/CScene.h"
#include "match/CStadium.h"

#include <cstdint>
#include <memory>

class CGraphics;
class CM3DRenderer;
class CMatch;
class CMatchCamera;
class CPalettedImage;
class CSprite;
class CTutorialHud;
class MatchCaption;
class Player;
struct ShotRange;
class Team;

class CMatchScene : public CScene
{
public:
    static constexpr int kModelSteps = 20;
    static constexpr int kLoadingBarWidth = 130;
    static constexpr int kLoadingBarUnits = 21; // 19 model sub-steps and the two stages
    static constexpr int kLoadingText = 1059;
    static constexpr int kPlayers = 22;

    explicit CMatchScene(CApp* pApp);
    ~CMatchScene() override;

    // Load stages 1 to 5 (stage 6 does nothing).
    bool LoadSetup();
    bool LoadTextures();
    bool LoadModels();
    bool LoadSprites();
    bool LoadProjection();
    bool LoadStage1() override { return LoadSetup(); }
    bool LoadStage2() override { return LoadTextures(); }
    bool LoadStage3() override { return LoadModels(); }
    bool LoadStage4() override { return LoadSprites(); }
    bool LoadStage5() override { return LoadProjection(); }

    void Render() override;
    void Update() override;
    // Ends a running instant replay, or starts a manual one when none runs.
    void ToggleReplay();
    bool IsTrainingHintShown() const;

    void SetupDemo();
    void SetupCamera();
    void HandleMenuKeys();
    void HandleReplayKeys();
    void DrawLoading(CGraphics& g);
    // The loading bar's width for a model sub-step and load-stage count, at most 130.
    static int LoadingBarWidth(int modelStep, int loadStage);

    // The HUD.
    void DrawHud(CGraphics& g, Player* pHuman);
    void UpdateRadar(Player* pHuman);
    void DrawRadar(CGraphics& g);
    void DrawPlayerPanels(CGraphics& g);
    void DrawPlayerPanel(CGraphics& g, Player* pPlayer);
    void DrawPenaltyPanel(CGraphics& g, Player* pPlayer);
    void DrawPowerGauge(CGraphics& g);
    void DrawEventCaption(CGraphics& g, int row);
    void DrawReplayPanel(CGraphics& g);
    void DrawSpeedPanel(CGraphics& g);
    void DrawSoftKeyHint(CGraphics& g);
    void DrawLineup(CGraphics& g, int team, int step);
    void DrawPlayerArrow(CGraphics& g, Player* pPlayer, int kind);
    // The point 20 pixels over the player's head on the screen, or (-100, -100) behind the
    // eye; side 0 on the screen, 1 off the right, 2 off the top, 3 off the left.
    void GetScreenPos(const Player* pPlayer, int& side, int& x, int& y) const;
    void DrawShootoutMark(CGraphics& g, int result, int x, int y);
    void LoadLeagueFlag(int team);
    // The goal mouth's segment on a goal bar e wide: its width G and start P, from a shot
    // range (a range of no width gives the whole bar).
    static void GoalBarSegment(const ShotRange& range, int e, int& G, int& P);
    // The "%02d:%02d" of a match clock in hundredths of a second.
    static void FormatClock(int32_t clock, char* szOut, int size);
    // The short-name text id's atlas group 0..6 and row in it.
    static void LeagueFlagOf(int shortNameId, int& group, int& row);

    // The player of the first input controller, and his team (team B for a competition
    // match the human plays away).
    Player* GetHumanPlayer() const;
    Team* GetHumanTeam() const;

    CM3DRenderer* m_pRenderer = nullptr;
    CMatchCamera* m_pCamera = nullptr;
    CMatch* m_pMatch = nullptr;
    CStadium m_Stadium;
    int32_t m_nModelStep = 0;
    std::unique_ptr<CSprite> m_pArrowSprite;
    std::unique_ptr<CSprite> m_pEventSprite;
    std::unique_ptr<CSprite> m_pInterfaceSprite;
    std::unique_ptr<CSprite> m_pWeatherSprite;
    std::unique_ptr<CSprite> m_pVsGoalSprite;
    std::unique_ptr<CSprite> m_pCourtSprite;
    CSprite* m_pMenuSprite = nullptr; // the screen manager's (borrowed)
    std::unique_ptr<CSprite> m_pPhotoSprite;
    std::unique_ptr<MatchCaption> m_pCaption;
    int32_t m_nLoadingDots = 0;
    // HUD state.
    int32_t m_nGaugeHold = 0;
    int32_t m_nBallRadarX = 0;
    int32_t m_nBallRadarY = 0;
    struct RadarPoint
    {
        int32_t x, y;
    };
    RadarPoint m_aRadarPos[kPlayers] = {};
    std::unique_ptr<CPalettedImage> m_apLeagueFlags[2];
    int32_t m_anLeagueFlagIndex[2] = {};
    int32_t m_nRadarSlide = 0;
    uint8_t m_bAimDir = 1;
    int32_t m_nAimMarker = 0;
    int32_t m_nGaugeValue = 0;
    int32_t m_anNameScroll[2] = {};
    // Replay and the rest.
    int32_t m_nReplayMode = 0;
    int32_t m_nReplayButton = 1;
    std::unique_ptr<CSprite> m_pReplaySprite;
    uint8_t m_bDebugOverlay = 0;
    int32_t m_nIntroFigureA = 0;
    int32_t m_nIntroFigureB = 0;
    std::unique_ptr<CTutorialHud> m_pTutorialHud;

private:
    int32_t m_anTraced[4] = {-1, -1, -1, -1}; // state, period, goals of A and B
    // A "match" line of the run trace whenever the state, period or score changed.
    void TraceMatch();
    void EndMatch();
    void RequestPause();
    bool IsPauseAllowed() const;
    void DrawScoreBar(CGraphics& g);
    void DrawShootoutTally(CGraphics& g);
    void DrawLetterbox(CGraphics& g);
    void DrawIntro(CGraphics& g);
    void DrawArrowsAndNames(CGraphics& g, Player* pHuman);
    void DrawLeagueFlag(CGraphics& g, int team, int x, int y);
    void UpdateGaugeValue(Player* pHuman);
    void DrawGoalBar(CGraphics& g, Player* pHuman, int x, int e);
    bool IsShootoutOnly() const;
    bool IsShootout() const;
};
