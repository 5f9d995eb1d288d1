// A small match world for the simulation tests: ball, controller, team manager with
// both teams initialised, and an animation table filled with valid frame counts.
#pragma once
#include "game/CMatchController.h"
#include "game/ball/CBall.h"
#include "game/player/CAnimTable.h"
#include "game/rules/TeamManager.h"
#include <memory>

// Builds a ball, a controller and a team manager joined by one set of links, ready in open play of
// period 1. The links hold the addresses of the members, so a world must stay where it was built;
// MakeWorld keeps it on the heap. The links are handed out and the frame counts filled before the
// manager is initialised with the ball and the table.
struct SimWorld
{
    CAnimTable anims;
    CBall ball;
    CMatchController controller;
    TeamManager manager;
    MatchLinks links;

    explicit SimWorld(int frames = 20)
    {
        links.m_pController = &controller;
        links.m_pBall = &ball;
        links.m_pManager = &manager;
        links.m_pLinkRecord = &links;
        DistributeMatchLinks(links);
        uint8_t counts[kAnimCount];
        for (int id = 0; id < kAnimCount; ++id)
        {
            const int minimum = CAnimTable::GetMinFrames(id);
            // A clip gets at least its minimum: with 20 asked and a minimum of 25, 25 is stored.
            // The count goes into a byte, so ask for at most 255.
            counts[id] = static_cast<uint8_t>(frames > minimum ? frames : minimum);
        }
        anims.SetFrameCounts(counts, kAnimCount, "test");
        manager.Init(&ball, &anims);
        for (Team& t : manager.m_aTeams)
            for (Player& p : t.m_aPlayers)
            {
                p.m_pInfo->Bytes()[25] = 50;
                p.m_pInfo->Bytes()[26] = 50;
            }
        manager.m_Context.m_nState = MATCH_PLAY;
        manager.m_Context.m_nPeriod = 1;
    }

    MatchContext& Context() { return manager.m_Context; }
    Player& A(int slot) { return manager.m_aTeams[0].m_aPlayers[slot]; }
    Player& B(int slot) { return manager.m_aTeams[1].m_aPlayers[slot]; }
};

inline std::unique_ptr<SimWorld> MakeWorld(int frames = 20)
{
    return std::make_unique<SimWorld>(frames);
}
