// The competition chooser (screen 8): the icons of the cups or of the leagues in a grid of
// three columns and two rows, with the chosen one's name below, which starts to scroll after
// three seconds. Confirming starts that competition and goes on to its save slot.
#pragma once
#include "frontend/CMenuScreen.h"

#include <cstdint>
#include <memory>

class CPalettedImage;

class CCompetitionSelectScreen : public CMenuScreen
{
public:
    static constexpr int kMaxItems = 6;
    static constexpr int kColumns = 3;
    static constexpr int kCupTitleText = 70;
    static constexpr int kLeagueTitleText = 106;
    static constexpr int kLeagueTypeBase = 5;
    // The name scrolls once it has stood still this long (ms).
    static constexpr uint32_t kNameHoldTime = 3000;
    // Name text and competition type of the chooser's entries (the cups from 0, the leagues
    // from kLeagueTypeBase).
    static const int kNameTexts[11];
    static const int kTypes[11];

    explicit CCompetitionSelectScreen(CScreenManager* pManager);
    ~CCompetitionSelectScreen() override;

    int LoadStep() override;
    void Enter() override;
    void Leave() override {}
    void DrawTitle(CGraphics& g) override;
    void OnLeft() override;
    void OnRight() override;
    void PrevItem() override;
    void NextItem() override;
    void OnSelect() override { OnLeftSoftKey(); }
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void OnTouch() override;
    void DrawBody(CGraphics& g) override;

    int m_nTitleText = 0;
    int m_nTypeBase = 0;
    int m_nNameX = 0;
    uint32_t m_uNameTime = 0;
    CPalettedImage* m_pModeImage = nullptr;
    std::unique_ptr<CPalettedImage> m_pCupImage;
    std::unique_ptr<CPalettedImage> m_pLeagueImage;
    int m_anItemText[kMaxItems] = {};

private:
    // The name back in the middle, standing still from now.
    void ResetName();
    // Moves the cursor to an item (no move when it is the same item).
    void MoveTo(int item);
};
