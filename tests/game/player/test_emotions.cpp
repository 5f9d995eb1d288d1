// Emotions: the EMOTION command and state, their run-outs, walks and poses.
#include "game/PlayFixture.h"
#include "game/player/Player.h"
#include "game/player/PlayerParams.h"
#include "game/player/PlayerState_Emotion.h"
#include <gtest/gtest.h>

namespace
{
constexpr int kFrames = 20; // every clip: the state's frame count is 19

struct Emotions : ::testing::Test
{
    PlayWorld g{kFrames};
    Player& p = g.A(5);

    void SetUp() override { PlayWorld::Place(p, 0, 0, 4); }

    void Start(int kind, int duration = -1, Vec3 point = Vec3{-1, -1, -1})
    {
        EmotionOrder order;
        order.nKind = kind;
        order.nDuration = duration;
        order.vPoint = point;
        p.SetCommand(COMMAND_EMOTION, &order);
    }

    // One tick the way the player's update runs it: the state, then the command.
    void Tick()
    {
        if (p.m_pState && !p.m_pState->IsFinished())
            p.m_pState->Update();
        p.m_pCommand->Execute();
        p.Move();
        p.AdvanceAnimation();
    }

    // Ticks until the command finishes; the tick it did, or -1 within the limit.
    int RunToEnd(int limit = 400)
    {
        for (int t = 1; t <= limit; ++t)
        {
            Tick();
            if (p.m_pCommand->IsFinished())
                return t;
        }
        return -1;
    }
};
} // namespace

TEST_F(Emotions, AWalkOrRunToThePointWhereHeStandsEndsAtOnce)
{
    for (const int kind : {int(EMOTION_WIN_RUN), int(EMOTION_WALK)})
    {
        p.ForceState(STATE_WAIT);
        Start(kind, -1, Vec3{0, 0, 0});
        Tick(); // phase 0: no turn
        Tick(); // phase 1 enters the state, which finishes in Enter
        EXPECT_EQ(p.m_pState->GetId(), STATE_EMOTION) << kind;
        EXPECT_TRUE(p.m_pState->IsFinished()) << kind;
        EXPECT_FALSE(p.m_pCommand->IsFinished()) << kind;
        Tick();
        EXPECT_TRUE(p.m_pCommand->IsFinished()) << kind;
    }
}

TEST_F(Emotions, ACheerLastsItsDurationOrItsClipWhicheverIsLonger)
{
    struct Case
    {
        int nDuration;
        int nTicks; // -1: never ends
    };
    // The state enters on the first tick and ends on its 19th update (the 20th tick);
    // the 28th tick of phase 2 is the 29th.
    const Case cases[] = {{28, 29}, {5, 20}, {-1, -1}};
    for (const Case& k : cases)
    {
        p.ForceState(STATE_WAIT);
        Start(EMOTION_CHEER, k.nDuration);
        EXPECT_EQ(RunToEnd(), k.nTicks) << k.nDuration;
    }
}

TEST_F(Emotions, ARunOutLosesTheSameVelocityEachTickAndStopsWithTheClip)
{
    p.m_nSpeed = p.m_Motion.m_nSpeedSprint;
    Start(EMOTION_KISS, 60);
    Tick(); // enters the state at sprint speed
    ASSERT_EQ(p.m_pState->GetId(), STATE_EMOTION);
    const int start = p.m_Vel.x;
    EXPECT_EQ(start, p.m_Motion.m_nSpeedSprint);
    int previous = start;
    const int step = start / (kFrames - 1);
    for (int t = 1; t < kFrames - 1; ++t)
    {
        Tick();
        EXPECT_EQ(previous - p.m_Vel.x, step) << t;
        previous = p.m_Vel.x;
    }
    Tick();
    EXPECT_EQ(p.m_Vel.x, 0);
    EXPECT_EQ(p.m_nSpeed, 0);
    EXPECT_TRUE(p.m_pState->IsFinished());
}

TEST_F(Emotions, AWalkFromARunSlowsDownFirstThenWalksToThePoint)
{
    p.m_nSpeed = p.m_Motion.m_nSpeedRun;
    GetDirectionVector16(&p.m_Vel, p.m_nSpeed, 4);
    Start(EMOTION_WALK, -1, Vec3{40000, 0, 0});
    Tick(); // facing the point already: no turn
    Tick();
    ASSERT_EQ(p.m_pState->GetId(), STATE_EMOTION);
    EXPECT_EQ(p.m_nActionId, PlayerState_Emotion::kSlowDownAction);
    const int shed = (p.m_Motion.m_nSpeedRun - PlayerState_Emotion::kWalkSpeed) / (kFrames - 1);
    const int before = p.m_Vel.x;
    Tick();
    EXPECT_EQ(before - p.m_Vel.x, shed);
    while (p.m_nActionId == PlayerState_Emotion::kSlowDownAction)
        Tick();
    EXPECT_EQ(p.m_nSpeed, PlayerState_Emotion::kWalkSpeed);
    EXPECT_EQ(p.m_Vel.x, PlayerState_Emotion::kWalkSpeed);
    EXPECT_GT(RunToEnd(), 0);
    EXPECT_GE(p.m_Pos.x, 40000);
    EXPECT_LT(p.m_Pos.x, 40000 + 2 * PlayerState_Emotion::kWalkSpeed);
}

TEST_F(Emotions, AKneeSlideLiesStillThenGetsUp)
{
    p.m_nSpeed = p.m_Motion.m_nSpeedSprint;
    Start(EMOTION_KNEES);
    const int ticks = RunToEnd();
    // One tick to enter, the clip, 16 ticks still, the get-up's frames minus five.
    EXPECT_EQ(ticks, 1 + (kFrames - 1) + 16 + (kFrames - 5));
    EXPECT_EQ(p.m_nActionId, PlayerState_Emotion::kGetUpAction);
}

TEST_F(Emotions, AnAngryTurnWalksAwayAgainEachTimeItsStateEnds)
{
    Start(11);
    EXPECT_EQ(p.m_OrderPoint.x, -25600);
    EXPECT_EQ(RunToEnd(200), -1);
    // The turn put him facing the point; he walks there and on again.
    EXPECT_EQ(p.m_uDir, 12);
    EXPECT_LT(p.m_Pos.x, 0);
}

TEST_F(Emotions, ASingleFrameClipStopsThePlayerAtOnce)
{
    CAnimTable table;
    for (int id = 0; id < kAnimCount; ++id)
        table.SetEntry(id, nullptr, 0); // one frame each
    p.m_pView = &table;
    p.m_StateEmotion.Init(&p);
    p.m_nSpeed = p.m_Motion.m_nSpeedSprint;
    Start(EMOTION_KISS);
    EXPECT_EQ(RunToEnd(), 2);
    EXPECT_EQ(p.m_nSpeed, 0);
    EXPECT_EQ(p.m_Vel.x, 0);
    p.ForceState(STATE_WAIT);
    p.m_nSpeed = p.m_Motion.m_nSpeedRun;
    Start(EMOTION_WALK, -1, Vec3{30000, 0, 0});
    EXPECT_GT(RunToEnd(), 0);
    EXPECT_GE(p.m_Pos.x, 30000);
    p.m_pView = g.w->manager.m_Context.m_pView;
    p.m_StateEmotion.Init(&p);
}

TEST_F(Emotions, AWalkToTheTouchLineEndsAtOnceWhileTheBallIsOut)
{
    g.Context().m_nState = MATCH_THROWIN;
    PlayWorld::Place(p, 0, 0, 8);
    Start(EMOTION_WALK, -1, Vec3{0, 0, kTouchLineZ});
    EXPECT_LE(RunToEnd(), 5); // turn, enter, finished on its first update
    g.Context().m_nState = MATCH_PLAY;
    p.ForceState(STATE_WAIT);
    PlayWorld::Place(p, 0, 0, 8);
    Start(EMOTION_WALK, -1, Vec3{0, 0, kTouchLineZ});
    EXPECT_GT(RunToEnd(1000), 400);
}
