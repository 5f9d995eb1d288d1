// A pitch for the footballers' scenarios: both teams in play, everyone parked along the
// far touch line unless a test places him, the ball at rest, commands given directly.
#pragma once
#include "SimFixture.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/PitchGeometry.h"
#include <memory>

struct PlayWorld
{
    std::unique_ptr<SimWorld> w;

    // Every clip `frames` long, or its minimum when that is longer.
    explicit PlayWorld(int frames = 20) : w(MakeWorld(frames))
    {
        w->manager.m_aTeams[0].m_nSide = 1;
        w->manager.m_aTeams[1].m_nSide = 0;
        for (int t = 0; t < 2; ++t)
            for (int s = 0; s < 11; ++s)
            {
                Player& p = w->manager.m_aTeams[t].m_aPlayers[s];
                Place(p, -100000 + (t * 11 + s) * 9000, 84000, t == 0 ? 4 : 12);
                p.SetCommand(COMMAND_WAIT, nullptr);
                p.ChangeState(STATE_WAIT, nullptr);
            }
        PlaceBall(0, 0, 60000);
    }

    Player& A(int slot) { return w->A(slot); }
    Player& B(int slot) { return w->B(slot); }
    MatchContext& Context() { return w->Context(); }
    CBall& Ball() { return w->ball; }

    static void Place(Player& p, int x, int z, int dir)
    {
        p.m_Pos = Vec3{x, 0, z};
        p.m_PrevPos = p.m_Pos;
        p.m_uDir = static_cast<uint16_t>(dir);
        p.m_uAngle = static_cast<uint16_t>(dir << 12);
        p.m_nSpeed = 0;
        p.m_Vel = Vec3{0, 0, 0};
    }

    void PlaceBall(int x, int y, int z)
    {
        CBall& b = w->ball;
        b.m_vPos = Vec3{x, y, z};
        b.m_vPrevPos = b.m_vPos;
        b.m_vVel = Vec3{0, 0, 0};
        b.m_nMode = BALL_AT_REST;
        b.m_nPathIndex = 0;
        b.m_nPathLength = 0;
        b.m_bHeld = 0;
        Refresh();
    }

    // What the match does for every player before the states run: the distance and the
    // direction to the ball.
    void Refresh()
    {
        const Vec3& b = w->ball.m_vPos;
        for (Team& t : w->manager.m_aTeams)
            for (Player& p : t.m_aPlayers)
            {
                p.m_nBallDist = Length2D(b.x - p.m_Pos.x, b.z - p.m_Pos.z);
                p.m_uWantDir =
                    static_cast<uint16_t>(GetDirection16(b.x - p.m_Pos.x, b.z - p.m_Pos.z));
            }
    }

    void GiveBall(Player& p)
    {
        Vec3 v;
        GetDirectionVector16(&v, 800, p.m_uDir);
        PlaceBall(p.m_Pos.x + v.x, 0, p.m_Pos.z + v.z);
        p.TakeBall();
    }

    // One tick of the match and the animation step after it.
    void Tick()
    {
        w->controller.Update();
        w->controller.AnimatePlayers();
    }

    // One tick of the ball and of one player alone: the team AI and everybody else rest.
    void TickAlone(Player& p)
    {
        w->ball.Update();
        Refresh();
        p.Update();
        p.Move();
        p.AdvanceAnimation();
    }

    // One tick of one player's state and movement alone (the ball stands still).
    void Step(Player& p)
    {
        Refresh();
        if (p.m_pState)
            p.m_pState->Update();
        p.Move();
        p.AdvanceAnimation();
    }
};
