// A new competition started the way the menus start one with a random draw: the type for the
// team, drawn and rated, with its first fixtures. The game's and the front end's competition
// tests share it.
#pragma once
#include "app/Random.h"
#include "game/competition/CCupLeague.h"

#include <gtest/gtest.h>

inline void StartCompetition(CCupLeague& c, int type, int team, uint32_t seed, int lengthChoice,
                             int difficulty)
{
    GameSrand(seed);
    ASSERT_TRUE(c.SetType(type));
    c.Init();
    c.SetMatchSettings(lengthChoice, difficulty);
    ASSERT_TRUE(c.SetHumanTeam(team));
    c.DrawAndRate();
    if (c.m_bVariant != 0)
        c.InitQualifyingGroups();
    c.MakeFixtures();
}
