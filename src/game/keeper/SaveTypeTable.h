// The 36 save types: each fixes the save action, the animation it plays and, for the
// types a bare-target dive can choose (1-29), its contact frame and reach limits. The
// movement handler follows from the action (PlayerState_GK_Save::GetSaveHandler).
#pragma once
#include <cstdint>

constexpr int kSaveTypeCount = 36;
constexpr int kDiveSaveTypes = 29; // the types with a contact frame and reach limits

struct SaveTypeRow
{
    int32_t nAction;
    int32_t nAnim;
    int32_t nContactFrame;
    int32_t nReachUp;
    int32_t nReachDown;
    int32_t nReachRadius;
};

// The row of a type 1-36, or null.
const SaveTypeRow* FindSaveType(int type);
