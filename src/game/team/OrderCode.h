// The order codes the coaches write into a footballer (m_nNewOrder, taken into m_nOrder).
#pragma once

enum OrderCode
{
    ORDER_NONE = 0,          // a player driven by a human input controller
    ORDER_HOLD = 1,          // hold the position: the order cell in his zone
    ORDER_CHASE = 2,         // chase the loose ball
    ORDER_SUPPORT = 3,       // support run toward a cell
    ORDER_ESCAPE = 4,        // offer an escape pass beside the ball holder
    ORDER_FORWARD = 5,       // run forward toward a cell
    ORDER_BALL = 6,          // the computer ball holder: pass, shot or dribble
    ORDER_PRESS = 7,         // press the opposing ball holder
    ORDER_MARK = 8,          // mark an opponent
    ORDER_TAKE_RESTART = 9,  // take the restart
    ORDER_RECEIVE = 10,      // receive the restart
    ORDER_WALL = 11,         // stand in the defensive wall
    ORDER_RESTART_HOLD = 12, // hold the position during the second step of a restart
    ORDER_STAND = 13,        // restart default, the booked player's first step
    ORDER_CELEBRATE = 14,    // the goal scorer celebrates
    ORDER_JOIN = 15,         // a team-mate joins the celebration
    ORDER_CONCEDED_KEEPER = 16,
    ORDER_CONCEDED = 17,
    ORDER_RESTART_BEGINS = 18,
    ORDER_GOALKICK_TAKER = 19,
    ORDER_PLAY_RESUMES = 20,
    ORDER_PERIOD_OVER = 21, // walk to the touch line
    ORDER_INTRO = 22,
    ORDER_LINEUP = 23,
    ORDER_BOOKED = 24, // walk toward the referee
};

constexpr int kOrderCodeLast = ORDER_BOOKED;

inline bool IsOrderCode(int order)
{
    return order >= ORDER_NONE && order <= kOrderCodeLast;
}
