/*
 * Links a side's players to its squad data and applies changes to attributes, morale and cards.
 * Init must run first: it stores the pointers through which AdjustAttributes reaches a player's
 * attribute bytes. Players are addressed by line-up slot, while cards are filed by squad entry.
 */
#include "game/ai/Team.h"
#include "game/ai/MatchContext.h"
#include "game/ai/PitchGeometry.h"
#include "game/ai/TeamManager.h"

namespace
{
constexpr int kAdjustedBytes[6] = {22, 25, 26, 27, 28, 30};
}

void Team::AdjustAttributes(int slot, int delta)
{
    if (slot < 0 || slot >= kTeamPlayers || !m_aPlayers[slot].m_pInfo)
        return;
    uint8_t* bytes = m_aPlayers[slot].m_pInfo->Bytes();
    for (int b : kAdjustedBytes)
    {
        // The sum is formed in int and held to 0..99 before it goes back into a byte: 95 with a
        // delta of 10 becomes 99, 3 with -5 becomes 0.
        int v = bytes[b] + delta;
        if (v < 0)
            v = 0;
        bytes[b] = static_cast<uint8_t>(v > 99 ? 99 : v);
    }
}

int Team::IsInOwnPenaltyArea(int x, int z) const
{
    // Mirrored for side 0, so that the own goal lies at negative x for both sides.
    const int mx = m_nSide == 1 ? x : -x;
    return mx < -kPenaltyAreaNearX && z >= -(kPenaltyAreaHalfWidth - 1) &&
           z <= kPenaltyAreaHalfWidth - 1;
}

void Team::AddMorale(int delta)
{
    m_nMorale += delta;
    if (m_nMorale > kMoraleMax)
        m_nMorale = kMoraleMax;
    if (m_nMorale < 0)
        m_nMorale = 0;
}

void Team::GiveYellowCard(int slot)
{
    if (slot < 0 || slot >= kTeamPlayers)
        return;
    m_aCards[m_aLineup[slot].uSquadIndex % kSquadSize].nYellow += 1;
    m_nCardKind = 0;
    m_anStatistics[STAT_YELLOW_CARDS] += 1;
}

void Team::GiveRedCard(int slot)
{
    if (slot < 0 || slot >= kTeamPlayers)
        return;
    m_aCards[m_aLineup[slot].uSquadIndex % kSquadSize].bSentOff = 1;
    m_nCardKind = 1;
    m_nRedCards += 1;
}

void Team::Init(MatchContext* context, int index)
{
    m_pContext = context;
    m_nIndex = index;
    // Just the address is taken, so the other team need not be initialised yet.
    m_pOpponent = &context->m_pManager->m_aTeams[index ^ 1];
    m_nSide = index == 0 ? 1 : 0;
    m_pInputList = context->m_pManager->m_Links.m_pInputList;
    for (int n = 0; n < kTeamPlayers; ++n)
    {
        Player& p = m_aPlayers[n];
        p.Init(context, context->m_pView);
        p.m_nIndex = static_cast<int16_t>(n);
        p.m_pTeam = this;
        p.m_pOpponent = m_pOpponent;
        p.m_pInfo = &m_aSquad[n];
        p.m_pBaseAttributes = m_aBaseAttributes[n];
        p.m_pMatchRec = &m_aMatchRecords[n];
    }
}
