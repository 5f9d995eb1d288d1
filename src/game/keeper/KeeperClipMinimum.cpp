#include "game/keeper/KeeperClipMinimum.h"
#include "game/keeper/KeeperActions.h"
#include "game/keeper/PlayerState_GK_KickOut.h"
#include "game/keeper/PlayerState_GK_Save.h"
#include "game/keeper/SaveSmotherTable.h"
#include "game/keeper/SaveTableLookup.h"
#include "game/keeper/SaveTypeTable.h"
#include "game/player/AnimId.h"
#include "game/player/PlayerAction.h"
#include <algorithm>

namespace
{
// A save counts frames from 0 and gets up at its clip's frame count minus 2, after that
// tick's contact test and handler: frame T runs when the clip has T + 2 frames.
constexpr int kEndOffset = 2;
// A bare-target dive may touch the ball up to two frames after its contact frame.
constexpr int kDiveAfterContact = 2;
// A dive at a shot waits in the stance for the shot's last ticks (the dive starts at most
// 10 ticks before the ball arrives, its contact frame at least 3 ticks in).
constexpr int kLongestStanceWait = 10 - 3;

struct Minimum
{
    int nFrames = 0;
    const char* szState = nullptr;
};

void Need(Minimum& m, int frames, const char* state)
{
    if (frames > m.nFrames)
        m = Minimum{frames, state};
}

void Need(int& minimum, int frame)
{
    minimum = std::max(minimum, frame + kEndOffset);
}
} // namespace

int KeeperMinFrames(int anim, const char** state)
{
    int minimum = 0;
    // The dives a bare target or a plan can start: 1-29.
    for (int type = 1; type <= kDiveSaveTypes; ++type)
    {
        const SaveTypeRow& row = *FindSaveType(type);
        if (GetAnimationOfAction(row.nAction) != anim)
            continue;
        Need(minimum, row.nContactFrame + kDiveAfterContact);
        Need(minimum, PlayerState_GK_Save::LastScriptedFrame(row.nAction));
        if (const SaveWindowRow* window = FindSaveWindow(row.nAction))
            Need(minimum, window->nLastFrame);
        if (row.nAction == KEEPER_RUSH_OUT_LEFT)
            Need(minimum, kSmotherLastTick);
    }
    if (anim == GetAnimationOfAction(KEEPER_GUARD))
        Need(minimum, kLongestStanceWait);
    if (anim == GetAnimationOfAction(KEEPER_GET_UP))
        Need(minimum, PlayerState_GK_Save::kGetUpTurnFrame + 1);
    Minimum m;
    if (minimum > 0)
        Need(m, minimum, "GK_SAVE");
    // The throws run on the kick-out's frame count, and release before it ends; the
    // throw's own clip reaches its release frame.
    int release = 0;
    if (anim == ANIM_GK_KICK_OUT)
        release = std::max(PlayerState_GK_KickOut::ReleaseFrame(KEEPER_KICK_OUT),
                           PlayerState_GK_KickOut::ReleaseFrame(KEEPER_THROW)) +
                  kEndOffset;
    if (anim == ANIM_GK_THROW_BALL)
        release = PlayerState_GK_KickOut::ReleaseFrame(KEEPER_THROW) + 1;
    Need(m, release, "GK_KICKOUT");
    *state = m.szState;
    return m.nFrames;
}
