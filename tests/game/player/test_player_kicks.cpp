// Kick selection by quadrant and height band, the pass-target searches and shot targets
// at both ends, the touch of a loose ball, and the ball actions built on them: traps,
// turns with the ball, passes of every kind and shots.
#include "app/CDevice.h"
#include "app/CKeyInput.h"
#include "game/HumanFixture.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/player/PlayerAction.h"
#include "game/player/ShotRange.h"
#include <gtest/gtest.h>

namespace
{
// The player stands at the centre spot facing +x.
Player& Kicker(PlayWorld& g)
{
    // The other helpers and tests rely on this pose: direction 4 of the 16 is +x, 12 is -x and 8
    // is +z, so a ball at a positive x lies in front of him. A test that needs another place or
    // facing calls Place again afterwards.
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 0, 4);
    p.m_pInfo->Bytes()[27] = 100; // accurate: no spread
    return p;
}

// Steps the player's state alone until the ball has been kicked; returns the tick.
int StepUntilKicked(PlayWorld& g, Player& p, int limit)
{
    // The counter is read before the first step, so kicks made earlier in the test do not count.
    // The tick returned starts at zero: a kick in the very first step gives 0, and -1 means the
    // limit passed without one. Callers therefore assert at least 0 or compare with a contact
    // tick.
    const int kicks = g.Ball().m_nKickCount;
    for (int t = 0; t < limit; ++t)
    {
        g.Step(p);
        if (g.Ball().m_nKickCount != kicks)
            return t;
    }
    return -1;
}

// A shot along the ground at the goal, action 30 at power 80.
void StartShot(Player& p)
{
    // Power 80 lies well above the 44/45 border between a soft and a hard shot, and the target
    // lies straight along +x, the way Kicker faces. The caller must have placed the ball before,
    // because the state starts here at once.
    ShootParam param;
    param.action.nAction = 30;
    param.action.nFinalDir = 4;
    param.action.nHigh = 1280;
    param.vTarget = Vec3{137728, 0, 0};
    param.nPower = 80;
    p.ChangeState(STATE_SHOOT, &param);
}

// The ball's closest approach to a point while the kicker plays his kick (nobody else
// moves, so nobody cuts the ball out).
int ClosestApproach(PlayWorld& g, Player& kicker, const Vec3& point, int ticks)
{
    // The start value is larger than any distance on the pitch, so the first tick replaces it.
    // With no ticks it comes back unchanged and fails a "less than" check. Only x and z are
    // measured: a ball flying high over the point still counts as close.
    int best = 1 << 30;
    for (int t = 0; t < ticks; ++t)
    {
        g.TickAlone(kicker);
        const Vec3& b = g.Ball().m_vPos;
        const int d = Length2D(b.x - point.x, b.z - point.z);
        best = d < best ? d : best;
    }
    return best;
}
} // namespace

// Each row gets a world of its own, so neither the ball nor the wanted direction carries over. The
// rows vary one input at a time from the first one, a ball 1500 ahead giving action 62, so a
// changed result points at the input that caused it.
TEST(KickSelection, CandidatesByKindQuadrantAndHeight)
{
    struct Case
    {
        // What param means depends on the kind. For the same ball and direction a trap with 0, 1
        // or 2 gives 62, 71 or 75, while a pass takes a length, as in the later test that hands
        // over 50000 for a mate 50000 away.
        int kind, want, param;
        Vec3 ball;
        int wantDirOffset; // m_uWantDir minus the facing
        int action;        // -1: fails
        int low;
    };
    // The trap rows at heights 0 and 2000 both give action 62, and only nLow tells their bands
    // apart: 0 against 1280. At 3000 the band starts at 2560 and the action becomes 66; at 4500 no
    // trap is left.
    const Case cases[] = {
        {SELECT_TRAP, 4, 0, {1500, 0, 0}, 0, 62, 0},
        {SELECT_TRAP, 4, 0, {1500, 2000, 0}, 0, 62, 1280},
        {SELECT_TRAP, 4, 0, {1500, 3000, 0}, 0, 66, 2560},
        {SELECT_TRAP, 4, 0, {1500, 4500, 0}, 0, -1, 0},
        {SELECT_TRAP, 4, 1, {1500, 0, 0}, 0, 71, 0},
        {SELECT_TRAP, 4, 2, {1500, 0, 0}, 0, 75, 0},
        {SELECT_TRAP, 4, 0, {1500, 0, 0}, 3, 70, 0},
        {SELECT_TRAP, 8, 0, {1500, 0, 0}, 0, 63, 0},
        {SELECT_TRAP, 8, 0, {1500, 0, 0}, 3, -1, 0},  // quadrant 1, wanted direction off
        {SELECT_TRAP, 4, 0, {0, 0, 1500}, 0, -1, 0},  // at his side
        {SELECT_TRAP, 4, 0, {20000, 0, 0}, 0, -1, 0}, // beyond 9600
        {SELECT_TRAP_RUN, 4, 0, {1500, 0, 0}, 0, 72, 0},
        {SELECT_PASS, 4, 0, {1500, 0, 0}, 0, 50, 0},
        {SELECT_PASS, 5, 30000, {5000, 0, 0}, 0, 45, 0},
        {SELECT_PASS, 3, 30000, {5000, 0, 0}, 0, 44, 0},
        {SELECT_PASS, 4, 20000, {5000, 0, 0}, 0, -1, 0}, // straight to the high pair
        {SELECT_TACKLE, 4, 0, {1500, 0, 0}, 0, 76, 0},
        {SELECT_SLIDE, 4, 0, {3000, 0, 0}, 0, 80, 0},
    };
    for (const Case& c : cases)
    {
        PlayWorld g;
        Player& p = Kicker(g);
        g.PlaceBall(c.ball.x, c.ball.y, c.ball.z);
        // The mask keeps the sum within the 16 directions. He faces 4, so an offset of 3 makes the
        // wanted direction 7, which turns the plain trap 62 into 70 and rules out the one asked
        // for with direction 8.
        p.m_uWantDir = static_cast<uint16_t>((p.m_uDir + c.wantDirOffset) & 15);
        KickSelection sel;
        const bool found = p.SelectKickAnimation(c.kind, c.want, c.param, &sel);
        EXPECT_EQ(found, c.action >= 0) << "kind " << c.kind << " action " << c.action;
        // A failed search promises nothing about sel, so it is read only when an action was both
        // found and expected. A wrong outcome is reported above and the table goes on with the
        // next row.
        if (found && c.action >= 0)
        {
            EXPECT_EQ(sel.nAction, c.action) << "kind " << c.kind;
            EXPECT_EQ(sel.nLow, c.low) << "kind " << c.kind;
        }
    }
}

TEST(KickSelection, ShotsByPowerAndRestartsAndFreshKicks)
{
    PlayWorld g;
    Player& p = Kicker(g);
    g.PlaceBall(1500, 0, 0);
    KickSelection sel;
    KickOrder order;
    // One order is changed in place through the three calls. Power 50 gives the shot 30 and power
    // 30 the gentler 44; that 30 still stands when the flag is set, so the change to 42 comes from
    // the flag alone.
    order.uPower = 50;
    ASSERT_TRUE(p.SelectKickAnimation(SELECT_SHOT, 4, &order, &sel));
    EXPECT_EQ(sel.nAction, 30);
    order.uPower = 30;
    ASSERT_TRUE(p.SelectKickAnimation(SELECT_SHOT, 4, &order, &sel));
    EXPECT_EQ(sel.nAction, 44);
    order.nOrderFlag = 1; // the fake shot: only the flicks
    ASSERT_TRUE(p.SelectKickAnimation(SELECT_SHOT, 4, &order, &sel));
    EXPECT_EQ(sel.nAction, 42);

    // A restart being set up, and a ball that has just left a kicker, are not played.
    g.Context().m_nState = MATCH_THROWIN;
    // The trap asked for here is the table's first row, which normally succeeds. With the ball and
    // the player unmoved, the refusal can only come from the match state and its sub-step.
    g.Context().m_nSubStep = 2;
    EXPECT_FALSE(p.SelectKickAnimation(SELECT_TRAP, 4, 0, &sel));
    g.Context().m_nState = MATCH_PLAY;
    // Play is restored first, so that only the ball's own state can refuse now. Mode and path
    // index are written directly, without a real kick, to hit the border exactly: index 7 is still
    // too fresh, 8 may be played.
    g.Ball().m_nMode = KICK_PASS;
    g.Ball().m_nPathIndex = 7;
    EXPECT_FALSE(p.SelectKickAnimation(SELECT_TRAP, 4, 0, &sel));
    g.Ball().m_nPathIndex = 8;
    EXPECT_TRUE(p.SelectKickAnimation(SELECT_TRAP, 4, 0, &sel));
}

TEST(PassTarget, OpenPlayIgnoresTheNearestAndFarthestButNotARestart)
{
    PlayWorld g;
    Player& p = Kicker(g);
    // The two mates sit just outside either end of the open-play range, 12288 to 65536, so the
    // first search has to come back empty.
    PlayWorld::Place(g.A(8), 8000, 0, 4);  // nearer than 12288
    PlayWorld::Place(g.A(9), 70000, 0, 0); // farther than 65536
    Vec3 point;
    Player* receiver = nullptr;
    // A failed search still writes its outputs: the receiver is null and the point lies 25600
    // ahead in the asked direction. A caller can thus kick into space after a false result.
    EXPECT_FALSE(p.FindPassTarget(4, PASS_SHORT, 100, &point, &receiver));
    EXPECT_EQ(receiver, nullptr);
    EXPECT_EQ(point.x, 25600); // the fallback point ahead
    g.Context().m_nState = MATCH_THROWIN;
    EXPECT_TRUE(p.FindPassTarget(4, PASS_SHORT, 100, &point, &receiver));
    EXPECT_EQ(receiver, &g.A(8));
    g.Context().m_nState = MATCH_PLAY;
    // Now 9 is inside the range while 8 still stands at 8000. Picking 9 shows that the near limit
    // is back in force once the restart is over.
    PlayWorld::Place(g.A(9), 40000, 0, 0);
    EXPECT_TRUE(p.FindPassTarget(4, PASS_SHORT, 100, &point, &receiver));
    EXPECT_EQ(receiver, &g.A(9));
    EXPECT_EQ(point.x, 40000);
}

// The lead has two forms: straight on along x for a receiver out on the wing, or bent toward the
// goal for one in the middle. The last row starts at 125000, close to the end, to show that the
// lead is held at x 132608.
TEST(PassTarget, ThroughBallsLeadTheReceiver)
{
    struct Case
    {
        Vec3 receiver;
        bool straight; // led along x (the wing) rather than toward the goal centre
    };
    const Case cases[] = {
        {{60000, 0, 40000}, true}, {{60000, 0, 0}, false}, {{125000, 0, 0}, false}};
    for (const Case& c : cases)
    {
        PlayWorld g;
        Player& p = Kicker(g);
        PlayWorld::Place(g.A(9), c.receiver.x, c.receiver.z, 0);
        // The exact angle is set apart from the 16-step facing, since a receiver at (60000, 40000)
        // does not lie on the +x line Place turned him to. This way the receiver lies straight
        // along the kicker's angle in every row.
        p.m_uAngle = static_cast<uint16_t>(HeadingOf(c.receiver.x, c.receiver.z));
        Vec3 point;
        Player* receiver = nullptr;
        ASSERT_TRUE(p.FindPassTarget(GetDirection16(c.receiver.x, c.receiver.z), PASS_THROUGH, 100,
                                     &point, &receiver));
        EXPECT_EQ(receiver, &g.A(9));
        // Subtracting one lets the receiver's own x pass, so this demands only that the ball is
        // not played behind him.
        EXPECT_GT(point.x, c.receiver.x - 1) << c.receiver.x;
        EXPECT_LE(point.x, 132608);
        if (c.straight)
        {
            EXPECT_EQ(point.z, c.receiver.z);
        }
        else
        {
            EXPECT_LE(std::abs(point.z), std::abs(c.receiver.z) + 1);
        }
    }
}

TEST(BallAction, AContactFrameOfZeroEndsInOneTick)
{
    for (int state : {STATE_TRAP, STATE_TURNONWITHBALL})
    {
        PlayWorld g;
        Player& p = Kicker(g);
        BallActionParam param;
        // A contact frame of zero leaves no ticks to spread vMove over, the case a division by the
        // frame count would break on. The full 300 has to be the velocity as soon as the state is
        // entered, before any step.
        param.nAction = 1; // the run touch: contact frame 0
        param.nFinalDir = 4;
        param.vMove = Vec3{300, 0, 0};
        p.ChangeState(state, &param);
        EXPECT_EQ(p.m_Vel.x, 300) << state; // the whole move in one tick
        g.Step(p);
        EXPECT_TRUE(p.m_pState->IsFinished()) << state;
    }
}

TEST(BallAction, TheFortyFiveDegreeTouchesEndOneSectorRound)
{
    for (int action : {20, 21})
    {
        PlayWorld g;
        Player& p = Kicker(g);
        BallActionParam param;
        // The actions turn him by themselves: from facing 4, action 20 ends at 3 and 21 at 5. The
        // 9 passed below is far from both, so a state that obeyed it would be caught.
        param.nAction = action;
        param.nFinalDir = 9; // overridden
        p.ChangeState(STATE_TURNONWITHBALL, &param);
        // The limit keeps a state that never finishes from hanging the test; the check after the
        // loop then fails instead.
        for (int t = 0; t < 40 && !p.m_pState->IsFinished(); ++t)
            g.Step(p);
        EXPECT_TRUE(p.m_pState->IsFinished());
        EXPECT_EQ(p.m_uDir, action == 20 ? 3 : 5);
    }
}

TEST(BallAction, AMissedTurnStopsAtTheContactThenRunsOn)
{
    PlayWorld g;
    Player& p = Kicker(g);
    // The ball is far from him on both axes, so the contact must miss and he never becomes the
    // holder.
    g.PlaceBall(40000, 0, 40000);
    p.m_nSpeed = 700;
    BallActionParam param;
    param.nAction = 29;
    param.nFinalDir = 4;
    p.ChangeState(STATE_TURNONWITHBALL, &param);
    // The contact falls in the fifth step. Four are run here so that the fifth, on its own below,
    // can be checked for what the miss does.
    for (int t = 0; t < 4; ++t)
        g.Step(p);
    g.Step(p); // the contact tick: the ball is out of reach
    EXPECT_EQ(g.Context().m_pHolder, nullptr);
    // Two speeds are involved after a miss: the run speed from the contact on, and the speed he
    // entered with once the state is over. The 700 set before ChangeState is what the last check
    // looks for.
    EXPECT_EQ(p.m_nSpeed, p.m_Motion.m_nSpeedRun);
    for (int t = 0; t < 40 && !p.m_pState->IsFinished(); ++t)
        g.Step(p);
    EXPECT_EQ(p.m_nSpeed, 700); // he leaves at the speed he came in
}

TEST(BallAction, ATrapAtExactlyTheBandTopIsHeaded)
{
    // The top of the band belongs to the header: with nHigh 1280, a ball at 1279 is trapped and
    // one at 1280 is headed. One unit either side catches a changed comparison.
    for (int height : {1279, 1280})
    {
        PlayWorld g;
        Player& p = Kicker(g);
        g.PlaceBall(800, height, 0); // reach 800 of action 62
        BallActionParam param;
        param.nAction = 62;
        param.nFinalDir = 4;
        param.nHigh = 1280;
        p.ChangeState(STATE_TRAP, &param);
        ASSERT_GE(StepUntilKicked(g, p, 10), 0);
        // A header is recognised by its result: a free flight whose second path point is higher
        // than the ball was. Both parts together must be true at 1280 and false at 1279. The path
        // is read only when the mode matches, thanks to the short circuit.
        EXPECT_EQ(g.Ball().m_nMode == BALL_FREE_FLIGHT && g.Ball().m_aPath[1].y > height,
                  height == 1280)
            << height;
    }
}

TEST(BallAction, NoStateRunsPastItsEndEvenWithoutFrames)
{
    PlayWorld g;
    Player& p = Kicker(g);
    g.w->anims.SetEntry(ANIM_STOPBALL, nullptr, 0); // one frame: the end tick lies before K
    BallActionParam param;
    param.nAction = 71;
    p.ChangeState(STATE_TRAP, &param);
    // One step has to be enough. With the end before the contact tick, a state that waited for the
    // contact before looking at its end would go on past it.
    g.Step(p);
    EXPECT_TRUE(p.m_pState->IsFinished());
}

TEST(BallAction, TheStopTurnsTheWayThePadPointsNotTheHeldKeys)
{
    // Only the first row points anywhere: direction 12, opposite to his facing, makes him turn
    // with the ball. The last row holds a key while the pad says -1, no direction, and he must
    // stay in the trap.
    struct Case
    {
        KeyBits held;
        int pad, state;
    };
    // The pad keeps its direction a moment after the keys are let go, and sees a diagonal
    // made of two keys pressed one after the other.
    const Case cases[] = {
        {0, 12, STATE_TURNONWITHBALL}, {0, -1, STATE_TRAP}, {0x2000, -1, STATE_TRAP}};
    for (const Case& c : cases)
    {
        HumanWorld g;
        g.GiveBall(g.P());
        BallActionParam param;
        param.nAction = 71;
        param.nFinalDir = 4;
        g.P().ChangeState(STATE_TRAP, &param);
        // The input is set only after the trap has begun, so it is the step, not the entry into
        // the state, that decides about the turn.
        g.keys.m_nKeys = c.held;
        g.keys.m_nDirection = c.pad;
        g.Step(g.P());
        EXPECT_EQ(g.P().m_nStateId, c.state) << std::hex << c.held << " " << c.pad;
    }
}

TEST(Passing, AShortPassIsTrappedByItsReceiver)
{
    PlayWorld g;
    Player& passer = g.A(10);
    Player& receiver = g.A(9);
    PlayWorld::Place(passer, 0, 0, 4);
    PlayWorld::Place(receiver, 20000, 4000, 12);
    g.GiveBall(passer);
    // The order names both the mate and the point where he stands. He faces 12, back toward the
    // passer, so the ball comes at him from the front.
    const PassOrderParam order{&receiver, receiver.m_Pos};
    passer.SetCommand(COMMAND_SHORTPASS, &order);
    bool trapped = false;
    for (int t = 0; t < 150 && g.Context().m_pHolder != &receiver; ++t)
    {
        // Here the whole world ticks, because the receiver must react by himself. The trap is
        // remembered in a flag, as he may have left that state by the time he holds the ball and
        // the loop ends.
        g.Tick();
        trapped = trapped || receiver.m_nStateId == STATE_TRAP;
    }
    EXPECT_TRUE(trapped);
    EXPECT_EQ(g.Context().m_pHolder, &receiver);
    // Read in the tick he becomes the holder: gaining the ball has not yet made the receiver its
    // last toucher.
    EXPECT_EQ(g.Context().m_pLastToucher, &passer);
}

TEST(Passing, ALongPassAndACrossReachTheirTarget)
{
    for (int code : {kKickCodeLongPass, kKickCodeLongPassLob2})
    {
        PlayWorld g;
        Player& passer = g.A(10);
        Player& receiver = g.A(9);
        // The code also picks the geometry. The cross starts wide at (100000, 70000) and goes to
        // (118000, 6000), mostly back along z, so the first facing of 12 does not point at the
        // target and he is turned below.
        const bool cross = code == kKickCodeLongPassLob2;
        PlayWorld::Place(passer, cross ? 100000 : 0, cross ? 70000 : 0, cross ? 12 : 4);
        const Vec3 target = cross ? Vec3{118000, 0, 6000} : Vec3{50000, 0, 20000};
        PlayWorld::Place(receiver, target.x, target.z, 12);
        g.GiveBall(passer);
        const Vec3 towards{target.x - passer.m_Pos.x, 0, target.z - passer.m_Pos.z};
        PlayWorld::Place(passer, passer.m_Pos.x, passer.m_Pos.z,
                         GetDirection16(towards.x, towards.z));
        g.GiveBall(passer);
        ASSERT_TRUE(passer.TryKickOrder(code, 100, &receiver, &target)) << code;
        EXPECT_EQ(passer.m_nStateId, STATE_LONGPASS);
        // The targets start about 53900 and 66500 away, so the ball cannot come within 8000 unless
        // it is kicked. The margin is wide because this passer, unlike Kicker's, does not have his
        // accuracy raised to 100.
        EXPECT_LT(ClosestApproach(g, passer, target, 150), 8000) << code;
        EXPECT_EQ(g.Ball().m_nKickCount > 0, true);
    }
}

TEST(Passing, AShortPassBeyond36864GoesToTheNamedPoint)
{
    PlayWorld g;
    Player& p = Kicker(g);
    // At 50000 the mate is beyond 36864, so the ball must go to the named point instead, which
    // lies well short of him and to one side. Had he been the aim, x would come out near 50000.
    PlayWorld::Place(g.A(9), 50000, 0, 12);
    g.GiveBall(p);
    KickSelection sel;
    ASSERT_TRUE(p.SelectKickAnimation(SELECT_PASS, 4, 50000, &sel));
    const Vec3 named{30000, 0, 6000};
    p.EnterShortPass(&sel, 100, &named, &g.A(9), false);
    ASSERT_GE(StepUntilKicked(g, p, 20), 0);
    // Rebuilt from heading and length: a few units of rounding.
    EXPECT_NEAR(g.Ball().m_nKickTargetX, named.x, 8);
    EXPECT_NEAR(g.Ball().m_nKickTargetZ, named.z, 8);
    // Aiming elsewhere does not drop the mate: he is still told to go for the ball.
    EXPECT_EQ(g.A(9).GetCommandId(), COMMAND_GETBALL); // he became the pass target
}

TEST(Passing, APassTowardTheTouchLineStaysOnThePitch)
{
    PlayWorld g;
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 80000, 8);
    p.m_pInfo->Bytes()[27] = 100;
    g.GiveBall(p);
    // He stands at z 80000 and faces 8, toward +z. The point lies 25600 further on, the length of
    // the fallback pass, which makes z 105600. No receiver is given, so the point alone decides
    // and must be pulled back to kPlayAreaZ.
    const Vec3 beyond{0, 0, 80000 + 25600};
    ASSERT_TRUE(p.TryKickOrder(kKickCodeShortPass, 100, nullptr, &beyond));
    ASSERT_GE(StepUntilKicked(g, p, 20), 0);
    EXPECT_LE(g.Ball().m_nKickTargetZ, kPlayAreaZ);
}

TEST(Passing, AHeaderMeetsTheBallUpToFourTicksEarly)
{
    PlayWorld g;
    Player& p = Kicker(g);
    PlayWorld::Place(g.A(9), 20000, 0, 12);
    // Height 4000 lies inside the band 3840 to 5632 set below. As the ball is in reach all along,
    // nothing but the rule on how early he may head it decides the tick.
    g.PlaceBall(1000, 4000, 0); // in reach of action 38 from its first tick on
    ShortPassParam param;
    param.action.nAction = 38;
    param.action.nFinalDir = 4;
    param.action.nLow = 3840;
    param.action.nHigh = 5632;
    param.vTarget = g.A(9).m_Pos;
    param.pTarget = &g.A(9);
    p.ChangeState(STATE_SHORTPASS, &param);
    ContactWindow w;
    GetAnimationContact(38, &w);
    // The kick comes exactly four ticks before the contact window opens: not sooner, although the
    // ball could be met, and not later.
    EXPECT_EQ(StepUntilKicked(g, p, 30), w.nFirst - 4);
    EXPECT_EQ(g.Ball().m_nKickTargetX, 20000);
}

TEST(Passing, AOneTwoComesBackToThePassersRun)
{
    PlayWorld g;
    CDevice device{nullptr};
    // The device is a local of this test while the instance pointer is shared by the whole
    // program, so it is cleared again at the end, before the next test runs.
    CDevice::SetInstance(&device);
    CKeyInput keys{nullptr};
    CInputController controller{0, 0, &keys};
    Player& passer = g.A(10);
    Player& partner = g.A(9);
    PlayWorld::Place(passer, 0, 0, 4);
    PlayWorld::Place(partner, 20000, 0, 12);
    partner.m_pInfo->Bytes()[27] = 100; // an accurate return
    passer.AttachInput(&controller);
    controller.m_pAim->m_bModifier = 1; // a long-pass key held with the pass
    g.GiveBall(passer);
    ASSERT_TRUE(passer.TryKickOrder(kKickCodeShortPass, 100, &partner, &partner.m_Pos));
    ASSERT_GE(StepUntilKicked(g, passer, 20), 0);
    // The kick itself hands the partner the order for the return, and the event's vTarget is the
    // point of the passer's run. It is copied before the world ticks on, since the event belongs
    // to the partner and may change.
    ASSERT_EQ(partner.m_Event.nCode, kKickCodeOneTwo);
    const Vec3 run = partner.m_Event.vTarget;
    bool returned = false;
    int best = 1 << 30;
    for (int t = 0; t < 200; ++t)
    {
        g.Tick();
        // The flag stays set once the return was seen, because the ball's mode changes again
        // later. Distances count only from then on, so the first pass or a ball near the passer
        // cannot satisfy the check.
        returned = returned || g.Ball().m_nMode == KICK_ONE_TWO;
        if (returned)
        {
            const int d = Length2D(g.Ball().m_vPos.x - run.x, g.Ball().m_vPos.z - run.z);
            best = d < best ? d : best;
        }
    }
    EXPECT_TRUE(returned);
    EXPECT_LT(best, 8000);
    CDevice::SetInstance(nullptr);
}

TEST(Shooting, TheKickKindFollowsTheActionAndThePower)
{
    struct Case
    {
        int action, power, kind;
    };
    // Powers 44 and 45 sit on either side of the border between a soft and a hard shot. Actions 77
    // and 33 do not follow it: 77 is played as a pass at 45, and 33 as a lob even at 80.
    const Case cases[] = {{36, 44, KICK_SOFT_SHOT}, {36, 45, KICK_SHOT}, {37, 44, KICK_SOFT_SHOT},
                          {37, 45, KICK_SHOT},      {77, 45, KICK_PASS}, {33, 80, KICK_LOB}};
    for (const Case& c : cases)
    {
        PlayWorld g;
        Player& p = Kicker(g);
        ContactWindow w;
        GetAnimationContact(c.action, &w);
        // The ball must lie in the action's own height band or the kick misses. For action 36 the
        // band runs from 2048 to 3072 and the ball is put at 2448; the other two kinds of row use
        // 1424 and 400.
        const int low = c.action == 36 ? 2048 : (c.action == 37 ? 1024 : 0);
        g.PlaceBall(w.nReach, low + 400, 0);
        ShootParam param;
        param.action.nAction = c.action;
        param.action.nFinalDir = 4;
        param.action.nLow = low;
        param.action.nHigh = low + 1024;
        param.vTarget = Vec3{137728, 0, 0};
        param.nPower = c.power;
        p.ChangeState(STATE_SHOOT, &param);
        // The ball waits at the edge of the reach, and the kick falls on the first tick of the
        // window. A shot does not come early as the header above does.
        ASSERT_EQ(StepUntilKicked(g, p, 20), w.nFirst) << c.action;
        EXPECT_EQ(g.Ball().m_nMode, c.kind) << c.action << " power " << c.power;
        if (c.action == 33)
        {
            // The lob of action 33 goes only a third of the way, 137728 / 3 = 45909 in whole
            // numbers, and drops the power of 80 to 0.
            EXPECT_EQ(g.Ball().m_nKickTargetX, 137728 / 3);
            EXPECT_EQ(g.Ball().m_nKickPower, 0);
        }
    }
}

TEST(Shooting, AShotInTheShootOutChangesNoStatistic)
{
    // Period 5 is the shoot-out, period 1 ordinary play. The same shot is played in both, so the 1
    // counted in the first shows that the 0 in the other is not just a shot that never happened.
    for (int period : {1, 5})
    {
        PlayWorld g;
        g.Context().m_nPeriod = period;
        Player& p = Kicker(g);
        g.PlaceBall(2200, 0, 0);
        StartShot(p);
        ASSERT_GE(StepUntilKicked(g, p, 20), 0);
        EXPECT_EQ(p.m_pTeam->m_anStatistics[STAT_SHOTS], period == 5 ? 0 : 1);
        if (period == 5)
        {
            EXPECT_EQ(p.m_pTeam->m_anStatistics[STAT_SHOTS_ON_TARGET], 0);
        }
    }
}

TEST(Shooting, ASecondFirePressTurnsTheShotIntoAFlick)
{
    for (bool meetable : {true, false})
    {
        PlayWorld g;
        CDevice device{nullptr};
        CDevice::SetInstance(&device);
        Player& p = Kicker(g);
        // The flick needs a low ball. At height 2000 it cannot be met, so the shot has to go on as
        // action 30.
        g.PlaceBall(2200, meetable ? 0 : 2000, 0);
        StartShot(p);
        // The latch is set once the shot is under way, as a second press would set it. It must be
        // used up in both rows, even when the flick is refused; otherwise it could act on a later
        // kick.
        device.m_bInputLatch = 1;
        for (int t = 0; t < 4; ++t)
            g.Step(p);
        EXPECT_EQ(device.m_bInputLatch, 0);
        EXPECT_EQ(p.m_nActionId, meetable ? 42 : 30);
        CDevice::SetInstance(nullptr);
    }
}

// ---- pass kinds and shot targets, at both ends -----------------------------------------

namespace
{
// Team A attacks -x: the world of the other end.
void PlayTowardMinusX(PlayWorld& g)
{
    // The two sides are changed together so that the teams keep opposite goals. Tests call this
    // before they place anyone, then multiply x and z by -1, which is half a turn and keeps angles
    // and distances as they were.
    g.w->manager.m_aTeams[0].m_nSide = 0;
    g.w->manager.m_aTeams[1].m_nSide = 1;
}

// Where the line from a to b crosses z = 0.
int CrossingX(const Vec3& a, const Vec3& b)
{
    // The line is extended past b if needed. From (100000, 60000) to (120000, 20000) it gives
    // 100000 + 20000 * 60000 / 40000 = 130000. The product is taken in 64 bits, since 50000 *
    // 60000 would not fit in an int. The two z must differ.
    return a.x + static_cast<int>(int64_t(b.x - a.x) * a.z / (a.z - b.z));
}
} // namespace

TEST(PassTarget, ALongPassReachesFurtherWithPowerAndGoesToTheMateNearestItsPoint)
{
    struct Case
    {
        // The length is the point's distance for that power, and the mate the one nearest that
        // point: 39312 is 688 from slot 9, and 122880 is 2880 from slot 6. Length does not keep
        // growing: power 250 gives 46050, back near slot 9.
        int power, length, mate;
    };
    // Mates 40000, 80000 and 120000 ahead: slots 9, 8 and 6.
    const Case cases[] = {{20, 39312, 9}, {50, 79820, 8}, {100, 122880, 6}, {250, 46050, 9}};
    for (int sign : {1, -1})
        for (const Case& c : cases)
        {
            PlayWorld g;
            Player& p = Kicker(g);
            PlayWorld::Place(g.A(9), sign * 40000, 0, 12);
            PlayWorld::Place(g.A(8), sign * 80000, 0, 12);
            PlayWorld::Place(g.A(6), sign * 120000, 0, 12);
            Vec3 point;
            Player* receiver = nullptr;
            ASSERT_TRUE(p.FindPassTarget(sign > 0 ? 4 : 12, PASS_LONG, c.power, &point, &receiver));
            // The ball goes to the computed point, not to the mate's feet; the mate is merely
            // picked by it. That is why the point is compared with the length and not with his
            // place.
            EXPECT_NEAR(point.x, sign * c.length, 16) << c.power;
            EXPECT_EQ(point.z, 0);
            EXPECT_EQ(receiver, &g.A(c.mate)) << c.power;
        }
}

TEST(PassTarget, TheAngledPassFollowsItsExactAngle)
{
    PlayWorld g;
    Player& p = Kicker(g);
    PlayWorld::Place(g.A(9), 0, 80000, 12);
    Vec3 point;
    Player* receiver = nullptr;
    // This kind takes an exact angle where the others take one of 16 directions. He faces +x while
    // the pass goes along +z, so the facing plays no part, and power 50 gives the same 79820 as
    // the long pass.
    ASSERT_TRUE(p.FindPassTarget(kAnglePlusZ, PASS_ANGLE, 50, &point, &receiver));
    EXPECT_NEAR(point.x, 0, 16);
    EXPECT_NEAR(point.z, 79820, 16);
    EXPECT_EQ(receiver, &g.A(9));
}

TEST(PassTarget, TheLayOffGoesToTheNearestMateInItsSectorAndBand)
{
    PlayWorld g;
    Player& p = Kicker(g);
    PlayWorld::Place(g.A(9), 10000, 0, 8);     // too near
    // Slots 8 and 6 are both in the band and differ in distance: 22000 against about 20224. Slot 4
    // stands at 45 degrees, two sectors of 22.5, and is left out by direction.
    PlayWorld::Place(g.A(8), 22000, 0, 8);     // in the band, farther
    PlayWorld::Place(g.A(6), 20000, 3000, 8);  // in the band, the one
    PlayWorld::Place(g.A(5), 30000, 0, 8);     // too far
    PlayWorld::Place(g.A(4), 12000, 12000, 8); // two sectors off
    Vec3 point;
    Player* receiver = nullptr;
    ASSERT_TRUE(p.FindPassTarget(4, PASS_LAYOFF, 50, &point, &receiver));
    EXPECT_EQ(receiver, &g.A(6));
    EXPECT_EQ(point.x, 20000); // 600 ahead of him where he faces
    EXPECT_EQ(point.z, 3600);
    // Nobody in the band: the fallback point ahead, no receiver.
    PlayWorld::Place(g.A(6), 40000, 0, 8);
    PlayWorld::Place(g.A(8), 40000, 1000, 8);
    // The receiver still points at slot 6 from the first search, so the null below proves that a
    // failure clears it. The fallback follows the asked direction 12, toward -x, and not his
    // facing.
    EXPECT_FALSE(p.FindPassTarget(12, PASS_LAYOFF, 50, &point, &receiver));
    EXPECT_EQ(receiver, nullptr);
    EXPECT_EQ(point.x, -25600);
}

TEST(PassTarget, TheAngleBestOrTheDistanceBestAndTheConeByTheFacing)
{
    struct Case
    {
        Vec3 far, near; // z of `near` zero: no second candidate
        int chosen;     // 9 far, 8 near, -1 none
    };
    const Case cases[] = {
        // The straight one far off against a nearer one a sector or three off the line.
        {{50000, 0, 0}, {14000, 0, 5800}, 8},
        {{50000, 0, 0}, {6000, 0, 14500}, 9},
        // One candidate alone: the farther it is off the facing the nearer it must be.
        {{55000, 0, 0}, {}, 9},
        {{50813, 0, 21048}, {}, -1}, // 55000 a sector off: beyond the cone
        {{46194, 0, 19134}, {}, 9},
    };
    for (int sign : {1, -1})
        for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        {
            const Case& c = cases[i];
            PlayWorld g;
            Player& p = Kicker(g);
            PlayWorld::Place(p, 0, 0, sign > 0 ? 4 : 12);
            PlayWorld::Place(g.A(9), sign * c.far.x, sign * c.far.z, 12);
            // A zero x marks a row without a second candidate; slot 8 is then left where the world
            // put him.
            if (c.near.x != 0)
                PlayWorld::Place(g.A(8), sign * c.near.x, sign * c.near.z, 12);
            Vec3 point;
            Player* receiver = nullptr;
            // The result is not asserted because one row expects a failure; the receiver tells
            // both outcomes apart.
            p.FindPassTarget(sign > 0 ? 4 : 12, PASS_SHORT, 100, &point, &receiver);
            EXPECT_EQ(receiver, c.chosen == -1 ? nullptr : &g.A(c.chosen)) << sign << " " << i;
        }
}

TEST(PassTarget, AThroughBallPrefersTheStraightRunnerOverANearerOneTwoSectorsOff)
{
    // Open play would take the nearer one; a through ball halves the straight one's lead.
    for (int sign : {1, -1})
    {
        PlayWorld g;
        Player& p = Kicker(g);
        PlayWorld::Place(p, 0, 0, sign > 0 ? 4 : 12);
        PlayWorld::Place(g.A(9), sign * 50000, 0, 12);
        // 14142 on both axes is 20000 away at 45 degrees, two sectors off the line, against 50000
        // straight ahead for slot 9.
        PlayWorld::Place(g.A(8), sign * 14142, sign * 14142, 12);
        Vec3 point;
        Player* receiver = nullptr;
        ASSERT_TRUE(p.FindPassTarget(sign > 0 ? 4 : 12, PASS_THROUGH, 100, &point, &receiver));
        EXPECT_EQ(receiver, &g.A(9)) << sign;
    }
}

TEST(PassTarget, AThroughBallOnTheWingLeadsTheReceiverTowardTheGoalHeAttacks)
{
    for (bool minusX : {false, true})
    {
        PlayWorld g;
        if (minusX)
            PlayTowardMinusX(g);
        // Multiplying a result by turn brings it back to the frame in which the team attacks +x,
        // so one set of expectations serves both ends.
        const int turn = minusX ? -1 : 1;
        Player& p = Kicker(g);
        PlayWorld::Place(p, 0, 0, minusX ? 12 : 4);
        struct Case
        {
            int x, z;
            bool straight;
        };
        // The straight lead needs both a wide and a deep enough place. The first receiver has
        // both, the second is too close to the goal line, and the third too near the middle; those
        // two get a ball bent inward.
        for (const Case& c :
             {Case{60000, 40000, true}, Case{115000, 40000, false}, Case{60000, 10000, false}})
        {
            PlayWorld::Place(g.A(9), turn * c.x, turn * c.z, 0);
            p.m_uAngle = static_cast<uint16_t>(HeadingOf(turn * c.x, turn * c.z));
            Vec3 point;
            Player* receiver = nullptr;
            ASSERT_TRUE(p.FindPassTarget(GetDirection16(turn * c.x, turn * c.z), PASS_THROUGH, 100,
                                         &point, &receiver));
            ASSERT_EQ(receiver, &g.A(9));
            EXPECT_GT(turn * point.x, c.x) << minusX << " " << c.x;
            if (c.straight)
            {
                EXPECT_EQ(point.z, turn * c.z);
            }
            else
            {
                EXPECT_LT(turn * point.z, c.z) << minusX << " " << c.x; // bent toward the goal
            }
        }
    }
}

TEST(PassTarget, TheCrossAimsAtTheColumnsBeforeTheGoalLineTheKeysChoose)
{
    CDevice device{nullptr};
    CDevice::SetInstance(&device);
    struct Case
    {
        KeyBits keys; // as the human holds them in the world attacking +x
        int minX, maxX;
    };
    const int ahead = 2000; // the random lead of at most 1500 along x, seen on the line
    // The columns lie 2560 apart, counted back from 122368. With no key the crossing falls between
    // 107008 and 119248, with left between 101888 and 109008, and with right between 114688 and
    // 124368, each upper end including the allowance for the lead.
    const Case cases[] = {
        {0, 122368 - 6 * 2560, 122368 - 2 * 2560 + ahead},
        {kKeyLeft, 122368 - 8 * 2560, 122368 - 6 * 2560 + ahead},
        {kKeyRight, 122368 - 3 * 2560, 122368 + ahead},
    };
    for (bool minusX : {false, true})
        for (const Case& c : cases)
        {
            PlayWorld g;
            if (minusX)
                PlayTowardMinusX(g);
            const int turn = minusX ? -1 : 1;
            CKeyInput keys{nullptr};
            CInputController controller{0, 0, &keys};
            Player& p = Kicker(g);
            p.AttachInput(&controller);
            // The other end's human holds the other key for the same column.
            keys.m_nKeys =
                !minusX ? c.keys : (c.keys == kKeyLeft ? kKeyRight : (c.keys ? kKeyLeft : 0));
            PlayWorld::Place(p, turn * 100000, turn * 60000, minusX ? 12 : 4);
            PlayWorld::Place(g.A(9), turn * 110000, turn * 12000, 12);
            // The target is drawn at random, so each case is repeated to try the edges of its
            // range.
            for (int draw = 0; draw < 20; ++draw)
            {
                Vec3 point;
                Player* receiver = nullptr;
                ASSERT_TRUE(p.FindCrossTarget(50, &point, &receiver));
                EXPECT_EQ(receiver, &g.A(9));
                const Vec3 from{turn * p.m_Pos.x, 0, turn * p.m_Pos.z};
                const Vec3 to{turn * point.x, 0, turn * point.z};
                // The point itself may lie before or beyond the middle, so the column is judged
                // where the line of the cross meets z = 0. The 64 below allows for rounding.
                const int x = CrossingX(from, to);
                EXPECT_GE(x, c.minX - 64) << minusX << " keys " << c.keys;
                EXPECT_LE(x, c.maxX) << minusX << " keys " << c.keys;
                EXPECT_NEAR(Length2D(to.x - from.x, to.z - from.z), 49120, 1600);
            }
            // The controller and keys are declared after the world and so are destroyed before it;
            // the player lets go of them first.
            p.AttachInput(nullptr);
        }
    CDevice::SetInstance(nullptr);
}

TEST(ShotTarget, TheComputerShootsIntoTheRangeOfTheGoalHeAttacks)
{
    for (bool minusX : {false, true})
        for (int power : {10, 90})
        {
            PlayWorld g;
            if (minusX)
                PlayTowardMinusX(g);
            const int turn = minusX ? -1 : 1;
            Player& p = Kicker(g);
            PlayWorld::Place(p, turn * 100000, turn * 20000, minusX ? 12 : 4);
            ShotRange range;
            GetShotTargetRange(&p, &range); // in the attacking frame
            for (int draw = 0; draw < 10; ++draw)
            {
                // The power goes in by pointer because the call may change it, as it does for a
                // penalty. For this player, who has no input attached, it must come back as it
                // was.
                int kickPower = power;
                Vec3 target;
                p.ComputeShotTarget(&kickPower, &target);
                EXPECT_EQ(kickPower, power);
                const Vec3 from{turn * p.m_Pos.x, 0, turn * p.m_Pos.z};
                const Vec3 to{turn * target.x, 0, turn * target.z};
                // The target is a point far along the shot's line, its distance set by power
                // alone: 51200 for power 10 and 256000 for 90. It can lie well past the goal, so
                // the aim is checked where the line passes the goal.
                EXPECT_NEAR(Length2D(to.x - from.x, to.z - from.z), power * 2560 + 25600, 128);
                // Where the shot's line meets the line 2560 beyond the goal line.
                const int z =
                    from.z + static_cast<int>(int64_t(to.z - from.z) *
                                              (kGoalLineX + 2560 - from.x) / (to.x - from.x));
                EXPECT_GE(z, range.nMinZ - 64) << minusX << " " << power;
                EXPECT_LE(z, range.nMaxZ + 64) << minusX << " " << power;
            }
        }
}

TEST(ShotTarget, TheHumansAimMarkerPicksThePointAcrossHisRangeAtEitherEnd)
{
    CDevice device{nullptr};
    CDevice::SetInstance(&device);
    for (bool minusX : {false, true})
    {
        PlayWorld g;
        if (minusX)
            PlayTowardMinusX(g);
        const int turn = minusX ? -1 : 1;
        CKeyInput keys{nullptr};
        CInputController controller{0, 0, &keys};
        Player& p = Kicker(g);
        p.AttachInput(&controller);
        PlayWorld::Place(p, turn * 100000, turn * 20000, minusX ? 12 : 4);
        ShotRange range;
        GetShotTargetRange(&p, &range); // in the attacking frame
        // An empty range would put all the markers on one point and the cases below would prove
        // nothing.
        ASSERT_LT(range.nMinZ, range.nMaxZ);
        struct Case
        {
            int marker, z;
        };
        // The marker runs from -10 to 10 across the range, so the aim is the middle plus marker /
        // 10 of the half width. A marker of -5 gives a quarter of the range from its low end, and
        // 25 is held at the high end like 10.
        const int mid = (range.nMinZ + range.nMaxZ) / 2;
        const int half = (range.nMaxZ - range.nMinZ) / 2;
        for (const Case& c : {Case{-10, mid - half}, Case{10, mid + half}, Case{25, mid + half},
                              Case{-5, mid - half / 2}})
        {
            controller.m_pAim->m_nAimMarker = c.marker;
            // The call uses the mark up, as checked below, so it has to be set again for each
            // case.
            controller.m_pAim->m_bShotAimed = 1;
            int power = 40;
            Vec3 target;
            p.ComputeShotTarget(&power, &target);
            EXPECT_EQ(controller.m_pAim->m_bShotAimed, 0);
            EXPECT_NEAR(Length2D(target.x - p.m_Pos.x, target.z - p.m_Pos.z), 40 * 2560 + 25600,
                        128);
            // Headings are compared because the target lies 128000 from him, beyond the goal line,
            // and its z is therefore not the z aimed at.
            EXPECT_NEAR(HeadingOf(target.x - p.m_Pos.x, target.z - p.m_Pos.z),
                        HeadingOf(turn * kGoalLineX - p.m_Pos.x, turn * c.z - p.m_Pos.z), 4)
                << minusX << " " << c.marker;
        }
        p.AttachInput(nullptr);
    }
    CDevice::SetInstance(nullptr);
}

TEST(ShotTarget, ThePenaltysHeightSetsThePowerAndItsAimTheThirdOfTheGoal)
{
    CDevice device{nullptr};
    CDevice::SetInstance(&device);
    // The height picks the power band: 2 is the low kick at 70 give or take 5, and 0 and 1 are
    // high ones at 100 give or take 5. zSign is the side of the goal the marker must lead to, with
    // 0 for the middle.
    struct Case
    {
        int height, marker, minPower, maxPower, zSign;
    };
    // Power 100: a low kick 35 + 35 (+-5), a high one 55 + 45 (+-5).
    const Case cases[] = {
        {2, -10, 65, 75, -1}, {0, 10, 95, 105, 1}, {1, 0, 95, 105, 0}, {2, 10, 65, 75, 1}};
    for (const Case& c : cases)
    {
        PlayWorld g;
        CKeyInput keys{nullptr};
        CInputController controller{0, 0, &keys};
        g.Context().m_nState = MATCH_PENALTY;
        Player& p = Kicker(g);
        p.AttachInput(&controller);
        PlayWorld::Place(p, kPenaltySpotX - 2000, 0, 4);
        g.PlaceBall(kPenaltySpotX, 0, 0);
        for (int draw = 0; draw < 10; ++draw)
        {
            controller.m_pAim->m_uPenaltyAimY = static_cast<uint32_t>(c.height);
            controller.m_pAim->m_nAimMarker = c.marker;
            // This is the power asked for, and the call replaces it. It is set afresh for each
            // draw, or the result of one would feed the next.
            int power = 100;
            Vec3 target;
            p.ComputeShotTarget(&power, &target);
            EXPECT_GE(power, c.minPower) << c.height;
            EXPECT_LE(power, c.maxPower) << c.height;
            // Where it crosses the goal line: beyond the marker's third, never back across it.
            const Vec3& b = g.Ball().m_vPos;
            // The line starts at the ball and not at the player, who stands 2000 behind it. The z
            // at the goal line follows by proportion: the share of the x distance covered up to
            // the line, times the whole change in z.
            const int z = b.z + static_cast<int>(int64_t(target.z - b.z) * (kGoalLineX - b.x) /
                                                 (target.x - b.x));
            // The difference of the two comparisons gives -1, 0 or 1. For marker 0 the crossing
            // must be exactly 0, so no spread is allowed in the middle.
            EXPECT_EQ((z > 0) - (z < 0), c.zSign) << c.height << " " << c.marker;
            if (c.zSign != 0)
            {
                EXPECT_GE(c.zSign * z, 7680 - 16) << c.height << " " << c.marker;
            }
            EXPECT_GT(target.x, kGoalLineX - 8000);
        }
        p.AttachInput(nullptr);
    }
    CDevice::SetInstance(nullptr);
}

TEST(BallContact, ATouchPushesTheBallOnWhereHeFacesOrBouncesAHardKickOff)
{
    for (int dir : {4, 12, 8})
    {
        PlayWorld g;
        Player& p = Kicker(g);
        PlayWorld::Place(p, 0, 0, dir);
        g.GiveBall(p);
        // The ball is given and lost again so that it lies loose at his feet. Its place is copied
        // afterwards, as the reference for the direction of the touch.
        p.LoseBall();
        const Vec3 start = g.Ball().m_vPos;
        // The -1 gives no direction, so the ball goes where he faces. The touch also starts a
        // delay, and while that runs a second touch is refused, although the ball is still near.
        ASSERT_TRUE(p.TouchBall(1000, -1)) << dir;
        EXPECT_EQ(g.Ball().m_nMode, BALL_FREE_FLIGHT);
        EXPECT_EQ(g.Context().m_pKicker, &p);
        EXPECT_GT(p.m_nTouchDelay, 0);
        EXPECT_FALSE(p.TouchBall(1000, -1)) << "not again at once";
        ASSERT_GT(g.Ball().m_nPathLength, 1);
        // The direction is taken from the end of the planned path, without ticking the ball. A
        // path of a single point would have no direction, hence the length check before.
        const Vec3& end = g.Ball().m_aPath[g.Ball().m_nPathLength - 1];
        EXPECT_EQ(GetDirection16(end.x - start.x, end.z - start.z), dir);

        // A hard kick of the other side into him bounces off the way given.
        PlayWorld h;
        Player& q = Kicker(h);
        PlayWorld::Place(q, 0, 0, dir);
        Vec3 at;
        GetDirectionVector16(&at, 600, dir);
        h.PlaceBall(at.x, 300, at.z);
        h.Ball().KickTo(KICK_SHOT, 3 * at.x, 3 * at.z, 80);
        h.Context().m_pLastToucher = &h.B(9);
        // Half a turn from his facing: 4 becomes 12, 12 becomes 4 and 8 becomes 0. The way given
        // must win over the facing, which the first touch followed.
        const int away = (dir + 8) % 16;
        ASSERT_TRUE(q.TouchBall(1000, away)) << dir;
        EXPECT_EQ(h.Ball().m_nMode, KICK_LOB);
        // He stands at the origin, so the target's coordinates serve directly as the direction of
        // the bounce.
        EXPECT_EQ(GetDirection16(h.Ball().m_nKickTargetX, h.Ball().m_nKickTargetZ), away);
        EXPECT_EQ(q.GetCommandId(), COMMAND_FOOL);
    }
}
