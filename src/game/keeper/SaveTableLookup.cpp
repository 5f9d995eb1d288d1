/*
 * Finds pose and window rows by action in whichever copy of the tables is active. The table is
 * chosen anew on each call, and pose searches go through GetSavePoses, so the reach words are
 * filled before a row is read. Searches run from the top and the first match wins, which makes row
 * order part of the result.
 */
#include "game/keeper/SaveTableLookup.h"
#include "app/CDevice.h"
#include "game/AiGeometry.h"

namespace
{
template <typename Table> Table& Active(Table* deviceCopy, const Table& constant)
{
    // One static per table type, writable because FillReach stores into the pose copy.
    static Table own = constant;
    return deviceCopy ? *deviceCopy : own;
}

// The reach words of every row before the last, when the first row's are still empty.
void FillReach(SavePoseTable& t)
{
    // The mark lies in the table itself, so another device copy is filled in its turn.
    if (t.aRows[0].nReachLength != 0)
        return;
    for (SavePoseRow& r : t.aRows)
    {
        if (r.nAction == kSaveTableEnd)
            break;
        r.nReachAngle = HeadingOf(r.nHandX, r.nHandZ);
        r.nReachLength = Length2D(r.nHandX, r.nHandZ);
    }
}
} // namespace

const SavePoseTable& GetSavePoses()
{
    CDevice* device = CDevice::GetInstance();
    SavePoseTable& t = Active(device ? device->m_pSavePoseTable : nullptr, kSavePoseTable);
    FillReach(t);
    return t;
}

int FindSaveEntry(int action, int frame, Vec3* hand)
{
    const SavePoseTable& t = GetSavePoses();
    // The end row is the only bound of this loop.
    for (int i = 0; t.aRows[i].nAction != kSaveTableEnd; ++i)
    {
        const SavePoseRow& r = t.aRows[i];
        // In the program's table action 107 has no row for frame 7, so its kAnyFrame row answers
        // with save type 5.
        if (r.nAction != action || (r.nFrame != frame && r.nFrame != kAnyFrame))
            continue;
        if (hand)
            *hand = Vec3{r.nHandX, r.nHandY, r.nHandZ};
        return i;
    }
    return kNoSaveEntry;
}

const SaveWindowRow* FindSaveWindow(int action)
{
    CDevice* device = CDevice::GetInstance();
    const SaveWindowTable& t =
        Active(device ? device->m_pSaveWindowTable : nullptr, kSaveWindowTable);
    for (const SaveWindowRow& r : t.aRows)
    {
        // Tested before the match, so asking for action 137 gives null.
        if (r.nAction == kSaveTableEnd)
            break;
        if (r.nAction == action)
            return &r;
    }
    return nullptr;
}
