/*
 * Carries the goalkeeper from holding the ball to sending it off by kick or throw: he turns and
 * walks to a spot, faces his target, chooses and releases. Update runs the handler for m_nPhase
 * and then adds one to m_nTick, so a phase entered with the tick set to 0 sees 1 on its first run.
 * Enter needs a KickOutOrder for the spot, wait and action. The end of the walk picks target and
 * receiver, which Face and Release rely on; a human's order replaces both, and the action, before
 * the release.
 */
#include "game/keeper/PlayerState_GK_KickOut.h"
#include "app/FixedMath.h"
#include "app/KeyBits.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/keeper/KeeperActions.h"
#include "game/keeper/KeeperTools.h"
#include "game/keeper/KickOutOrder.h"
#include "game/player/Player.h"
#include "game/player/PlayerParams.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"
#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kKickOutRelease = 23;
constexpr int kThrowRelease = 26;
constexpr int kTurnSpeedMax = 256;
constexpr int kWalkSpeed = 512;
constexpr int kAimStep = 512;
constexpr int kAimMin = 0xA000; // the human's cone in the attacking frame
constexpr int kAimMax = 0xE000;
constexpr int kAimTimeOut = 90;
constexpr int kTimeOutPower = 100;
constexpr int kThrowMinLength = 51200;
constexpr int kStraightCone = 8192;
constexpr int kHalfwayBand = 25599; // a kick-out receiver stands this near the halfway line
constexpr int kThrowX = 67584;      // the throw's target line in the keeper's own half
constexpr int kThrowNear = 40961;   // a throw receiver stands this far from the keeper
constexpr int kThrowFar = 67583;
constexpr int kNoReceiverThrowX = 51200;

bool IsThrow(int action)
{
    return action == KEEPER_THROW_MIRRORED || action == KEEPER_THROW;
}
} // namespace

int DrawKickOutAction()
{
    static constexpr int kActions[] = {KEEPER_KICK_OUT, KEEPER_THROW_MIRRORED, KEEPER_THROW};
    return kActions[GameRand() % 3];
}

// z falls between -768 and 768 and x between 109312 and 110848, in steps of 256, on the keeper's
// own side. Draws of 5 and 2 give z 512 and x 109824, negated for side 1.
void DrawKickOutSpot(int side, KickOutOrder* order)
{
    order->nSpotZ = (GameRand() % 7 - 3) * 256;
    const int x = (427 + GameRand() % 7) * 256;
    order->nSpotX = side == 1 ? -x : x;
}

int PlayerState_GK_KickOut::ReleaseFrame(int action)
{
    if (action == KEEPER_KICK_OUT)
        return kKickOutRelease;
    // Any other action gives 0, which Release never meets because its ticks start at 1.
    return IsThrow(action) ? kThrowRelease : 0;
}

bool PlayerState_GK_KickOut::IsHuman() const
{
    return m_pPlayer->m_pInput != nullptr;
}

void PlayerState_GK_KickOut::Enter(const void* param)
{
    if (!param)
    {
        DebugPrint("Save Need Param\n");
        // Without an order there is no kick-out to make: the decision maker chooses again.
        SetFinished(true);
        return;
    }
    PlayerState::Enter(param);
    const KickOutOrder& order = *static_cast<const KickOutOrder*>(param);
    m_nSpotX = order.nSpotX;
    m_nSpotZ = order.nSpotZ;
    m_nWait = order.nWait;
    m_nAction = order.nAction;
    SetFinished(false);
    m_nAimTicks = 0;
    Player& k = *m_pPlayer;
    // The direction is the angle's top four bits, so 0x5A00 gives 5. Turn then steps both by one
    // sixteenth together, and the angle's lower bits stay as they are until Face.
    k.m_uDir = static_cast<uint16_t>(k.m_uAngle >> 12);
    m_nReleaseFrame = ReleaseFrame(m_nAction);
    m_nTick = 0;
    m_nPhase = KICKOUT_TURN;
    k.SetAnimation(KEEPER_STAND_WITH_BALL);
    // The throws run on the kick-out's length too.
    m_nFrameCount = (m_pView ? m_pView->GetFrameCount(ANIM_GK_KICK_OUT) : 0) - 2;
}

void PlayerState_GK_KickOut::Update()
{
    Player& k = *m_pPlayer;
    if (m_pBall->GetHolderIfHeld() == &k)
        k.TakeBall();
    switch (m_nPhase)
    {
    case KICKOUT_TURN:
        Turn();
        break;
    case KICKOUT_WALK:
        Walk();
        break;
    case KICKOUT_FACE:
        Face();
        break;
    case KICKOUT_CHOOSE:
        Choose();
        break;
    case KICKOUT_RELEASE:
        Release();
        break;
    default:
        break;
    }
    m_nTick += 1;
}

// Turns one sixteenth per tick the shorter way while already drifting towards the spot at up to
// 256. The wanted direction is worked out afresh each time because he moves. From 2 to 5 takes
// three ticks, and the fourth starts the walk.
void PlayerState_GK_KickOut::Turn()
{
    Player& k = *m_pPlayer;
    const int dx = m_nSpotX - k.m_Pos.x;
    const int dz = m_nSpotZ - k.m_Pos.z;
    const int d = GetDirection16(dx, dz);
    if (k.m_nActionId != KEEPER_RUN_WITH_BALL)
        k.SetAnimation(KEEPER_RUN_WITH_BALL);
    if (k.m_uDir == d)
    {
        m_nTick = 0;
        m_nPhase = KICKOUT_WALK;
        return;
    }
    const int step = FoldDirectionDiff(d - k.m_uDir) > 0 ? 1 : -1;
    k.m_uDir = static_cast<uint16_t>((k.m_uDir + step) & 15);
    k.m_uAngle = static_cast<uint16_t>((k.m_uAngle + step * 4096) & 0xFFFF);
    k.m_nSpeed = std::min(Vec3Length(Vec3{dx, -k.m_Pos.y, dz}), kTurnSpeedMax);
    SetVectorLength(&k.m_Vel, k.m_nSpeed, dx, dz);
}

void PlayerState_GK_KickOut::Walk()
{
    Player& k = *m_pPlayer;
    const int dx = m_nSpotX - k.m_Pos.x;
    const int dz = m_nSpotZ - k.m_Pos.z;
    // The limit equals one step, so he cannot overshoot and swing back. He stops where he is, up
    // to 512 short, and is not set onto the spot.
    if (Vec3Length(Vec3{dx, -k.m_Pos.y, dz}) > kWalkSpeed)
    {
        SetVectorLength(&k.m_Vel, kWalkSpeed, dx, dz);
        return;
    }
    k.m_nSpeed = 0;
    k.m_Vel = Vec3{0, 0, 0};
    k.SetAnimation(KEEPER_STAND_WITH_BALL);
    // Has to follow the walk, since throw receivers are judged by their distance from where he now
    // stands, and has to precede Face, which turns to m_Target.
    ChooseTarget();
    m_nPhase = KICKOUT_FACE;
    m_nTick = 0;
}

void PlayerState_GK_KickOut::Face()
{
    Player& k = *m_pPlayer;
    const int side = k.m_pTeam->m_nSide;
    int a;
    if (IsHuman()) // straight towards the goal his team attacks
        a = side == 1 ? kAnglePlusX : kAngleMinusX;
    else
        a = HeadingOf(m_Target.x - k.m_Pos.x, m_Target.z - k.m_Pos.z);
    const int b = (a - k.m_uAngle) & 0xFFFF;
    if (b != 0)
    {
        int angle;
        // Within one sixteenth of a turn the angle snaps to the goal, so b does reach 0. From
        // 0xF800 to 0x1000 b is 0x1800: one step gives 0x0800, and the next lands on 0x1000.
        if (b < 4096 || b > 0xF000)
            angle = a;
        else
            angle = b > 0x8000 ? k.m_uAngle - 4096 : k.m_uAngle + 4096;
        k.m_uAngle = static_cast<uint16_t>(angle & 0xFFFF);
        k.m_uDir = static_cast<uint16_t>(k.m_uAngle >> 12);
        return;
    }
    // Losing the ball while turning ends the state here, before any kick animation starts.
    if (!k.IsBallHolder())
    {
        SetFinished(true);
        return;
    }
    // The wait runs from the start of this phase, so time spent turning counts towards it. A human
    // goes on at once.
    if (m_nTick >= m_nWait || IsHuman())
    {
        m_nTick = 0;
        m_nPhase = KICKOUT_CHOOSE;
    }
}

void PlayerState_GK_KickOut::Choose()
{
    if (IsHuman())
    {
        ChooseHuman();
        return;
    }
    m_pPlayer->SetAnimation(m_nAction);
    m_nTick = 0;
    m_nPhase = KICKOUT_RELEASE;
}

// Runs each tick while the human aims, and leaves the phase unchanged until a usable order or the
// time-out comes. Codes other than long pass, shot and short pass are ignored and the aiming goes
// on.
void PlayerState_GK_KickOut::ChooseHuman()
{
    Player& k = *m_pPlayer;
    const CInputController& input = *k.m_pInput;
    m_nAimTicks += 1;
    // Aim in the attacking frame: up turns towards the left, down towards the right.
    const bool mirrored = k.m_pTeam->m_nSide == 1;
    // Side 1 is mirrored so that one cone serves both ends. The comparisons are strict: from
    // 0xC000, holding up stops at 0xDE00, one step short of 0xE000.
    int facing = mirrored ? (-k.m_uAngle) & 0xFFFF : k.m_uAngle;
    if (input.IsKeyDown(kKeyGroupUp))
    {
        if (facing + kAimStep < kAimMax)
            facing += kAimStep;
    }
    else if (input.IsKeyDown(kKeyGroupDown))
    {
        if (facing - kAimStep > kAimMin)
            facing -= kAimStep;
    }
    k.m_uAngle = static_cast<uint16_t>((mirrored ? -facing : facing) & 0xFFFF);
    const CAimControl* aim = input.m_pAim;
    const bool ready = aim && aim->m_bOrderReady;
    // On tick 91 without an order the ball goes as a long pass at power 100.
    if (!ready && m_nAimTicks <= kAimTimeOut)
        return;
    // Adding half a sector rounds to the nearest one: 0x3900 gives 4 where plain shifting would
    // give 3. The mask wraps 0xF800 round to 0.
    const int sector = ((k.m_uAngle + 2048) >> 12) & 15;
    const int code = ready ? aim->m_nOrderCode : kKickCodeLongPass;
    if (code == kKickCodeLongPass || code == kKickCodeShot)
    {
        const int power = ready ? static_cast<int>(aim->m_uPower & 0xFFFF) : kTimeOutPower;
        m_nAction = KEEPER_KICK_OUT;
        k.SetAnimation(m_nAction);
        // Power is lifted into the upper half of the scale: 0 becomes 50, 60 becomes 80 and 100
        // stays 100.
        k.FindPassTarget(sector, PASS_LONG, power / 2 + 50, &m_Target, &m_pReceiver);
    }
    else if (code == kKickCodeShortPass)
    {
        // aim cannot be null here, because the time-out uses the long pass code and this one comes
        // only from a ready order.
        k.FindPassTarget(sector, PASS_SHORT, static_cast<int>(aim->m_uPower & 0xFFFF), &m_Target,
                         &m_pReceiver);
        const int dx = m_Target.x - k.m_Pos.x;
        const int dz = m_Target.z - k.m_Pos.z;
        // A shorter throw is lengthened in the same direction: a target 30000 away moves out to
        // 51200.
        if (Length2D(dx, dz) < kThrowMinLength)
        {
            Vec3 out;
            SetVectorLength(&out, kThrowMinLength, dx, dz);
            m_Target.x = k.m_Pos.x + out.x;
            m_Target.z = k.m_Pos.z + out.z;
        }
        const int turn = HeadingOf(m_Target.x - k.m_Pos.x, m_Target.z - k.m_Pos.z) - k.m_uAngle;
        // Bit 15 is the sign of the 16-bit turn, so it tells on which side of his facing the
        // target lies. A turn of -1000 has it set and takes KEEPER_THROW.
        m_nAction = (turn & 0x8000) ? KEEPER_THROW : KEEPER_THROW_MIRRORED;
        k.SetAnimation(m_nAction);
    }
    else
        return;
    // The human's choice may differ from the action in the order, so the frame found in Enter no
    // longer applies.
    m_nReleaseFrame = ReleaseFrame(m_nAction);
    m_nTick = 0;
    m_nPhase = KICKOUT_RELEASE;
}

// Moves him through the run-up by tick and lets the ball go on one exact tick. Both release ticks,
// 23 for the kick and 26 for a throw, fall where the speed is 0, so he is standing when the ball
// leaves.
void PlayerState_GK_KickOut::Release()
{
    Player& k = *m_pPlayer;
    const int t = m_nTick;
    int speed = 0;
    if (m_nAction == KEEPER_KICK_OUT)
        speed = t < 10 ? 200 : t < 20 ? 300 : 0;
    else if (IsThrow(m_nAction))
        speed = t <= 8 ? 300 : (t >= 9 && t < 14) || (t >= 18 && t < 23) ? 250 : 0;
    k.m_nSpeed = speed;
    if (speed != 0)
        GetAngleVector(&k.m_Vel, speed, k.m_uAngle);
    else
        k.m_Vel = Vec3{0, 0, 0};

    if (t == m_nReleaseFrame)
    {
        // The held mark is cleared even if he has lost the ball; the kick and the call to the
        // receiver need him to be still its holder.
        m_pBall->m_bHeld = 0;
        if (k.IsBallHolder())
        {
            k.TakeBall();
            k.LoseBall();
            const int dx = m_Target.x - k.m_Pos.x;
            const int dz = m_Target.z - k.m_Pos.z;
            // A target off his facing is sent straight ahead as far.
            if (std::abs(static_cast<int16_t>(HeadingOf(dx, dz) - k.m_uAngle)) >= kStraightCone)
            {
                Vec3 v;
                GetAngleVector(&v, Length2D(dx, dz), k.m_uAngle);
                m_Target.x = k.m_Pos.x + v.x;
                m_Target.z = k.m_Pos.z + v.z;
            }
            m_pBall->KickTo(KICK_LOB, m_Target.x, m_Target.z, 0);
            if (IsThrow(m_nAction))
                m_pBall->m_nMode = KICK_LOB;
            if (m_pReceiver)
                m_pReceiver->BecomePassTarget();
        }
    }
    // The end depends on the animation's length alone, not on whether a ball was released.
    if (t >= m_nFrameCount)
        SetFinished(true);
}

void PlayerState_GK_KickOut::ChooseTarget()
{
    Player& k = *m_pPlayer;
    Team& team = *k.m_pTeam;
    const int side = team.m_nSide;
    // The back line stays: slots 2 up to the last defender but one.
    int defenders = 4;
    // The first character of the formation's name is read as the number of defenders, so a name
    // starting with 4 rules out slots 2 and 3, and one starting with 5 also slot 4. Without a
    // controller 4 is assumed.
    if (const TeamManager* manager = k.m_pContext->m_pManager)
        if (const CMatchController* controller = manager->m_Links.m_pController)
            defenders = controller->GetFormationRecord(team.m_nFormation)->m_acName[0] - '0';
    auto eligible = [&](int slot)
    {
        const Player& p = team.m_aPlayers[slot];
        return p.m_nControl != 0 && (slot < 2 || slot > defenders - 1);
    };
    const int z = (GameRand() % 51 - 10) * 256;
    int x;
    Player* receiver = nullptr;
    if (m_nAction == KEEPER_KICK_OUT)
    {
        // The kick's point lies 7680 to 12800 into the half his team attacks, with z from -2560 to
        // 10240. The eligible player nearest to it, among those close to the halfway line,
        // receives.
        x = (GameRand() % 21 + 30) * 256;
        if (side == 0)
            x = -x;
        int best = 0;
        for (int slot = 1; slot < kTeamPlayers; ++slot)
        {
            Player& p = team.m_aPlayers[slot];
            if (!eligible(slot) || std::abs(p.m_Pos.x) > kHalfwayBand)
                continue;
            const int d = Vec3Length(Vec3{x - p.m_Pos.x, -p.m_Pos.y, z - p.m_Pos.z});
            if (!receiver || d < best)
            {
                receiver = &p;
                best = d;
            }
        }
    }
    else
    {
        x = side == 1 ? -kThrowX : kThrowX;
        const Team& opponents = *team.m_pOpponent;
        int best = 0;
        for (int slot = 1; slot < kTeamPlayers; ++slot)
        {
            Player& p = team.m_aPlayers[slot];
            if (!eligible(slot))
                continue;
            const int fromKeeper = Vec3Length(VecSub(p.m_Pos, k.m_Pos));
            if (fromKeeper < kThrowNear || fromKeeper > kThrowFar)
                continue;
            // For a throw the receiver is the man whose nearest active opponent is furthest away:
            // 14000 of space beats 9000. The huge start value stands if no opponent is active.
            int free = 0x7FFFFFFF;
            for (int o = 1; o < kTeamPlayers; ++o)
                if (opponents.m_aPlayers[o].m_nControl != 0)
                    free =
                        std::min(free, Vec3Length(VecSub(opponents.m_aPlayers[o].m_Pos, p.m_Pos)));
            if (free > best)
            {
                receiver = &p;
                best = free;
            }
        }
    }
    if (receiver)
        m_Target = Vec3{x, receiver->m_Pos.y, receiver->m_Pos.z};
    else if (m_nAction == KEEPER_KICK_OUT)
        m_Target = Vec3{0, 0, 0};
    else
        m_Target = Vec3{side == 1 ? -kNoReceiverThrowX : kNoReceiverThrowX, 0, 0};
    m_pReceiver = receiver;
}
