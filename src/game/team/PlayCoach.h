// The open-play coach: while the ball is in play it decides, for every footballer of its
// team, what he should be doing (hold his zone, chase the loose ball, support the holder,
// offer an escape pass, run forward, press, mark) and writes the order into him.
#pragma once
#include "app/Types.h"
#include "game/team/Coach.h"

class Player;

class PlayCoach : public Coach
{
public:
    void Run();
    // 1 when p may now take his new order, 0 to keep the current one.
    int MayChangeOrder(Player* p);

    Vec3 m_vBallTarget{}; // the ball's landing point as last fetched

private:
    void UpdateCrowd() const;
    void SupportRun();
    void EscapePass(Player* holder);
    void Press(Player* holder);
    void Mark(Player* holder);
    void ChaseLooseBall();
    void SetChangedFlags();
};
