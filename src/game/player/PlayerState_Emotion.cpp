/*
 * Plays a clip while steering the player's speed, in one of two ways chosen by m_nMode. Enter
 * picks the action, reads the length of the clip now playing and derives a per-tick m_Decel, so
 * those steps have to stay in that order. Update counts ticks from 1 and passes them to
 * UpdateOnSpot, or to UpdateToPoint, which heads for the player's m_OrderPoint. Both subtract
 * m_Decel from the velocity, and both may start a second clip by resetting the tick and the frame
 * count.
 */
#include "game/player/PlayerState_Emotion.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/player/AnimId.h"
#include "game/player/Player.h"
#include "game/player/PlayerParams.h"

namespace
{
constexpr int kLineMargin = 256;

// The run-out of a clip: a clip of a single frame has none, the player stops at once.
Vec3 RunOut(const Vec3& v, int frames)
{
    if (frames < 1)
        return Vec3{0, 0, 0};
    return Vec3{v.x / frames, v.y / frames, v.z / frames};
}

void Subtract(Vec3& v, const Vec3& d)
{
    v.x -= d.x;
    v.y -= d.y;
    v.z -= d.z;
}
} // namespace

int PlayerState_Emotion::KindAction(int kind)
{
    static constexpr int kActions[16] = {120, 121, 126, 121, 121, 125, 125, 127,
                                         127, 133, 130, 131, 127, 134, 135, 94};
    return kind >= 0 && kind < 16 ? kActions[kind] : -1;
}

void PlayerState_Emotion::Init(Player* owner)
{
    PlayerState::Init(owner);
    ReadFrameCounts();
}

// The match view fills its table as it loads the clips, which may be after Init.
void PlayerState_Emotion::ReadFrameCounts()
{
    m_nGetUpFrames = FrameCount(ANIM_GET_UP) - 5;
    m_nSlowFrames = FrameCount(ANIM_DECSPEED) - 1;
}

void PlayerState_Emotion::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(false);
    ReadFrameCounts();
    Player& p = *m_pPlayer;
    const EmotionParam e = param ? *static_cast<const EmotionParam*>(param) : EmotionParam{};
    m_nKind = e.nKind;
    m_nMode = e.nMode;
    m_nMoveSpeed = e.nSpeed;
    m_nDuration = e.nDuration;
    m_StartPos = p.m_Pos;
    // Taken before the speed is overwritten below, because it decides whether kind 9 must brake
    // before walking.
    const bool running = p.m_nSpeed >= m_pMotion->m_nSpeedRun;
    if (m_nKind == 9)
        p.SetAnimation(running ? kSlowDownAction : kWalkAction);
    else if (KindAction(m_nKind) >= 0)
        p.SetAnimation(KindAction(m_nKind));
    m_nFrameCount = FrameCount(m_pAnim->m_nAnimId) - 1;
    const Vec3& point = p.m_OrderPoint;
    if (m_nMode != 0)
    {
        p.m_nSpeed = m_nMoveSpeed;
        p.m_Vel = Vec3{0, 0, 0};
        if (m_nMoveSpeed != 0)
            GetDirectionVector16(&p.m_Vel, m_nMoveSpeed, p.m_uDir);
    }
    else
    {
        if (m_StartPos.x == point.x && m_StartPos.z == point.z)
            SetFinished(true);
        // A runner of kind 9 keeps his velocity for now; UpdateToPoint sets the walking speed when
        // the slow-down clip ends.
        if (m_nKind != 9 || !running)
        {
            p.m_nSpeed = m_nMoveSpeed;
            SetVectorLength(&p.m_Vel, m_nMoveSpeed, point.x - p.m_Pos.x, point.z - p.m_Pos.z);
        }
    }
    m_Decel = Vec3{0, 0, 0};
    if (m_nMode == 2 && m_nKind == 11)
    {
        // Standing, he gathers speed backwards to a walk while the clip turns him round.
        Vec3 walk{};
        // With 25 frames, 175 / 25 = 7 units of forward speed are taken off each tick, so from
        // rest he drifts backwards.
        GetDirectionVector16(&walk, kWalkSpeed, p.m_uDir);
        m_Decel = RunOut(walk, m_nFrameCount);
    }
    else if (m_nMode == 2)
        m_Decel = RunOut(p.m_Vel, m_nFrameCount);
    else if (m_nKind == 9 && p.m_nSpeed - m_nMoveSpeed >= 1)
    {
        // Only a runner gets here, since the others already have m_nMoveSpeed. From 400 to 175
        // over 15 frames he loses 225 / 15 = 15 a tick.
        Vec3 excess{};
        SetVectorLength(&excess, p.m_nSpeed - m_nMoveSpeed, point.x - p.m_Pos.x,
                        point.z - p.m_Pos.z);
        m_Decel = RunOut(excess, m_nSlowFrames);
    }
    m_nTick = 0;
    // Without this reset a second kind 6 on the same object would skip the lying still.
    m_bGettingUp = 0;
}

void PlayerState_Emotion::Update()
{
    const int t = ++m_nTick;
    if (m_nMode != 0)
        UpdateOnSpot(t);
    else
        UpdateToPoint(t);
}

void PlayerState_Emotion::UpdateOnSpot(int t)
{
    Player& p = *m_pPlayer;
    if (t < m_nFrameCount)
    {
        Subtract(p.m_Vel, m_Decel);
        return;
    }
    // Tested only once the clip is over, so a duration never cuts the clip short; it matters to
    // kind 6, which may finish while still lying.
    if (m_nDuration > 0 && t > m_nDuration)
        SetFinished(true);
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    m_Decel = Vec3{0, 0, 0};
    if (m_nKind == 6 && !m_bGettingUp)
    {
        // A frame count of 40 lets him lie through tick 55 and rise on tick 56.
        if (t > m_nFrameCount + kStillTicks)
        {
            p.SetAnimation(kGetUpAction);
            m_nTick = 0;
            m_nFrameCount = m_nGetUpFrames;
            m_bGettingUp = 1;
        }
        return;
    }
    if (m_nKind == 11)
    {
        // The clip has turned the body round, so the facing follows by half a circle: 3 becomes
        // 11, and 12 wraps to 4.
        p.m_uDir = static_cast<uint16_t>((p.m_uDir + 8) & 15);
        p.m_uAngle = static_cast<uint16_t>(p.m_uDir * 4096);
    }
    SetFinished(true);
}

void PlayerState_Emotion::UpdateToPoint(int t)
{
    Player& p = *m_pPlayer;
    const Vec3& point = p.m_OrderPoint;
    if (m_nKind == 9 && p.m_nActionId == kSlowDownAction)
    {
        if (t < m_nFrameCount)
            Subtract(p.m_Vel, m_Decel);
        else
        {
            p.SetAnimation(kWalkAction);
            m_nTick = 0;
            m_nFrameCount = FrameCount(m_pAnim->m_nAnimId) - 1;
            p.m_nSpeed = m_nMoveSpeed;
            SetVectorLength(&p.m_Vel, m_nMoveSpeed, point.x - p.m_Pos.x, point.z - p.m_Pos.z);
        }
    }
    if (!IsBehind(&p.m_Pos, &m_StartPos, &point))
        SetFinished(true);
    // A walk to a spot on or beyond the lines ends at once while the ball is out.
    const bool onLine =
        point.x > kGoalLineX - kLineMargin || point.x < -(kGoalLineX - kLineMargin) ||
        point.z > kTouchLineZ - kLineMargin || point.z < -(kTouchLineZ - kLineMargin);
    const int state = p.m_pContext ? p.m_pContext->m_nState : MATCH_PLAY;
    // A runner still in the slow-down clip is left to finish braking first.
    if (onLine && (state == MATCH_GOAL || state == MATCH_THROWIN || state == MATCH_CORNER) &&
        p.m_nActionId != kSlowDownAction)
        SetFinished(true);
}
