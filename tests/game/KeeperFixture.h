// Goalkeeper fixtures. KeeperSim: a small match world in which Team B's keeper guards
// the goal at +x alone (everybody else off the pitch and far away), or Team A's the goal
// at -x when asked, and the ball follows paths the test lays or kicks; a tick runs the
// ball and the keeper only. KeeperWorld: the whole match machinery with the built data's
// clips, for shots at the keeper.
#pragma once
#include "MatchFixture.h"
#include "SimFixture.h"

#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/PitchGeometry.h"

constexpr int kKeeperHomeX = kGoalLineX - 14592; // where he stands with the ball far off

// Takes every player off the pitch and out of the way, keeps the keeper of team `keeper`
// (Team B's, at +x, unless asked) on it at his home point facing the pitch, and makes a
// player of the other team the ball's last toucher.
inline void IsolateKeeper(TeamManager& manager, int keeper = 1)
{
    for (Team& t : manager.m_aTeams)
        for (Player& p : t.m_aPlayers)
        {
            p.m_nControl = 0;
            p.m_Pos = Vec3{0, 0, t.m_nSide == 1 ? -60000 : 60000};
            p.m_Vel = Vec3{0, 0, 0};
        }
    Player& k = manager.m_aTeams[keeper].m_aPlayers[0];
    const bool plusX = k.m_pTeam->m_nSide == 0;
    k.m_nControl = 2;
    k.m_Pos = Vec3{plusX ? kKeeperHomeX : -kKeeperHomeX, 0, 0};
    k.SetAngle(plusX ? kAngleMinusX : kAnglePlusX);
    k.m_uDir = static_cast<uint16_t>(k.m_uAngle >> 12);
    manager.m_Context.m_pHolder = nullptr;
    manager.m_Context.m_pLastToucher = &manager.m_aTeams[1 - keeper].m_aPlayers[9];
}

struct KeeperSim
{
    std::unique_ptr<SimWorld> w = MakeWorld();
    int team;

    explicit KeeperSim(int keeperTeam = 1) : team(keeperTeam) { IsolateKeeper(w->manager, team); }

    Player& Keeper() { return w->manager.m_aTeams[team].m_aPlayers[0]; }
    // A value along the pitch turned with his end: as it is at the goal at +x.
    int Turn(int v) { return Keeper().m_pTeam->m_nSide == 0 ? v : -v; }
    CBall& Ball() { return w->ball; }
    PlayerCommand_GK_Wait& Wait() { return Keeper().m_CommandGK_Wait; }

    // A point in the keeper's frame: forward is the way he faces, +side to his right.
    Vec3 Ahead(int forward, int y, int side = 0)
    {
        const Vec3 local{side, y, -forward};
        Vec3 out;
        RotateVector(&out, &local, Keeper().m_uAngle);
        return Vec3{Keeper().m_Pos.x + out.x, y, Keeper().m_Pos.z + out.z};
    }

    // Lays a path of n entries, all at p (the ball at its start): a ball that stays put,
    // in the air too, for n ticks.
    void LayPath(const Vec3& p, int n = 60)
    {
        CBall& b = Ball();
        for (int i = 0; i < n; ++i)
            b.m_aPath[i] = p;
        b.m_nPathLength = n;
        b.m_nPathIndex = 0;
        b.m_vPos = p;
        b.m_bHeld = 0;
    }

    void Launch(const Vec3& from, const Vec3& vel)
    {
        Ball().m_vPos = from;
        Ball().Launch(&from, &vel, false);
    }

    // The keeper's ball distance, as the match tick works it out.
    void RefreshBallDistance()
    {
        Player& k = Keeper();
        k.m_nBallDist = Length2D(Ball().m_vPos.x - k.m_Pos.x, Ball().m_vPos.z - k.m_Pos.z);
    }

    // One tick of the ball and the keeper (his state and command), then his animation.
    void Tick() { Step(true); }
    // The same with his current state alone, no command deciding.
    void StateTick() { Step(false); }

    void Step(bool command)
    {
        Ball().Update();
        RefreshBallDistance();
        Player& k = Keeper();
        if (command)
            k.Update();
        else if (k.m_pState && !k.m_pState->IsFinished())
            k.m_pState->Update();
        k.Move();
        k.AdvanceAnimation();
    }
};

enum ShotOutcome
{
    SHOT_CAUGHT,   // in the keeper's hands
    SHOT_PARRIED,  // knocked away by the keeper
    SHOT_CONCEDED, // in the goal
    SHOT_MISSED,   // past the goal without a touch
};

// With `turned`, the world turned by half a turn: Team A's keeper guards the goal at -x
// and Team B shoots; every point given is turned with it.
struct KeeperWorld
{
    BuiltPack pack;
    std::unique_ptr<MatchWorld> w = MakeMatch();
    bool turned;

    explicit KeeperWorld(bool turnedWorld = false) : turned(turnedWorld)
    {
        w->LoadTeams(0, 1);
        w->controller.StartMatch(0);
        MatchContext& c = w->Context();
        c.m_nState = MATCH_PLAY;
        c.m_nSubStep = 0;
        IsolateKeeper(w->manager, turned ? 0 : 1);
        Keeper().SetCommand(COMMAND_GK_WAIT, nullptr);
        Keeper().ChangeState(STATE_GK_GUARD, nullptr);
    }

    Team& Defending() { return turned ? w->A() : w->B(); }
    Team& Shooting() { return turned ? w->B() : w->A(); }
    Player& Keeper() { return Defending().m_aPlayers[0]; }
    int Turn(int v) const { return turned ? -v : v; }

    // A shot from (x, z) at the goal line at z = aimZ, struck with the shot kick.
    void Shoot(int x, int z, int aimZ, int power)
    {
        w->ball.PlaceAt(Turn(x), Turn(z), 0);
        Shooting().m_aPlayers[9].m_Pos = Vec3{Turn(x - 600), 0, Turn(z)};
        w->ball.KickTo(KICK_SHOT, Turn(kGoalLineX + 2048), Turn(aimZ), power);
    }

    // Plays frames until the shot is decided.
    int Play(int maxFrames = 150)
    {
        MatchContext& c = w->Context();
        const int goals = Shooting().m_nGoals;
        for (int f = 0; f < maxFrames; ++f)
        {
            w->Frame();
            if (Shooting().m_nGoals != goals)
                return SHOT_CONCEDED;
            if (c.m_pHolder == &Keeper() && w->ball.m_bHeld)
                return SHOT_CAUGHT;
            if (c.m_nState != MATCH_PLAY)
                break;
        }
        return c.m_pLastToucher == &Keeper() ? SHOT_PARRIED : SHOT_MISSED;
    }
};
