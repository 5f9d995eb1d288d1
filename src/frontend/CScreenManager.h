// The root of the menu system: owns the 35 menu screens and knows which one is current,
// switches between them (with the title music of the title screens), and holds what the
// screens share: the menu sprite and pictures, the flag atlases and the team groups that map
// team ids onto them, the three team slots, the touch layouts and the drawing helpers
// (boxes, frames, flags, team panels, flag grids).
#pragma once
#include "frontend/CTeamSlot.h"
#include "frontend/ScreenId.h"
#include "frontend/TouchLayout.h"

#include <cstdint>
#include <memory>

// How the front end was entered (the manager's m_nMenuMode), read by the screens to choose
// their texts, items and next screen.
enum MenuMode
{
    MENU_MODE_NONE = -1,
    MENU_MODE_CUPS = 0,
    MENU_MODE_LEAGUES = 1,
    MENU_MODE_SHOOTOUT = 2,
    MENU_MODE_IN_MATCH = 3,    // the pause menu's sub-screens
    MENU_MODE_HUB_ROUND = 4,   // the hub plays a round through the fixtures
    MENU_MODE_HUB_TABLE = 5,   // the hub shows the table or the bracket
    MENU_MODE_TRAINING = 6,    // team choice for training
    MENU_MODE_RANDOM_DRAW = 7, // the draw of a new competition ...
    MENU_MODE_MANUAL_DRAW = 8,
    MENU_MODE_FIXED_GROUPS = 9,
};

class CApp;
class CCupLeague;
class CFormationMiniMap;
class CGraphics;
class CMenuScreen;
class CPalettedImage;
class CSprite;

class CScreenManager
{
public:
    static constexpr int kFlagAtlasCount = 7;
    static constexpr int kTeamGroupCount = 14; // the last is the 16 fixed national teams
    static constexpr int kTeamCount = 208;
    static constexpr int kFixedTeamCount = 16;
    static constexpr int kTitleMusic = 5;
    static constexpr int kFlagWidth = 21;
    static constexpr int kFlagHeight = 14;
    static constexpr const char* kTouchFileName = "touch_240_320.db";

    struct TeamGroup
    {
        uint8_t m_uAtlas, m_uFirstRow, m_uCount;
    };
    static const TeamGroup kTeamGroups[kTeamGroupCount];
    static const int kFixedTeams[kFixedTeamCount];
    static const char* const kFlagAtlasNames[kFlagAtlasCount];

    explicit CScreenManager(CApp* pApp);
    ~CScreenManager();
    CScreenManager(const CScreenManager&) = delete;
    CScreenManager& operator=(const CScreenManager&) = delete;

    // The menu sprite, background, flag atlases, mini-map, versus picture, box corner, big
    // flags and the touch layouts; 1.
    int LoadResources();
    void LoadFlagAtlases();
    // Reads the touch layouts; a missing file leaves them empty, a record of more than 80
    // zones keeps its first 80 (logged), a file that ends early leaves the rest empty.
    void LoadTouchZones();
    // A new screen of id 0..34 (null for another id); the caller stores it.
    CMenuScreen* CreateScreen(int id);
    // Creates and loads the 35 screens in id order, each loaded step by step.
    void CreateAllScreens();

    // Leaves the current screen, makes id current, starts the title music for the title
    // screens unless it plays, resets the new screen's cursor and last touch and enters it.
    void SwitchScreen(int id);
    // The same, after noting the left screen's highlight seed + 1 in m_nSwitchHighlight.
    void SwitchScreenHighlighted(int id);
    void StartTitleMusic(int id);
    CMenuScreen* GetCurrentScreen() const;
    void UpdateCurrent();
    void DrawCurrent(CGraphics& g);

    // The group and index of a team id (groups 0..12); outputs unchanged for an id in no
    // group.
    static void FindTeamGroup(int teamId, int& group, int& index);
    // The team id of a cell of group 0..12, or -1.
    static int TeamIdOfCell(int group, int index);
    // Cells in a group (16 in the fixed group), 0 for no group.
    static int GroupCellCount(int group);
    // A flag cell with its black border; a group or index outside the groups draws the
    // blank flag without border.
    void DrawFlag(CGraphics& g, int group, int index, int x, int y);
    void DrawTeamFlag(CGraphics& g, int teamId, int x, int y);
    void DrawBigFlag(CGraphics& g, int flag, int x, int y, int anchor);
    void DrawVersus(CGraphics& g, int x, int y);
    void DrawBox(CGraphics& g, int x, int y, int w, int h);
    void DrawFrame(CGraphics& g, int x, int y, int w, int h);
    void DrawTeamBox(CGraphics& g, const CTeamSlot& slot, int x, int y, int type);
    void DrawTeamGrid(CGraphics& g, int group, int cursor, int x, int y, bool bArrows,
                      bool bGroupTitle);
    void DrawStarTeamGrid(CGraphics& g, int cursor, int x, int y);
    // A tap at (x, y) relative to the grid: 5 on the cell under the cursor, 0 otherwise
    // (moving the cursor to a hit cell).
    int PickGridCell(int x, int y, int group, int& cursor);

    // Leaving a competition's set-up or its rounds: the qualifying back to the play menu, the
    // finals to the main menu, a cup or league to the chooser of its kind.
    void BackToCompetitionChoice(const CCupLeague& cup);

    CSprite* GetMenuSprite() const;
    CPalettedImage* GetBackground() const;
    // Restarts a menu-sprite slot on an animation, looping.
    void SetSpriteAnim(int slot, int anim);
    TouchLayout* GetTouchRecord(int variant, int layout);
    CFormationMiniMap* GetFormationMiniMap() const { return m_pFormationMiniMap.get(); }
    bool IsPortrait() const;

    int m_nMenuMode = MENU_MODE_NONE;
    CApp* m_pApp;
    CMenuScreen* m_apScreens[SCREEN_COUNT] = {};
    int m_nCurrentScreen = 0;
    int m_nPreviousScreen = 0;
    int m_nLoadedScreens = 0;
    std::unique_ptr<CSprite> m_pMenuSprite;
    std::unique_ptr<CSprite> m_pMenuSpriteLandscape; // never loaded
    std::unique_ptr<CPalettedImage> m_pBackground;
    std::unique_ptr<CPalettedImage> m_pBackgroundLandscape; // never loaded
    std::unique_ptr<CPalettedImage> m_pSoftCorner;
    std::unique_ptr<CPalettedImage> m_apFlagAtlas[kFlagAtlasCount];
    std::unique_ptr<CPalettedImage> m_pBigFlags;
    std::unique_ptr<CPalettedImage> m_pVersus;
    std::unique_ptr<CFormationMiniMap> m_pFormationMiniMap;
    uint8_t m_bResumed = 0;
    CTeamSlot m_aTeamSlots[3];
    int32_t m_anLineupOrder[21] = {};
    TouchLayout m_aTouchLayouts[kTouchRecords] = {};
    int m_nSwitchHighlight = -1;
    int m_nScreenCount = SCREEN_COUNT;
    int m_nBlinkCounter = 0;

private:
    // The blinking arrows either side of a title bar whose top is y.
    void DrawTitleArrows(CGraphics& g, int y);
    // The title bar of a flag grid whose top row is at y.
    void DrawGridTitleBar(CGraphics& g, int y);
    int GridColumns() const { return IsPortrait() ? 6 : 8; }
    int GridCellWidth() const { return IsPortrait() ? 30 : 33; }
};
