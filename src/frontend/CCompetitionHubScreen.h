// The home of a running competition (screen 15): the human team's flag, the competition's
// name and round, and four icons: the next match, the table or bracket, the players'
// statistics, save and leave. It keeps the human squad's form while the player goes back and
// forth between here and the match set-up.
#pragma once
#include "frontend/CMenuScreen.h"

#include <cstdint>

class CCupLeague;

class CCompetitionHubScreen : public CMenuScreen
{
public:
    static constexpr int kCupTitleText = 44;
    static constexpr int kLeagueTitleText = 45;
    static constexpr int kRoundText = 62;
    static constexpr int kWonText = 975;
    static constexpr int kSquad = 21;
    enum Item
    {
        ITEM_NEXT_MATCH = 0,
        ITEM_TABLE = 1,
        ITEM_STATISTICS = 2,
        ITEM_SAVE = 3,
    };

    explicit CCompetitionHubScreen(CScreenManager* pManager);

    void Update() override;
    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override {}
    void DrawTitle(CGraphics& g) override;
    void OnLeft() override;
    void OnRight() override;
    void OnSelect() override { OnLeftSoftKey(); }
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override {}
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    // The competition into its slot of the save file (the other slots keep their bytes),
    // with the file's checksum brought up to date; false when it could not be written.
    bool SaveCompetition();
    // The round line's numbers: the current round counted from 1, and the rounds in all.
    static int CurrentRoundNumber(const CCupLeague& cup);
    static int RoundsInAll(const CCupLeague& cup);

    int m_nTitleText = kCupTitleText;
    int m_anSavedForm[kSquad] = {};
    uint8_t m_bFormSaved = 0;

private:
    // The teams of the human's fixture into the team slots and the match's two teams, with
    // the squad's form kept from the first choice of this round.
    void PrepareMatch(CCupLeague& cup);
};
