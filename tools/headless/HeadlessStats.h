// The runner's match statistics: what the teams keep (goals, shots, corners, offsides,
// fouls, cards, possession) and what the runner counts itself by watching every tick
// (passes tried and completed, tackles tried, and how the ball changed sides in play: won
// by a tackle, by intercepting a pass, or from a loose ball), printed as one summary line
// per team.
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
    int m_anTacklesWon[2] = {};
    int m_anInterceptions[2] = {};
    int m_anLooseWon[2] = {};

private:
    void ResolvePass(const Player* next);
    void ObserveSide(const TeamManager& m);

    int m_nSide = -1; // the side on the ball after the last tick in play, -1 none
    bool m_bPassFlying = false;

    int m_nSeenKicks = -1;
    int m_anSeenState[2][11] = {};
    const Player* m_pPasser = nullptr;      // the pass in flight, not yet resolved
    const Player* m_pCountedKick = nullptr; // the pass kick already counted
};
