// The goalkeeper's save state: the record kinds, the bare-target dive's timing, catching
// and parrying, smothering, the movement handlers and the get-up.
#include "game/KeeperFixture.h"

#include "game/keeper/KeeperActions.h"
#include "game/keeper/KeeperTools.h"
#include "game/keeper/SavePlanner.h"
#include "game/keeper/SaveSmotherTable.h"
#include "game/keeper/SaveTableLookup.h"
#include <gtest/gtest.h>

namespace
{
class KeeperSave : public ::testing::Test
{
protected:
    Player& K() { return s.Keeper(); }
    const PlayerState_GK_Save& Save() { return K().m_StateGK_Save; }

    // The turned hand offset of an action at a frame, added to the keeper's position.
    Vec3 HandPoint(int action, int frame)
    {
        Vec3 local{0, 0, 0}, hand;
        FindSaveEntry(action, frame, &local);
        RotateVector(&hand, &local, K().m_uAngle);
        return VecAdd(K().m_Pos, hand);
    }

    SavePlan Plan(int kind, int action, int contactFrame, const Vec3& ball)
    {
        const BallPathPoint at{s.Ball().m_nPathIndex + contactFrame, ball.x, ball.y, ball.z};
        SavePlan plan;
        MakeDirectPlan(action, at, &plan);
        plan.nKind = kind;
        plan.nContactFrame = contactFrame;
        return plan;
    }

    // Runs the state for n ticks; with hold the keeper's body stays where it is.
    void Run(int n, bool hold = false)
    {
        for (int i = 0; i < n && !K().IsStateDone(); ++i)
        {
            if (!hold)
            {
                s.StateTick();
                continue;
            }
            s.Ball().Update();
            s.RefreshBallDistance();
            K().m_pState->Update();
            K().AdvanceAnimation();
        }
    }

    bool Held() { return s.Ball().GetHolderIfHeld() == &K(); }

    KeeperSim s;
};
} // namespace

TEST_F(KeeperSave, TheRecordsKindPicksTheMode)
{
    s.LayPath(s.Ahead(20000, 0));
    SaveTarget target;
    target.vPoint = s.Ahead(3000, 500);
    target.nArrival = 30;
    K().ChangeState(STATE_GK_SAVE, &target);
    EXPECT_EQ(Save().GetMode(), SAVE_MODE_DIVE);
    SavePlan plan = Plan(SAVE_KIND_REACH_PLAN, KEEPER_CATCH, 8, s.Ahead(300, 3000));
    K().ChangeState(STATE_GK_SAVE, &plan);
    EXPECT_EQ(Save().GetMode(), SAVE_MODE_PLANNED);
    EXPECT_EQ(Save().GetAction(), KEEPER_CATCH);
    plan.nKind = SAVE_KIND_HANDLER_PLAN;
    K().ChangeState(STATE_GK_SAVE, &plan);
    EXPECT_EQ(Save().GetMode(), SAVE_MODE_SIMULATED);
    EXPECT_EQ(Save().GetContactFrame(), 8);
    // Without a record there is nothing to save: the decision maker chooses again.
    K().ChangeState(STATE_GK_SAVE, nullptr);
    EXPECT_TRUE(K().IsStateDone());
}

TEST_F(KeeperSave, ThePlanIsTheStatesOwnCopy)
{
    const Vec3 ball = s.Ahead(1024, 4000);
    s.LayPath(ball);
    {
        SavePlan plan = Plan(SAVE_KIND_HANDLER_PLAN, KEEPER_SAVE_UP, 6, ball);
        K().ChangeState(STATE_GK_SAVE, &plan);
        plan = SavePlan{}; // the caller's record goes
        plan.nAction = KEEPER_GUARD;
    }
    Run(1);
    EXPECT_EQ(K().m_nActionId, KEEPER_SAVE_UP);
    EXPECT_EQ(Save().GetContactFrame(), 6);
}

TEST_F(KeeperSave, ADiveWhoseContactComesAfterTheBallStartsAtOnce)
{
    s.LayPath(s.Ahead(20000, 0));
    SaveTarget target;
    target.vPoint = s.Ahead(4000, 3000, 1500); // a jumping dive, contact frame 9
    target.nArrival = s.Ball().m_nPathIndex + 5;
    K().ChangeState(STATE_GK_SAVE, &target);
    EXPECT_EQ(Save().GetTick(), 0);
    EXPECT_EQ(K().m_nActionId, KEEPER_GUARD);
    Run(1);
    EXPECT_EQ(K().m_nActionId, KEEPER_JUMP_RIGHT);
}

TEST_F(KeeperSave, ALateBallIsAwaitedInTheStanceForTheStancesFrames)
{
    s.LayPath(s.Ahead(20000, 0));
    SaveTarget target;
    target.vPoint = s.Ahead(4000, 3000, -1500);
    target.nArrival = s.Ball().m_nPathIndex + 40;
    K().ChangeState(STATE_GK_SAVE, &target);
    EXPECT_EQ(Save().GetTick(), 9 - 40);
    const uint16_t facing = K().m_uAngle;
    // The get-up starts when the frames of the guard stance have passed, dive or not.
    const int stance = s.w->anims.GetFrameCount(ANIM_GK_GUARD) - 2;
    Run(stance);
    EXPECT_EQ(Save().GetMode(), SAVE_MODE_DIVE);
    EXPECT_EQ(K().m_nActionId, KEEPER_GUARD);
    Run(1);
    EXPECT_EQ(Save().GetMode(), SAVE_MODE_GET_UP);
    EXPECT_EQ(K().m_nActionId, KEEPER_GET_UP);
    EXPECT_EQ(K().m_uAngle, (facing + 0x8000) & 0xFFFF);
}

TEST_F(KeeperSave, ABallPlayedBeforeTheDiveStartsEndsIt)
{
    s.LayPath(s.Ahead(20000, 0));
    SaveTarget target;
    target.vPoint = s.Ahead(4000, 3000, -1500);
    target.nArrival = s.Ball().m_nPathIndex + 30;
    K().ChangeState(STATE_GK_SAVE, &target);
    Run(3);
    EXPECT_FALSE(K().IsStateDone());
    s.Ball().m_nKickCount += 1;
    Run(1);
    EXPECT_TRUE(K().IsStateDone());
}

TEST_F(KeeperSave, CatchOrParryByActionBallAndPlace)
{
    enum
    {
        CATCH,
        PARRY
    };
    struct Case
    {
        int action, mode, speed;
        bool nearLine;
        int outcome;
    };
    const Case cases[] = {
        {KEEPER_WARD_LEFT, KICK_PASS, 200, false, PARRY}, // a ward always parries
        {KEEPER_SAVE_UP, KICK_SHOT, 1600, false, PARRY},  // a hard shot
        {KEEPER_SAVE_UP, KICK_SHOT, 1500, false, CATCH},  // not quite
        {KEEPER_SAVE_UP, KICK_PASS, 3000, false, CATCH},  // a pass is caught at any pace
        {KEEPER_SAVE_UP, KICK_PASS, 100, true, PARRY},    // on his line he parries
        {KEEPER_JUMP_LEFT, KICK_LOB, 1800, false, PARRY}, // side dives parry hard balls
        {KEEPER_SIDE_DOWN_RIGHT, KICK_SHOT, 900, false, CATCH},
        {KEEPER_CATCH, KICK_SHOT, 3000, true, CATCH}, // the catch always catches
    };
    for (const Case& c : cases)
    {
        KeeperSim fresh;
        s.w.swap(fresh.w);
        IsolateKeeper(s.w->manager);
        if (c.nearLine)
            K().m_Pos.x = kGoalLineX - 2000;
        const int frame = FindSaveWindow(c.action)->nFirstFrame;
        const Vec3 hand = HandPoint(c.action, frame);
        // Struck from in front of him at this pace: the path's previous entry.
        s.LayPath(hand, 2);
        s.Ball().m_aPath[0] = VecAdd(hand, Vec3{-c.speed, 0, 0});
        s.Ball().m_nPathIndex = 1;
        s.Ball().m_nMode = c.mode;
        SavePlan plan = Plan(SAVE_KIND_HANDLER_PLAN, c.action, frame, hand);
        K().ChangeState(STATE_GK_SAVE, &plan);
        GameSrand(3);
        Run(1, true);
        EXPECT_EQ(s.w->Context().m_pLastToucher == &K() || Held(), true) << c.action;
        EXPECT_EQ(Held() ? CATCH : PARRY, c.outcome) << c.action << " " << c.speed;
        if (c.outcome == PARRY)
        {
            // Released on a new flight that the tick of the parry has already taken up.
            EXPECT_FALSE(Save().CanTouch());
            EXPECT_EQ(s.Ball().m_nMode, BALL_FREE_FLIGHT);
            EXPECT_EQ(s.Ball().m_nPathIndex, c.action == KEEPER_JUMP_LEFT ? 2 : 1);
        }
    }
}

TEST_F(KeeperSave, ARushOutSmothersAtItsBodyPointsFromTickTwelveOnly)
{
    // The ball lies at the third body point, where only the smother takes it (the hands
    // are elsewhere); the keeper is held in place.
    for (int contact = 5; contact <= 15; ++contact)
    {
        KeeperSim fresh;
        s.w.swap(fresh.w);
        IsolateKeeper(s.w->manager);
        SmotherPoint p[kSmotherPoints];
        ASSERT_TRUE(GetSmotherPoints(KEEPER_RUSH_OUT_LEFT, std::max(contact, 12), p));
        const Vec3 ball = s.Ahead(-p[2].z, 0, p[2].x);
        s.LayPath(ball);
        SavePlan plan = Plan(SAVE_KIND_REACH_PLAN, KEEPER_RUSH_OUT_LEFT, contact, ball);
        K().ChangeState(STATE_GK_SAVE, &plan);
        Run(contact + 1, true);
        EXPECT_EQ(Held(), contact >= kSmotherFirstTick) << contact;
    }
}

TEST_F(KeeperSave, APlannedSaveTakesTheBallInHisHandsAtTheContactFrame)
{
    const Vec3 ball = s.Ahead(2500, 3000, 600);
    s.LayPath(ball);
    SavePlan plan = Plan(SAVE_KIND_REACH_PLAN, KEEPER_CATCH, 8, ball);
    K().ChangeState(STATE_GK_SAVE, &plan);
    Run(8);
    EXPECT_FALSE(Held());
    Run(1);
    EXPECT_TRUE(Held());
    // A catch ends on his feet: no get-up.
    Run(40);
    EXPECT_TRUE(K().IsStateDone());
    EXPECT_EQ(K().m_nActionId, KEEPER_CATCH);
}

TEST_F(KeeperSave, ACatchEndingInTheAirPutsHimOnTheGround)
{
    // A keeper left falling when his clip ends would sink below the pitch in the kick-out
    // that follows and never reach its spot.
    const Vec3 ball = s.Ahead(2500, 3000, 600);
    s.LayPath(ball);
    SavePlan plan = Plan(SAVE_KIND_REACH_PLAN, KEEPER_CATCH, 8, ball);
    K().ChangeState(STATE_GK_SAVE, &plan);
    for (int i = 0; i < 60 && !K().IsStateDone(); ++i)
    {
        K().m_Pos.y = 400;
        K().m_Vel.y = -362;
        Run(1);
    }
    ASSERT_TRUE(K().IsStateDone());
    EXPECT_TRUE(Held());
    EXPECT_EQ(K().m_Pos.y, 0);
    EXPECT_EQ(K().m_Vel.y, 0);
}

TEST_F(KeeperSave, APoseMissingForTheContactFrameSteersNowhere)
{
    // The rush-out has no pose at frame 3: the handler finds no save point and leaves him.
    const Vec3 start = K().m_Pos;
    s.LayPath(s.Ahead(3000, 0, 2000));
    SavePlan plan = Plan(SAVE_KIND_HANDLER_PLAN, KEEPER_RUSH_OUT_RIGHT, 3, s.Ahead(3000, 0, 2000));
    K().ChangeState(STATE_GK_SAVE, &plan);
    Run(12);
    EXPECT_EQ(K().m_Pos.x, start.x);
    EXPECT_EQ(K().m_Pos.z, start.z);
}

TEST_F(KeeperSave, AWardJumpFallsBackAtDoubleGravity)
{
    s.LayPath(s.Ahead(20000, 0));
    SavePlan plan = Plan(SAVE_KIND_HANDLER_PLAN, KEEPER_WARD_RIGHT, 7, s.Ahead(900, 5000, 400));
    K().ChangeState(STATE_GK_SAVE, &plan);
    std::vector<int> vy;
    for (int t = 0; t < 10; ++t)
    {
        Run(1);
        vy.push_back(K().m_Vel.y);
    }
    // He rises at most 35 a tick until the contact frame, then falls at -100 a tick until
    // he lands.
    EXPECT_EQ(vy[6], 35);
    EXPECT_EQ(vy[7], -65);
    EXPECT_EQ(vy[8], -165);
    EXPECT_EQ(vy[9], 0);
    EXPECT_EQ(K().m_Pos.y, 0);
}

TEST_F(KeeperSave, ADiveTakingTheBallFromAnOpponentBringsHimDown)
{
    Player& other = s.w->A(9);
    other.m_nControl = 2;
    const Vec3 hand = HandPoint(KEEPER_CATCH, 7);
    other.m_Pos = VecAdd(hand, Vec3{-1500, 0, 0});
    s.w->Context().m_pHolder = &other;
    s.LayPath(hand);
    SavePlan plan = Plan(SAVE_KIND_HANDLER_PLAN, KEEPER_CATCH, 7, hand);
    K().ChangeState(STATE_GK_SAVE, &plan);
    Run(1, true);
    EXPECT_TRUE(Held());
    EXPECT_EQ(other.GetCommandId(), COMMAND_FOOL);
}

TEST_F(KeeperSave, ABallHeadedAwayFromTheCatchIsHisTouch)
{
    // Above and ahead of the catching hands, out of their band and beyond his arms but
    // within reach: he heads it away, and a ball that then goes out is his team's.
    const Vec3 ball = VecAdd(HandPoint(KEEPER_CATCH, 8), Vec3{-1200, 1200, 0});
    s.LayPath(ball);
    SaveTarget target;
    target.vPoint = ball;
    target.nArrival = s.Ball().m_nPathIndex + 20;
    K().ChangeState(STATE_GK_SAVE, &target);
    ASSERT_EQ(Save().GetAction(), KEEPER_CATCH);
    Run(30, true);
    EXPECT_FALSE(Held());
    EXPECT_EQ(s.Ball().m_nMode, BALL_FREE_FLIGHT);
    EXPECT_EQ(s.w->Context().m_pLastToucher, &K());
    EXPECT_EQ(s.w->Context().m_pHolder, nullptr);
}
