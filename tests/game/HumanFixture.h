// The pitch of PlayWorld with a human at the keys: A7 is driven by a controller on
// its own key input, the device object installed for the match's input toggle.
#pragma once
#include "PlayFixture.h"
#include "app/CDevice.h"
#include "app/CKeyInput.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"

struct HumanWorld : PlayWorld
{
    CDevice device{nullptr};
    CKeyInput keys{nullptr};
    CInputController controller{0, 0, &keys};
    CAimControl& aim = *controller.m_pAim;

    HumanWorld()
    {
        CDevice::SetInstance(&device);
        P().AttachInput(&controller);
        P().SetCommand(COMMAND_INPUTHANDLE, nullptr);
        Place(P(), 0, 0, 4);
        PlaceBall(60000, 0, 60000);
    }
    ~HumanWorld() { CDevice::SetInstance(nullptr); }
    Player& P() { return A(7); }

    // The command's choice with the current state finished.
    void Decide(KeyBits held)
    {
        keys.m_nKeys = held;
        Refresh();
        if (P().m_pState)
            P().m_pState->SetFinished(true);
        P().m_pCommand->Execute();
    }
    void Order(int code, int power, int kind = 0)
    {
        aim.m_nOrderCode = code;
        aim.m_uPower = static_cast<uint32_t>(power);
        aim.m_nPassKind = kind;
        aim.m_bOrderReady = 1;
    }
};
