// The match container: its 99 load steps and their failure, one tick per Update, and the
// instant replay it controls: the ring, automatic playback with its skip, manual
// playback, and the return to the live match and its camera.
#include "FailingNothrowNew.h"
#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/CStylus.h"
#include "app/KeyBits.h"
#include "game/MatchFixture.h"
#include "match/CGoalNet.h"

#include <gtest/gtest.h>
#include <new>
#include <string>

namespace
{
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// After 98 calls that each report work pending, call 99 reports completion. The checks at call 8
// and after call 98 pin the order of the work, since later steps rely on what earlier ones made.
TEST(MatchContainer, LoadStepFailsNinetyEightTimesThenCompletes)
{
    BuiltPack pack;
    CMatch match(nullptr);
    for (int call = 1; call <= 98; ++call)
    {
        ASSERT_EQ(match.LoadStep(nullptr), CMatch::kLoadPending) << call;
        if (call == 8)
        {
            ASSERT_NE(match.m_pLinks, nullptr);
            EXPECT_EQ(match.m_pView->m_Links.m_pMatch, &match) << "linked in the eighth step";
            EXPECT_EQ(match.m_pLinks->m_pLinkRecord, match.m_pLinks);
            EXPECT_EQ(match.m_pController->m_CupLeague.m_nType, -1);
        }
    }
    // With 98 calls done there is neither a net nor a view in the team manager's context, so both
    // must come from call 99. Moving either one to an earlier step breaks these two checks.
    EXPECT_EQ(match.m_pView->GetNet(0), nullptr);
    EXPECT_EQ(match.m_pTeamManager->m_Context.m_pView, nullptr) << "not initialised yet";
    EXPECT_EQ(match.LoadStep(nullptr), CMatch::kLoadComplete);
    ASSERT_NE(match.m_pView->GetNet(1), nullptr);
    EXPECT_EQ(match.m_pView->GetNet(1)->m_nSide, 1);
    EXPECT_EQ(match.m_pTeamManager->m_Context.m_pView, &match.m_pView->GetAnimTable())
        << "the team manager starts after the nets exist, on the view's animation table";
    EXPECT_EQ(match.m_nLoadStep, CMatch::kLoadSteps);
    EXPECT_EQ(match.LoadStep(nullptr), CMatch::kLoadComplete) << "nothing more to build";
}

TEST(MatchContainer, AMemberThatCannotBeMadeStopsTheBuildingWithOneError)
{
    const char* const names[] = {"match controller", "match view",     "input controller list",
                                 "link record",      "collision grid", "ball",
                                 "team manager"};
    // The names stand in the order of the load steps, so step indexes both. Each round uses a
    // fresh container, lets the earlier steps succeed and makes the next one fail: at step 3,
    // three calls return pending and the fourth fails on the link record.
    for (int step = 0; step < 7; ++step)
    {
        CMatch match(nullptr);
        for (int s = 0; s < step; ++s)
            ASSERT_EQ(match.LoadStep(nullptr), CMatch::kLoadPending);
        // Armed just before the call under test, so that the failure hits this step's allocation
        // and not one made by the steps before it.
        FailNextNothrowNew();
        CaptureStderr();
        EXPECT_EQ(match.LoadStep(nullptr), CMatch::kLoadOutOfMemory) << names[step];
        const std::string log = GetCapturedStderr();
        // Disarmed before the next round, whose container must build its earlier members without
        // failure.
        DisarmNothrowNew();
        EXPECT_NE(log.find(names[step]), std::string::npos) << log;
        EXPECT_EQ(match.m_nLoadStep, step) << "the step is not passed";
        // This holds in every round because the team manager is the last of the seven members:
        // either its step was not reached or it is the one that failed.
        EXPECT_EQ(match.m_pTeamManager, nullptr);
    }
}

// A match container with an application object for the replay keys and the pen.
class Replay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app.m_pKeyInput = new CKeyInput(&m_app);
        m_app.m_pStylus = new CStylus;
        m_pWorld = std::make_unique<MatchWorld>(kNoTeam, &m_app);
        m_pWorld->LoadTeams(0, 1);
        m_pWorld->controller.StartMatch(0);
        // Play is forced straight after the start, because RecordFrame leaves out some waiting
        // states and these tests need each call to store a frame.
        m_pWorld->manager.SetMatchState(MATCH_PLAY, &m_pWorld->A(), -1, -1);
    }
    // The world was given the address of m_app, so it goes first, while the application object
    // still exists.
    void TearDown() override { m_pWorld.reset(); }

    CMatch& Match() { return m_pWorld->match; }
    CMatchView& View() { return m_pWorld->view; }
    Player& Keeper() { return m_pWorld->A().m_aPlayers[0]; }

    // Live frames in which team A's keeper stands at x = first, first + 1, ...
    void RecordFrames(int count, int first = 0)
    {
        // The keeper's x serves as a frame number: whichever frame is shown later can be told from
        // his position alone.
        for (int frame = 0; frame < count; ++frame)
        {
            Keeper().m_RenderPos.x = first + frame;
            View().RecordFrame();
        }
    }

    // Renders replay frames until the replay ends; the count shown.
    int PlayToTheEnd(KeyBits pressedEachFrame = 0)
    {
        // The limit of 1000 keeps a replay that does not end by itself from hanging the test, so a
        // result of 1000 means that it was still running.
        int shown = 0;
        while (Match().m_bReplay && shown < 1000)
        {
            // Set again before each Render, so that the key counts as newly pressed in every
            // frame, even if the bits were cleared in between.
            m_app.m_pKeyInput->m_nPressed = pressedEachFrame;
            Match().Render();
            ++shown;
        }
        return shown;
    }

    BuiltPack m_Pack;
    CApp m_app;
    std::unique_ptr<MatchWorld> m_pWorld;
};

TEST_F(Replay, RingKeepsTheLastHundredFramesAndPlaysFromTheOldest)
{
    // The ring has 100 slots, so frames 100 to 149 overwrite slots 0 to 49 and the write index
    // stops at 150 - 100 = 50. Slot 50 still holds x = 50, the oldest frame left.
    RecordFrames(150);
    EXPECT_EQ(View().m_nStored, 100);
    EXPECT_EQ(View().m_nWriteIndex, 50);
    // No recorded frame has this x, so finding it again after the replay shows that the live
    // position was put back.
    Keeper().m_RenderPos.x = 7777;
    m_pWorld->camera.SetType(CAMERA_NEAR);
    Match().StartReplay(1);
    EXPECT_EQ(View().m_nPlayPos, 50) << "the oldest frame is the one at the write index";
    EXPECT_EQ(m_pWorld->camera.m_nType, CAMERA_REPLAY);
    Match().Render();
    EXPECT_EQ(Keeper().m_RenderPos.x, 50) << "the frame recorded 100 frames ago";
    // One frame was already rendered above, hence the + 1.
    EXPECT_EQ(PlayToTheEnd() + 1, 99) << "an automatic replay over a full ring shows 99 frames";
    EXPECT_EQ(View().m_nPlayed, 99);
    EXPECT_EQ(Keeper().m_RenderPos.x, 7777) << "the live frame is back";
    EXPECT_EQ(m_pWorld->Context().m_nCaption, CMatchView::kReplayEndCaption);
    EXPECT_EQ(m_pWorld->camera.m_nType, CAMERA_NEAR);
}

TEST_F(Replay, RightSoftKeySkipsOnlyFromTheSixteenthFrame)
{
    RecordFrames(100);
    Match().StartReplay(1);
    // The key is down from the first frame but is ignored for 15 of them. The Render that reacts
    // to it is counted too, which gives 16.
    EXPECT_EQ(PlayToTheEnd(kKeySoftRight), 16);
    // The automatic replay left its end caption here; -1 marks the field, so that a caption
    // written by the manual replay would show.
    m_pWorld->Context().m_nCaption = -1;
    Match().StartReplay(0);
    EXPECT_EQ(PlayToTheEnd(kKeySoftRight), 1000) << "a manual replay does not end by itself";
    EXPECT_EQ(View().m_nPlayed, 0) << "nor advance";
    Match().EndReplay();
    EXPECT_EQ(m_pWorld->Context().m_nCaption, -1) << "ending a manual replay keeps the caption";
}

TEST_F(Replay, OnlyANewTapOnTheSkipAreaSkips)
{
    struct Case
    {
        int x, y;
        bool bDownBefore;
        bool bSkips;
    };
    // The pairs straddle the edges: x = 239 skips and 240 does not, y = 290 does and 289 does not.
    // The last point lies inside, but the pen was already down in the frame before.
    const Case cases[] = {{200, 290, false, true},
                          {239, 309, false, true},
                          {240, 300, false, false},
                          {220, 289, false, false},
                          {220, 300, true, false}};
    for (const Case& c : cases)
    {
        RecordFrames(100);
        Match().StartReplay(1);
        // Uses up the opening frames in which a skip is ignored, so that the tap falls on the
        // sixteenth.
        for (int frame = 0; frame < 15; ++frame)
            Match().Render();
        CStylus& pen = *m_app.m_pStylus;
        pen.m_nX = c.x;
        pen.m_nY = c.y;
        pen.m_bDown = 1;
        pen.m_bPrevDown = c.bDownBefore ? 1 : 0;
        Match().Render();
        EXPECT_EQ(Match().m_bReplay == 0, c.bSkips) << c.x << "," << c.y << " " << c.bDownBefore;
        // The pen is lifted, or the next case would begin with the tap of this one.
        pen.m_bDown = pen.m_bPrevDown = 0;
        if (Match().m_bReplay)
            Match().EndReplay();
    }
}

TEST_F(Replay, EmptyRingEndsAtOnceAndStepsStopAtTheEnds)
{
    View().ResetReplay();
    Match().StartReplay(1);
    EXPECT_EQ(PlayToTheEnd(), 1);

    // Three frames fill slots 0 to 2. A step back at the start does nothing, two steps forward
    // reach the last frame and the third is ignored.
    RecordFrames(3);
    Match().StartReplay(0);
    View().StepBack();
    EXPECT_EQ(View().m_nPlayed, 0);
    EXPECT_EQ(View().m_nPlayPos, 0);
    View().StepForward();
    View().StepForward();
    View().StepForward();
    EXPECT_EQ(View().m_nPlayed, 2) << "stored - 1 is the end";
    Match().EndReplay();

    View().ResetReplay();
    // 102 frames leave the write index at 2, which is then the oldest slot. From there 98 steps
    // reach 2 + 98 = 100, which wraps to 0, and one step back wraps to 99.
    RecordFrames(102);
    Match().StartReplay(0);
    EXPECT_EQ(View().m_nPlayPos, 2);
    for (int i = 0; i < 98; ++i)
        View().StepForward();
    EXPECT_EQ(View().m_nPlayPos, 0) << "the play position wraps from 99 to 0";
    View().StepBack();
    EXPECT_EQ(View().m_nPlayPos, 99);
    Match().EndReplay();
}

TEST_F(Replay, EndingPutsEveryPlayerBackWhateverFrameWasShown)
{
    RecordFrames(40);
    // Each player gets values of his own, so that a restore which mixed up two players or skipped
    // one would show.
    for (int i = 0; i < kReplayPlayers; ++i)
    {
        Player* p = View().m_apPlayers[i];
        p->m_RenderPos = Vec3{100 * i, 3, -50 * i};
        p->m_nRenderAngle = int16_t(1000 * i);
        p->m_bMirror = i % 2;
        p->m_Anim.m_nAnimId = i % kAnimCount;
        p->m_Anim.m_uAnimClock = uint16_t(1024 * (i % 3));
    }
    ReplayFrame live;
    // Taken before the replay starts, and in the same form as the frame captured afterwards, so
    // both sides of the comparison went through the same conversion.
    View().CaptureFrame(live);
    Match().StartReplay(0);
    for (int i = 0; i < 20; ++i)
    {
        View().StepForward();
        Match().Render();
    }
    Match().EndReplay();
    ReplayFrame after;
    View().CaptureFrame(after);
    for (int i = 0; i < kReplayPlayers; ++i)
    {
        EXPECT_EQ(after.Players[i].Pos[0], live.Players[i].Pos[0]) << i;
        EXPECT_EQ(after.Players[i].Angle, live.Players[i].Angle) << i;
        EXPECT_EQ(after.Players[i].Mirror, live.Players[i].Mirror) << i;
        EXPECT_EQ(after.Players[i].Anim, live.Players[i].Anim) << i;
        EXPECT_EQ(after.Players[i].Clock, live.Players[i].Clock) << i;
        // The setup changed the animation id but not the clip pointer, so the restore has to look
        // the clip up again from the id.
        EXPECT_EQ(View().m_apPlayers[i]->m_Anim.m_pAnimClip,
                  View().GetAnimTable().Get(live.Players[i].Anim).m_pClip);
    }
}

TEST_F(Replay, GoalCardAndFreeKickWaitsAreLeftOut)
{
    struct Case
    {
        int state, subStep, ticks;
        bool bTaker, bRecorded;
    };
    // A goal is recorded up to tick 30 and a card up to tick 60. A free kick depends on the
    // sub-step instead: 1 is kept even at tick 500, 2 is dropped at tick 0. A corner at tick 999
    // is still recorded.
    const Case cases[] = {
        {MATCH_GOAL, 0, 30, false, true},      {MATCH_GOAL, 0, 31, false, false},
        {MATCH_CARD, 0, 60, false, true},      {MATCH_CARD, 0, 61, false, false},
        {MATCH_FREEKICK, 1, 500, false, true}, {MATCH_FREEKICK, 2, 0, false, false},
        {MATCH_OFFSIDE, 3, 0, true, false},    {MATCH_CORNER, 4, 999, false, true},
    };
    for (const Case& c : cases)
    {
        MatchContext& ctx = m_pWorld->Context();
        ctx.m_nState = c.state;
        ctx.m_nSubStep = c.subStep;
        ctx.m_nStateTicks = c.ticks;
        ctx.m_pRestartTaker = c.bTaker ? &m_pWorld->A().m_aPlayers[5] : nullptr;
        // The stored count shows whether a frame was taken only while the ring has room; at 100 it
        // would stop growing. The eight cases stay far below that.
        const int before = View().m_nStored;
        View().RecordFrame();
        EXPECT_EQ(View().m_nStored - before, c.bRecorded ? 1 : 0)
            << c.state << " " << c.subStep << " " << c.ticks;
    }
}

TEST_F(Replay, AScriptedShotComesBackWithItsDistanceTargetAndFrame)
{
    CMatchCamera& cam = m_pWorld->camera;
    m_pWorld->Context().m_pScorer = &m_pWorld->B().m_aPlayers[9];
    cam.SetType(CAMERA_NORMAL);
    cam.StartGoalView();
    // Some updates first, so that the shot is under way and a return to its beginning could be
    // told from a return to where it stopped.
    for (int i = 0; i < 7; ++i)
        cam.Update();
    cam.m_nDistance = 1234;
    cam.m_vTarget = Vec3{10, 20, 30};
    const int shotFrame = cam.m_nShotFrame;
    RecordFrames(10);
    Match().StartReplay(1);
    EXPECT_EQ(cam.m_nType, CAMERA_REPLAY);
    EXPECT_EQ(cam.m_nReplaySavedType, CAMERA_GOAL);
    PlayToTheEnd();
    EXPECT_EQ(cam.m_nType, CAMERA_GOAL);
    EXPECT_EQ(cam.m_nDistance, 1234);
    // One update of the shot falls within the replay's run, so the frame is one further on, while
    // the distance set above is unchanged.
    EXPECT_EQ(cam.m_nShotFrame, shotFrame + 1) << "the shot goes on from where it stopped";
}

TEST_F(Replay, AMatchStartedDuringAReplayEndsItOnTheLiveFrame)
{
    RecordFrames(50);
    Keeper().m_RenderPos.x = 4321;
    Match().StartReplay(1);
    Match().Render();
    // Shows that the replay has really replaced the live position, so the start of the match below
    // interrupts a running playback.
    EXPECT_NE(Keeper().m_RenderPos.x, 4321);
    m_pWorld->controller.StartMatch(0);
    EXPECT_EQ(Match().m_bReplay, 0);
    EXPECT_EQ(Match().m_nReplayFrame, 0);
}

TEST_F(Replay, StartAndEndSwallowTheKeysThatCausedThem)
{
    RecordFrames(20);
    // Both the held and the pressed bits are set, since either could carry the key that opened the
    // replay on into it.
    m_app.m_pKeyInput->m_nKeys = kKeySelect;
    m_app.m_pKeyInput->m_nPressed = kKeySelect;
    Match().StartReplay(1);
    EXPECT_EQ(m_app.m_pKeyInput->m_nKeys, 0u);
    EXPECT_EQ(m_app.m_pKeyInput->m_nPressed, 0u);
    m_app.m_pKeyInput->m_nPressed = kKeySoftLeft;
    Match().EndReplay();
    EXPECT_EQ(m_app.m_pKeyInput->m_nPressed, 0u);
}
} // namespace
