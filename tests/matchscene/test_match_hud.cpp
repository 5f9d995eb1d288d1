// The HUD over a running match, drawn a part at a time: the shot-power gauge by the kind
// of the charged order and the match state, its hold and its side of the screen; the aim
// marker over the goal bar; the event pictures' window, slide and caption restarts.
#include "MatchSceneFixture.h"

#include "app/CKeyInput.h"
#include "game/human/CAimControl.h"
#include "match/MatchCaption.h"

namespace
{
constexpr int32_t kShortPass = 0x200000;
constexpr int32_t kLongPass = 0x100000;
constexpr int32_t kShot = 0x400000;
// The constant is written unsigned and cast because its top bit makes it negative as an int32_t.
// It shares bit 0x100000 with kLongPass, and kSpecialB shares 0x200000 with kShortPass, yet the
// gauge has to tell them apart: in open play kSpecialB shows and kShortPass does not.
constexpr int32_t kSpecialA = int32_t(0x80100000u);
constexpr int32_t kSpecialB = int32_t(0x80200000u);
// 125 / 2 rounds down to 62, so a full gauge is 62 pixels wide and a power of p percent fills 62 *
// p / 100 of them, again rounded down.
constexpr int kGaugeWidth = (240 - 115) / 2;
constexpr int32_t kGoalLine = 0x21000;
// With the goal line at 0x21000 = 135168, the reach starts at x = 45568. The marker test stands
// the player on that x and one unit short of it.
constexpr int32_t kGoalBarReach = 89600;
constexpr uint16_t kWhite = 0xFFFF;

class MatchHudTest : public MatchSceneFixture
{
protected:
    // Human() is checked before Aim() because Aim() reads through him. A failed ASSERT in SetUp
    // makes GoogleTest skip the test's body, so the tests use both pointers without checking them
    // again.
    void SetUp() override
    {
        MatchSceneFixture::SetUp();
        StartMatch();
        ASSERT_NE(Human(), nullptr);
        ASSERT_NE(Aim(), nullptr);
    }
    CAimControl* Aim() { return Human()->m_pInput->m_pAim; }
    // The human on the ball in a state, at x on the pitch's long axis, his team attacking
    // toward +x (side 1) or -x, and he facing that way.
    void OnBall(int state, int32_t x = 0, int side = 1)
    {
        Context().m_nState = state;
        Context().m_nStateTicks = 5;
        Context().m_nPeriod = 1;
        Context().m_pHolder = Human();
        // Both restart fields are cleared so that being the holder is all that ties the human to
        // the gauge. A test about a set piece fills them in itself, after this call.
        Context().m_pRestartTaker = nullptr;
        Context().m_pRestartTeam = nullptr;
        Scene().GetHumanTeam()->m_nSide = side;
        Human()->m_Pos = Vec3{x, 0, 0};
        // The two angles are 0x8000 apart, half of the 16-bit turn, so the sides face opposite
        // ways.
        Human()->m_uAngle = side == 1 ? 0x4000 : 0xC000;
        Match().m_bReplay = 0;
    }
    // Writes the aim's state directly instead of holding a fire key, which lets a test choose an
    // exact power and leaves the keys free for the marker tests.
    void Charge(int32_t kind, uint32_t power)
    {
        Aim()->m_bCharging = 1;
        Aim()->m_nOrderCode = kind;
        Aim()->m_uPower = power;
    }
    // Each call counts as one HUD frame: the hold runs down and the aim marker steps once per
    // call, so an extra call changes what a test sees. The screen is cleared first so that pixels
    // of an earlier frame are not taken for new ones.
    void DrawGauge()
    {
        ClearScreen(0xFFFFFFFF);
        Scene().DrawPowerGauge(Graphics());
    }
    // Whether anything was drawn in the columns [x0, x1) of the rows [y0, y1).
    bool Drawn(int x0, int x1, int y0, int y1) const
    {
        // The upper bounds are excluded, so neighbouring ranges do not overlap. White is the
        // background here, so a HUD pixel painted in pure white would count as nothing drawn.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (PixelAt(x, y) != kWhite)
                    return true;
        return false;
    }
};
} // namespace

TEST_F(MatchHudTest, TheGaugeFillsByThePowerExceptForOrdersTheStateDoesNotTake)
{
    // A shot is refused at corners, throw-ins, kick-offs and goals but not at a free kick, while a
    // long pass is refused only at the kick-off and the goal. The last two rows hold codes outside
    // the named kinds, and these show their power even where a shot would not.
    const struct
    {
        int32_t kind;
        int state;
        bool bShown;
    } cases[] = {
        {kShot, MATCH_PLAY, true},         {kShot, MATCH_CORNER, false},
        {kShot, MATCH_THROWIN, false},     {kShot, MATCH_KICKOFF, false},
        {kShot, MATCH_GOAL, false},        {kShot, MATCH_FREEKICK, true},
        {kSpecialA, MATCH_PLAY, true},     {kSpecialA, MATCH_CORNER, false},
        {kSpecialA, MATCH_KICKOFF, false}, {kSpecialB, MATCH_PLAY, true},
        {kSpecialB, MATCH_THROWIN, false}, {kSpecialB, MATCH_GOAL, false},
        {kLongPass, MATCH_PLAY, true},     {kLongPass, MATCH_CORNER, true},
        {kLongPass, MATCH_THROWIN, true},  {kLongPass, MATCH_KICKOFF, false},
        {kLongPass, MATCH_GOAL, false},    {kShortPass, MATCH_PLAY, false},
        {kShortPass, MATCH_CORNER, false}, {0, MATCH_KICKOFF, true},
        {0x800000, MATCH_CORNER, true},
    };
    for (const auto& c : cases)
    {
        OnBall(c.state);
        Scene().m_nGaugeValue = 0;
        Charge(c.kind, 50);
        DrawGauge();
        // At power 50 a shown gauge reads 62 * 50 / 100 = 31. A refused order leaves the 0 set
        // above but still has its hold at 10, so the hold does not tell whether a value is shown.
        EXPECT_EQ(Scene().m_nGaugeValue, c.bShown ? kGaugeWidth * 50 / 100 : 0)
            << std::hex << c.kind << std::dec << " in state " << c.state;
        EXPECT_EQ(Scene().m_nGaugeHold, 10);
    }
    // Powers below 5 are raised to 5: power 0 gives 62 * 5 / 100 = 3, not 0, and power 4 gives 3
    // where its own share would be 2. Power 6 is still 3 (3.72 rounded down) and 99 is 61.
    const struct
    {
        uint32_t power;
        int value;
    } powers[] = {{0, 3}, {4, 3}, {5, 3}, {6, 3}, {50, 31}, {99, 61}, {100, 62}};
    for (const auto& p : powers)
    {
        OnBall(MATCH_PLAY);
        Charge(kShot, p.power);
        DrawGauge();
        EXPECT_EQ(Scene().m_nGaugeValue, p.value) << p.power;
    }
}

TEST_F(MatchHudTest, TheGaugeReadsOnlyTheHumanOnTheBallOrAtHisSetPieceAndHoldsTenFrames)
{
    Player* pOther = &Teams().m_aTeams[1].m_aPlayers[4];
    const struct
    {
        const char* szWhat;
        int state;
        bool bHolder, bTaker, bOwnRestart;
        bool bShown;
    } cases[] = {
        {"on the ball", MATCH_PLAY, true, false, false, true},
        {"off the ball", MATCH_PLAY, false, false, false, false},
        {"his team's corner kicker", MATCH_CORNER, false, true, true, true},
        {"the taker for the other side", MATCH_CORNER, false, true, false, false},
        {"a penalty of his team", MATCH_PENALTY, true, false, false, true},
    };
    for (const auto& c : cases)
    {
        OnBall(c.state);
        Context().m_pHolder = c.bHolder ? Human() : pOther;
        Context().m_pRestartTaker = c.bTaker ? Human() : nullptr;
        // A taker counts only when the restart is his own team's, as the two corner rows show. The
        // penalty row names the other team here and still expects a gauge, so at a penalty it is
        // the holder who decides.
        Context().m_pRestartTeam = c.bOwnRestart ? Scene().GetHumanTeam() : &Teams().m_aTeams[1];
        Scene().m_nGaugeValue = 0;
        Scene().m_nGaugeHold = 0;
        Charge(kLongPass, 100);
        DrawGauge();
        EXPECT_EQ(Scene().m_nGaugeValue, c.bShown ? kGaugeWidth : 0) << c.szWhat;
    }
    // A penalty of the other side draws no gauge: it keeps its value and hold.
    OnBall(MATCH_PENALTY);
    Context().m_pHolder = pOther;
    // The aim is still charging at 100 from the last row, so a gauge that was drawn would move to
    // 62. The 20 staying put shows that the call leaves before touching the gauge's state.
    Scene().m_nGaugeValue = 20;
    Scene().m_nGaugeHold = 0;
    DrawGauge();
    EXPECT_EQ(Scene().m_nGaugeValue, 20);
    EXPECT_EQ(Scene().m_nGaugeHold, 0);
    EXPECT_FALSE(Drawn(0, 240, 280, 300));

    // Charged, then let go: the value stays ten frames and goes in the eleventh.
    OnBall(MATCH_PLAY);
    Charge(kShot, 100);
    DrawGauge();
    // Only the charging flag is dropped. The order and power stay in the aim, so the value seen in
    // the next ten frames comes from the hold set by the draw above.
    Aim()->m_bCharging = 0;
    for (int frame = 1; frame <= 10; ++frame)
    {
        DrawGauge();
        EXPECT_EQ(Scene().m_nGaugeValue, kGaugeWidth) << frame;
    }
    DrawGauge();
    EXPECT_EQ(Scene().m_nGaugeValue, 0);
}

TEST_F(MatchHudTest, TheGaugeStandsOnTheSideItsTeamDefends)
{
    for (int side : {1, 0})
    {
        OnBall(MATCH_PLAY, 0, side);
        Charge(kShot, 100);
        DrawGauge();
        const bool bLeft = Drawn(9, 9 + kGaugeWidth, 288, 300);
        // The right-hand gauge covers columns 169 to 230 and the left-hand one 9 to 70. Both are
        // looked at for each side, so a gauge drawn in both corners fails too.
        const bool bRight = Drawn(240 - kGaugeWidth - 9, 240 - 9, 288, 300);
        EXPECT_EQ(bLeft, side == 1) << side;
        EXPECT_EQ(bRight, side == 0) << side;
        // The fill: full power paints the gauge's inside more than an empty one does.
        const int x = side == 1 ? 9 : 240 - kGaugeWidth - 9;
        int full = 0, empty = 0;
        for (int px = x + 2; px < x + kGaugeWidth; ++px)
            full += PixelAt(px, 291) != kWhite ? 1 : 0;
        // Clearing the flag alone would leave the full value standing for its hold. With hold and
        // value at 0 as well, the next draw paints the gauge without its fill, and the same row of
        // pixels can be compared.
        Aim()->m_bCharging = 0;
        Scene().m_nGaugeHold = 0;
        Scene().m_nGaugeValue = 0;
        DrawGauge();
        for (int px = x + 2; px < x + kGaugeWidth; ++px)
            empty += PixelAt(px, 291) != kWhite ? 1 : 0;
        EXPECT_GT(full, empty) << side;
    }
}

TEST_F(MatchHudTest, TheAimMarkerSwingsAcrossTheGoalBarNearTheAttackedGoal)
{
    App().m_pKeyInput->m_nKeys = 0;
    OnBall(MATCH_PLAY, kGoalLine - 20000, 1);
    Aim()->m_bCharging = 0;
    Scene().m_nGaugeValue = 0;
    Scene().m_nGaugeHold = 0;
    Scene().m_nAimMarker = 0;
    Scene().m_bAimDir = 1;
    std::vector<int> marks;
    // The marker moves 2 a frame and turns at 10 and -10, so these fourteen frames climb from 0 to
    // 10 and come back down to -8.
    for (int frame = 0; frame < 14; ++frame)
    {
        DrawGauge();
        marks.push_back(Scene().m_nAimMarker);
        EXPECT_EQ(Aim()->m_nAimMarker, Scene().m_nAimMarker) << "handed to the aim";
    }
    EXPECT_EQ(marks, (std::vector<int>{2, 4, 6, 8, 10, 8, 6, 4, 2, 0, -2, -4, -6, -8}));
    DrawGauge();
    DrawGauge();
    EXPECT_EQ(Scene().m_nAimMarker, -8) << "-10, then up again";
    EXPECT_EQ(Scene().m_bAimDir, 1);

    // It stands still while fire is held, while the gauge shows a value, away from the
    // goal, and for the other side's goal.
    const struct
    {
        const char* szWhat;
        KeyBits held;
        int32_t x;
        int side;
        bool bCharging;
        bool bMoves;
    } cases[] = {
        {"select held", kKeySelect, kGoalLine - 20000, 1, false, false},
        {"5 held", kKey5, kGoalLine - 20000, 1, false, false},
        {"another key held", kKeyUp, kGoalLine - 20000, 1, false, true},
        {"charging", 0, kGoalLine - 20000, 1, true, false},
        {"at the reach's edge", 0, kGoalLine - kGoalBarReach, 1, false, true},
        {"just beyond it", 0, kGoalLine - kGoalBarReach - 1, 1, false, false},
        {"near the -x goal, attacking it", 0, -kGoalLine + 20000, 0, false, true},
        {"near the -x goal, attacking +x", 0, -kGoalLine + 20000, 1, false, false},
        {"near the +x goal, attacking -x", 0, kGoalLine - 20000, 0, false, false},
    };
    for (const auto& c : cases)
    {
        OnBall(MATCH_PLAY, c.x, c.side);
        App().m_pKeyInput->m_nKeys = c.held;
        Scene().m_nGaugeHold = 0;
        Scene().m_nGaugeValue = 0;
        // The flag is dropped before the row decides whether to charge, otherwise the "charging"
        // row would hold the marker still in the rows after it.
        Aim()->m_bCharging = 0;
        if (c.bCharging)
            Charge(kShot, 40);
        // Starting from 4 on the way up keeps the marker clear of its turning points, so a single
        // frame gives 6 if it moved and 4 if it did not.
        Scene().m_nAimMarker = 4;
        Scene().m_bAimDir = 1;
        DrawGauge();
        EXPECT_EQ(Scene().m_nAimMarker, c.bMoves ? 6 : 4) << c.szWhat;
    }
    App().m_pKeyInput->m_nKeys = 0;
    Aim()->m_bCharging = 0;
}

TEST_F(MatchHudTest, TheAimMarkerIsShownMirroredForTheSideAttackingMinusX)
{
    // The bar of a side-1 player near the +x goal with the marker at m is the bar of a
    // side-0 player near the -x goal with the marker at -m, moved to the other corner.
    App().m_pKeyInput->m_nKeys = kKeySelect; // the marker holds still
    Aim()->m_bCharging = 0;
    // Returns the pixels around the bar in reading order, counted from the gauge's own corner.
    // Bars from the two corners can then be compared as whole vectors although they lie 160
    // columns apart.
    const auto bar = [this](int side, int marker)
    {
        OnBall(MATCH_PLAY, side == 1 ? kGoalLine - 20000 : -kGoalLine + 20000, side);
        Scene().m_nGaugeHold = 0;
        Scene().m_nGaugeValue = 0;
        Scene().m_nAimMarker = marker;
        DrawGauge();
        const int x0 = side == 1 ? 9 : 240 - kGaugeWidth - 9;
        std::vector<uint16_t> pixels;
        // The window reaches 8 pixels past the gauge on both ends, so a marker standing near an
        // end of the bar is still inside it.
        for (int y = 276; y < 290; ++y)
            for (int x = x0 - 8; x < x0 + kGaugeWidth + 8; ++x)
                pixels.push_back(PixelAt(x, y));
        return pixels;
    };
    const std::vector<uint16_t> right = bar(1, 10);
    EXPECT_EQ(bar(0, -10), right);
    // Without these two checks the test would also pass if the marker were missing or outside the
    // window, since the four bars would then look alike.
    EXPECT_NE(bar(0, 10), right);
    EXPECT_NE(bar(1, -10), right);
    App().m_pKeyInput->m_nKeys = 0;
}

TEST_F(MatchHudTest, AnEventPictureSlidesInStaysAndSlidesOutRestartingItsCaption)
{
    // A picture shows on ticks 21 to 79 of its state, and for the free kick's row that window
    // starts 190 ticks later, giving 211 to 269. Several rows also need their own match state: row
    // 9 shows in a corner and not in a throw-in, row 10 the other way round.
    const struct
    {
        const char* szWhat;
        int row, state, ticks;
        bool bShootoutOnly;
        bool bShown;
    } cases[] = {
        {"a goal, tick 20", 1, MATCH_GOAL, 20, false, false},
        {"a goal, tick 21", 1, MATCH_GOAL, 21, false, true},
        {"a goal, tick 79", 1, MATCH_GOAL, 79, false, true},
        {"a goal, tick 80", 1, MATCH_GOAL, 80, false, false},
        {"half time at the period end", 5, MATCH_PERIODEND, 40, false, true},
        {"half time in play", 5, MATCH_PLAY, 40, false, false},
        {"a free kick, 190 + 20", 8, MATCH_FREEKICK, 210, false, false},
        {"a free kick, 190 + 21", 8, MATCH_FREEKICK, 211, false, true},
        {"a free kick, 190 + 79", 8, MATCH_FREEKICK, 269, false, true},
        {"a free kick, 190 + 80", 8, MATCH_FREEKICK, 270, false, false},
        {"a free kick in play", 8, MATCH_PLAY, 211, false, false},
        {"a corner", 9, MATCH_CORNER, 40, false, true},
        {"a corner row in a throw-in", 9, MATCH_THROWIN, 40, false, false},
        {"a throw-in", 10, MATCH_THROWIN, 40, false, true},
        {"a throw-in row in a corner", 10, MATCH_CORNER, 40, false, false},
        {"row 19", 19, MATCH_PLAY, 40, false, true},
        {"row 19 in a shoot-out alone", 19, MATCH_PLAY, 40, true, false},
        {"row 14", 14, MATCH_PLAY, 40, false, true},
        {"row 15 has no picture", 15, MATCH_PLAY, 40, false, false},
        {"row 0 has no picture", 0, MATCH_PLAY, 40, false, false},
    };
    MatchCaption& caption = *Scene().m_pCaption;
    for (const auto& c : cases)
    {
        Context().m_nState = c.state;
        Context().m_nStateTicks = c.ticks;
        Controller().m_bShootoutOnly = c.bShootoutOnly ? 1 : 0;
        // 100 is a marker value: a picture that shows restarts the caption and leaves -3 here, so
        // an unchanged 100 means no restart.
        caption.m_nFrames = 100;
        ClearScreen(0xFFFFFFFF);
        Scene().DrawEventCaption(Graphics(), c.row);
        EXPECT_EQ(caption.m_nFrames == -3, c.bShown) << c.szWhat;
        EXPECT_EQ(Drawn(0, 240, 0, 320), c.bShown) << c.szWhat;
    }
    Controller().m_bShootoutOnly = 0;
    // Row 7 shows its picture but leaves the caption alone.
    Context().m_nState = MATCH_PLAY;
    Context().m_nStateTicks = 40;
    caption.m_nFrames = 100;
    ClearScreen(0xFFFFFFFF);
    Scene().DrawEventCaption(Graphics(), 7);
    EXPECT_TRUE(Drawn(0, 240, 0, 320));
    EXPECT_EQ(caption.m_nFrames, 100);

    // The picture's left and right edges by tick: in from the right over ticks 21..34,
    // still over 35..65, out to the left from 66 on (a fifteenth of the width a tick).
    const auto edges = [this](int ticks, int& left, int& right)
    {
        Context().m_nState = MATCH_GOAL;
        Context().m_nStateTicks = ticks;
        ClearScreen(0xFFFFFFFF);
        Scene().DrawEventCaption(Graphics(), 1);
        left = 240;
        right = -1;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 240; ++x)
                if (PixelAt(x, y) != kWhite)
                {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
    };
    int left0 = 0, right0 = 0;
    edges(50, left0, right0);
    // The slides checked below go up to 32 pixels either way. These two assertions make sure that
    // the edge being followed is still on the screen after such a shift.
    ASSERT_LT(left0 + 32, 240);
    ASSERT_GE(right0 - 32, 0);
    const struct
    {
        // The step is 240 / 15 = 16 pixels a tick. Tick 33 is two ticks before the rest at 35 and
        // gives 32, and tick 67 is two after 65 and gives -32.
        int ticks, offset;
    } slides[] = {{34, 16}, {35, 0}, {65, 0}, {66, -16}, {33, 32}, {67, -32}};
    for (const auto& s : slides)
    {
        int left = 0, right = 0;
        edges(s.ticks, left, right);
        // Only the trailing edge is compared. While the picture is right of its place its right
        // side may be cut off by the screen, and while it is left of its place its left side may
        // be.
        if (s.offset >= 0)
        {
            EXPECT_EQ(left, left0 + s.offset) << s.ticks;
        }
        else
        {
            EXPECT_EQ(right, right0 + s.offset) << s.ticks;
        }
    }
}
