// The body of a save: the save types, the per-action movement handlers and the steering
// towards the save point. The save planners rehearse dives with the same code.
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/keeper/KeeperActions.h"
#include "game/keeper/KeeperTools.h"
#include "game/keeper/PlayerState_GK_Save.h"
#include "game/keeper/SaveTableLookup.h"
#include "game/keeper/SaveTypeTable.h"
#include "game/player/Player.h"
#include <algorithm>

namespace
{
// Save types of a left dive (the ball at 0x8000 or more from the keeper's facing); the
// right dive of each is six lower (side down) or one lower (jump).
constexpr int kJumpLeft = 2;
constexpr int kJumpRight = 1;
constexpr int kSideDownLeftMin = 9;
constexpr int kSideToRight = 6;

// Picks from 14 down to 9 as the ball gets higher. In most height bands more time gives the higher
// of two neighbouring types: at height 600, 9 ticks give 13 and 8 ticks give 12.
int FarSideDownLeft(int h, int t)
{
    if (h < 256)
        return 14;
    if (h < 512)
        return t > 9 ? 14 : 13;
    if (h < 768)
        return t > 8 ? 13 : 12;
    if (h < 1024)
        return t > 7 ? 12 : 11;
    if (h < 1280)
        return t > 6 ? 11 : 10;
    if (h < 1536)
        return t > 5 ? 10 : 9;
    return kSideDownLeftMin;
}
} // namespace

// Sorts by ground distance first, then by height and time. For example d 3000, h 1400 and t 6 give
// type 10 for a ball at angle 0x9000 and type 4 at 0x3000.
int PlayerState_GK_Save::ChooseSaveType(int d, int r, int h, int t)
{
    const bool left = r >= 0x8000;
    if (d < 2048)
    {
        // With time to spare, a close ball is met by height alone, with no left or right version.
        if (t > 7)
            return h < 1792 ? 16 : h < 4608 ? 17 : 15;
        // Three ticks or fewer, negative values included, give step 0; 7 ticks give 4, so the
        // types are 20 to 24 on the left and 25 to 29 on the right.
        const int step = t <= 3 ? 0 : t - 3; // 0..4
        return (left ? 20 : 25) + step;
    }
    if (d < 5888)
    {
        if (h < 1280)
            return left ? 18 : 19;
        if (h > 2560)
            return left ? kJumpLeft : kJumpRight;
        const int type = h < 1536 && t > 5 ? 10 : 9;
        return left ? type : type - kSideToRight;
    }
    // At exactly 2560 a far ball gets a jump, while at middle distance that height still gets a
    // side-down.
    if (h >= 2560)
        return left ? kJumpLeft : kJumpRight;
    const int type = FarSideDownLeft(h, t);
    return left ? type : type - kSideToRight;
}

void PlayerState_GK_Save::ApplySaveType()
{
    // A type without a row leaves the previous action and animation in place.
    if (const SaveTypeRow* row = FindSaveType(m_nSaveType))
    {
        m_nAction = row->nAction;
        m_nSaveAnim = row->nAnim;
    }
}

void PlayerState_GK_Save::SetupSaveType()
{
    // Outside the dive types nothing is set, so the handler given in Enter stays. Inside the range
    // the row is dereferenced unchecked, so each of these types needs a table row.
    if (m_nSaveType < 1 || m_nSaveType > kDiveSaveTypes)
        return;
    const SaveTypeRow& row = *FindSaveType(m_nSaveType);
    m_pfnHandler = GetSaveHandler(row.nAction);
    m_nContactFrame = row.nContactFrame;
    m_nReachUp = row.nReachUp;
    m_nReachDown = row.nReachDown;
    m_nReachRadius = row.nReachRadius;
    m_nStartTick = 0;
}

SaveHandler PlayerState_GK_Save::GetSaveHandler(int action)
{
    switch (action)
    {
    case KEEPER_JUMP_RIGHT:
    case KEEPER_JUMP_LEFT:
        return &HandleJump;
    case KEEPER_SIDE_DOWN_RIGHT:
    case KEEPER_SIDE_DOWN_LEFT:
        return &HandleSideDown;
    case KEEPER_SAVE_UP:
        return &HandleHigh;
    case KEEPER_SAVE_MID_GROUND:
        return &HandleMidGround;
    case KEEPER_CATCH:
        return &HandleCatch;
    case KEEPER_RUSH_OUT_LEFT:
    case KEEPER_RUSH_OUT_RIGHT:
        return &HandleRushOut;
    case KEEPER_WARD_LEFT:
    case KEEPER_WARD_RIGHT:
        return &HandleWard;
    default:
        return &HandleNone;
    }
}

// Recomputed on each steering frame from where he is now, so earlier errors are corrected as the
// contact frame nears. On or after that frame the velocity is left alone.
void PlayerState_GK_Save::MoveToSavePoint(int maxSpeed, int maxRise, int turnLimit)
{
    Player& k = *m_pPlayer;
    if (m_nPoseRow == kNoSaveEntry)
        m_nPoseRow = FindSaveEntry(m_nAction, m_nContactFrame, &m_HandOffset);
    // An action without a pose for its contact frame has no save point to steer to.
    if (m_nPoseRow == kNoSaveEntry)
        return;
    Vec3 hand;
    RotateVector(&hand, &m_HandOffset, k.m_uAngle);
    const Vec3 d = VecSub(m_vTarget, VecAdd(k.m_Pos, hand));
    const int n = m_nContactFrame - m_nFrame;
    int a = HeadingOf(d.x, d.z);
    if (turnLimit != 0)
    {
        // Kept within turnLimit of the dive direction b, by the signed difference so that
        // both ends steer alike.
        const int b = (GetSavePoses().aRows[m_nPoseRow].nReachAngle + k.m_uAngle) & 0xFFFF;
        // The cast keeps the difference short across the wrap: a 0x0100 and b 0xFF00 give 512, not
        // -65024.
        const int e = static_cast<int16_t>(a - b);
        a = (b + std::clamp(e, -turnLimit, turnLimit)) & 0xFFFF;
    }
    // This return also guards the divisions by n below.
    if (n <= 0)
        return;
    const int s = std::min(Vec3Length(Vec3{d.x, 0, d.z}) / n, maxSpeed);
    k.m_nSpeed = s;
    GetAngleVector(&k.m_Vel, s, a);
    if (maxRise > 0)
    {
        // The 25 * n term makes up for a fall of 50 a tick, which costs about 25 * n * n in
        // height. To rise 800 in 8 ticks: 100 + 200 = 300, and 8 * 300 - 1600 = 800.
        const int vy = d.y / n + 25 * n;
        m_Accel.y = -50;
        // The clamp at 0 means steering never pushes him downwards; a target below the hand is
        // left to the fall.
        k.m_Vel.y = std::clamp(vy, 0, maxRise);
    }
}

// ---- movement handlers ---------------------------------------------------------------------

// One handler's frames: m_Accel added once or twice a tick, the cached pose cleared up to
// a frame, steering over a range of frames, the horizontal stop at a frame.
struct PlayerState_GK_Save::HandlerScript
{
    int nAccelTimes;
    // Each script below starts steering on the frame after this one, so its first steering frame
    // looks the pose up afresh.
    int nClearUpTo;
    int nSteerFrom;
    int nSteerTo;
    int nMaxSpeed;
    int nMaxRise;
    int nTurnLimit;
    int nStopFrame; // -1: none
};

namespace
{
using Script = PlayerState_GK_Save::HandlerScript;
constexpr Script kWard{2, 0, 1, 8, 350, 35, 8192, 9};
constexpr Script kRushOut{2, 1, 2, 10, 350, 0, 8192, 11};
constexpr Script kCatch{1, 0, 1, 8, 350, 350, 0, 9};
// Read as: acceleration once a tick, pose cleared through frame 3, steering on frames 4 to 10 at
// no more than 350 along and 350 up, within 8192 of the dive direction, stop at frame 25.
constexpr Script kSideDown{1, 3, 4, 10, 350, 350, 8192, 25};
constexpr Script kMidGround{2, 0, 1, 8, 450, 0, 0, 9};
constexpr Script kHigh{1, 1, 2, 10, 350, 350, 0, 11};
constexpr Script kJump{1, 3, 4, 12, 650, 200, 8192, -1}; // its late frames follow below
constexpr int kJumpSlowFrame = 13;
constexpr int kJumpRollFrame = 20;
constexpr int kJumpStopFrame = 37;
} // namespace

int PlayerState_GK_Save::LastScriptedFrame(int action)
{
    // Goes by handler, so the left and right versions of an action share one answer. A jump is
    // asked for apart because its script has no stop frame of its own.
    const SaveHandler h = GetSaveHandler(action);
    if (h == &HandleJump)
        return kJumpStopFrame;
    if (h == &HandleWard)
        return kWard.nStopFrame;
    if (h == &HandleRushOut)
        return kRushOut.nStopFrame;
    if (h == &HandleCatch)
        return kCatch.nStopFrame;
    if (h == &HandleSideDown)
        return kSideDown.nStopFrame;
    if (h == &HandleMidGround)
        return kMidGround.nStopFrame;
    if (h == &HandleHigh)
        return kHigh.nStopFrame;
    return -1;
}

// The order matters: the ground check clears vertical motion at height 0, so steering has to
// follow it, or the rise for take-off would be wiped out before he left the ground.
void PlayerState_GK_Save::RunScript(const HandlerScript& script)
{
    Player& k = *m_pPlayer;
    for (int i = 0; i < script.nAccelTimes; ++i)
        k.m_Vel = VecAdd(k.m_Vel, m_Accel);
    if (k.m_Pos.y <= 0)
    {
        k.m_Pos.y = 0;
        k.m_Vel.y = 0;
        m_Accel.y = 0;
    }
    const int f = m_nFrame;
    // Frame 0 always falls in this range, which lets a rehearsal change the contact frame without
    // reusing the previous candidate's pose.
    if (f <= script.nClearUpTo)
        m_nPoseRow = kNoSaveEntry;
    if (f >= script.nSteerFrom && f <= script.nSteerTo)
        MoveToSavePoint(script.nMaxSpeed, script.nMaxRise, script.nTurnLimit);
    if (f == script.nStopFrame)
    {
        k.m_nSpeed = 0;
        // Only the horizontal part stops; a keeper still in the air goes on falling.
        k.m_Vel.x = 0;
        k.m_Vel.z = 0;
    }
}

int PlayerState_GK_Save::HandleNone(PlayerState_GK_Save&)
{
    return 1;
}

int PlayerState_GK_Save::HandleWard(PlayerState_GK_Save& s)
{
    s.RunScript(kWard);
    return 1;
}

int PlayerState_GK_Save::HandleRushOut(PlayerState_GK_Save& s)
{
    s.RunScript(kRushOut);
    return 1;
}

int PlayerState_GK_Save::HandleCatch(PlayerState_GK_Save& s)
{
    s.RunScript(kCatch);
    return 1;
}

int PlayerState_GK_Save::HandleSideDown(PlayerState_GK_Save& s)
{
    const int action = s.m_pPlayer->m_nActionId;
    // Checks the action the player is really playing, not m_nAction, and answers 0 without moving
    // him when it is something else.
    if (action != KEEPER_SIDE_DOWN_RIGHT && action != KEEPER_SIDE_DOWN_LEFT)
        return 0;
    s.RunScript(kSideDown);
    return 1;
}

int PlayerState_GK_Save::HandleMidGround(PlayerState_GK_Save& s)
{
    s.RunScript(kMidGround);
    return 1;
}

int PlayerState_GK_Save::HandleHigh(PlayerState_GK_Save& s)
{
    s.RunScript(kHigh);
    return 1;
}

int PlayerState_GK_Save::HandleJump(PlayerState_GK_Save& s)
{
    s.RunScript(kJump);
    Player& k = *s.m_pPlayer;
    // Steering ended on frame 12, so this brakes what it left: 600 becomes 300, while 500 or less
    // is kept.
    if (s.m_nFrame == kJumpSlowFrame && k.m_nSpeed > 500)
    {
        k.m_nSpeed /= 2;
        k.m_Vel.x /= 2;
        k.m_Vel.z /= 2;
    }
    else if (s.m_nFrame == kJumpRollFrame) // he rolls out sideways
    {
        // The roll is at right angles to his facing and replaces the horizontal velocity, leaving
        // the vertical part to the script.
        const int side = s.m_nAction == KEEPER_JUMP_RIGHT ? 0x4000 : -0x4000;
        Vec3 v;
        GetAngleVector(&v, 300, (k.m_uAngle + side) & 0xFFFF);
        k.m_nSpeed = 300;
        k.m_Vel.x = v.x;
        k.m_Vel.z = v.z;
    }
    else if (s.m_nFrame == kJumpStopFrame)
    {
        k.m_nSpeed = 0;
        // Unlike the scripts' stop, this also clears the vertical velocity.
        k.m_Vel = Vec3{0, 0, 0};
    }
    return 1;
}

// ---- rehearsal by the planners ------------------------------------------------------------

void PlayerState_GK_Save::PlanAction(int action)
{
    m_nAction = action;
}

// Resets what the handlers read for a new contact frame, but not the player's position or
// velocity; those carry over unless the caller restores them.
void PlayerState_GK_Save::PlanCandidate(int contactFrame, const Vec3& ball)
{
    m_Accel = Vec3{0, 0, 0};
    m_nFrame = 0;
    m_nContactFrame = contactFrame;
    m_vTarget = ball;
}

void PlayerState_GK_Save::PlanTick(SaveHandler handler)
{
    // The handler sees the frame before it is advanced, as in Update. It writes speed and velocity
    // straight into m_pPlayer, so a rehearsal leaves its marks on that player.
    handler(*this);
    m_nFrame += 1;
}
