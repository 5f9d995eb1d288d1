// The training drills' hint box over a running drill: the hint of each step, the done
// text, the final verdicts, the steps the advance key skips, the drills' ends, and the
// keys and zones that move on or leave.
#include "MatchSceneFixture.h"

#include "app/CKeyInput.h"
#include "app/StringInGame.h"
#include "match/CTutorialHud.h"

#include <initializer_list>

namespace
{
class TrainingHintTest : public MatchSceneFixture
{
protected:
    void StartDrill(int type)
    {
        StartMatch(3, 2, type);
        ASSERT_EQ(Hud().m_bActive, 1);
    }
    CTutorialHud& Hud() { return *Scene().m_pTutorialHud; }
    // The controller on a step, done or not, with these earlier steps marked done.
    void OnStep(int step, bool bDone, std::initializer_list<int> done = {})
    {
        for (int32_t& flag : Hud().m_abStepDone)
            flag = 0;
        for (int s : done)
            Hud().m_abStepDone[s] = 1;
        Controller().m_nTutorialStep = step;
        Controller().m_bTutorialDone = bDone ? 1 : 0;
    }
    // One update of the box with these keys newly pressed (no frame runs).
    void UpdateWith(KeyBits pressed)
    {
        App().m_pKeyInput->m_nPressed = pressed;
        Hud().Update();
        App().m_pKeyInput->m_nPressed = 0;
    }
};
} // namespace

TEST_F(TrainingHintTest, EachStepShowsItsHintThenTheDoneText)
{
    StartDrill(MATCH_TYPE_FIRST_DRILL);
    EXPECT_EQ(Controller().m_nTutorialStep, 2) << "the first drill starts on step 2";
    const struct
    {
        int step;
        bool bDone;
        int text;
    } cases[] = {{2, false, 176},  {3, false, 177},  {8, false, 182}, {10, false, 184},
                 {11, false, 185}, {16, false, 190}, {0, false, 256}, {1, false, 256},
                 {2, true, 193},   {8, true, 193},   {16, true, 193}};
    for (const auto& c : cases)
    {
        OnStep(c.step, c.bDone);
        Hud().UpdateText();
        EXPECT_EQ(Hud().m_nTextId, c.text) << c.step << " done " << c.bDone;
        EXPECT_STREQ(Hud().m_szText, StringInGame::GetText(c.text)) << c.step;
        EXPECT_EQ(Hud().m_abStepDone[c.step], c.bDone ? 1 : 0) << c.step;
    }
    // The text changes in the frame the step is reported done, and its scroll restarts.
    OnStep(5, false);
    Hud().UpdateText();
    Hud().m_nScroll = 30;
    Hud().UpdateText();
    EXPECT_EQ(Hud().m_nScroll, 30) << "the same text keeps its scroll";
    Controller().m_bTutorialDone = 1;
    UpdateWith(0);
    EXPECT_EQ(Hud().m_nTextId, 193);
    EXPECT_EQ(Hud().m_nScroll, 0);
}

TEST_F(TrainingHintTest, TheFinalStepPraisesOnlyWhenTheSixStepsBeforeItWereDone)
{
    StartDrill(MATCH_TYPE_FIRST_DRILL);
    const struct
    {
        int step;
        std::initializer_list<int> done;
        int text;
    } cases[] = {
        {9, {3, 4, 5, 6, 7, 8}, 194},        {9, {4, 5, 6, 7, 8}, 195},
        {9, {3, 4, 5, 6, 7}, 195},           {9, {2, 3, 4, 5, 6, 8}, 195},
        {17, {11, 12, 13, 14, 15, 16}, 196}, {17, {12, 13, 14, 15, 16}, 195},
        {17, {11, 12, 13, 14, 15}, 195},     {17, {3, 4, 5, 6, 7, 8}, 195},
    };
    for (const auto& c : cases)
    {
        // A final step reported done counts for nothing by itself.
        OnStep(c.step, true, c.done);
        Hud().UpdateText();
        EXPECT_EQ(Hud().m_nTextId, c.text) << c.step << " with " << c.done.size() << " done";
        EXPECT_EQ(Hud().m_abStepDone[c.step], c.text == 195 ? 0 : 1) << c.step;
    }
}

TEST_F(TrainingHintTest, TheAdvanceKeyMovesOnFromADoneStepAndSkipsTheDemonstrations)
{
    StartDrill(MATCH_TYPE_FIRST_DRILL);
    const struct
    {
        int step;
        bool bDone;
        int next;
        int skipped; // the step marked done on the way, -1 none
    } cases[] = {{2, true, 3, -1},   {3, true, 4, -1},   {4, true, 6, 5},    {5, true, 6, -1},
                 {8, true, 9, -1},   {9, true, 9, -1},   {10, true, 11, -1}, {11, true, 13, 12},
                 {16, true, 17, -1}, {17, true, 17, -1}, {1, true, 1, -1},   {3, false, 3, -1},
                 {11, false, 11, -1}};
    for (const auto& c : cases)
    {
        OnStep(c.step, c.bDone);
        Controller().m_nTutorialCount = 3;
        Controller().m_nTutorialAction = 2;
        UpdateWith(kKeySoftLeft);
        EXPECT_EQ(Controller().m_nTutorialStep, c.next) << c.step;
        if (c.skipped >= 0)
        {
            EXPECT_EQ(Hud().m_abStepDone[c.skipped], 1) << c.step;
        }
        if (c.next != c.step)
        {
            EXPECT_EQ(Controller().m_bTutorialDone, 0) << c.step;
            EXPECT_EQ(Controller().m_nTutorialCount, 0) << c.step;
            EXPECT_EQ(Controller().m_nTutorialAction, 0) << c.step;
            if (c.next != 9 && c.next != 17)
            {
                EXPECT_EQ(Hud().m_nTextId, CTutorialHud::StepText(c.next)) << c.step;
            }
        }
        else
        {
            EXPECT_EQ(Controller().m_nTutorialCount, 3) << c.step;
        }
    }
    // The drill walked through with the skip still earns the praise.
    Hud().m_bFinished = 0;
    OnStep(3, true);
    for (int step : {3, 4, 6, 7, 8})
    {
        ASSERT_EQ(Controller().m_nTutorialStep, step);
        Controller().m_bTutorialDone = 1;
        UpdateWith(0);
        UpdateWith(kKeySoftLeft);
    }
    EXPECT_EQ(Controller().m_nTutorialStep, 9);
    EXPECT_EQ(Hud().m_nTextId, 194);
    EXPECT_EQ(Hud().m_bFinished, 0) << "finished from the next update on";
    UpdateWith(0);
    EXPECT_EQ(Hud().m_bFinished, 1);
}

TEST_F(TrainingHintTest, TheNextLabelShowsOnlyForADoneStepBeforeTheEnd)
{
    StartDrill(MATCH_TYPE_SECOND_DRILL);
    EXPECT_EQ(Controller().m_nTutorialStep, 10) << "the second drill starts on step 10";
    // The left label, text 151 at the strip's left; the strip is black.
    const auto labelShown = [this]()
    {
        ClearScreen(0xFF000000);
        Hud().Draw(Graphics());
        for (int y = 309; y < 320; ++y)
            for (int x = 0; x < 40; ++x)
                if (PixelAt(x, y) != 0)
                    return true;
        return false;
    };
    OnStep(12, false);
    EXPECT_FALSE(labelShown());
    Controller().m_bTutorialDone = 1;
    EXPECT_TRUE(labelShown());
    OnStep(17, true);
    UpdateWith(0);
    EXPECT_FALSE(labelShown()) << "a finished drill offers no next step";
}

TEST_F(TrainingHintTest, TheZonesAndTheLeftSoftKeyAdvanceOrLeaveForTheTrainingMenu)
{
    StartDrill(MATCH_TYPE_FIRST_DRILL);
    OnStep(6, true);
    TapAt(10, 305); // the next-step zone
    EXPECT_EQ(Controller().m_nTutorialStep, 7);
    EXPECT_FALSE(IsPaused()) << "the hint box takes the pause corner";
    Controller().m_bTutorialDone = 1;
    PressKey(kKeySoftLeft);
    EXPECT_EQ(Controller().m_nTutorialStep, 8);
    EXPECT_FALSE(IsPaused());
    TapAt(200, 305); // the leave zone
    RunFrames(2);
    EXPECT_EQ(App().m_nSceneId, SCENE_MENU);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_TRAINING_MENU);
}

TEST_F(TrainingHintTest, TheRightSoftKeyLeavesForTheTrainingMenu)
{
    StartDrill(MATCH_TYPE_SECOND_DRILL);
    PressKey(kKeySoftRight);
    RunFrames(2);
    EXPECT_EQ(App().m_nSceneId, SCENE_MENU);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_TRAINING_MENU);
}
