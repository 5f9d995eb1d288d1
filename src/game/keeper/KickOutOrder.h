// The order of the goalkeeper's GK_KICKOUT state: the spot he carries the ball to, the
// ticks he waits there facing his target, and the release.
#pragma once
#include <cstdint>

struct KickOutOrder
{
    int32_t nSpotX = 0;
    int32_t nSpotZ = 0;
    int32_t nWait = 0;
    int32_t nAction = 0; // KEEPER_KICK_OUT, KEEPER_THROW_MIRRORED or KEEPER_THROW
};

// The release the computer's keeper draws: kick-out or a throw either side.
int DrawKickOutAction();
// The spot near the edge of the area of the team with this side flag: z, then x drawn.
void DrawKickOutSpot(int side, KickOutOrder* order);
