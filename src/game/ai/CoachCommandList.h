// The queue of coach orders a player carries out one after the other.
#pragma once
#include "game/ai/CoachOrder.h"
#include <cstdint>

class Player;

class CoachCommandList
{
public:
    virtual ~CoachCommandList() = default;

    void Clear(Player* owner);

    CoachOrder m_aOrders[6];
    int32_t m_nCount = 0; // index of the next free entry; 0 = empty
    Player* m_pOwner = nullptr;
};
