/*
 * Runs a small state machine on the fire key, one step per Update, and leaves a kick order for
 * GetOrder to copy out. UpdatePhase recognises the gesture; a short pass is ready at once, while a
 * charge goes through StartCharge, which picks the kind of kick, and ChargeStep, which fills the
 * gauge. A charge phase lasts a single update, so m_bCharging carries the hold on from there. A
 * ready order is not used up by reading: it stays and ages until it is cleared or replaced.
 */
#include "game/human/CAimControl.h"
#include "app/CDevice.h"
#include "app/CKeyInput.h"
#include "app/KeyBits.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/human/ShotAim.h"
#include "game/player/Player.h"
#include "game/team/Team.h"
#include <algorithm>
#include <cstring>

namespace
{
constexpr int kDefaultStartDelay = 4;
// The first step is 13 and the later ones 12, so the gauge runs 13, 25, 37 and so on to 97, then
// 100 on the ninth update.
constexpr int kChargeStep = 13;
constexpr int kChargeStepFloor = 12;
constexpr int kClearanceX = -67584; // deeper in his own half the hold clears at once
constexpr int kShotChargeX = 10397; // from here on the hold charges a shot
constexpr int kPressureDistance = 7200;
constexpr uint32_t kOrderTicksMax = 0xFFFF;

int StartDelay()
{
    const CDevice* device = CDevice::GetInstance();
    return device ? device->m_nInputStartDelay : kDefaultStartDelay;
}

bool IsOpponentNearBall(const Player& p)
{
    if (!p.m_pOpponent)
        return false;
    for (const Player& o : p.m_pOpponent->m_aPlayers)
        if (o.m_nControl != 0 && o.m_nBallDist <= kPressureDistance)
            return true;
    return false;
}
} // namespace

CAimControl::CAimControl(CInputController* owner) : m_pOwner(owner)
{
    m_pShotAim = new ShotAim(owner);
}

CAimControl::~CAimControl()
{
    delete m_pShotAim;
}

void CAimControl::SetOwner(CInputController* owner)
{
    m_pOwner = owner;
    delete m_pShotAim;
    m_pShotAim = new ShotAim(owner);
}

int CAimControl::GetOrder(int32_t out[7]) const
{
    if (!m_bOrderReady)
        return 0;
    out[0] = m_nOrderCode;
    out[1] = static_cast<int32_t>(m_uPower);
    out[2] = m_bPressured;
    out[3] = m_nPassKind;
    out[4] = m_bSpecialShot;
    out[5] = m_nOrderFlag;
    out[6] = static_cast<int32_t>(m_uOrderTicks);
    return 1;
}

int CAimControl::GetOrder(KickOrder* out) const
{
    int32_t words[7];
    if (!GetOrder(words))
        return 0;
    // Only the size is checked, so KickOrder's fields must also keep the sequence of the words
    // above.
    static_assert(sizeof(KickOrder) == sizeof(words));
    std::memcpy(out, words, sizeof(words));
    return 1;
}

void CAimControl::ClearOrder()
{
    // The gesture itself is left alone: phase, tap delay and modifier keep their values.
    m_bCharging = 0;
    m_bOrderReady = 0;
    m_nOrderCode = 0;
    m_uPower = 0;
    m_bPressured = 0;
    m_nPassKind = 0;
    m_bSpecialShot = 0;
    m_nOrderFlag = 0;
    m_uOrderTicks = 0;
}

void CAimControl::StartShortPass()
{
    m_nOrderCode = kKickCodeShortPass;
    m_uPower = kAimPowerMax;
    m_bModifier = m_pOwner && m_pOwner->IsKeyDown(kKickModifierKeys) ? 1 : 0;
    m_uOrderTicks = 0;
    m_bCharging = 0;
    m_bOrderReady = 1;
}

void CAimControl::Update()
{
    // Counted before UpdatePhase reads it: with a delay of 4, a release is still a tap on the
    // third update after the press, and on the fourth the hold becomes a charge.
    if (m_nTapDelay > 0)
        --m_nTapDelay;
    if (m_pShotAim)
        m_pShotAim->Update();

    Player* p = m_pOwner ? m_pOwner->GetPlayer() : nullptr;
    const int state = p && p->m_pContext ? p->m_pContext->m_nState : MATCH_PLAY;
    if (p)
    {
        const int command = p->GetCommandId();
        // Outside open play an order survives only while the player has no command, or during a
        // throw-in or placement.
        if (state != MATCH_PLAY && p->m_pCommand && command != COMMAND_THROWIN &&
            command != COMMAND_PLACEMENT)
            ClearOrder();
        if (state == MATCH_PENALTY)
            UpdatePenaltySpot();
    }

    const bool held = m_pOwner && m_pOwner->IsKeyDown(kKeyFire);
    const bool pressed = m_pOwner && m_pOwner->IsKeyPressed(kKeyFire);
    const bool released = m_pOwner && m_pOwner->IsFireReleased();
    UpdatePhase(pressed, released, held, state);

    if (m_nPhase == AIM_SHORT_PASS)
    {
        MakeShortPass(m_pOwner && m_pOwner->IsKeyDown(kKickModifierKeys));
        // MakeShortPass already set the age to 1, so returning here keeps the order from being
        // counted twice.
        return;
    }
    if ((m_nPhase == AIM_CHARGE || m_nPhase == AIM_CHARGE_LONG) && !m_bCharging && StartCharge())
        return;
    if (m_bCharging && ChargeStep(held))
        return;
    if (m_bOrderReady)
        CountOrderTick();
}

void CAimControl::UpdatePenaltySpot()
{
    if (!m_pOwner)
        return;
    if (m_pOwner->IsKeyDown(kKeyGroupDown))
        m_uPenaltyAimY = 2;
    else if (m_pOwner->IsKeyDown(kKeyGroupUp))
        m_uPenaltyAimY = 0;
    // Up or down recentres the column only on the press itself, so after up and left are held
    // together, letting go of left keeps the top left spot. Nothing here sets the row back to 1.
    if (m_pOwner->IsKeyDown(kKeyGroupLeft))
        m_uPenaltyAimX = 0;
    else if (m_pOwner->IsKeyDown(kKeyGroupRight))
        m_uPenaltyAimX = 2;
    else if (m_pOwner->IsKeyPressed(kKeyGroupUp))
    {
        m_uPenaltyAimY = 0;
        m_uPenaltyAimX = 1;
    }
    else if (m_pOwner->IsKeyPressed(kKeyGroupDown))
    {
        m_uPenaltyAimY = 2;
        m_uPenaltyAimX = 1;
    }
}

void CAimControl::UpdatePhase(bool firePressed, bool fireReleased, bool fireHeld, int state)
{
    // A charge or a pass phase lasts one update.
    if (m_nPhase != AIM_PRESSED && m_nPhase != AIM_TAPPED)
        m_nPhase = AIM_IDLE;
    if (m_nPhase == AIM_IDLE && firePressed)
    {
        m_nPhase = AIM_PRESSED;
        m_nTapDelay = StartDelay();
    }
    // A separate test, so the update of the press is examined too; with a delay of 0 it charges at
    // once.
    if (m_nPhase == AIM_PRESSED)
    {
        if (m_nTapDelay > 0)
        {
            if (fireReleased && state == MATCH_PENALTY)
                m_nPhase = AIM_CHARGE;
            else if (fireReleased)
            {
                m_nPhase = AIM_TAPPED;
                m_nTapDelay = StartDelay();
            }
        }
        else
            m_nPhase =
                state == MATCH_GOALKICK || state == MATCH_CORNER ? AIM_CHARGE_LONG : AIM_CHARGE;
    }
    else if (m_nPhase == AIM_TAPPED)
    {
        // Fire held inside the window makes a double tap; when the time runs out the single tap
        // stands, except at a corner, which gets a long pass.
        if (m_nTapDelay > 0)
        {
            if (fireHeld)
                m_nPhase = AIM_CHARGE_LONG;
        }
        else
            m_nPhase = state == MATCH_CORNER ? AIM_CHARGE_LONG : AIM_SHORT_PASS;
    }
}

void CAimControl::MakeShortPass(bool modifier)
{
    m_nTapDelay = 0;
    m_bCharging = 0;
    m_bModifier = modifier ? 1 : 0;
    m_nPhase = AIM_IDLE;
    m_nOrderCode = kKickCodeShortPass;
    m_uPower = kAimPowerMax;
    m_uOrderTicks = 1;
    m_bPressured = 1;
    m_nOrderFlag = 0;
    m_bOrderReady = 1;
}

bool CAimControl::StartCharge()
{
    m_nTapDelay = 0;
    m_bCharging = 1;
    m_nPowerStep = kChargeStep;
    if (m_nPhase == AIM_CHARGE_LONG)
    {
        m_nOrderFlag = 0;
        m_uPower = 0;
        m_uOrderTicks = 0;
        m_bOrderReady = 0;
        m_nOrderCode = kKickCodeLongPass;
        // False lets Update take the first gauge step in this same update.
        return false;
    }

    m_nPassKind = 0;
    m_bSpecialShot = 0;
    if (CDevice* device = CDevice::GetInstance())
        device->m_bInputLatch = 0;
    Player* p = m_pOwner ? m_pOwner->GetPlayer() : nullptr;
    // Stays 0 without a ball, which leads to the midfield long pass. Otherwise side 0 is mirrored
    // so that negative x is the own half for both teams: its ball at 70000 gives -70000, a
    // clearance.
    int bx = 0;
    if (p && p->m_pContext && p->m_pContext->m_pBall)
    {
        bx = p->m_pContext->m_pBall->m_vPos.x;
        if (p->m_pTeam && p->m_pTeam->m_nSide == 0)
            bx = -bx;
    }
    if (bx < kClearanceX)
    {
        m_bCharging = 0;
        if (p && p->GetCommandId() == COMMAND_PLACEMENT)
        {
            // With charging and ready both 0, the rest of Update does nothing.
            ClearOrder();
            return false;
        }
        m_nOrderCode = kKickCodeLongPass;
        m_uPower = kAimPowerMax;
        m_nPassKind = 1;
        // Starts at 1 because returning true makes Update skip its own count.
        m_uOrderTicks = 1;
        m_bOrderReady = 1;
        return true;
    }
    m_uPower = 0;
    m_uOrderTicks = 0;
    m_bOrderReady = 0;
    if (bx < kShotChargeX)
    {
        m_nOrderCode = kKickCodeLongPass;
        m_nPassKind = 2;
    }
    else
    {
        m_nOrderCode = kKickCodeShot;
        m_bShotAimed = 1;
        m_nOrderFlag = 0;
    }
    return false;
}

bool CAimControl::ChargeStep(bool fireHeld)
{
    if (fireHeld && m_uPower < kAimPowerMax)
    {
        // The gauge never leaves 0..100, whatever the step.
        const int room = kAimPowerMax - static_cast<int>(m_uPower);
        // Room is at least 1 here, so the clamp's bounds are in order, and the lower bound keeps
        // the gauge moving even with a step of 0. At 97 a step of 12 adds only 3.
        m_uPower += static_cast<uint32_t>(std::clamp(m_nPowerStep, 1, room));
        if (m_nPowerStep > kChargeStepFloor)
            --m_nPowerStep;
        return false;
    }
    // Reached on release or with a full gauge, so an endless hold still makes its order, one
    // update after reaching 100.
    m_nPhase = AIM_IDLE;
    m_bPressured = 1;
    m_nOrderFlag = 0;
    Player* p = m_pOwner ? m_pOwner->GetPlayer() : nullptr;
    if (m_nOrderCode == kKickCodeShot && p && !IsOpponentNearBall(*p))
        m_bPressured = 0;
    m_bCharging = 0;
    m_bOrderReady = 1;
    CountOrderTick();
    return true;
}

void CAimControl::CountOrderTick()
{
    // Stops at the limit, so a very old order keeps the highest age instead of growing past the
    // range.
    if (m_uOrderTicks < kOrderTicksMax)
        ++m_uOrderTicks;
}
