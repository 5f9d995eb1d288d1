/*
 * Decides whether a keeper action can meet the ball on its predicted path and fills a SavePlan for
 * it. Each single-action call begins with the action's window row, which limits the frames and
 * supplies the boxes; an action without one gives false. FindReachFrame compares a still keeper's
 * hand with the ball, while CanReach drives the keeper's own save state and motion through each
 * candidate frame and then puts the motion back. The plan is written only on success.
 */
#include "game/keeper/SavePlanner.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/keeper/KeeperTools.h"
#include "game/keeper/SavePlanTables.h"
#include "game/keeper/SaveTableLookup.h"
#include "game/player/Player.h"

namespace
{
constexpr int kInRange = 8000;

// The hand of the action at a frame, turned by the keeper's facing; false when the
// action has no pose for the frame.
bool HandAt(const Player& keeper, int action, int frame, Vec3* hand, int* saveType)
{
    Vec3 local{0, 0, 0};
    const int row = FindSaveEntry(action, frame, &local);
    if (row == kNoSaveEntry)
        return false;
    // The table holds the hand in the keeper's own frame, so it must be turned before it can be
    // added to a pitch position.
    RotateVector(hand, &local, keeper.m_uAngle);
    *saveType = GetSavePoses().aRows[row].nSaveType;
    return true;
}

SavePlan MakePlan(int kind, int frame, int pathIndex, const Vec3& ball, int action, int saveType,
                  const SaveWindowRow& window, SaveHandler handler)
{
    SavePlan plan;
    plan.nKind = kind;
    plan.nContactFrame = frame;
    plan.nPathIndex = pathIndex;
    plan.vBall = ball;
    plan.nAction = action;
    plan.nSaveType = saveType;
    plan.vReachBox = ReachBoxOf(window);
    plan.vContactBox = ContactBoxOf(window);
    plan.pfnHandler = handler;
    return plan;
}

// The motion fields a rehearsal changes.
struct SavedMotion
{
    Vec3 vPos, vVel;
    int nSpeed;
    uint16_t uAngle, uDir;

    explicit SavedMotion(const Player& k)
        : vPos(k.m_Pos), vVel(k.m_Vel), nSpeed(k.m_nSpeed), uAngle(k.m_uAngle), uDir(k.m_uDir)
    {
    }
    // Has to run on both ways out of the rehearsal; it does not cover the fields of the GK_SAVE
    // object.
    void Restore(Player& k) const
    {
        k.m_Pos = vPos;
        k.m_Vel = vVel;
        k.m_nSpeed = nSpeed;
        k.m_uAngle = uAngle;
        k.m_uDir = uDir;
    }
};

bool FirstThatReaches(Player& keeper, std::span<const int> actions, SavePlan* out)
{
    // Later actions are not rehearsed once one succeeds, and an empty list gives false.
    for (const int action : actions)
        if (CanReach(keeper, action, out))
            return true;
    return false;
}
} // namespace

bool FindReachFrame(const Player& keeper, int action, SavePlan* out)
{
    const SaveWindowRow* window = FindSaveWindow(action);
    const CBall* ball = keeper.m_pContext->m_pBall;
    if (!window)
        return false;
    for (int f = window->nFirstFrame; f <= window->nLastFrame; ++f)
    {
        Vec3 b;
        // Frame f is paired with path step f + 1, here and in CanReach: frame 5 is tested against
        // the ball of step 6.
        const int i = ball->GetPredictedPos(f + 1, &b);
        Vec3 hand;
        int saveType = 0;
        if (!HandAt(keeper, action, f, &hand, &saveType))
            continue;
        if (IsWithinBox(VecSub(VecAdd(keeper.m_Pos, hand), b), ReachBoxOf(*window)))
        {
            *out = MakePlan(SAVE_KIND_REACH_PLAN, f, i, b, action, saveType, *window, nullptr);
            return true;
        }
    }
    return false;
}

bool MakeDirectPlan(int action, const BallPathPoint& target, SavePlan* out)
{
    const SaveWindowRow* window = FindSaveWindow(action);
    if (!window)
        return false;
    // Only the row is wanted, so no hand is asked for. With the program's own tables action 107
    // opens at frame 5, whose row gives save type 3.
    const int row = FindSaveEntry(action, window->nFirstFrame, nullptr);
    const int saveType = row == kNoSaveEntry ? 0 : GetSavePoses().aRows[row].nSaveType;
    *out = MakePlan(SAVE_KIND_HANDLER_PLAN, window->nFirstFrame, target.nIndex,
                    Vec3{target.x, target.y, target.z}, action, saveType, *window,
                    PlayerState_GK_Save::GetSaveHandler(action));
    return true;
}

bool CanReach(Player& keeper, int action, SavePlan* out)
{
    const SaveWindowRow* window = FindSaveWindow(action);
    if (!window)
        return false;
    const CBall* ball = keeper.m_pContext->m_pBall;
    PlayerState_GK_Save& save = keeper.m_StateGK_Save;
    const SaveHandler handler = PlayerState_GK_Save::GetSaveHandler(action);
    const SavedMotion saved(keeper);
    save.PlanAction(action);
    for (int f = window->nFirstFrame; f <= window->nLastFrame; ++f)
    {
        Vec3 b;
        const int i = ball->GetPredictedPos(f + 1, &b);
        save.PlanCandidate(f, b);
        // The candidate before has moved the keeper, so each one starts again at rest from the
        // saved place. The facing must be back before HandAt, which turns the hand by it.
        keeper.m_Vel = Vec3{0, 0, 0};
        keeper.m_nSpeed = 0;
        keeper.m_Pos = saved.vPos;
        keeper.m_uAngle = saved.uAngle;
        Vec3 hand;
        int saveType = 0;
        if (!HandAt(keeper, action, f, &hand, &saveType))
            continue;
        // At the top of turn k the keeper has made k moves. Action 107, with window 5 to 11, has 7
        // candidates of at most 12 ticks, so up to 84 ticks in all.
        for (int k = 0; k <= window->nLastFrame; ++k)
        {
            if (k >= window->nFirstFrame &&
                IsWithinBox(VecSub(VecAdd(keeper.m_Pos, hand), b), ContactBoxOf(*window)))
            {
                saved.Restore(keeper);
                *out =
                    MakePlan(SAVE_KIND_HANDLER_PLAN, f, i, b, action, saveType, *window, handler);
                return true;
            }
            save.PlanTick(handler);
            keeper.m_Pos = VecAdd(keeper.m_Pos, keeper.m_Vel);
        }
    }
    saved.Restore(keeper);
    return false;
}

bool CanSaveInRange(Player& keeper, SavePlan* out)
{
    // A distance of exactly 8000 already fails, before any rehearsal.
    if (keeper.m_nBallDist >= kInRange)
        return false;
    return FirstThatReaches(keeper, SaveInRangeActions(), out);
}

bool CanSaveAny(Player& keeper, SavePlan* out)
{
    return FirstThatReaches(keeper, SaveAnyActions(), out);
}
