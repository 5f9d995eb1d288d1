// The achievements (screen 29): the 20 achievements in a list that scrolls without wrapping,
// each with its icon, its name and a lock until it is earned, and the achievement points in
// a footer. Select opens the focused one's detail (big icon, name, description).
#pragma once
#include "frontend/CMenuScreen.h"

#include <cstdint>
#include <memory>

class CAchievementsScreen : public CMenuScreen
{
public:
    static constexpr const char* kIconSprite = "achievements_icon";
    static constexpr int kEntries = 20;
    static constexpr int kLockFrame = 20;
    static constexpr int kFirstName = 901;
    static constexpr int kFirstDescription = 921;

    explicit CAchievementsScreen(CScreenManager* pManager);
    ~CAchievementsScreen() override;

    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override;
    void PrevItem() override;
    void NextItem() override;
    void OnSelect() override { m_bDetail = !m_bDetail; }
    void OnLeftSoftKey() override {}
    void OnRightSoftKey() override;
    void DrawTitle(CGraphics& g) override;
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    // Rows the list shows: 4 in portrait, 3 in landscape.
    int VisibleRows() const;
    // Whether entry k (0..19) is earned; false for any other k.
    bool IsEarned(int k) const;

    std::unique_ptr<CSprite> m_pIconSprite;
    int m_nScore = 0;
    int m_nFirstVisible = 0;
    uint8_t m_bDetail = 0;

private:
    void DrawDetail(CGraphics& g);
    void DrawList(CGraphics& g);
    void DrawFooter(CGraphics& g);
};
