// The line-up screen (screen 6): the human team's 21 squad members in line-up order (eleven
// starters, then the bench); two positions are exchanged by marking one and selecting the
// other. From the pause menu it is the substitution screen, which keeps to the substitution
// rules. Beside the list a panel of three pages describes the focused player, and a walking
// 3D figure of him in the team's kit stands behind it (the preview).
#pragma once
#include "frontend/CMenuScreen.h"
#include "frontend/CPlayerFigure.h"
#include "frontend/CRadarChart.h"

#include <cstdint>
#include <memory>

class CFormationMiniMap;
class CM3DAnimation;
class CM3DAnimationList;
class CPalettedImage;
class CSprite;
class Team;
struct PlayerInfo;

class CLineupScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 51;
    static constexpr int kSquad = 21;
    static constexpr int kStarters = 11;
    static constexpr int kPages = 3;
    // Role flags of the starting positions.
    static constexpr int kRoleDefence = 1;
    static constexpr int kRoleMidfield = 2;
    static constexpr int kRoleAttack = 4;
    static constexpr int kRoleKeeper = 8;
    // The row the displays use when no row is focused.
    static constexpr int kDefaultRow = 10;
    static constexpr int kMaxSubstitutionCount = 14; // has played plus going off
    static constexpr const char* kStatusSpriteName = "menu_status";

    explicit CLineupScreen(CScreenManager* pManager);
    ~CLineupScreen() override;

    void OnKey() override;
    void OnTouch() override;
    int LoadStep() override;
    void DrawTitle(CGraphics& g) override;
    void Enter() override;
    void Leave() override;
    void PrevItem() override;
    void NextItem() override;
    void OnLeft() override;
    void OnRight() override;
    void OnSelect() override;
    void OnRightSoftKey() override;
    void OnLeftSoftKey() override;
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    void UpdateChart();
    // The focused player's position and ability texts.
    void UpdateTexts();
    // Whether a new order keeps to the substitution rules against the line-up in force.
    bool CanSubstitute(const int32_t* pOrder) const;
    // A sent-off player, or one with two yellow cards, at line-up position p.
    bool IsUnavailable(int p) const;
    // Rows shown by the layout column.
    int GetRowCount() const;
    // The line-up position the displays describe: the focused row's, or row 10's.
    int GetFocusedPosition() const;
    const PlayerInfo* GetPlayerAt(int p) const;

    // The preview: the focused player's texture, and its drawing.
    void RefreshPlayers();
    void DrawPreview(CGraphics& g);

    int32_t m_nPage = 0;
    int32_t m_nScroll = 0;
    int32_t m_nFocusedRow = -1;
    int32_t m_nMarked = -1;
    int32_t m_anRoleFlags[kStarters] = {};
    int32_t m_anLabelCodes[20] = {};
    char m_szAbilityText[144] = {};
    Team* m_pHumanTeam = nullptr;
    PlayerInfo* m_apSquadInfo[kSquad] = {};
    CRadarChart m_Chart;
    CFormationMiniMap* m_pMiniMap = nullptr;
    std::unique_ptr<CSprite> m_pStatusSprite;
    int32_t m_nKeyRepeat = 0;
    int32_t m_nTouchRepeat = 0;
    int32_t m_nNameTicker = 0;
    int32_t m_nAbilityTicker = 0;

    // The preview: the walking figure and the human team's two kits.
    CPlayerFigure m_Figure;
    std::unique_ptr<CM3DAnimationList> m_pAnimations;
    CM3DAnimation* m_pWalk = nullptr;
    std::unique_ptr<CPalettedImage> m_pKit;
    std::unique_ptr<CPalettedImage> m_pKeeperKit;
    int32_t m_nAnimCounter = 0;

private:
    bool InMatch() const;
    // The human team of the match and whether it is Team B.
    int HumanSide() const;
    // The focus moved: tickers, chart, preview texture and texts.
    void Refresh();
    // Tries the exchange of positions p and the marked one.
    void Exchange(int p);
    void LoadPreview();
    // The composition image and the human team's outfield and keeper kits, for a visit.
    void LoadKits();
    void DrawList(CGraphics& g);
    void DrawPage(CGraphics& g);
    void DrawAttributeBar(CGraphics& g, int value, int label, int x, int y, int width);
};
