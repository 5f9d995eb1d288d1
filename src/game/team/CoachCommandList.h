// The queue of coach orders a player carries out one after the other: entry 0 is the
// order in progress, entries 1..5 wait their turn.
#pragma once
#include "game/team/CoachOrder.h"
#include <cstdint>

class Player;

constexpr int kCoachOrderEntries = 6;

class CoachCommandList
{
public:
    virtual ~CoachCommandList() = default;

    void Init(Player* owner);
    void Clear();
    // Queues an order; a full list or an unknown kind is refused (false) and logged.
    bool Append(int kind, int a, int b, int c);
    void PopFront();
    // Drops every order and stops the owner's run.
    void Cancel();
    bool IsIdle() const;
    bool IsCurrentDone() const;
    bool IsCommandFinished() const;
    static bool IsKnownKind(int kind);

    CoachOrder m_aOrders[kCoachOrderEntries];
    int32_t m_nCount = 0; // index of the next free entry; 0 = empty
    Player* m_pOwner = nullptr;
};
