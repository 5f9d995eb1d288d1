/*
 * Tells whether the player wants to skip: IsSkipTap wants a press inside the button's rectangle,
 * IsSkipPress accepts one anywhere; both also take keys.
 */
#include "game/ai/MatchSkip.h"
#include "app/InputQueries.h"
#include "app/KeyBits.h"

namespace
{
constexpr int16_t kSkipButton[4] = {200, 290, 40, 20};
} // namespace

bool IsSkipTap()
{
    int32_t point[2] = {};
    return IsKeyPressed(kKeySoftRight) ||
           (IsNewStylusPress(point) && PointInRect(kSkipButton, point));
}

bool IsSkipPress()
{
    return IsKeyPressed(kKeySelect | kKey5 | kKeySoftRight) || IsNewStylusPress(nullptr);
}
