// A competition in a small match world: the built database for the team strengths, the
// match controller that holds the competition, and the team manager whose Team A (home)
// and Team B (away) carry the result of the human's match.
#pragma once
#include "CompetitionStart.h"
#include "MatchFixture.h"
#include "SimFixture.h"
#include "app/Random.h"
#include "game/competition/CCupLeague.h"

#include <gtest/gtest.h>

struct CompetitionWorld
{
    BuiltPack pack;
    CGameDatabase db;
    std::unique_ptr<SimWorld> world = MakeWorld();

    CompetitionWorld() { Cup().SetDatabase(&db); }
    CCupLeague& Cup() { return world->controller.m_CupLeague; }

    // A new competition of the type for the team, drawn and with its first fixtures.
    void Start(int type, int team, uint32_t seed = 1)
    {
        StartCompetition(Cup(), type, team, seed, 0, 1);
    }

    // Plays the round with the human's match ending goalsFor : goalsAgainst (the result of
    // a round without his match is ignored), then makes the next fixtures.
    void PlayRound(int goalsFor, int goalsAgainst)
    {
        CCupLeague& c = Cup();
        const bool home = c.m_bHumanHome != 0;
        SetGoals(home ? goalsFor : goalsAgainst, home ? goalsAgainst : goalsFor);
        c.PlayRound();
        c.MakeFixtures();
    }

    // The goals of Team A and Team B, no scorer recorded.
    void SetGoals(int a, int b)
    {
        for (Team& t : world->manager.m_aTeams)
        {
            t.m_nGoals = t.m_nIndex == 0 ? a : b;
            for (GoalRecord& g : t.m_aGoals)
                g = GoalRecord{CCupLeague::kEmpty, static_cast<uint8_t>(t.m_nIndex), 0, 255};
        }
    }

    // The human's fixture of the current round, -1 when he has none.
    int HumanFixture()
    {
        const CCupLeague& c = Cup();
        for (int i = 0; i < c.m_nMatches; ++i)
        {
            if (c.m_aFixtures[i].uHome == c.m_nHumanSlot ||
                c.m_aFixtures[i].uAway == c.m_nHumanSlot)
                return i;
        }
        return -1;
    }
};
