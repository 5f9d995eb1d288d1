// Commands given to footballers from the runner's command line, and the trace of every
// footballer's state, command and action, so a run or a pass can be followed tick by tick.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

class TeamManager;

// --order TICK:PLAYER:KIND[:ARG...], PLAYER A0..A10 or B0..B10, KIND one of
//   runto:X:Z        a plain run to (X, Z)
//   sprint:X:Z       the same at a sprint
//   turnon:DIR       turn to a compass direction 0..15
//   pass:MATE        a short pass to a team-mate (slot 0..10)
//   longpass:MATE    a long pass to a team-mate
//   shoot:POWER      a shot of power 0..100
//   wait:TICKS       stand for a number of ticks
//   place:X:Z:D      stand still at (X, Z) holding the ball, D (0..20000) ahead of him
//   play             the stoppage is over: play goes on (for his team)
struct HeadlessOrder
{
    long nTick = 0;
    int nTeam = 0;
    int nSlot = 0;
    int nKind = 0;
    int anArgs[3] = {};
};

// False (nothing added) when the text is not an order.
bool ParseHeadlessOrder(const std::string& text, HeadlessOrder& out);
// Gives the orders of this tick.
void GiveHeadlessOrders(const std::vector<HeadlessOrder>& orders, long tick, TeamManager& m);

// Remembers what each footballer did last and prints one line for each whose state,
// command or action changed.
class CPlayerTrace
{
public:
    void Trace(FILE* out, long tick, const TeamManager& m);

private:
    struct Seen
    {
        int nState = -1;
        int nCommand = -1;
        int nAction = -1;
    };
    Seen m_aSeen[2][11];
};
