// The action table: every body action 0..135 names an animation clip (and whether it
// is drawn mirrored) and, for kicks, traps and tackles, a contact window.
#pragma once
#include "game/player/PlayerRecords.h"

constexpr int kActionCount = 136;

enum ActionClipKind
{
    ACTION_CLIP = 0,    // plays its clip
    ACTION_NO_CLIP = 1, // changes the action id and contact window only
    ACTION_REFUSED = 2, // names a clip the 88-entry table does not hold
};

struct ActionClip
{
    int nKind;
    int nAnimId;
    bool bMirror;
};

// The clip an action plays (actions outside 0..135 have none).
ActionClip GetActionClip(int action);
// Fills the window of the action; all fields 0 and false when it has none.
bool GetAnimationContact(int action, ContactWindow* out);
// The animation id whose frame counts an action will use; ANIM_WAIT when not listed.
int GetAnimationOfAction(int action);
// Actions whose clip starts again when it ends (the others hold their last frame).
bool IsLoopingAction(int action);
