/*
 * Answers the keeper's kick queries with fixed results, whatever the kind or power asked for.
 */
#include "game/ai/KeeperKicks.h"
#include "game/ai/AiGeometry.h"
#include "game/ai/Player.h"

namespace
{
constexpr int kNoTargetLength = 25600;
}

bool KeeperFindPassTarget(Player& keeper, int sector, int, int, Vec3* point, Player** receiver)
{
    Vec3 ahead;
    GetDirectionVector16(&ahead, kNoTargetLength, sector);
    *point = Vec3{keeper.m_Pos.x + ahead.x, keeper.m_Pos.y, keeper.m_Pos.z + ahead.z};
    // The receiver is optional, but point is written unconditionally and must not be null.
    if (receiver)
        *receiver = nullptr;
    return false;
}

bool KeeperSelectKick(Player&, int, int)
{
    return false;
}
