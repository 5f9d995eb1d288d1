// TeamManager: the substitutions carried out at a stoppage.
#include "app/Log.h"
#include "game/CMatchController.h"
#include "game/human/CInputControllerList.h"
#include "game/rules/TeamManager.h"

namespace
{
constexpr int kNoPartner = kSquadSize;
constexpr int kSubstitutionCaption = 22;

// The slot that takes part in a change with a sent-off player: the one that wants the
// current member (when he is the one sent off) or holds the wanted one.
int PartnerSlot(const Team& team, int current, int wanted, bool currentSentOff)
{
    for (int k = 0; k < kSquadSize; ++k)
    {
        const LineupSlot& s = team.m_aLineup[k];
        if (currentSentOff ? s.uWantedIndex == current : s.uSquadIndex == wanted)
            return k;
    }
    return kNoPartner;
}

int ControllerIndex(const CInputControllerList* list, const CInputController* input)
{
    for (int i = 0; list && i < list->m_nCount && i < kMaxInputControllers; ++i)
        if (list->m_apControllers[i] == input)
            return i;
    return -1;
}
} // namespace

bool TeamManager::ApplySubstitutions()
{
    MatchContext& c = m_Context;
    c.m_bSubstituted = 0;
    c.m_bSubstitutionPending = 0;
    bool changed = false;
    CInputController* remembered[2] = {};
    for (int t = 0; t < 2; ++t)
    {
        Team& team = m_aTeams[t];
        for (int j = 0; j < kSquadSize; ++j)
        {
            LineupSlot& slot = team.m_aLineup[j];
            const int current = slot.uSquadIndex;
            const int wanted = slot.uWantedIndex;
            if (current == wanted)
                continue;
            // The line-up words come from outside: a squad index past the squad is refused.
            if (current >= kSquadSize || wanted >= kSquadSize)
            {
                DebugPrint("Substitution %d -> %d refused\n", current, wanted);
                slot.uWantedIndex = static_cast<uint8_t>(current);
                continue;
            }
            const bool currentOff = team.IsSquadMemberSentOff(current);
            const bool wantedOff = team.IsSquadMemberSentOff(wanted);
            if (currentOff || wantedOff)
            {
                // A sent-off player is never replaced from the bench.
                const int k = PartnerSlot(team, current, wanted, currentOff);
                if ((j < kTeamPlayers && k >= kTeamPlayers) ||
                    (j >= kTeamPlayers && k < kTeamPlayers))
                {
                    slot.uWantedIndex = static_cast<uint8_t>(current);
                    continue;
                }
            }
            if (j >= kTeamPlayers)
            {
                c.m_bSubstitutionPending = 1;
                c.m_bSubstituted = 1;
                continue;
            }
            Player& p = team.m_aPlayers[j];
            if (wantedOff)
                Team::TakeOffPitch(p);
            else
                p.m_nControl = 2;
            if (p.m_pInput)
                remembered[t] = p.m_pInput;
            team.LinkSquadMember(j, wanted);
            DebugPrint("Do replace! nStIndex: %d, nReplaceStIndex: %d, i: %d, j:%d \n", current,
                       wanted, t, j);
            c.m_bSubstituted = 1;
            changed = true;
        }
    }
    if (!changed && !c.m_bSubstituted)
        return false;
    for (int t = 0; t < 2; ++t)
    {
        const int i = ControllerIndex(m_Links.m_pInputList, remembered[t]);
        if (i < 0)
            continue;
        // The human is given a player again.
        Team& team = m_aTeams[t];
        team.m_uSwitchRequest |= 1u << i;
        team.SelectControlledPlayer();
        team.m_uSwitchRequest = 0;
    }
    c.m_nCaption = kSubstitutionCaption;
    UpdateLineupAfterSubstitution();
    return true;
}

void TeamManager::UpdateLineupAfterSubstitution()
{
    const CMatchController* controller = m_Links.m_pController;
    Team& team = m_aTeams[controller ? controller->m_CupLeague.GetHumanSide() : 0];
    // The has-played mark goes with the member, not the slot: one taken off keeps it on the
    // bench (he may not come back, and he counts against the changes), one coming on gets it.
    bool played[kSquadSize] = {};
    for (int j = 0; j < kSquadSize; ++j)
    {
        const LineupSlot& slot = team.m_aLineup[j];
        if (slot.uSquadIndex < kSquadSize && slot.nStarter != 0)
            played[slot.uSquadIndex] = true;
        if (slot.uWantedIndex < kSquadSize && j < kTeamPlayers)
            played[slot.uWantedIndex] = true;
    }
    for (int j = 0; j < kSquadSize; ++j)
    {
        LineupSlot& slot = team.m_aLineup[j];
        if (slot.uSquadIndex != slot.uWantedIndex)
            DebugPrint(j < kTeamPlayers ? "go down player is %dth, %d\n" : "%dth player!!\n", j,
                       slot.uSquadIndex);
        slot.uSquadIndex = slot.uWantedIndex;
        slot.nStarter = slot.uSquadIndex < kSquadSize && played[slot.uSquadIndex] ? 1 : 0;
    }
}
