// The quit-match question (screen 22): from the pause menu it abandons the running match or
// goes back to the pause menu; after a competition match (opened by the statistics screen)
// it leaves the competition or goes on with it.
#pragma once
#include "frontend/CQuitDialog.h"

#include <cstdint>

class CQuitMatchScreen : public CQuitDialog
{
public:
    static constexpr int kTitleText = 151;
    static constexpr int kQuestionText = 305;
    // m_nCase + cursor chooses the action.
    static constexpr int kCompetitionCase = 0;
    static constexpr int kFriendlyCase = 2;

    explicit CQuitMatchScreen(CScreenManager* pManager) : CQuitDialog(pManager) {}

    void DrawTitle(CGraphics& g) override;
    void Enter() override;
    // Wrap around without sounds.
    void PrevItem() override;
    void NextItem() override;
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void DrawBody(CGraphics& g) override;

    int32_t m_nCase = kFriendlyCase;

private:
    bool InMatch() const;
};
