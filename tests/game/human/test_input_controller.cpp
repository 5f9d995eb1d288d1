// The human input controllers: pad directions, the dash direction, the star double
// press and the controller list.
#include "app/CKeyInput.h"
#include "game/CMatchController.h"
#include "game/SimFixture.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include <gtest/gtest.h>

// These tests write key masks straight into a CKeyInput and call Poll by hand, so time is counted
// in polls and the expected durations are exact. The direction and turn tables check static
// functions that need no world. The polling tests share PolledWorld, where a player is bound to
// the controller and holds the ball. The list tests need no world: they enable a controller
// directly, then call CountPerTeam or Recreate to see how controllers are assigned to teams.
TEST(InputController, PadDirections)
{
    struct Case
    {
        KeyBits keys;
        int dir;
    };
    // Directions run round a circle of 16 steps, and each has two key masks. Two keys together
    // give the step halfway between them: 0 and 4 give 2, while 12 and 0 wrap to 14. A mask
    // without a direction key gives -1.
    const Case cases[] = {
        {0x1000 | 0x4000, 2},
        {0x8, 2},
        {0x8000 | 0x4000, 6},
        {0x200, 6},
        {0x8000 | 0x2000, 10},
        {0x80, 10},
        {0x1000 | 0x2000, 14},
        {0x2, 14},
        {0x1000, 0},
        {0x4, 0},
        {0x4000, 4},
        {0x40, 4},
        {0x8000, 8},
        {0x100, 8},
        {0x2000, 12},
        {0x10, 12},
        {0, -1},
        {0x800, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CInputController::DirectionOfKeys(c.keys), c.dir) << std::hex << c.keys;
}

TEST(InputController, TurnClasses)
{
    struct Case
    {
        int a, b, cls;
    };
    // The class depends on a - b modulo 16. A gap of at most 1 is class 0, so (0, 15) counts as
    // one step. Gaps of 2 to 6 are class 2 one way round and 1 the other; 7 and 8 are class 3.
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 15, 0}, {2, 0, 2}, {6, 0, 2},
                          {0, 2, 1}, {0, 6, 1}, {7, 0, 3},  {8, 0, 3}, {0, 7, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(CInputController::TurnClass(c.a, c.b), c.cls) << c.a << " " << c.b;
}

struct PolledWorld
{
    std::unique_ptr<SimWorld> w = MakeWorld();
    CKeyInput keys{nullptr};
    CInputController controller{0, 0, &keys};

    PolledWorld()
    {
        Player& p = w->A(7);
        p.AttachInput(&controller);
        // Poll ignores a player without the ball, so nothing would arm if this were left out.
        p.TakeBall();
        p.ChangeState(STATE_WAIT, nullptr);
        // Set after the state change so that it stands when polling starts. The pad table yields
        // even directions only, so a 5 in the star state must come from the player.
        p.m_uDir = 5;
    }
    Player& P() { return w->A(7); }
};

TEST(InputController, StarDoublePressArmsForThirtyPolls)
{
    PolledWorld g;
    g.keys.m_nDoublePressed = kKeyStar;
    g.controller.Poll();
    EXPECT_EQ(g.controller.m_Star.m_uState, kStarArmed);
    EXPECT_EQ(g.controller.m_Star.m_nDir, 5);
    // The mask stays as written until the test clears it; left set, it would re-arm the star on
    // the next poll.
    g.keys.m_nDoublePressed = 0;
    for (int i = 0; i < 29; ++i)
        g.controller.Poll();
    EXPECT_EQ(g.controller.m_Star.m_uState, kStarArmed);
    // A second double press re-arms and restarts the count.
    g.keys.m_nDoublePressed = kKeyStar;
    // This would have been the thirtieth poll, the one that ends the state. The arming poll itself
    // is not counted, so 29 more keep it armed and the next clears it.
    g.controller.Poll();
    g.keys.m_nDoublePressed = 0;
    for (int i = 0; i < 29; ++i)
        g.controller.Poll();
    EXPECT_EQ(g.controller.m_Star.m_uState, kStarArmed);
    g.controller.Poll();
    EXPECT_EQ(g.controller.m_Star.m_uState, 0u);
}

TEST(InputController, KickOrderKeyEndsTheStarState)
{
    PolledWorld g;
    g.keys.m_nDoublePressed = kKeyStar;
    g.controller.Poll();
    g.keys.m_nDoublePressed = 0;
    g.keys.m_nPressed = 0x400000;
    g.controller.Poll();
    EXPECT_EQ(g.controller.m_Star.m_uState, 0u);
}

TEST(InputController, DashDirectionStaysArmedWhileHeldAndTenPollsAfter)
{
    PolledWorld g;
    g.keys.m_nDoublePressed = 0x4000;
    g.controller.Poll();
    EXPECT_EQ(g.controller.m_nLastDir, 4);
    EXPECT_EQ(g.controller.m_bDirActive, 1);
    g.keys.m_nDoublePressed = 0;
    g.keys.m_nKeys = 0x4000;
    // Far more than ten polls, so only the held key can be keeping the direction active.
    for (int i = 0; i < 50; ++i)
        g.controller.Poll();
    EXPECT_EQ(g.controller.m_bDirActive, 1);
    g.keys.m_nKeys = 0;
    for (int i = 0; i < 9; ++i)
        g.controller.Poll();
    EXPECT_EQ(g.controller.m_bDirActive, 1);
    g.controller.Poll();
    EXPECT_EQ(g.controller.m_bDirActive, 0);
}

TEST(InputController, APlayerWithoutTheBallIsNotPolled)
{
    PolledWorld g;
    g.P().LoseBall();
    // A nonzero value would reveal a poll that touched the player's own counter.
    g.P().m_nSkillMoveDelay = 5;
    g.keys.m_nDoublePressed = kKeyStar | 0x4000;
    g.controller.Poll();
    EXPECT_EQ(g.controller.m_Star.m_uState, 0u);
    EXPECT_EQ(g.controller.m_bDirActive, 0);
    EXPECT_EQ(g.P().m_nSkillMoveDelay, 5);
}

TEST(InputController, AttachInputBindsTheController)
{
    PolledWorld g;
    EXPECT_EQ(g.controller.GetPlayer(), &g.P());
    EXPECT_EQ(g.controller.m_bEnabled, 1);
    EXPECT_EQ(g.P().m_nControl, 1);
    Player& off = g.w->A(8);
    off.SetActive(false);
    // An inactive player refuses the controller and keeps no pointer to it.
    off.AttachInput(&g.controller);
    EXPECT_EQ(off.m_pInput, nullptr);
    EXPECT_EQ(off.m_nControl, 0);
}

TEST(InputControllerList, OneControllerAndNullPastIt)
{
    CKeyInput keys(nullptr);
    CInputControllerList list(&keys, 0);
    EXPECT_EQ(list.m_nCount, 1);
    ASSERT_NE(list.GetController(0), nullptr);
    EXPECT_EQ(list.GetController(1), nullptr);
    EXPECT_EQ(list.m_aTeamCount[0], 0); // not bound to a player yet
    list.GetController(0)->m_bEnabled = 1;
    list.CountPerTeam();
    EXPECT_EQ(list.m_aTeamCount[0], 1);
    list.Recreate();
    EXPECT_EQ(list.m_nCount, 1);
    EXPECT_EQ(list.m_aTeamCount[0], 0);
}

TEST(InputControllerList, AControllerBoundToNoTeamLeavesBothToTheComputer)
{
    CKeyInput keys(nullptr);
    CInputControllerList list(&keys, kNoTeam);
    list.GetController(0)->m_bEnabled = 1;
    list.CountPerTeam();
    EXPECT_EQ(list.m_aTeamCount[0], 0);
    EXPECT_EQ(list.m_aTeamCount[1], 0);
    list.SetHumanTeam(1);
    // The new team is taken up here. The controller is then fetched and enabled again, because the
    // team counts start from zero after this call.
    list.Recreate();
    list.GetController(0)->m_bEnabled = 1;
    list.CountPerTeam();
    EXPECT_EQ(list.m_aTeamCount[1], 1);
}

TEST(InputControllerList, AwayInACompetitionTheHumanDrivesTeamB)
{
    CKeyInput keys(nullptr);
    CMatchController controller;
    CInputControllerList list(&keys, 0);
    // Being away must not turn a list without a human team into one that drives team 1.
    CInputControllerList computerOnly(&keys, kNoTeam);
    list.m_Links.m_pController = &controller;
    computerOnly.m_Links.m_pController = &controller;
    CCupLeague& cup = controller.m_CupLeague;
    // The home flag matters only in a competition: 0 gives team 0 outside one but team 1 inside.
    const struct
    {
        bool bCompetition;
        int bHome;
        int team;
    } cases[] = {{false, 0, 0}, {true, 1, 0}, {true, 0, 1}};
    for (const auto& c : cases)
    {
        if (c.bCompetition)
            cup.SetType(6);
        else
            cup.Reset();
        // Written after SetType or Reset, so neither can overwrite it before Recreate reads it.
        cup.m_bHumanHome = c.bHome;
        list.Recreate();
        computerOnly.Recreate();
        EXPECT_EQ(list.GetController(0)->m_nTeam, c.team) << c.bCompetition << c.bHome;
        EXPECT_EQ(computerOnly.GetController(0)->m_nTeam, kNoTeam);
    }
}
