// The goalkeeper's look-ups in the save tables. They read the device object's copies,
// or without a device (tests, headless runs) one copy of the program's own, and fill the
// pose table's reach words once, the first time the table is read.
#pragma once
#include "app/Types.h"
#include "game/keeper/SaveTables.h"

constexpr int kAnyFrame = -1;    // a pose row for every frame no earlier row names
constexpr int kNoSaveEntry = -1; // no pose row

// The pose table the keeper reads, reach words filled.
const SavePoseTable& GetSavePoses();
// Index of the first pose row of the action whose frame is the frame or kAnyFrame, its
// hand offset copied to hand; kNoSaveEntry (hand untouched) when there is none.
int FindSaveEntry(int action, int frame, Vec3* hand);
// The window row of the action, or null when it has none.
const SaveWindowRow* FindSaveWindow(int action);

inline Vec3 ReachBoxOf(const SaveWindowRow& w)
{
    return Vec3{w.anReachBox[0], w.anReachBox[1], w.anReachBox[2]};
}

inline Vec3 ContactBoxOf(const SaveWindowRow& w)
{
    return Vec3{w.anContactBox[0], w.anContactBox[1], w.anContactBox[2]};
}
