// The human player's fire-key toggle and shot latch, and what they allow.
#include "app/CDevice.h"
#include "app/CKeyInput.h"
#include "game/SimFixture.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include <gtest/gtest.h>

namespace
{
struct DeviceWorld
{
    std::unique_ptr<SimWorld> w = MakeWorld();
    CDevice device{nullptr};
    CKeyInput keys{nullptr};
    CInputController controller{0, 0, &keys};

    DeviceWorld()
    {
        CDevice::SetInstance(&device);
        P().AttachInput(&controller);
        // The ball lies far off: a standing player would trap a ball at his feet.
        w->ball.m_vPos = Vec3{60000, 0, 60000};
        P().m_nBallDist = 80000;
        P().ChangeState(STATE_WAIT, nullptr);
    }
    ~DeviceWorld() { CDevice::SetInstance(nullptr); }
    Player& P() { return w->A(6); }
};
} // namespace

TEST(PlayerInput, FirePressFlipsTheToggleAndHoldingSetsIt)
{
    DeviceWorld g;
    g.keys.m_nPressed = kKeySelect;
    g.keys.m_nKeys = kKeySelect;
    g.P().Update();
    EXPECT_EQ(g.device.m_bInputToggle, 1);
    EXPECT_EQ(g.device.m_nInputToggleDelay, 3);
    g.P().Update(); // a second new press flips it back
    EXPECT_EQ(g.device.m_bInputToggle, 0);
    g.keys.m_nPressed = 0;
    for (int i = 0; i < 2; ++i)
        g.P().Update();
    EXPECT_EQ(g.device.m_bInputToggle, 0); // held, but the delay still runs
    g.P().Update();
    EXPECT_EQ(g.device.m_bInputToggle, 1);
}

TEST(PlayerInput, FirePressDuringAShotOrderSetsTheLatch)
{
    DeviceWorld g;
    g.controller.m_pAim->m_nOrderCode = 0x400000;
    g.keys.m_nPressed = kKey5;
    g.P().Update();
    EXPECT_EQ(g.device.m_bInputLatch, 1);
}

TEST(PlayerInput, NoToggleForTheHolderOrAtAGoal)
{
    DeviceWorld g;
    g.keys.m_nPressed = kKeySelect;
    g.P().TakeBall();
    g.P().Update();
    EXPECT_EQ(g.device.m_bInputToggle, 0);
    g.P().LoseBall();
    g.w->Context().m_nState = MATCH_GOAL;
    g.P().Update();
    EXPECT_EQ(g.device.m_bInputToggle, 0);
}

TEST(PlayerInput, AHumanWithACommandChallengesOnlyWithTheToggleSet)
{
    DeviceWorld g;
    g.w->B(9).TakeBall();
    g.P().SetCommand(COMMAND_INPUTHANDLE, nullptr);
    EXPECT_FALSE(g.P().MayChallengeHolder());
    g.device.m_bInputToggle = 1;
    EXPECT_TRUE(g.P().MayChallengeHolder());
    EXPECT_TRUE(g.w->A(7).MayChallengeHolder());  // the computer's players need no toggle
    EXPECT_FALSE(g.w->B(3).MayChallengeHolder()); // a team-mate of the holder
}
