// Being fouled: the fall the FOOL command plays, how long it lasts and the referee's
// verdict on it.
#include "app/Random.h"
#include "game/CMatchController.h"
#include "game/PlayFixture.h"
#include "game/player/Player.h"
#include "game/player/PlayerAction.h"
#include <gtest/gtest.h>
#include <set>

namespace
{
// Runs the victim's FOOL command until it finishes; the number of ticks it took.
int FallTicks(PlayWorld& g, Player& victim, int limit = 200)
{
    for (int t = 1; t <= limit; ++t)
    {
        g.Step(victim);
        victim.m_pCommand->Execute();
        if (victim.m_pCommand->IsFinished())
            return t;
    }
    return -1;
}

FoolOrderParam Judged(Player* culprit, bool sliding, int fromDir, bool ballPlayed)
{
    FoolOrderParam order;
    order.bSliding = sliding ? 1 : 0;
    order.pCulprit = culprit;
    order.bBallPlayed = ballPlayed ? 1 : 0;
    order.nFromDir = fromDir;
    return order;
}

FoolOrderParam Given(Player* culprit, int fall, int red = 0)
{
    FoolOrderParam order;
    order.pCulprit = culprit;
    order.bKindGiven = 1;
    order.nFallKind = fall;
    order.bRed = red;
    return order;
}
} // namespace

TEST(Fouls, TheVerdictTablesByFallTackleAngleAndBall)
{
    // verdict = r <= a - L ? first : (r <= b - L ? second : last) for the draw r, or
    // `last` without a draw (a < 0).
    struct Case
    {
        int fall;
        bool sliding;
        int d;
        bool ball;
        int a, first, b, second, last;
    };
    constexpr int N = VERDICT_NONE, F = VERDICT_FOUL, Y = VERDICT_BOOKING, R = VERDICT_SENDING_OFF;
    const Case cases[] = {
        // A stagger (kind 2).
        {2, false, 2, false, -1, 0, -1, 0, N},
        {2, false, 3, false, 20, F, -1, 0, N},
        {2, false, 6, false, 20, F, -1, 0, N},
        {2, false, 7, false, 40, F, -1, 0, N},
        {2, false, 8, true, -1, 0, -1, 0, N},
        {2, true, 6, false, -1, 0, -1, 0, N},
        {2, true, 7, false, 40, Y, -1, 0, F},
        {2, true, 8, true, 20, F, -1, 0, N},
        // A heavy fall (kind 1).
        {1, false, 0, false, 70, F, -1, 0, N},
        {1, false, 4, false, 20, Y, -1, 0, F},
        {1, false, 8, false, 40, Y, -1, 0, F},
        {1, false, 8, true, -1, 0, -1, 0, N},
        {1, true, 1, false, 30, Y, -1, 0, F},
        {1, true, 2, true, -1, 0, -1, 0, N},
        {1, true, 5, false, 15, R, 70, Y, F},
        {1, true, 3, true, 20, Y, -1, 0, F},
        {1, true, 7, false, 80, R, -1, 0, Y},
        {1, true, 8, true, 70, Y, -1, 0, F},
        // Other falls are never judged.
        {3, true, 8, false, -1, 0, -1, 0, N},
        {7, false, 8, false, -1, 0, -1, 0, N},
    };
    for (const int leniency : {0, 15})
        for (const Case& c : cases)
            for (uint32_t seed = 1; seed <= 60; ++seed)
            {
                GameSrand(seed);
                const int r = GameRand() % 101;
                GameSrand(seed);
                const int verdict =
                    PlayerState_Fool::JudgeFoul(c.fall, c.sliding, c.d, c.ball, leniency);
                int expected = c.last;
                if (c.a >= 0 && r <= c.a - leniency)
                    expected = c.first;
                else if (c.b >= 0 && r <= c.b - leniency)
                    expected = c.second;
                ASSERT_EQ(verdict, expected)
                    << "fall " << c.fall << " sliding " << c.sliding << " d " << c.d << " ball "
                    << c.ball << " L " << leniency << " r " << r;
                // A verdict without a draw leaves the random stream alone.
                if (c.a < 0)
                {
                    GameSrand(seed);
                    EXPECT_EQ(GameRand() % 101, r);
                }
            }
}

TEST(Fouls, AStumbleStandsForItsBalanceAndIsNeverJudged)
{
    for (const int balance : {0, 50, 100})
    {
        PlayWorld g;
        Player& victim = g.B(9);
        Player& culprit = g.A(4);
        PlayWorld::Place(victim, 0, 0, 4);
        victim.m_nSpeed = 800;
        victim.m_pInfo->Bytes()[28] = static_cast<uint8_t>(balance);
        const FoolOrderParam order = Given(&culprit, FALL_STUMBLE);
        victim.SetCommand(COMMAND_FOOL, &order);
        EXPECT_EQ(victim.m_nStateId, STATE_FOOL);
        EXPECT_EQ(victim.m_nActionId, 0);
        EXPECT_EQ(victim.m_nSpeed, 0);
        EXPECT_EQ(FallTicks(g, victim), (100 - balance) * 2 / 4 + 10) << balance;
        EXPECT_EQ(g.Context().m_nState, MATCH_PLAY);
    }
    EXPECT_EQ(PlayerState_Fool::StumbleTicks(100), 10);
    EXPECT_EQ(PlayerState_Fool::StumbleTicks(0), 60);
}

TEST(Fouls, AHeavyFallEndsWithTheGetUpFourSectorsRound)
{
    PlayWorld g;
    Player& victim = g.B(9);
    PlayWorld::Place(victim, 0, 0, 2);
    const FoolOrderParam order = Given(&g.A(4), FALL_HEAVY);
    victim.SetCommand(COMMAND_FOOL, &order);
    EXPECT_EQ(victim.m_nActionId, PlayerState_Fool::kHeavyFallAction);
    // The fall runs its clip's frames minus one, the get-up its clip's frames minus five.
    const int fall = g.w->anims.GetFrameCount(GetAnimationOfAction(88)) - 1;
    const int getUp = g.w->anims.GetFrameCount(GetAnimationOfAction(118)) - 5;
    EXPECT_EQ(FallTicks(g, victim), fall + getUp);
    EXPECT_EQ(victim.m_nActionId, PlayerState_Fool::kGetUpAction);
    EXPECT_EQ(victim.m_uDir, 14);
    EXPECT_EQ(victim.m_uAngle, 14 << 12);
    EXPECT_EQ(victim.m_nSpeed, 0);
}

TEST(Fouls, EachFallPlaysItsActionAtItsSpeed)
{
    struct Case
    {
        int fall, action, speed, dir;
    };
    // Speeds walk 175, jog 466, run 800, sprint 1000; the player runs at 800 facing 4
    // with the challenge from his left (the challenge side flag clear).
    const Case cases[] = {
        {FALL_HEAVY, 88, 466, 4}, {FALL_STAGGER, 89, 466, 4}, {FALL_TRIP, 91, 466, 4},
        {FALL_DODGE, 90, 466, 4}, {FALL_BARGED, 91, 560, 3},  {FALL_BARGED_FAST, 91, 700, 3},
        {FALL_STUMBLE, 0, 0, 4},  {FALL_RUN_ON, 9, 466, 4},   {12, 90, 466, 4},
    };
    for (const Case& c : cases)
    {
        PlayWorld g;
        Player& victim = g.B(9);
        PlayWorld::Place(victim, 0, 0, 4);
        victim.m_nSpeed = 800;
        const FoolOrderParam order = Given(&g.A(4), c.fall);
        victim.SetCommand(COMMAND_FOOL, &order);
        EXPECT_EQ(victim.m_nActionId, c.action) << c.fall;
        EXPECT_EQ(victim.m_nSpeed, c.speed) << c.fall;
        EXPECT_EQ(victim.m_uDir, c.dir) << c.fall;
    }
    // A slow player is held at walking speed.
    PlayWorld g;
    Player& victim = g.B(9);
    victim.m_nSpeed = 20;
    const FoolOrderParam order = Given(&g.A(4), FALL_DODGE);
    victim.SetCommand(COMMAND_FOOL, &order);
    EXPECT_EQ(victim.m_nSpeed, 175);
}

TEST(Fouls, ARedOrderSendsTheCulpritOffWhateverTheFall)
{
    PlayWorld g;
    Player& victim = g.B(0);
    Player& culprit = g.A(6);
    PlayWorld::Place(victim, 100000, 0, 12);
    const FoolOrderParam order = Given(&culprit, FALL_STUMBLE, 1);
    victim.SetCommand(COMMAND_FOOL, &order);
    EXPECT_EQ(g.Context().m_nState, MATCH_CARD);
    EXPECT_TRUE(g.w->manager.m_aTeams[0].IsRedCarded(6));
}

TEST(Fouls, AJudgedFallPunishesTheCulpritOnlyWhileHeIsOnThePitch)
{
    // A heavy fall from a slide from behind that missed the ball: a booking at least.
    for (const bool onPitch : {true, false})
    {
        PlayWorld g;
        Player& victim = g.B(9);
        Player& culprit = g.A(6);
        PlayWorld::Place(victim, 0, 0, 4);
        // Balance, strength and accuracy 0: a sliding challenge always brings him down
        // heavily.
        victim.m_pInfo->Bytes()[25] = victim.m_pInfo->Bytes()[27] = victim.m_pInfo->Bytes()[28] = 0;
        if (!onPitch)
            culprit.m_nControl = 0;
        const FoolOrderParam order = Judged(&culprit, true, 12, false);
        victim.SetCommand(COMMAND_FOOL, &order);
        EXPECT_EQ(victim.m_nActionId, PlayerState_Fool::kHeavyFallAction);
        EXPECT_EQ(g.Context().m_nState, onPitch ? MATCH_CARD : MATCH_PLAY) << onPitch;
        if (!onPitch)
        {
            EXPECT_EQ(g.w->manager.m_aTeams[0].m_anStatistics[STAT_FOULS], 0);
        }
    }
    // Without a culprit the fall is played and nobody is punished.
    PlayWorld g;
    Player& victim = g.B(9);
    const FoolOrderParam order = Judged(nullptr, false, 0, false);
    victim.SetCommand(COMMAND_FOOL, &order);
    EXPECT_EQ(victim.m_nStateId, STATE_FOOL);
    EXPECT_EQ(g.Context().m_nState, MATCH_PLAY);
}

TEST(Fouls, TheLeniencyIsTheMatchsDraw)
{
    // A standing challenge from the side that missed the ball, on a stagger: a foul only
    // when r <= 20 - L.
    int fouls = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        PlayWorld g;
        g.w->controller.m_nMatchRandom = 15;
        Player& victim = g.B(9);
        PlayWorld::Place(victim, 0, 0, 4);
        // Balance and accuracy 50, standing still: a standing challenge staggers him
        // unless the fall's draw is 0.
        victim.m_pInfo->Bytes()[27] = victim.m_pInfo->Bytes()[28] = 50;
        GameSrand(seed);
        const int fallDraw = GameRand() % 101;
        const int r = GameRand() % 101;
        GameSrand(seed);
        const FoolOrderParam order = Judged(&g.A(4), false, 0, false); // d = 4
        victim.SetCommand(COMMAND_FOOL, &order);
        const bool staggered = victim.m_nActionId == 89;
        EXPECT_EQ(staggered, fallDraw > 0) << seed;
        if (staggered)
        {
            EXPECT_EQ(g.Context().m_nState == MATCH_FREEKICK, r <= 5) << seed << " r " << r;
            fouls += g.Context().m_nState == MATCH_FREEKICK;
        }
    }
    EXPECT_GT(fouls, 0);
}

TEST(Fouls, TheFallFinishesTheRunningStateAndANullOrderNothing)
{
    PlayWorld g;
    Player& victim = g.B(9);
    RunToParam run;
    run.vTarget = Vec3{40000, 0, 0};
    victim.ChangeState(STATE_RUNTO, &run);
    PlayerState* running = victim.m_pState;
    const FoolOrderParam order = Given(&g.A(4), FALL_TRIP);
    victim.SetCommand(COMMAND_FOOL, &order);
    EXPECT_TRUE(running->IsFinished());
    EXPECT_EQ(victim.m_nStateId, STATE_FOOL);
    EXPECT_FALSE(victim.m_pCommand->IsFinished());

    Player& other = g.B(8);
    other.SetCommand(COMMAND_FOOL, nullptr);
    EXPECT_TRUE(other.m_pCommand->IsFinished());
    EXPECT_EQ(other.m_nStateId, STATE_WAIT);
}

TEST(Fouls, TheDrawnFallFollowsBalanceSkillAndPace)
{
    enum Pace
    {
        SLOW,   // below his run speed
        AT_RUN, // at it: still not fast
        FAST,   // above it
    };
    struct Case
    {
        bool sliding;
        Pace pace;
        int p25, p27, p28;
        std::set<int> kinds; // every one drawn, and nothing else
    };
    const Case cases[] = {
        {false, SLOW, 50, 100, 100, {2, 3}},    {false, AT_RUN, 50, 100, 100, {2, 3}},
        {false, SLOW, 50, 40, 40, {2}},         {false, FAST, 50, 40, 40, {1}},
        {false, FAST, 50, 100, 100, {1, 3}},    {false, FAST, 50, 90, 90, {1, 2, 3}},
        {true, SLOW, 100, 100, 100, {1, 2, 3}}, {true, SLOW, 0, 0, 0, {1}},
        {true, SLOW, 0, 60, 60, {1, 4}},        {true, FAST, 100, 60, 60, {1, 2, 4}},
    };
    for (const Case& c : cases)
    {
        PlayWorld g;
        GameSrand(11);
        Player& p = g.A(7);
        p.m_pInfo->Bytes()[25] = static_cast<uint8_t>(c.p25);
        p.m_pInfo->Bytes()[27] = static_cast<uint8_t>(c.p27);
        p.m_pInfo->Bytes()[28] = static_cast<uint8_t>(c.p28);
        const int run = p.m_Motion.m_nSpeedRun;
        p.m_nSpeed = c.pace == SLOW ? run - 1 : (c.pace == AT_RUN ? run : run + 1);
        std::set<int> drawn;
        for (int i = 0; i < 300; ++i)
            drawn.insert(p.RollFallKind(c.sliding));
        EXPECT_EQ(drawn, c.kinds) << c.sliding << " pace " << c.pace << " " << c.p27;
    }
    // A slide at speed tips the balance toward the lighter falls (1 and 2).
    int heavy[2] = {};
    for (int fast = 0; fast < 2; ++fast)
    {
        PlayWorld g;
        GameSrand(5);
        Player& p = g.A(7);
        p.m_pInfo->Bytes()[27] = 50;
        p.m_pInfo->Bytes()[28] = 50;
        p.m_nSpeed = p.m_Motion.m_nSpeedRun + fast;
        for (int i = 0; i < 600; ++i)
            heavy[fast] += p.RollFallKind(true) >= 3 ? 1 : 0;
    }
    EXPECT_GT(heavy[0], 30); // (100 - 80) / 2 = 10 in 101
    EXPECT_LT(heavy[1], 20); // (100 - 100) / 2 = 0 in 101
}
