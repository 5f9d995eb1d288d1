/*
 * Drives one player through a match tick and keeps the ball, foul and challenge records he shares
 * with others through MatchContext. Update polls input, then runs the current state and after it
 * the current command, picking a default command when one has run out. Commands and states are
 * members of the player, and m_pCommand and m_pState only point at the active ones. Move applies
 * the velocity, and AdvanceAnimation steps the clip clock and then resolves shoulder struggles,
 * which can end in a fall command. Init must come first, since it links the context, the animation
 * table and every state and command to the player.
 */
#include "game/player/Player.h"
#include "app/CDevice.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/data/PlayerInfo.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/player/CAnimTable.h"
#include "game/player/FoolOrderParam.h"
#include "game/player/PlayerAction.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\Player.cpp";
// Entry i is the info byte that UpdateAttributes restores from m_pBaseAttributes[i], so the order
// must match the order in which the base values were saved.
constexpr int kAdjustedBytes[6] = {22, 25, 26, 27, 28, 30};
// Fatigue points gained per 540000 clock units, picked by m_nLine.
constexpr int kFatigueRates[4] = {40, 50, 60, 70};
} // namespace

Player::Player()
{
    m_CoachOrders.Init(this);
}

void Player::Init(MatchContext* context, const CAnimTable* view)
{
    m_pContext = context;
    m_pView = view;
    // Needs m_pView set already, because the clip and its length are read from it.
    PlayAnimation(ANIM_WAIT, false);
    // Whatever FindState can return has to be in this list, or it would be entered without its
    // link to the player. The same holds for the commands below and FindCommand.
    PlayerState* const states[] = {
        &m_StateWait,       &m_StateTrap,        &m_StateTurnOn,         &m_StateRunOn,
        &m_StateTurnTo,     &m_StateRunTo,       &m_StateTurnOnWithBall, &m_StateRunToWithBall,
        &m_StateShoot,      &m_StateShortPass,   &m_StateLongPass,       &m_StateFool,
        &m_StateTackle,     &m_StateSlideTackle, &m_StateInertia,        &m_StateSpecialDribble,
        &m_StateGK_KickOut, &m_StateGK_Save,     &m_StateGK_Guard,       &m_StateGK_Move,
        &m_StateEmotion,    &m_StateThrowIn,     &m_StatePlacement,      &m_StateReferee_RaiseCard};
    for (PlayerState* s : states)
        s->Init(this);
    PlayerCommand* const commands[] = {
        &m_CommandInputHandle, &m_CommandWait,    &m_CommandRunTo,     &m_CommandGetBall,
        &m_CommandTurnTo,      &m_CommandTurnOn,  &m_CommandDribble,   &m_CommandShortPass,
        &m_CommandLongPass,    &m_CommandShoot,   &m_CommandFool,      &m_CommandTackle,
        &m_CommandSlideTackle, &m_CommandPress,   &m_CommandGK_Wait,   &m_CommandGK_KickOut,
        &m_CommandEmotion,     &m_CommandThrowIn, &m_CommandPlacement, &m_CommandReferee_RaiseCard};
    for (PlayerCommand* c : commands)
        c->Init(this);
    m_CoachOrders.Init(this);
}

// Reads 0 when the player has no info record. The index is not checked.
int Player::InfoByte(int n) const
{
    return m_pInfo ? m_pInfo->Bytes()[n] : 0;
}

// A player without a team uses slot 0 of the per-team arrays.
int Player::GetTeamIndex() const
{
    return m_pTeam ? m_pTeam->m_nIndex : 0;
}

// ---- per tick ------------------------------------------------------------------------

void Player::Update()
{
    // Control 0 switches the player off: neither Update nor Move does anything for him.
    if (m_nControl == 0)
        return;
    if (m_nControl != 2 && m_pInput)
        m_pInput->Poll();
    // Comes after the poll so that it sees this tick's keys, and before the command, since
    // MayChallengeHolder depends on the toggle.
    UpdateFireToggle();
    UpdateState();
    UpdateCommand();
    if (m_nTouchDelay > 0)
        --m_nTouchDelay;
    if (m_nControl != 2 && m_pInput && m_pInput->m_pAim)
        m_pInput->m_pAim->Update();
}

// The fire keys of a human player without the ball drive the device's input toggle
// (tackle on a held key) and the fake-shot latch.
void Player::UpdateFireToggle()
{
    CDevice* device = CDevice::GetInstance();
    if (!m_pInput || !device || !m_pContext)
        return;
    // In these cases the countdown stands still too, so a delay left over from before continues
    // afterwards.
    const int state = m_pContext->m_nState;
    if (state == MATCH_GOAL || state == MATCH_KICKOFF || IsBallHolder())
        return;
    if (device->m_nInputToggleDelay > 0)
        device->m_nInputToggleDelay -= 1;
    // A press flips the toggle and starts a delay of 3. If that press turned it off and the key
    // stays down, the delay reaches 0 on the third tick after it and the toggle goes back on.
    if (m_pInput->IsKeyPressed(kKeyFire))
    {
        device->m_bInputToggle = device->m_bInputToggle ? 0 : 1;
        device->m_nInputToggleDelay = 3;
        if (m_pInput->m_pAim && m_pInput->m_pAim->m_nOrderCode == 0x400000)
            device->m_bInputLatch = 1;
    }
    else if (m_pInput->IsKeyDown(kKeyFire) && device->m_nInputToggleDelay == 0)
        device->m_bInputToggle = 1;
}

// m_Pos is 16 times finer than m_RenderPos: 25088 becomes 1568. The old position is saved before
// the velocity is added.
void Player::Move()
{
    if (m_nControl == 0)
        return;
    m_PrevPos = m_Pos;
    m_Pos.x += m_Vel.x;
    m_Pos.y += m_Vel.y;
    m_Pos.z += m_Vel.z;
    m_RenderPos = Vec3{m_Pos.x >> 4, m_Pos.y >> 4, m_Pos.z >> 4};
    m_nRenderAngle = static_cast<int16_t>(m_uAngle);
}

// ---- attributes and fatigue ----------------------------------------------------------

void Player::UpdateAttributes()
{
    if (m_pTeam && m_pTeam->m_bBaseAttributesSaved && m_pInfo && m_pBaseAttributes && m_pMatchRec)
    {
        // The six bytes return to their base values before any adjustment, so repeated calls do
        // not pile one adjustment on another.
        uint8_t* bytes = m_pInfo->Bytes();
        for (int i = 0; i < 6; ++i)
            bytes[kAdjustedBytes[i]] = m_pBaseAttributes[i];
        m_pMatchRec->m_nFatigueRate = kFatigueRates[m_nLine & 3];
        // A non-zero byte 52 replaces the rate of the player's line with 30.
        if (bytes[52] != 0)
            m_pMatchRec->m_nFatigueRate = 30;
        if (m_pMatchRec->m_nForm == 2)
            m_pTeam->AdjustAttributes(m_nIndex, 5);
        else if (m_pMatchRec->m_nForm == 0)
            m_pTeam->AdjustAttributes(m_nIndex, -5);
        const int clock = m_pContext ? m_pContext->m_nClock : 0;
        // Clock time since the player came on, times his rate, plus the extra points. At rate 60,
        // 270000 units give 30 points. The product is taken in 64 bits so it cannot overflow.
        const int64_t f = static_cast<int64_t>(clock - m_pMatchRec->m_nEntryClock) *
                              m_pMatchRec->m_nFatigueRate / 540000 +
                          m_pMatchRec->m_nExtraFatigue;
        // Both limits are exclusive: 80 points cost nothing, 81 to 100 cost 5 and 101 or more cost
        // 10.
        if (f > 100)
            m_pTeam->AdjustAttributes(m_nIndex, -10);
        else if (f > 80)
            m_pTeam->AdjustAttributes(m_nIndex, -5);
    }
    // Read after the adjustments, so form and tiredness can reach the speeds. A byte of 80 gives
    // walk 146, jog 394, run 680 and sprint 850; without an info record the constants 43, 116, 200
    // and 250 remain.
    const int s = InfoByte(26);
    m_Motion.m_nSpeedWalk = static_cast<int16_t>(s * 129 / 100 + 43);
    m_Motion.m_nSpeedJog = static_cast<int16_t>(s * 348 / 100 + 116);
    m_Motion.m_nSpeedRun = static_cast<int16_t>(s * 6 + 200);
    m_Motion.m_nSpeedSprint = static_cast<int16_t>(s * 750 / 100 + 250);
}

void Player::UpdateFatigue()
{
    if (!m_pMatchRec || !m_pContext)
        return;
    m_pMatchRec->m_nTimeFatigue = static_cast<int32_t>(
        static_cast<int64_t>(m_pContext->m_nClock - m_pMatchRec->m_nEntryClock) *
        m_pMatchRec->m_nFatigueRate / 540000);
    // Above 80 points the attributes are worked out again on each call, which lets the step from
    // the first penalty to the second take effect.
    if (m_pMatchRec->m_nTimeFatigue + m_pMatchRec->m_nExtraFatigue > 80)
        UpdateAttributes();
}

// Training matches add no extra fatigue; a match without a manager still does.
void Player::AddFatigue()
{
    const TeamManager* manager = m_pContext ? m_pContext->m_pManager : nullptr;
    if (m_pMatchRec && !(manager && manager->GetMatchMode() == MODE_TRAINING))
        m_pMatchRec->m_nExtraFatigue += 1;
}

int Player::GetStamina() const
{
    if (!m_pMatchRec)
        return 100;
    // Anything under 10 reads as 0: fatigue of 55 and 36 leaves 9, so 0 is returned, while exactly
    // 10 stays 10.
    const int s = 100 - m_pMatchRec->m_nTimeFatigue - m_pMatchRec->m_nExtraFatigue;
    return s < 10 ? 0 : s;
}

// ---- ball possession -----------------------------------------------------------------

bool Player::IsBallHolder() const
{
    return m_pContext && m_pContext->m_pHolder == this;
}

// Makes this player the holder and settles everything that depends on who touched the ball before.
// It needs a context, and a team once morale, the passer or offside is judged. It may be called
// again for the current holder, who then earns no morale and is not tested for offside.
void Player::TakeBall()
{
    MatchContext& c = *m_pContext;
    // During a stoppage the ball can be taken only from sub-step 3 on.
    if (c.m_nState != MATCH_PLAY && c.m_nSubStep < 3)
        return;
    TeamManager* manager = c.m_pManager;
    CMatchController* controller = manager ? manager->m_Links.m_pController : nullptr;
    if (controller && controller->m_nMatchMode == MODE_TRAINING)
    {
        CMatchController& m = *controller;
        const int step = m.m_nTutorialStep;
        bool advanced = false;
        // Steps 4, 5 and 6 are completed by taking the ball, provided the action recorded for the
        // step matches and it is not already done. Only the next step is stored here;
        // m_nTutorialStep itself does not change.
        if ((step == 4 || step == 5 || step == 6) && m.m_nTutorialAction == step &&
            m.m_bTutorialDone == 0)
        {
            m.m_nTutorialNext = step + 1;
            advanced = true;
        }
        else if (m.TakeTutorialStep(7))
        {
            m.m_nTutorialNext = 8;
            advanced = true;
        }
        if (advanced)
        {
            m.m_nTutorialCount = 0;
            m.m_bTutorialDone = 1;
            m.m_nTutorialAction = 0;
        }
        if (m.m_nTutorialStep == 11 && m.m_nTutorialAction == 11 && m.m_bTutorialDone == 0)
        {
            m.m_nTutorialNext = 12;
            m.m_bTutorialDone = 1;
            m.m_nTutorialAction = 0;
            m.m_nTutorialCount = 0;
        }
    }

    Player* const previous = c.m_pHolder;
    const bool wasHolder = previous == this;
    if (previous && !wasHolder)
        previous->LoseBall();

    // Read after LoseBall: a ball taken from a holder's feet counts as touched by him.
    Player* const last = c.m_pLastToucher;
    if (c.m_nState == MATCH_PLAY && last && last != c.m_pHolder && !wasHolder)
    {
        // From a team-mate the gain is 10, or 20 when this player is the recorded one-two passer
        // getting the ball back. Picking up his own last touch earns nothing. From the other side
        // his team gains 20 and the opponent loses 10.
        if (last->m_pTeam == m_pTeam)
        {
            if (last != this)
                m_pTeam->AddMorale(c.m_apOneTwoPasser[GetTeamIndex()] == this ? 20 : 10);
        }
        else
        {
            if (m_pOpponent)
                m_pOpponent->SubMorale(10);
            m_pTeam->AddMorale(20);
        }
    }
    // Has to follow the morale step, which still reads m_apOneTwoPasser.
    if (!wasHolder)
        ClearOneTwo();

    c.m_pHolder = this;
    c.m_nHolderTicks = 0;
    // The passer can be this player himself, if he was the last to touch the ball.
    c.m_pPasser = last && last->m_pTeam == m_pTeam ? last : nullptr;
    ClearPassTargets();
    m_Event = PlayerEvent{};
    m_bFirstTouchPlanned = 0;

    // Must be tested before the list is cleared below. The opponent gets the restart at this
    // player's position.
    if (c.m_nState == MATCH_PLAY && !wasHolder && manager && manager->IsInOffsideList(this))
    {
        c.m_pOffsidePlayer = this;
        manager->SetMatchState(MATCH_OFFSIDE, m_pOpponent, m_Pos.x, m_Pos.z);
        m_pTeam->m_anStatistics[STAT_OFFSIDES] += 1;
    }
    if (manager)
        manager->ClearOffsideList();
    c.m_bShotPending = 0;
}

// Records this player as last toucher only if he had the ball, but clears the holder in either
// case. TakeBall relies on that record when it judges where the ball came from.
void Player::LoseBall()
{
    MatchContext& c = *m_pContext;
    if (c.m_pHolder == this)
        c.m_pLastToucher = this;
    c.m_pHolder = nullptr;
    c.m_nHolderTicks = 0;
    ClearStarRecord();
}

void Player::BecomePassTarget()
{
    // Without this return, repeated calls would cancel and restart the get-ball command that is
    // already running.
    if (IsPassTarget())
        return;
    CancelCommand(__LINE__, kSourceFile);
    // Each team has one target slot, so this replaces an earlier target of the same team.
    m_pContext->m_apPassTarget[GetTeamIndex()] = this;
    SetCommand(COMMAND_GETBALL, nullptr);
    if (m_pInput && m_pInput->m_pAim)
        m_pInput->m_pAim->ClearOrder();
}

bool Player::IsPassTarget() const
{
    return m_pContext && m_pContext->m_apPassTarget[GetTeamIndex()] == this;
}

Player* Player::GetPassTarget() const
{
    return m_pContext ? m_pContext->m_apPassTarget[GetTeamIndex()] : nullptr;
}

// Clears the slots of both teams, since a pass is over for everyone once somebody has the ball.
void Player::ClearPassTargets()
{
    m_pContext->m_apPassTarget[0] = nullptr;
    m_pContext->m_apPassTarget[1] = nullptr;
}

void Player::ClearOneTwo()
{
    MatchContext& c = *m_pContext;
    // Clears both teams' pairs and the one-two held in each linked aim control. The
    // m_apOneTwoInput links themselves stay.
    for (int t = 0; t < 2; ++t)
    {
        if (c.m_apOneTwoInput[t] && c.m_apOneTwoInput[t]->m_pAim)
            c.m_apOneTwoInput[t]->m_pAim->ClearOneTwo();
        c.m_apOneTwoPasser[t] = nullptr;
        c.m_apOneTwoPartner[t] = nullptr;
    }
}

bool Player::IsOpponentInPossession() const
{
    const MatchContext& c = *m_pContext;
    if (c.m_nState != MATCH_PLAY)
        return false;
    // A loose ball belongs to the side that touched it last; if nobody has touched it, the answer
    // is false.
    if (c.m_pHolder)
        return c.m_pHolder->m_pTeam != m_pTeam;
    return c.m_pLastToucher && c.m_pLastToucher->m_pTeam != m_pTeam;
}

bool Player::MayChallengeHolder() const
{
    const MatchContext& c = *m_pContext;
    if (c.m_nState != MATCH_PLAY || !c.m_pHolder || c.m_pHolder->m_pTeam == m_pTeam)
        return false;
    // A goalkeeper with the ball held cannot be challenged.
    if (c.m_pHolder->m_nIndex == 0 && c.m_pBall && c.m_pBall->m_bHeld)
        return false;
    const CDevice* device = CDevice::GetInstance();
    // With input attached and a command set, the fire toggle must be on. Players without input
    // skip this test.
    if (m_pInput && m_pCommand && device && !device->m_bInputToggle)
        return false;
    return true;
}

// ---- fouls ---------------------------------------------------------------------------

void Player::CommitFoul(int kind, Player* victim)
{
    MatchContext& c = *m_pContext;
    TeamManager* manager = c.m_pManager;
    // Fouls are judged only in a normal match, during play and with a known victim; otherwise
    // nothing is recorded.
    if (!manager || manager->GetMatchMode() != MODE_NORMAL || c.m_nState != MATCH_PLAY || !victim)
        return;
    c.m_pFoulVictim = victim;
    m_pTeam->m_nCardSlot = m_nIndex;
    const CardRecord& card =
        m_pTeam->m_aCards[m_pTeam->m_aLineup[m_nIndex].uSquadIndex % kSquadSize];
    // The goalkeeper is never carded here, and a player already on a yellow gets no second one:
    // both become a plain foul. A direct red, kind 3, still stands for an outfield player.
    if (m_nIndex == 0 || (kind == 2 && card.nYellow > 0))
        kind = 1;
    const int vx = victim->m_Pos.x;
    const int vz = victim->m_Pos.z;
    if (kind == 2)
    {
        m_pTeam->GiveYellowCard(m_nIndex);
        // Chooses only the caption; the restart is the same either way. Side 1 defends negative x,
        // hence the mirrored test.
        const bool nearGoal =
            (m_pTeam->m_nSide == 1 ? vx < -kPenaltyAreaNearX : vx > kPenaltyAreaNearX) &&
            vz > -kPenaltyAreaHalfWidth && vz < kPenaltyAreaHalfWidth;
        c.m_nCaption = nearGoal ? 12 : 11;
        manager->SetMatchState(MATCH_CARD, m_pOpponent, vx, vz);
    }
    else if (kind == 3)
    {
        m_pTeam->GiveRedCard(m_nIndex);
        c.m_nCaption = m_pTeam->IsInOwnPenaltyArea(vx, vz) ? 14 : 13;
        manager->SetMatchState(MATCH_CARD, m_pOpponent, vx, vz);
    }
    else if (m_pTeam->IsInOwnPenaltyArea(vx, vz))
        manager->SetMatchState(MATCH_PENALTY, m_pOpponent, -1, -1);
    else
        manager->SetMatchState(MATCH_FREEKICK, m_pOpponent, vx, vz);
    // Counted whatever the verdict was, card or no card.
    m_pTeam->m_anStatistics[STAT_FOULS] += 1;
}

// ---- input and control ---------------------------------------------------------------

void Player::AttachInput(CInputController* controller)
{
    // The control values set here are 2 without a controller, 1 for a controller without a device
    // and 3 for one with a device. A player at 0 stays switched off and loses any input.
    if (m_nControl == 0)
    {
        m_pInput = nullptr;
        return;
    }
    if (!controller)
    {
        m_nControl = 2;
        m_pInput = nullptr;
        return;
    }
    controller->SetPlayer(this);
    controller->ResetKeys(true, true);
    if (controller->m_pAim)
    {
        controller->m_pAim->m_uPenaltyAimX = 1;
        controller->m_pAim->m_uPenaltyAimY = 0;
    }
    m_nControl = controller->HasDevice() ? 3 : 1;
    m_pInput = controller;
}

void Player::SetAiStar(int state, int sector)
{
    m_AiStar.m_uState = static_cast<uint32_t>(state);
    m_AiStar.m_nDir = sector;
}

// The record lives in the controller while one is attached, so a pointer from here should not be
// kept across AttachInput.
StarKeyRecord* Player::GetStarRecord()
{
    return m_pInput ? &m_pInput->m_Star : &m_AiStar;
}

// Drops orders, challenge counts and the last event. The current state, command, position and
// input are left alone.
void Player::ForgetLastMatch()
{
    m_OrderPoint = Vec3{};
    m_uWantDir = 0;
    m_nTouchDelay = 0;
    m_nTacticColumn = m_nTacticRow = m_nCellColumn = m_nCellRow = 0;
    m_nOrderColumn = m_nOrderRow = m_nTargetColumn = m_nTargetRow = 0;
    m_pOrderPlayer = m_pNewOrderPlayer = nullptr;
    m_nDecisionDelay = 0;
    m_bFirstTouchPlanned = 0;
    m_bChallenged = 0;
    m_bChallengeSide = 0;
    m_pChallenger = nullptr;
    m_nChallengeCount = m_nSkillMoveCount = m_nSkillMoveDelay = 0;
    m_AiStar = StarKeyRecord{};
    m_Event = PlayerEvent{};
    m_CoachOrders.Clear();
}

void Player::ClearStarRecord()
{
    // A controller's record is wiped whole, but for the player's own record only the state is
    // cleared and the direction stays.
    if (m_pInput)
        m_pInput->m_Star = StarKeyRecord{};
    else
        m_AiStar.m_uState = 0;
}

void Player::SetEvent(int code, Player* other, const Vec3* point)
{
    m_Event.nCode = code;
    m_Event.nPower = 100;
    // Without a point the target is the origin, so a receiver cannot tell a missing point from the
    // centre.
    m_Event.vTarget = point ? *point : Vec3{0, 0, 0};
    m_Event.pOther = other;
}

// ---- geometry and simple access ------------------------------------------------------

int Player::GetAnimState(bool* mirror) const
{
    if (mirror)
        *mirror = m_bMirror != 0;
    return m_Anim.m_nAnimId;
}

bool Player::TurnStep(uint16_t target)
{
    // Angles use 65536 for a full circle, so the mask gives the turn in one direction, from 0 to
    // 65535.
    const int d = (target - m_uAngle) & 0xFFFF;
    if (d == 0)
        return false;
    int angle;
    // Within 4096 (22.5 degrees) either way it snaps to the target; otherwise it steps 4096 the
    // shorter way. From 1000 to 61000, d is 60000, so the angle becomes 62440, and the next call
    // lands on 61000. That landing call still returns true; only the one after returns false.
    if (d <= 4096 || d >= 61440)
        angle = target;
    else if (d < 32768)
        angle = m_uAngle + 4096;
    else
        angle = m_uAngle - 4096;
    m_uAngle = static_cast<uint16_t>(angle & 0xFFFF);
    // Sector 0 to 15, rounded down from the angle.
    m_uDir = static_cast<uint16_t>(m_uAngle >> 12);
    return true;
}

bool Player::IsWide(bool* deep) const
{
    // Both edges count as not wide, and then *deep is left unwritten, so callers must check the
    // result first.
    if (m_Pos.z >= -25088 && m_Pos.z <= 25088)
        return false;
    // Mirrored for the other side, so that x grows toward the goal the team attacks.
    const int x = m_pTeam && m_pTeam->m_nSide != 1 ? -m_Pos.x : m_Pos.x;
    if (deep)
        *deep = !(x > 109568);
    return true;
}

bool Player::IsWideInAttackingHalf() const
{
    const int x = m_pTeam && m_pTeam->m_nSide != 1 ? -m_Pos.x : m_Pos.x;
    return x > 49151 && (m_Pos.z > 25087 || m_Pos.z < -25087);
}

bool Player::IsInPenaltyArea(int own) const
{
    // An own value of 1 asks for the team's own area, and any other value for the opponents'.
    // Without a team the player is treated as side 1.
    const int side = m_pTeam ? m_pTeam->m_nSide : 1;
    // The team with side flag 1 defends the area at negative x.
    const bool negative = own == 1 ? side == 1 : side != 1;
    if (m_Pos.z < -kPenaltyAreaHalfWidth || m_Pos.z >= kPenaltyAreaHalfWidth)
        return false;
    // Unlike the area test of the geometry, this one ends at the goal line.
    return negative ? m_Pos.x >= -kGoalLineX && m_Pos.x < -kPenaltyAreaNearX
                    : m_Pos.x >= kPenaltyAreaNearX && m_Pos.x < kGoalLineX;
}

int Player::ScaleByAttribute(int value, int attribute)
{
    // Attribute 0 leaves a quarter of the value and 100 the full value. For 200 and attribute 50
    // it is 50 + 50 * 50 * 3 / 100 = 125. The quarter is cut to a whole number first, so 203 gives
    // the same.
    return value / 4 + attribute * (value / 4) * 3 / 100;
}

// ---- state and command framework -----------------------------------------------------

PlayerState* Player::FindState(int id)
{
    switch (id)
    {
    case STATE_WAIT:
        return &m_StateWait;
    case STATE_TRAP:
        return &m_StateTrap;
    case STATE_RUNON:
        return &m_StateRunOn;
    case STATE_TURNON:
        return &m_StateTurnOn;
    case STATE_RUNTO:
        return &m_StateRunTo;
    case STATE_TURNTO:
        return &m_StateTurnTo;
    case STATE_SHOOT:
        return &m_StateShoot;
    case STATE_LONGPASS:
        return &m_StateLongPass;
    case STATE_SHORTPASS:
        return &m_StateShortPass;
    case STATE_FOOL:
        return &m_StateFool;
    case STATE_TACKLE:
        return &m_StateTackle;
    case STATE_SLIDETACKLE:
        return &m_StateSlideTackle;
    case STATE_INERTIA:
        return &m_StateInertia;
    case STATE_SPECIALDRIBBLE:
        return &m_StateSpecialDribble;
    case STATE_THROWIN:
        return &m_StateThrowIn;
    case STATE_PLACEMENT:
        return &m_StatePlacement;
    case STATE_RUNTOWITHBALL:
        return &m_StateRunToWithBall;
    case STATE_TURNONWITHBALL:
        return &m_StateTurnOnWithBall;
    case STATE_REFEREE_RAISECARD:
        return &m_StateReferee_RaiseCard;
    case STATE_EMOTION:
        return &m_StateEmotion;
    case STATE_GK_GUARD:
        return &m_StateGK_Guard;
    case STATE_GK_KICKOUT:
        return &m_StateGK_KickOut;
    case STATE_GK_SAVE:
        return &m_StateGK_Save;
    case STATE_GK_MOVE:
        return &m_StateGK_Move;
    default:
        return nullptr;
    }
}

PlayerCommand* Player::FindCommand(int id)
{
    switch (id)
    {
    case COMMAND_WAIT:
        return &m_CommandWait;
    case COMMAND_INPUTHANDLE:
        return &m_CommandInputHandle;
    case COMMAND_RUNTO:
        return &m_CommandRunTo;
    case COMMAND_GETBALL:
        return &m_CommandGetBall;
    case COMMAND_TURNTO:
        return &m_CommandTurnTo;
    case COMMAND_TURNON:
        return &m_CommandTurnOn;
    case COMMAND_DRIBBLE:
        return &m_CommandDribble;
    case COMMAND_SHORTPASS:
        return &m_CommandShortPass;
    case COMMAND_LONGPASS:
        return &m_CommandLongPass;
    case COMMAND_SHOOT:
        return &m_CommandShoot;
    case COMMAND_FOOL:
        return &m_CommandFool;
    case COMMAND_TACKLE:
        return &m_CommandTackle;
    case COMMAND_SLIDETACKLE:
        return &m_CommandSlideTackle;
    case COMMAND_PRESS:
        return &m_CommandPress;
    case COMMAND_THROWIN:
        return &m_CommandThrowIn;
    case COMMAND_PLACEMENT:
        return &m_CommandPlacement;
    case COMMAND_GK_WAIT:
        return &m_CommandGK_Wait;
    case COMMAND_GK_KICKOUT:
        return &m_CommandGK_KickOut;
    case COMMAND_REFEREE_RAISECARD:
        return &m_CommandReferee_RaiseCard;
    case COMMAND_EMOTION:
        return &m_CommandEmotion;
    default:
        return nullptr;
    }
}

// Param goes straight to the state's Enter. Both state ids are set before that call, so Enter can
// see which state came before.
void Player::ChangeState(int id, const void* param)
{
    if (id != m_nStateId)
        m_nTouchDelay = 0;
    // Only these four states let a run of challenges and skill moves carry on. Any other state
    // clears the counts and the star record and blocks skill moves with a delay of 16.
    if (id != STATE_WAIT && id != STATE_INERTIA && id != STATE_SPECIALDRIBBLE &&
        id != STATE_RUNTOWITHBALL)
    {
        m_nChallengeCount = 0;
        ClearStarRecord();
        m_nSkillMoveDelay = 16;
        m_nSkillMoveCount = 0;
    }
    // An unknown id leaves the old state object in place, and it is entered again under the new
    // id.
    if (PlayerState* picked = FindState(id))
        m_pState = picked;
    m_nPrevStateId = m_nStateId;
    m_nStateId = id;
    if (m_pState)
        m_pState->Enter(param);
}

// Switches without a fresh start: it calls Resume rather than Enter and keeps the touch delay,
// star record and skill-move counts. Only the two run states change m_pState; another id just
// relabels the current one.
void Player::ForceState(int id)
{
    if (id != STATE_RUNTOWITHBALL)
        m_nChallengeCount = 0;
    if (id == STATE_RUNTO)
        m_pState = &m_StateRunTo;
    else if (id == STATE_RUNTOWITHBALL)
        m_pState = &m_StateRunToWithBall;
    m_nPrevStateId = m_nStateId;
    m_nStateId = id;
    if (m_pState)
        m_pState->Resume();
}

// Replaces the running command without cancelling it, so callers that need a proper end call
// CancelCommand first, as BecomePassTarget does. Param need only live for the call, since
// StartFall passes a local record.
void Player::SetCommand(int id, const void* param)
{
    if (id == COMMAND_NONE)
    {
        m_pCommand = nullptr;
        return;
    }
    if (PlayerCommand* picked = FindCommand(id))
        m_pCommand = picked;
    if (m_pCommand)
        m_pCommand->Start(param);
}

void Player::CancelCommand(int line, const char* file)
{
    if (m_pCommand && !m_pCommand->IsFinished())
        m_pCommand->Cancel(line, file);
}

bool Player::IsStateDone() const
{
    return !m_pState || m_pState->IsFinished();
}

void Player::CancelGetBall()
{
    if (m_pCommand && m_pCommand->GetId() == COMMAND_GETBALL && !m_pCommand->IsFinished())
        m_pCommand->Cancel(__LINE__, kSourceFile);
}

void Player::UpdateState()
{
    if (!m_pState)
        return;
    // The wait state keeps updating even when finished. Another finished state stands still until
    // a command changes it, and a default is chosen here only if the command has ended too.
    if (m_pState->GetId() == STATE_WAIT || !m_pState->IsFinished())
    {
        m_pState->Update();
        return;
    }
    if (!m_pCommand || m_pCommand->IsFinished())
        SelectDefaultCommand();
}

void Player::UpdateCommand()
{
    if (!m_pCommand || m_pCommand->GetId() == COMMAND_NONE)
    {
        SelectDefaultCommand();
        return;
    }
    const int id = m_pCommand->GetId();
    const bool finished = m_pCommand->IsFinished();
    bool reselect;
    // The goalkeeper leaves GK_WAIT as soon as input is attached, while an outfield player leaves
    // WAIT only once it has finished. For both, a finished wait without input just goes on, and
    // input handling is dropped when the input is gone.
    if (m_nIndex == 0)
        reselect = (finished && id != COMMAND_GK_WAIT) || (id == COMMAND_GK_WAIT && m_pInput) ||
                   (id == COMMAND_INPUTHANDLE && !m_pInput);
    else
        reselect = (finished && id != COMMAND_WAIT) ||
                   (finished && id == COMMAND_WAIT && m_pInput) ||
                   (id == COMMAND_INPUTHANDLE && !m_pInput);
    if (reselect)
        SelectDefaultCommand();
    else
        m_pCommand->Execute();
}

void Player::SelectDefaultCommand()
{
    const MatchContext& c = *m_pContext;
    if (c.m_nState == MATCH_INTRO || m_nIndex < 0)
        return;
    if (m_nIndex != 0)
    {
        SetCommand(m_nControl == 2 ? COMMAND_WAIT : COMMAND_INPUTHANDLE, nullptr);
        return;
    }
    // Early in a stoppage the goalkeeper finishes what he is doing and then waits.
    if (c.m_nState != MATCH_PLAY && c.m_nSubStep < 4)
    {
        if (m_pCommand && (m_pCommand->GetId() == COMMAND_WAIT || !m_pCommand->IsFinished()))
            m_pCommand->Execute();
        else
            SetCommand(COMMAND_WAIT, nullptr);
        return;
    }
    const bool gkWaitCurrent = m_pCommand == &m_CommandGK_Wait;
    // Comes before the control checks, so a human goalkeeper is also put on GK_WAIT for a penalty.
    if (c.m_nState == MATCH_PENALTY)
    {
        if (gkWaitCurrent)
            m_pCommand->Execute();
        else
            SetCommand(COMMAND_GK_WAIT, nullptr);
        return;
    }
    if (m_nControl == 2)
    {
        SetCommand(COMMAND_GK_WAIT, nullptr);
        return;
    }
    // Input must not take over in the middle of a save or kick-out, in period 5, or while GK_WAIT
    // reports human behaviour. In those cases GK_WAIT goes on, or is started if it was not
    // current.
    const bool keep = m_nStateId == STATE_GK_SAVE || m_nStateId == STATE_GK_KICKOUT ||
                      c.m_nPeriod == 5 || (gkWaitCurrent && m_CommandGK_Wait.IsHumanBehaviour());
    if (!keep)
        SetCommand(COMMAND_INPUTHANDLE, nullptr);
    else if (gkWaitCurrent)
        m_pCommand->Execute();
    else
        SetCommand(COMMAND_GK_WAIT, nullptr);
}

// ---- actions and the animation clock -------------------------------------------------

void Player::PlayAnimation(int animId, bool mirror)
{
    // A bad id leaves the current clip running. A valid one restarts from frame 0, even if it is
    // the clip already playing.
    if (animId < 0 || animId >= kAnimCount)
        return;
    m_Anim.m_uAnimClock = 0;
    m_Anim.m_nAnimId = animId;
    if (m_pView)
    {
        const AnimEntry& e = m_pView->Get(animId);
        m_Anim.m_uAnimLength = e.m_uLength;
        m_Anim.m_pAnimClip = e.m_pClip;
    }
    else
    {
        m_Anim.m_uAnimLength = 0;
        m_Anim.m_pAnimClip = nullptr;
    }
    m_Anim.m_nAnimLoops = 0;
    m_bMirror = mirror ? 1 : 0;
}

void Player::SetAnimation(int action)
{
    // Repeating a run action each tick must not restart its clip, or the legs would never get past
    // the first frame.
    if (action == m_nActionId && (action == 1 || action == 2))
        return;
    const ActionClip clip = GetActionClip(action);
    if (clip.nKind == ACTION_REFUSED)
    {
        DebugPrint("Action %d has no clip\n", action);
        return;
    }
    m_nActionId = action;
    // For other accepted kinds the action id changes while the current clip plays on.
    if (clip.nKind == ACTION_CLIP)
    {
        PlayAnimation(clip.nAnimId, clip.bMirror);
        // Set after PlayAnimation, which zeroes the loop count.
        if (clip.nAnimId == ANIM_WIN_NORMAL)
            m_Anim.m_nAnimLoops = static_cast<int16_t>(GameRand() % 28 + 3);
    }
    // A first frame of -1 marks an action without a contact window.
    if (!GetAnimationContact(action, &m_Contact))
        m_Contact.nFirst = -1;
}

void Player::AdvanceAnimation()
{
    PlayerAnimBlock& a = m_Anim;
    // One call is one frame. SetClip limits lengths to 62 * 1024 = 63488, so the clock reaches the
    // end before 16 bits wrap.
    a.m_uAnimClock = static_cast<uint16_t>(a.m_uAnimClock + 1024);
    if (a.m_uAnimClock >= a.m_uAnimLength)
    {
        const int length = a.m_uAnimLength;
        // One frame short of the end, so the next step reaches the end again and the pose holds.
        // For length 30720 it is 29696, frame 29.
        const int holdClock = length >= 1024 ? length - 1024 : 0;
        const bool run = m_nActionId == 1 || m_nActionId == 2;
        if (run &&
            (a.m_nAnimId == ANIM_STRUGGLE_PULL_RUN || a.m_nAnimId == ANIM_STRUGGLE_RESIST_RUN))
        {
            // Back to the run's own clip: actions 1 and 2 play the clips RUN and FASTRUN.
            PlayAnimation(m_nActionId, false);
            m_nChallengeCount = 0;
        }
        else if (run || IsLoopingAction(m_nActionId))
        {
            a.m_uAnimClock = static_cast<uint16_t>(length > 0 ? a.m_uAnimClock - length : 0);
            a.m_nAnimLoops += 1;
        }
        else if (m_nActionId == 121)
        {
            // Here the count runs down: the pose is held until it reaches 0, then the clip
            // restarts with a new random count.
            a.m_nAnimLoops -= 1;
            if (a.m_nAnimLoops > 0)
                a.m_uAnimClock = static_cast<uint16_t>(holdClock);
            else
            {
                a.m_uAnimClock = static_cast<uint16_t>(length > 0 ? a.m_uAnimClock - length : 0);
                a.m_nAnimLoops = static_cast<int16_t>(RandomRange(3, 30));
            }
        }
        else
        {
            a.m_uAnimClock = static_cast<uint16_t>(holdClock);
            // Stays at 1 while the last pose is held, which marks the clip as played through.
            a.m_nAnimLoops = 1;
        }
    }
    a.m_uAnimClock &= 0xFC00;
    // Last, because the struggle test depends on the new clock value.
    UpdateContact();
}

void Player::UpdateContact()
{
    if (!m_pContext)
        return;
    const MatchContext& c = *m_pContext;
    const bool holds = c.m_pHolder == this;
    const bool running = (m_nActionId == 1 && m_Anim.m_nAnimId == ANIM_RUN) ||
                         (m_nActionId == 2 && m_Anim.m_nAnimId == ANIM_FASTRUN);
    // Swaps the run clip for a struggle clip: resisting for the holder or pass target, pulling for
    // the other player. The two mirror on opposite values of m_bChallengeSide.
    if (running && m_bChallenged && m_pCommand && m_pCommand->GetId() != COMMAND_FOOL)
    {
        if (holds || IsPassTarget())
            PlayAnimation(ANIM_STRUGGLE_RESIST_RUN, m_bChallengeSide == 0);
        else
            PlayAnimation(ANIM_STRUGGLE_PULL_RUN, m_bChallengeSide != 0);
    }
    // Only frame 6 matches, so one pass through the clip gives one duel.
    if (m_Anim.m_nAnimId == ANIM_STRUGGLE_RESIST_RUN && m_Anim.m_uAnimClock >= 6144 &&
        m_Anim.m_uAnimClock < 7168 && m_pChallenger)
    {
        m_nChallengeCount += 1;
        // The resisting player gives away 10 points. With 80 against 60 he leads 70 to 60, and the
        // challenger falls in 11 of 21 rolls. With 60 against 70, d is 20 and he falls himself in
        // 21 of 41.
        const int a = InfoByte(25) - 10;
        const int b = m_pChallenger->InfoByte(25);
        if (a >= b)
        {
            if (GameRand() % 21 <= a - b)
                StartFall(m_pChallenger, this, 2);
        }
        else
        {
            const int d = b - a;
            if (GameRand() % 41 <= d)
            {
                int kind;
                // A narrow loss is a trip, a clear one a stagger. In between the odds shift with
                // d: at 20 a stagger needs a roll of 5 or more out of 0 to 20.
                if (d <= 5)
                    kind = 3;
                else if (d >= 25)
                    kind = 2;
                else
                    kind = GameRand() % 21 + d - 10 >= 15 ? 2 : 3;
                StartFall(this, m_pChallenger, kind);
            }
        }
    }
    // Reads the holder afresh instead of using holds, because a fall started above may already
    // have taken the ball from him.
    if (c.m_pHolder == this && m_nChallengeCount != 0 && m_pChallenger && m_bChallenged &&
        c.m_pBall)
    {
        const Vec3& ball = c.m_pBall->m_vPos;
        const Vec3& other = m_pChallenger->m_Pos;
        const int toOther = HeadingOf(other.x - m_Pos.x, other.z - m_Pos.z);
        const int toBall = HeadingOf(ball.x - m_Pos.x, ball.z - m_Pos.z);
        int diff = (toOther - toBall) & 0xFFFF;
        // Folds the difference to at most half a circle, so 60000 becomes 5536. The limit of 8192
        // below is 45 degrees.
        if (diff > 0x8000)
            diff = 0x10000 - diff;
        if (SegmentSide(&m_Pos, &ball, &other) == 0 && diff <= 8192)
            StartFall(this, m_pChallenger, 5);
    }
}

void Player::StartFall(Player* victim, Player* culprit, int kind)
{
    if (!victim || (m_pCommand && m_pCommand->GetId() == COMMAND_FOOL))
        return;
    MatchContext& c = *m_pContext;
    // The victim gives up the ball before his command changes, and is recorded as the last to
    // touch it.
    if (c.m_pHolder == victim)
    {
        c.m_pLastToucher = victim;
        c.m_pHolder = nullptr;
        c.m_nHolderTicks = 0;
        victim->ClearStarRecord();
    }
    victim->m_nChallengeCount = 0;
    victim->CancelCommand(__LINE__, kSourceFile);
    FoolOrderParam order;
    order.pCulprit = culprit;
    // Tells the fall command to use this kind as given.
    order.bKindGiven = 1;
    order.nFallKind = kind;
    victim->SetCommand(COMMAND_FOOL, &order);
}

int Player::RollFallKind(bool variant) const
{
    const int p25 = InfoByte(25);
    const int p27 = InfoByte(27);
    const int p28 = InfoByte(28);
    // Fast means moving above his run speed, which makes the heavier falls likelier in both
    // branches.
    const bool fast = m_Motion.m_nSpeedRun < m_nSpeed;
    const int r1 = GameRand() % 101;
    if (variant)
    {
        // With bytes 27 and 28 both 80 the limit is 40, or 30 when fast; a higher roll brings him
        // down heavily or staggering. Otherwise he dodges or trips, and at 80 and 80 he dodges on
        // 6 to 25 out of 0 to 25.
        if ((p28 + p27 - (fast ? 20 : 0) - 80) / 2 < r1)
            return (p28 + p25 - 100) / 2 < GameRand() % 101 ? 1 : 2;
        return (p28 + p27) / 2 - 75 < GameRand() % 26 ? 4 : 3;
    }
    // With 80 and 80, a / 2 is 30: at normal pace a roll up to 30 is a trip and a higher one a
    // stagger. When fast, a higher roll is a heavy fall, and the rest split between trip and
    // stagger.
    const int a = p28 + p27 - 100;
    if (!fast)
        return a / 2 >= r1 ? 3 : 2;
    if (a / 2 < r1)
        return 1;
    return (p28 + p27) / 2 - 75 >= GameRand() % 26 ? 3 : 2;
}
