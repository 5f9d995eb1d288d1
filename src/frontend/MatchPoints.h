// The post-match points: after every normal match the human side's result, fouls,
// possession, hat-tricks, own goals and cards move a running total that lasts for the run.
#pragma once
#include <cstdint>

class CApp;
class TeamManager;

class MatchPoints
{
public:
    explicit MatchPoints(CApp* pApp) : m_pApp(pApp) {}

    // The human side's figures of the match just ended.
    void Gather();
    // The rules applied to the total, for the match's difficulty.
    void Score();
    // Gather and Score after a normal match.
    void Update();
    // Score's rules on a total P for a difficulty; the gathered figures are this record's.
    int ScoreFrom(int total, int difficulty) const;

    CApp* m_pApp;
    int m_nPoints = 0;
    uint16_t m_uGoalsFor = 0;
    uint16_t m_uOwnGoals = 0;
    uint16_t m_uGoalsAgainst = 0;
    uint16_t m_uFouls = 0;
    uint16_t m_uPossession = 0;
    uint16_t m_uYellowCards = 0;
    uint16_t m_uRedCards = 0;
    uint16_t m_uHatTricks = 0;
    uint16_t m_uAssistHatTricks = 0;

private:
    TeamManager* GetTeamManager() const;
};
