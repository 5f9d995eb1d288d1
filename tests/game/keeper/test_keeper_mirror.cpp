// The two keepers are mirror images: the same shots at both ends, in a world turned by half
// a turn, end the same way and the keepers move along the turned paths.
#include "game/KeeperFixture.h"

#include "app/CKeyInput.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/keeper/KeeperActions.h"
#include "game/keeper/SavePlanner.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace
{
struct ShotRun
{
    int outcome;
    std::vector<Vec3> path; // the keeper's place each frame, turned back
    std::vector<Vec3> ball; // the ball's, the same
};

int Apart(const Vec3& a, const Vec3& b)
{
    return std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z)});
}

ShotRun PlayShot(bool turned, int x, int z, int aimZ, int power)
{
    GameSrand(11);
    KeeperWorld k(turned);
    k.Shoot(x, z, aimZ, power);
    ShotRun run{SHOT_MISSED, {}, {}};
    MatchContext& c = k.w->Context();
    Team& shooting = k.Shooting();
    const int goals = shooting.m_nGoals;
    for (int f = 0; f < 150; ++f)
    {
        k.w->Frame();
        const Vec3& p = k.Keeper().m_Pos;
        const Vec3& b = k.w->ball.m_vPos;
        run.ball.push_back(Vec3{k.Turn(b.x), b.y, k.Turn(b.z)});
        run.path.push_back(Vec3{k.Turn(p.x), p.y, k.Turn(p.z)});
        if (shooting.m_nGoals != goals)
        {
            run.outcome = SHOT_CONCEDED;
            return run;
        }
        if (c.m_pHolder == &k.Keeper() && k.w->ball.m_bHeld)
        {
            run.outcome = SHOT_CAUGHT;
            return run;
        }
        if (c.m_nState != MATCH_PLAY)
            break;
    }
    run.outcome = c.m_pLastToucher == &k.Keeper() ? SHOT_PARRIED : SHOT_MISSED;
    return run;
}
} // namespace

TEST(KeeperMirror, TheSameShotsAtBothEndsEndAlikeAlongTurnedPaths)
{
    struct Shot
    {
        int x, z, aimZ, power;
    };
    std::vector<Shot> shots = {
        // Near the goal line, from the side: the dives that turn the furthest.
        {130000, 30000, 0, 60},    {130000, -30000, 3000, 70},  {128000, 40000, -8000, 80},
        {132000, 20000, 9000, 50}, {126000, -45000, -2000, 90}, {131000, -25000, -9000, 60},
    };
    for (int x : {80000, 100000, 115000})
        for (int z : {-30000, -8000, 0, 12000, 35000})
            for (int aimZ : {-9000, -3000, 0, 4000, 9500})
                // A ball along z = 0 turns into itself: which way he dives is a tie.
                if (z != 0 || aimZ != 0)
                    shots.push_back({x, z, aimZ, 40 + (x / 1000 + z / 1000 + aimZ / 100) % 61});
    for (const Shot& s : shots)
    {
        const ShotRun plain = PlayShot(false, s.x, s.z, s.aimZ, s.power);
        const ShotRun turned = PlayShot(true, s.x, s.z, s.aimZ, s.power);
        // The keeper is compared while the ball flies the same at both ends: off the goal
        // frame it may part by a rounding, which is the ball's and not the keeper's.
        const size_t n = std::min(plain.path.size(), turned.path.size());
        size_t same = 0;
        while (same < n && Apart(plain.ball[same], turned.ball[same]) <= 64)
            ++same;
        // The dive itself: later the headings' roundings add up over the walk back.
        for (size_t i = 0; i < std::min<size_t>(same, 25); ++i)
        {
            EXPECT_LE(Apart(plain.path[i], turned.path[i]), 512)
                << s.x << "," << s.z << " at " << s.aimZ << " power " << s.power << " frame " << i;
        }
        if (same == n && plain.path.size() == turned.path.size())
        {
            EXPECT_EQ(plain.outcome, turned.outcome)
                << s.x << "," << s.z << " at " << s.aimZ << " power " << s.power;
        }
    }
}

TEST(KeeperMirror, TheDiveSteersAlikeAtBothEndsWhateverWayTheTargetLies)
{
    // A jump steers within 8192 of its dive direction; the target all round the keeper.
    for (int turn = 0; turn < 0x10000; turn += 0x800)
    {
        Vec3 vel[2];
        for (int t = 0; t < 2; ++t)
        {
            KeeperSim s;
            IsolateKeeper(s.w->manager, t);
            Player& k = s.w->manager.m_aTeams[t].m_aPlayers[0];
            const Vec3 local{0, 0, -6000};
            Vec3 off;
            RotateVector(&off, &local, static_cast<uint16_t>(k.m_uAngle + turn));
            const Vec3 target{k.m_Pos.x + off.x, 0, k.m_Pos.z + off.z};
            s.LayPath(target);
            SavePlan plan;
            MakeDirectPlan(KEEPER_JUMP_LEFT, BallPathPoint{10, target.x, target.y, target.z},
                           &plan);
            k.ChangeState(STATE_GK_SAVE, &plan);
            k.m_StateGK_Save.MoveToSavePoint(650, 0, 8192);
            vel[t] = k.m_Vel;
        }
        EXPECT_NEAR(vel[0].x, -vel[1].x, 8) << std::hex << turn;
        EXPECT_NEAR(vel[0].z, -vel[1].z, 8) << std::hex << turn;
    }
}

TEST(KeeperMirror, APenaltySideDiveGoesTheSameWayAtBothEnds)
{
    // The kick is wide of every save; he dives to the side he is stepping to.
    for (int run : {-200, 200})
    {
        std::vector<Vec3> paths[2];
        for (int t = 0; t < 2; ++t)
        {
            GameSrand(3);
            KeeperSim s;
            IsolateKeeper(s.w->manager, t);
            Player& k = s.w->manager.m_aTeams[t].m_aPlayers[0];
            const int turn = k.m_pTeam->m_nSide == 1 ? -1 : 1;
            k.SetCommand(COMMAND_GK_WAIT, nullptr);
            k.ChangeState(STATE_GK_GUARD, nullptr);
            PlayerCommand_GK_Wait& w = k.m_CommandGK_Wait;
            w.m_pfnBehaviour = &PlayerCommand_GK_Wait::PenaltyComputer;
            w.m_nDiveChoice = DIVE_MIDDLE;
            k.m_Pos.z = turn * 1000;
            k.m_Vel.z = turn * run;
            w.m_Intercept = BallPathPoint{0, k.m_Pos.x, 0, turn * 5000};
            s.Ball().PlaceAt(turn * kPenaltySpotX, 0, 0);
            s.Ball().KickTo(KICK_SOFT_SHOT, turn * (kGoalLineX + 2048), turn * 30000, 30);
            PlayerCommand_GK_Wait::PenaltyComputer(w, KEEPER_MSG_TICK);
            ASSERT_EQ(k.m_nStateId, STATE_GK_SAVE) << t << " " << run;
            for (int i = 0; i < 12; ++i)
            {
                s.Ball().Update();
                k.m_pState->Update();
                k.Move();
                k.AdvanceAnimation();
                paths[t].push_back(Vec3{turn * k.m_Pos.x, k.m_Pos.y, turn * k.m_Pos.z});
            }
        }
        for (size_t i = 0; i < paths[0].size(); ++i)
            EXPECT_LE(Apart(paths[0][i], paths[1][i]), 64) << run << " tick " << i;
    }
}

TEST(KeeperMirror, AHumanKeeperDivesToTheSideHeChoseAtAPenaltyAtBothEnds)
{
    // Left and right on the pad, a shot straight at him: he dives the same way in his own
    // frame at both ends, left to -z at the goal at +x.
    struct Choice
    {
        int aimX, way;
    };
    for (const Choice& c : {Choice{0, -1}, Choice{2, 1}})
        for (const int team : {1, 0})
        {
            GameSrand(5);
            KeeperSim s(team);
            Player& k = s.Keeper();
            CKeyInput keys{nullptr};
            CInputController controller{0, team, &keys};
            k.AttachInput(&controller);
            k.SetCommand(COMMAND_GK_WAIT, nullptr);
            k.ChangeState(STATE_GK_GUARD, nullptr);
            PlayerCommand_GK_Wait& w = s.Wait();
            w.m_pfnBehaviour = &PlayerCommand_GK_Wait::PenaltyHuman;
            s.LayPath(Vec3{s.Turn(kPenaltySpotX), 0, 0});
            controller.m_pAim->m_uPenaltyAimX = static_cast<uint16_t>(c.aimX);
            PlayerCommand_GK_Wait::PenaltyHuman(w, KEEPER_MSG_TICK);
            w.m_Intercept = BallPathPoint{s.Ball().m_nPathIndex + 10, k.m_Pos.x, 2000, 0};
            PlayerCommand_GK_Wait::FaceShot(w, KEEPER_MSG_TICK);
            ASSERT_EQ(k.m_nStateId, STATE_GK_SAVE) << c.aimX << " " << team;
            for (int i = 0; i < 12; ++i)
                s.StateTick();
            EXPECT_GT(c.way * s.Turn(k.m_Pos.z), 512) << c.aimX << " " << team;
        }
}
