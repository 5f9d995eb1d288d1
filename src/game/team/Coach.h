// What the three coaches of a team share: the match they plan for, bound by Team::Init.
#pragma once

class Team;
class TeamManager;
struct MatchContext;

class Coach
{
public:
    virtual ~Coach() = default;

    void Bind(MatchContext* context, Team* team, TeamManager* manager)
    {
        m_pContext = context;
        m_pTeam = team;
        m_pManager = manager;
    }

    MatchContext* m_pContext = nullptr;
    Team* m_pTeam = nullptr;
    TeamManager* m_pManager = nullptr;
};
