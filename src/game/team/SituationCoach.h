// The situation coach: at the start of each match state (a restart, a goal, the end of a
// period, a card, the intro and the line-up) it gives every footballer of its team the
// order for the moment: stand, celebrate, walk off, line up.
#pragma once
#include "game/team/Coach.h"

class SituationCoach : public Coach
{
public:
    void Run();

private:
    void SetAll(int order);
    void WalkOff();
    void LineUp();
    void GoalReaction(bool scored, bool nearSide);
};
