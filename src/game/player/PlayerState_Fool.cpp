/*
 * Brings a player down, settles what the tackler gets for it, and keeps the victim moving until
 * the clip has run. Enter does the judging, the motion and the duration in one pass; Update then
 * counts ticks, stops him and, after a heavy fall, chains the get-up clip before finishing. The
 * verdict comes from JudgeFoul and reaches the tackler through CommitFoul. An order with bRed goes
 * straight to a sending-off and skips Judge, so one entry commits at most one foul.
 */
#include "game/player/PlayerState_Fool.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/player/Player.h"
#include "game/player/PlayerAction.h"

namespace
{
constexpr int kBalanceByte = 28;

// p(x) of the foul tables: a fresh draw r = rand() % 101 that holds when r <= x - L.
bool Chance(int x, int leniency)
{
    // There are 101 outcomes, 0 to 100: x = 40 with leniency 5 holds for 0 to 35, which is 36 of
    // them.
    return GameRand() % 101 <= x - leniency;
}

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
} // namespace

int PlayerState_Fool::FallAction(int fall)
{
    switch (fall)
    {
    case FALL_HEAVY:
        return kHeavyFallAction;
    case FALL_STAGGER:
        return 89;
    case FALL_TRIP:
    case FALL_BARGED:
    case FALL_BARGED_FAST:
        return 91;
    case FALL_STUMBLE:
        return 0;
    case FALL_RUN_ON:
        return 9;
    default:
        return 90;
    }
}

int PlayerState_Fool::StumbleTicks(int balance)
{
    // Balance 100 gives the minimum of 10 ticks, 50 gives 100 / 4 + 10 = 35, and 0 gives 60.
    return (100 - balance) * 2 / 4 + 10;
}

int PlayerState_Fool::JudgeFoul(int fall, bool sliding, int d, bool ballPlayed, int leniency)
{
    const int l = leniency;
    // d = 0 means the tackler was on the side the victim was facing; 3 to 6 counts as the flank.
    const bool front = d <= 2;
    const bool behind = d >= 7;
    if (fall == FALL_STAGGER)
    {
        if (!sliding)
        {
            if (front || ballPlayed)
                return VERDICT_NONE;
            return Chance(behind ? 40 : 20, l) ? VERDICT_FOUL : VERDICT_NONE;
        }
        if (!behind)
            return VERDICT_NONE;
        if (ballPlayed)
            return Chance(20, l) ? VERDICT_FOUL : VERDICT_NONE;
        return Chance(40, l) ? VERDICT_BOOKING : VERDICT_FOUL;
    }
    if (fall != FALL_HEAVY)
        return VERDICT_NONE;
    if (!sliding)
    {
        if (ballPlayed)
            return VERDICT_NONE;
        if (front)
            return Chance(70, l) ? VERDICT_FOUL : VERDICT_NONE;
        return Chance(behind ? 40 : 20, l) ? VERDICT_BOOKING : VERDICT_FOUL;
    }
    if (front)
    {
        if (ballPlayed)
            return VERDICT_NONE;
        return Chance(30, l) ? VERDICT_BOOKING : VERDICT_FOUL;
    }
    if (!behind)
    {
        if (ballPlayed)
            return Chance(20, l) ? VERDICT_BOOKING : VERDICT_FOUL;
        // One draw serves both limits: with leniency 5, 0 to 10 sends off, 11 to 65 books and the
        // rest is a plain foul. Two calls of Chance would draw twice and shift the odds.
        const int r = GameRand() % 101;
        if (r <= 15 - l)
            return VERDICT_SENDING_OFF;
        return r <= 70 - l ? VERDICT_BOOKING : VERDICT_FOUL;
    }
    if (ballPlayed)
        return Chance(70, l) ? VERDICT_BOOKING : VERDICT_FOUL;
    return Chance(80, l) ? VERDICT_SENDING_OFF : VERDICT_BOOKING;
}

int PlayerState_Fool::Leniency() const
{
    const CMatchController* controller = GetController();
    return controller ? controller->m_nMatchRandom : 0;
}

// A culprit sent off or taken off since the tackle is no longer there to punish.
Player* PlayerState_Fool::Culprit() const
{
    Player* culprit = m_Param.pCulprit;
    return culprit && culprit->m_nControl != 0 ? culprit : nullptr;
}

void PlayerState_Fool::Judge()
{
    Player& p = *m_pPlayer;
    const int d = FoldDirectionDiff(p.m_uDir - (m_Param.nFromDir & 0xFFFF));
    const int verdict = JudgeFoul(m_Param.nFall, m_Param.bSliding != 0, d < 0 ? -d : d,
                                  m_Param.bBallPlayed != 0, Leniency());
    // Looked up after the verdict, so the random draws are made even when nobody is left to
    // punish.
    Player* culprit = Culprit();
    if (verdict != VERDICT_NONE && culprit)
        culprit->CommitFoul(verdict, &p);
}

void PlayerState_Fool::Enter(const void* param)
{
    PlayerState::Enter(param);
    if (!param)
    {
        DebugPrint("Fool Need Param\n");
        SetFinished(true);
        return;
    }
    m_Param = *static_cast<const FoolParam*>(param);
    Player& p = *m_pPlayer;
    if (m_Param.bRed)
    {
        if (Player* culprit = Culprit())
            culprit->CommitFoul(VERDICT_SENDING_OFF, &p);
    }
    const int fall = m_Param.nFall;
    p.SetAnimation(FallAction(fall));
    if ((fall == FALL_HEAVY || fall == FALL_STAGGER) && !m_Param.bRed && !m_Param.bNoVerdict)
        Judge();

    const PlayerMotionBlock& m = p.m_Motion;
    switch (fall)
    {
    case FALL_BARGED:
    case FALL_BARGED_FAST:
        p.m_nSpeed = (fall == FALL_BARGED ? m.m_nSpeedRun : m.m_nSpeedSprint) * 7 / 10;
        // He is pushed one sector to the side, with wrapping: from 0, a step of -1 gives 15.
        p.m_uDir = static_cast<uint16_t>((p.m_uDir + (p.m_bChallengeSide ? 1 : -1)) & 15);
        p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
        break;
    case FALL_STUMBLE:
        p.m_nSpeed = 0;
        break;
    case FALL_RUN_ON:
        p.m_nSpeed = m.m_nSpeedJog;
        break;
    default:
        // Even a victim who stood still slides at walking speed, and a sprinter at no more than a
        // jog.
        p.m_nSpeed = Clamp(p.m_nSpeed, m.m_nSpeedWalk, m.m_nSpeedJog);
        break;
    }
    GetDirectionVector16(&p.m_Vel, p.m_nSpeed, p.m_uDir);

    if (fall == FALL_STUMBLE)
        m_nDuration = StumbleTicks(p.InfoByte(kBalanceByte));
    else
        m_nDuration = FrameCount(GetAnimationOfAction(p.m_nActionId)) - 1;
    m_nTick = 0;
}

void PlayerState_Fool::Update()
{
    Player& p = *m_pPlayer;
    m_nTick += 1;
    if (m_nTick < m_nDuration)
        return;
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    if (p.m_nActionId == kHeavyFallAction)
    {
        // The facing shifts back a quarter circle for the get-up: 2 becomes 14.
        p.m_uDir = static_cast<uint16_t>((p.m_uDir - 4) & 15);
        p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
        p.SetAnimation(kGetUpAction);
        // Read here, not when the players are set up: the table is filled after them.
        m_nGetUpTicks = FrameCount(GetAnimationOfAction(kGetUpAction)) - kGetUpShortening;
        // Restarting the count makes Update wait out the get-up; the action is no longer the heavy
        // fall, so the next expiry finishes the state.
        m_nTick = 0;
        m_nDuration = m_nGetUpTicks;
    }
    else
        SetFinished(true);
}
