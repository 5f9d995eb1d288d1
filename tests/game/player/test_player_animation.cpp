// The action table, the animation clock and the barge contest.
#include "app/Random.h"
#include "game/SimFixture.h"
#include "game/player/PlayerAction.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Records the frame showing before each advance, so the first entry is the frame at the moment of
// the call and the clock ends `count` advances further on. The clock counts 1024 to a frame, hence
// the shift by 10: a clock of 2048 reads as frame 2.
std::vector<int> Frames(Player& p, int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
    {
        out.push_back(p.m_Anim.m_uAnimClock >> 10);
        p.AdvanceAnimation();
    }
    return out;
}
} // namespace

TEST(PlayerAnimation, ActionsNameTheirClipsAndMirrors)
{
    struct Case
    {
        int action, anim;
        bool mirror;
    };
    // A left and a right version of a move share one clip and differ only in the mirror flag:
    // actions 3 and 4 both name clip 3, 60 and 61 both name clip 35.
    const Case cases[] = {{0, 0, false},   {3, 3, true},    {4, 3, false},    {13, 8, true},
                          {29, 43, false}, {41, 27, false}, {45, 27, true},   {55, 20, false},
                          {60, 35, true},  {61, 35, false}, {79, 49, true},   {98, 62, true},
                          {101, 64, true}, {114, 74, true}, {121, 82, false}, {133, 78, false},
                          {135, 80, false}};
    for (const Case& c : cases)
    {
        const ActionClip clip = GetActionClip(c.action);
        EXPECT_EQ(clip.nKind, ACTION_CLIP) << c.action;
        EXPECT_EQ(clip.nAnimId, c.anim) << c.action;
        EXPECT_EQ(clip.bMirror, c.mirror) << c.action;
    }
    // The two ways of having no clip must stay distinct, because SetAnimation treats them
    // differently: a refused action changes nothing, while one without a clip still replaces the
    // action id and the contact window.
    for (int a : {7, 10, 11, 136, -1})
        EXPECT_EQ(GetActionClip(a).nKind, ACTION_NO_CLIP) << a;
    for (int a : {122, 123, 124, 128, 129, 132})
        EXPECT_EQ(GetActionClip(a).nKind, ACTION_REFUSED) << a;
}

TEST(PlayerAnimation, AnimationOfActionDiffersOnlyForAction55)
{
    // The two lookups are not interchangeable: for action 55 this one gives 32 and the clip table
    // gives 20. An unlisted action yields 0, which is also the clip of action 0, so the result
    // alone does not tell whether the action was found.
    EXPECT_EQ(GetAnimationOfAction(55), 32);
    EXPECT_EQ(GetActionClip(55).nAnimId, 20);
    EXPECT_EQ(GetAnimationOfAction(76), 47);
    EXPECT_EQ(GetAnimationOfAction(5), 0);   // not listed
    EXPECT_EQ(GetAnimationOfAction(103), 0); // not listed
    EXPECT_EQ(GetAnimationOfAction(118), 76);
}

TEST(PlayerAnimation, ContactWindows)
{
    ContactWindow w;
    ASSERT_TRUE(GetAnimationContact(76, &w));
    EXPECT_EQ(w.nFirst, 9);
    EXPECT_EQ(w.nLast, 14);
    EXPECT_EQ(w.nReach, 1000);
    EXPECT_EQ(w.nAnimId, 47);
    ASSERT_TRUE(GetAnimationContact(37, &w));
    EXPECT_EQ(w.nFrom, 6400);
    EXPECT_EQ(w.nTo, 8400);
    // w was last filled for action 37. A failed lookup returns false and leaves a reach of 0 in
    // the window.
    EXPECT_FALSE(GetAnimationContact(100, &w));
    EXPECT_EQ(w.nReach, 0);
}

TEST(PlayerAnimation, RunRequestKeepsTheClockAndWaitRestartsIt)
{
    auto w = MakeWorld();
    Player& p = w->A(3);
    p.SetAnimation(1);
    p.AdvanceAnimation();
    // Asking for the run again must not restart it, or a player who requests it every tick would
    // stay on the first frame. The clock keeps the 1024 of the one advance, whereas the repeated
    // request for action 0 below puts it back to 0.
    p.SetAnimation(1);
    EXPECT_EQ(p.m_Anim.m_uAnimClock, 1024);
    p.SetAnimation(0);
    p.AdvanceAnimation();
    p.SetAnimation(0);
    EXPECT_EQ(p.m_Anim.m_uAnimClock, 0);
}

TEST(PlayerAnimation, LoopingAndHoldingClips)
{
    auto w = MakeWorld();
    Player& p = w->A(3);
    // The last argument is the clip's length in clock units, 3 * 1024 = 3072 for three frames.
    // With equal lengths, the different sequences below come from the clips' own end rules: clip 0
    // wraps to its start, clip 18 stays on its last frame.
    w->anims.SetEntry(0, nullptr, 3072);  // WAIT showing 3 frames
    w->anims.SetEntry(18, nullptr, 3072); // SHOOT showing 3 frames
    p.SetAnimation(0);
    EXPECT_EQ(Frames(p, 7), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    p.SetAnimation(30);
    EXPECT_EQ(Frames(p, 6), (std::vector<int>{0, 1, 2, 2, 2, 2}));
    EXPECT_EQ(p.m_Anim.m_nAnimLoops, 1);
}

TEST(PlayerAnimation, Action121HoldsForItsCountThenPlaysAgain)
{
    auto w = MakeWorld();
    Player& p = w->A(3);
    w->anims.SetEntry(82, nullptr, 3072);
    GameSrand(7);
    p.SetAnimation(121);
    // For this action the loop counter holds a random hold time, drawn when the animation is set,
    // so it has to be read before the clock moves.
    const int count = p.m_Anim.m_nAnimLoops;
    ASSERT_GE(count, 3);
    ASSERT_LE(count, 30);
    // Three frames of play, then the last frame held until the count runs out.
    std::vector<int> frames = Frames(p, 3 + count);
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(frames[2], 2);
    // With a count of 3, six frames are sampled: 0, 1, 2, then the held 2 at indexes 3 and 4, then
    // 0 at index 5 where the clip starts over with a freshly drawn count.
    for (int i = 3; i < 2 + count; ++i)
        EXPECT_EQ(frames[i], 2) << i;
    EXPECT_EQ(frames[2 + count], 0);
    EXPECT_GE(p.m_Anim.m_nAnimLoops, 3);
}

TEST(PlayerAnimation, RefusedActionsKeepTheCurrentClip)
{
    auto w = MakeWorld();
    Player& p = w->A(3);
    p.SetAnimation(30);
    p.AdvanceAnimation();
    for (int a : {122, 123, 124, 128, 129, 132})
    {
        // One advance has put the clock at 1024, so a refused action that restarted the clip would
        // show up as a clock of 0.
        p.SetAnimation(a);
        EXPECT_EQ(p.m_nActionId, 30);
        EXPECT_EQ(p.m_Anim.m_nAnimId, 18);
        EXPECT_EQ(p.m_Anim.m_uAnimClock, 1024);
    }
    p.SetAnimation(7); // no clip: the action and window change, the clip stays
    EXPECT_EQ(p.m_nActionId, 7);
    EXPECT_EQ(p.m_Anim.m_nAnimId, 18);
    // A first frame of -1 stands for an action with no contact window.
    EXPECT_EQ(p.m_Contact.nFirst, -1);
}

TEST(PlayerAnimation, BargeStrength60Against75FallsOnLowDraws)
{
    // a = 60 - 10 = 50, b = 75, d = 25: the runner falls with kind 2 when the draw is <= 25.
    int falls = 0;
    // Each seed gets a fresh world, since a fall changes the runner's command and would spoil the
    // next contest.
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        auto w = MakeWorld();
        Player& runner = w->A(6);
        Player& other = w->B(6);
        runner.m_pInfo->Bytes()[25] = 60;
        other.m_pInfo->Bytes()[25] = 75;
        runner.SetCommand(COMMAND_RUNTO, nullptr);
        runner.TakeBall();
        runner.m_pChallenger = &other;
        runner.PlayAnimation(52, false);
        // Frame 5 of the barge clip is where the contest is settled, so the single advance below
        // is enough to decide it.
        runner.m_Anim.m_uAnimClock = 5 * 1024;
        // The first seeding predicts the draw and the second replays it. This holds only while the
        // contest's draw is the first one AdvanceAnimation makes; another draw ahead of it would
        // shift the stream and break the comparison.
        GameSrand(seed);
        const int draw = GameRand() % 41;
        GameSrand(seed);
        runner.AdvanceAnimation();
        const bool fell = runner.GetCommandId() == COMMAND_FOOL;
        EXPECT_EQ(fell, draw <= 25) << seed;
        falls += fell;
    }
    EXPECT_GT(falls, 0);
}

TEST(PlayerAnimation, NoBargeWhileFooling)
{
    auto w = MakeWorld();
    Player& runner = w->A(6);
    Player& other = w->B(6);
    // The order is null, but the command id still becomes FOOL, and that is enough to block the
    // barge: clip 1 stays although the runner is marked as challenged.
    runner.SetCommand(COMMAND_FOOL, nullptr);
    runner.SetAnimation(1);
    runner.m_bChallenged = 2;
    runner.m_pChallenger = &other;
    runner.AdvanceAnimation();
    EXPECT_EQ(runner.m_Anim.m_nAnimId, 1);
    // A player whose own command is FOOL sends nobody into FOOL.
    other.SetCommand(COMMAND_WAIT, nullptr);
    // The check is on the player the call is made on: the runner's own command is FOOL, so
    // `other`, the one who would fall, keeps WAIT.
    runner.StartFall(&other, &runner, 2);
    EXPECT_EQ(other.GetCommandId(), COMMAND_WAIT);
}

TEST(PlayerAnimation, ChallengedRunnerSwitchesToABargeClip)
{
    auto w = MakeWorld();
    Player& runner = w->A(6);
    runner.SetCommand(COMMAND_RUNTO, nullptr);
    runner.SetAnimation(2);
    runner.m_bChallenged = 2;
    runner.m_bChallengeSide = 1;
    runner.AdvanceAnimation();
    EXPECT_EQ(runner.m_Anim.m_nAnimId, 51);
    EXPECT_EQ(runner.m_bMirror, 1);
    runner.TakeBall();
    // Setting the run again takes the runner off the barge clip. The challenge is still in force,
    // so the next advance switches once more, this time to 52, the clip for a runner with the
    // ball, instead of 51.
    runner.SetAnimation(1);
    runner.AdvanceAnimation();
    EXPECT_EQ(runner.m_Anim.m_nAnimId, 52);
    EXPECT_EQ(runner.m_bMirror, 0);
}
