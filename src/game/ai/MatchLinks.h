// The eight links every match object carries, filled by the match container once all
// members of the match machinery exist.
#pragma once

class CMatchController;
class CBall;
class CInputControllerList;
class TeamManager;
class CMatchView;
class PlayerCollisionGrid;
class CMatch;

struct MatchLinks
{
    CMatchController* m_pController = nullptr;
    CBall* m_pBall = nullptr;
    CInputControllerList* m_pInputList = nullptr;
    TeamManager* m_pManager = nullptr;
    MatchLinks* m_pLinkRecord = nullptr;
    CMatchView* m_pView = nullptr;
    PlayerCollisionGrid* m_pGrid = nullptr;
    CMatch* m_pMatch = nullptr;
};
