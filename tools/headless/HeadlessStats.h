// The runner's match statistics: what the teams keep (goals, shots, corners, offsides,
// fouls, cards, possession) and what the runner counts itself by watching every tick
// (passes tried and completed, tackles tried), printed as one summary line per team.
#pragma once
#include <cstdio>

class Player;
class TeamManager;

class CMatchStats
{
public:
    // Looks at the match after a tick.
    void Observe(const TeamManager& m);
    void Summary(FILE* out, const TeamManager& m) const;

    int m_anPasses[2] = {};
    int m_anCompleted[2] = {};
    int m_anTackles[2] = {};

private:
    void ResolvePass(const Player* next);

    int m_nSeenKicks = -1;
    int m_anSeenCommand[2][11] = {};
    const Player* m_pPasser = nullptr;      // the pass in flight, not yet resolved
    const Player* m_pCountedKick = nullptr; // the pass kick already counted
};
