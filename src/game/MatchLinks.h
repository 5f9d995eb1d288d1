// The eight links every match object carries, filled by the match container once all
// members of the match machinery exist and handed to each of them by DistributeMatchLinks
// (and to the match view by the container). The container is seen through the
// simulation's requests to the presentation.
#pragma once

class CMatchController;
class CBall;
class CInputControllerList;
class TeamManager;
class CMatchView;
class PlayerCollisionGrid;
class CMatchPresentation;

struct MatchLinks
{
    CMatchController* m_pController = nullptr;
    CBall* m_pBall = nullptr;
    CInputControllerList* m_pInputList = nullptr;
    TeamManager* m_pManager = nullptr;
    MatchLinks* m_pLinkRecord = nullptr;
    CMatchView* m_pView = nullptr;
    PlayerCollisionGrid* m_pGrid = nullptr;
    CMatchPresentation* m_pMatch = nullptr;
};

// Copies the links into every simulation member they name (controller, ball, input list,
// team manager, collision grid); members left null are skipped.
void DistributeMatchLinks(const MatchLinks& links);
