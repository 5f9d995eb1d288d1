// The set-piece coach: in the later steps of a restart it keeps players away from the
// ball, builds the wall, names the taker and the receiver, marks the opponents' runners
// and sends players forward at corners and free kicks.
#pragma once
#include "game/team/Coach.h"

class SetPieceCoach : public Coach
{
public:
    void Run();

private:
    void MarkKeepAway();
    void BuildWall();
    void ReceiverAndMarks();
    void SetChangedFlags();
};
