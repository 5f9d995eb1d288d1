// The restarts after the ball went out of play, a foul or an offside.
//
// Placeholder: waits, puts the ball just inside the lines where the restart was given and
// resumes play.
#include "game/ai/CBall.h"
#include "game/ai/PitchGeometry.h"
#include "game/ai/TeamManager.h"
#include <algorithm>

namespace
{
constexpr int kPlaceholderRestartTicks = 60;
// A ball on the line would go straight out again at the first touch.
constexpr int kPlaceholderRestartInset = 4096;
} // namespace

int TeamManager::HandleRestart()
{
    MatchContext& c = m_Context;
    ReleaseHolder(6);
    if (c.m_nStateTicks > kPlaceholderRestartTicks)
    {
        constexpr int kMaxZ = kTouchLineZ - kPlaceholderRestartInset;
        if (c.m_pBall)
            c.m_pBall->PlaceAt(std::clamp(c.m_nRestartX, -kThrowInMaxX, kThrowInMaxX),
                               std::clamp(c.m_nRestartZ, -kMaxZ, kMaxZ), 0);
        SetMatchState(MATCH_PLAY, c.m_pRestartTeam, -1, -1);
    }
    return 0;
}
