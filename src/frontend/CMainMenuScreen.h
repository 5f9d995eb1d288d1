// The main menu (screen 0): a list of item bars, an animated footballer that finishes its
// move and plays an exit move before a choice takes effect, and a scrolling ticker. The play
// menu derives from it.
#pragma once
#include "frontend/CMenuScreen.h"

#include <memory>

class CSprite;

class CMainMenuScreen : public CMenuScreen
{
public:
    static constexpr int kMaxItems = 6;
    static constexpr int kVisibleRows = 8;
    static constexpr int kRowStep = 26;
    static constexpr int kActorStates = 10;
    static constexpr int kChoiceState = 9;
    // The idle moves, then the exit moves 9..11.
    static constexpr int kActorMoves = 12;
    static constexpr const char* kActorName = "menu_actor";

    explicit CMainMenuScreen(CScreenManager* pManager);
    ~CMainMenuScreen() override;

    void Update() override;
    int LoadStep() override;
    void Enter() override;
    void Leave() override {}
    void PrevItem() override;
    void NextItem() override;
    void OnSelect() override;
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override {}
    void DrawTitle(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    // Carries out the choice under the cursor.
    void SelectItem();
    // Waits for the actor's move to end, then picks the next move or, with a choice
    // pending, plays the exit move and at last carries the choice out; without an actor
    // a pending choice is carried out at once.
    void StepActor();
    // Every move the actor plays has a step to end on.
    static bool IsActorUsable(const CSprite& actor);

    int m_anItemText[kMaxItems] = {};
    int m_nFirstVisible = 0;
    CFont* m_pItemFont;
    std::unique_ptr<CSprite> m_pActor;
    int m_nActorState = 0;
    uint8_t m_bSelectPending = 0;

protected:
    // The list position offsets of the four layout columns.
    const int* m_pListX;
    const int* m_pListY;
    // The visible rows, the bars, the texts and the scroll arrows.
    void DrawList(CGraphics& g);
    // The 8-row window follows the cursor.
    void FollowCursor();
    void SetItems(const int* pTexts, int count);
};
