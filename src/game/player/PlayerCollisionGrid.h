// Pushes overlapping outfield players apart once a tick. Players are filed into the
// pitch cells (two places per team in each cell) and only neighbouring cells are
// compared, so no pair is tested twice and nothing is allocated.
#pragma once
#include "game/MatchLinks.h"
#include <cstdint>

class Player;

constexpr int kGridColumns = 33;
constexpr int kGridRows = 21;
constexpr int kContactDistance = 2000;

class PlayerCollisionGrid
{
public:
    PlayerCollisionGrid() = default;
    virtual ~PlayerCollisionGrid() = default;

    // Returns the number of pairs pushed apart.
    int Update();
    // Returns whether the pair stood close enough to be pushed apart.
    bool Separate(Player* a, Player* b, int kind);

    MatchLinks m_Links;
    uint32_t m_aCells[kGridColumns][kGridRows] = {};

private:
    void Challenge(Player* a, Player* b);
};
