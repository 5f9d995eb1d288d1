// The instant-replay ring of the match view: what the drawing reads of the 22 players and
// the ball, recorded once per live frame and restored frame by frame during a replay.
#include "game/ball/CBall.h"
#include "game/rules/TeamManager.h"
#include "match/CMatchView.h"

namespace
{
// Keeps the low 16 bits, so a value outside -32768..32767 wraps: 40000 is stored as -25536.
int16_t Low16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// Frames that a replay leaves out: the end of a goal or card display, and a free kick
// from its placement until the kick.
bool IsFrameSkipped(const MatchContext& c)
{
    switch (c.m_nState)
    {
    case MATCH_PLAY:
        return false;
    case MATCH_GOAL:
        return c.m_nStateTicks > 30;
    case MATCH_CARD:
        return c.m_nStateTicks > 60;
    case MATCH_OFFSIDE:
    case MATCH_FREEKICK:
        // From sub-step 2 recording stops until the taker's placement command has finished; with
        // no taker it stays stopped.
        return c.m_nSubStep >= 2 &&
               (!c.m_pRestartTaker || !c.m_pRestartTaker->m_CommandPlacement.IsFinished());
    default:
        return false;
    }
}
} // namespace

void CMatchView::CaptureFrame(ReplayFrame& frame) const
{
    for (int i = 0; i < kReplayPlayers; ++i)
    {
        const Player* p = m_apPlayers[i];
        // An empty slot is passed over, so the frame keeps whatever it already held there.
        if (!p)
            continue;
        ReplayPlayer& r = frame.Players[i];
        r.Pos[0] = Low16(p->m_RenderPos.x);
        r.Pos[1] = Low16(p->m_RenderPos.y);
        r.Pos[2] = Low16(p->m_RenderPos.z);
        // The override counts only while the animation it was set for is playing. The frame stores
        // the resulting angle and needs no override fields.
        const bool overridden = p->m_bAngleOverride && p->m_Anim.m_nAnimId == p->m_nOverrideAnimId;
        r.Angle = overridden ? p->m_nOverrideAngle : p->m_nRenderAngle;
        r.Mirror = Low16(p->m_bMirror);
        r.Anim = Low16(p->m_Anim.m_nAnimId);
        r.Clock = p->m_Anim.m_uAnimClock;
    }
    if (const CBall* ball = m_Links.m_pBall)
    {
        frame.BallPos[0] = Low16(ball->m_vRenderPos.x);
        frame.BallPos[1] = Low16(ball->m_vRenderPos.y);
        frame.BallPos[2] = Low16(ball->m_vRenderPos.z);
        frame.BallRoll = Low16(ball->m_nSpin);
        frame.BallHeading = Low16(ball->m_nHeading);
    }
}

void CMatchView::RestoreFrame(const ReplayFrame& frame)
{
    for (int i = 0; i < kReplayPlayers; ++i)
    {
        Player* p = m_apPlayers[i];
        if (!p)
            continue;
        const ReplayPlayer& r = frame.Players[i];
        p->m_RenderPos = Vec3{r.Pos[0], r.Pos[1], r.Pos[2]};
        p->m_nRenderAngle = r.Angle;
        p->m_bMirror = r.Mirror;
        // An id outside the table becomes 0 before it is used as an index. The clip is looked up
        // from the same id, since the frame does not store it.
        const int anim = r.Anim >= 0 && r.Anim < kAnimCount ? r.Anim : 0;
        p->m_Anim.m_nAnimId = anim;
        p->m_Anim.m_uAnimClock = static_cast<uint16_t>(r.Clock);
        p->m_Anim.m_pAnimClip = m_AnimTable.Get(anim).m_pClip;
    }
    if (CBall* ball = m_Links.m_pBall)
    {
        ball->m_vRenderPos = Vec3{frame.BallPos[0], frame.BallPos[1], frame.BallPos[2]};
        // The cast undoes the sign that Low16 may have given: 0xC000 is stored as -16384 and comes
        // back as 49152.
        ball->m_nSpin = static_cast<uint16_t>(frame.BallRoll);
        ball->m_nHeading = static_cast<uint16_t>(frame.BallHeading);
    }
}

void CMatchView::RecordFrame()
{
    // Taken before the skip test, so m_CaptureFrame follows the live scene even on frames the ring
    // leaves out.
    CaptureFrame(m_CaptureFrame);
    if (m_Links.m_pManager && IsFrameSkipped(m_Links.m_pManager->m_Context))
        return;
    m_Ring[m_nWriteIndex] = m_CaptureFrame;
    m_nWriteIndex = (m_nWriteIndex + 1) % kReplayFrames;
    if (m_nStored < kReplayFrames)
        ++m_nStored;
}

void CMatchView::ResetReplay()
{
    ReplayFrame current;
    CaptureFrame(current);
    for (ReplayFrame& f : m_Ring)
        f = ReplayFrame{};
    // Slot 0 holds the present scene although m_nStored is 0, so playback begun before any
    // recording starts on it; the next recorded frame overwrites it.
    m_Ring[0] = current;
    m_nWriteIndex = 0;
    m_nStored = 0;
    m_nPlayPos = 0;
    m_nPlayed = 0;
}

void CMatchView::StepForward()
{
    if (m_nPlayed < m_nStored - 1)
    {
        ++m_nPlayed;
        m_nPlayPos = (m_nPlayPos + 1) % kReplayFrames;
    }
}

void CMatchView::StepBack()
{
    if (m_nPlayed > 0)
    {
        --m_nPlayed;
        // Wrapped by hand because % keeps the sign in C++: -1 % kReplayFrames would be -1.
        m_nPlayPos = m_nPlayPos == 0 ? kReplayFrames - 1 : m_nPlayPos - 1;
    }
}

void CMatchView::BeginPlayback()
{
    // The live scene is saved first, because RestoreFrame overwrites the players and the ball.
    CaptureFrame(m_LiveFrame);
    // The oldest frame lies m_nStored slots behind the write index. After a reset that is slot 0
    // until the ring fills, then the write index itself.
    m_nPlayPos = m_nWriteIndex - m_nStored;
    if (m_nPlayPos < 0)
        m_nPlayPos += kReplayFrames;
    m_nPlayed = 0;
}
