/*
 * Keeps a player's orders in a fixed array, the one in progress in front and the rest behind it in
 * the order they came. Append adds at the end, PopFront shifts the rest forward, and IsCurrentDone
 * tells whether the front entry is over. That answer is not stored here but read from the owner's
 * current command, so Init has to bind the owner first.
 */
#include "game/team/CoachCommandList.h"
#include "app/Log.h"
#include "game/MatchContext.h"
#include "game/player/Player.h"
#include <algorithm>
#include <iterator>

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\CoachCommandList.cpp";
constexpr int kCancelLine = 77;
} // namespace

void CoachCommandList::Init(Player* owner)
{
    m_pOwner = owner;
    Clear();
}

void CoachCommandList::Clear()
{
    std::fill(std::begin(m_aOrders), std::end(m_aOrders), CoachOrder{});
    m_nCount = 0;
}

bool CoachCommandList::IsKnownKind(int kind)
{
    switch (kind)
    {
    case COACH_RUNTO:
    case COACH_SHORTPASS:
    case COACH_LONGPASS:
    case COACH_SHOOT:
    case COACH_DRIBBLE:
    case COACH_TURNON:
    case COACH_TACKLE:
    case COACH_SLIDETACKLE:
    case 9:
    case 10:
    case 11:
    case COACH_WAIT:
    case 13:
    case COACH_EMOTION:
    case 15:
    case COACH_PASS_TARGET:
    case COACH_PRESS:
        return true;
    default:
        return false;
    }
}

bool CoachCommandList::Append(int kind, int a, int b, int c)
{
    if (!IsKnownKind(kind))
    {
        DebugPrint("Coach order kind %d refused\n", kind);
        return false;
    }
    // An empty list gets the marker in entry 0, so the first order lands in entry 1 and the count
    // becomes 2. At most five orders can therefore wait.
    if (m_nCount <= 0)
    {
        m_aOrders[0].nKind = COACH_NOTHING;
        m_nCount = 1;
    }
    if (m_nCount >= kCoachOrderEntries)
    {
        DebugPrint("Coach order list full, kind %d refused\n", kind);
        return false;
    }
    m_aOrders[m_nCount] = CoachOrder{kind, a, b, c};
    m_nCount += 1;
    return true;
}

void CoachCommandList::PopFront()
{
    if (m_nCount <= 0)
        return;
    std::copy(std::begin(m_aOrders) + 1, std::end(m_aOrders), std::begin(m_aOrders));
    m_aOrders[kCoachOrderEntries - 1] = CoachOrder{};
    m_nCount -= 1;
}

void CoachCommandList::Cancel()
{
    Player* p = m_pOwner;
    if (p)
    {
        const bool running = p->m_nStateId == STATE_RUNTO && p->m_pState;
        if (running)
            p->m_pState->SetFinished(true);
        const int command = p->GetCommandId();
        // A COMMAND_GETBALL is spared even while the player runs for it, though his run state has
        // been finished above.
        if (p->m_pCommand && !p->m_pCommand->IsFinished() &&
            (command == COMMAND_RUNTO || (running && command != COMMAND_GETBALL)))
            p->m_pCommand->Cancel(kCancelLine, kSourceFile);
    }
    m_nCount = 0;
}

bool CoachCommandList::IsCommandFinished() const
{
    return !m_pOwner || !m_pOwner->m_pCommand || m_pOwner->m_pCommand->IsFinished();
}

bool CoachCommandList::IsIdle() const
{
    return m_nCount <= 0 && IsCommandFinished();
}

bool CoachCommandList::IsCurrentDone() const
{
    if (m_nCount <= 0)
        return false;
    // IsCommandFinished is true without an owner or a command, so m_pOwner can be used after it.
    if (IsCommandFinished() || m_pOwner->GetCommandId() == COMMAND_INPUTHANDLE)
        return true;
    // A real order lasts until its command finishes; only the marker also gives way to a run, or
    // to a waiting goalkeeper outside play.
    if (m_aOrders[0].nKind != COACH_NOTHING)
        return false;
    const int command = m_pOwner->GetCommandId();
    return command == COMMAND_RUNTO ||
           (command == COMMAND_GK_WAIT && m_pOwner->m_pContext->m_nState != MATCH_PLAY);
}
