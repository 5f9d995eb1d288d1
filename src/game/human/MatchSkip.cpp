#include "game/human/MatchSkip.h"
#include "app/CKeyInput.h"
#include "app/InputQueries.h"
#include "app/KeyBits.h"

namespace
{
constexpr int16_t kSkipButton[4] = {200, 290, 40, 20};

bool Pressed(const CKeyInput* keys, KeyBits mask)
{
    return keys && (keys->m_nPressed & mask) != 0;
}
} // namespace

bool IsSkipTap(const CKeyInput* keys)
{
    int32_t point[2] = {};
    return Pressed(keys, kKeySoftRight) ||
           (IsNewStylusPress(point) && PointInRect(kSkipButton, point));
}

bool IsSkipPress(const CKeyInput* keys)
{
    return Pressed(keys, kKeySelect | kKey5 | kKeySoftRight) || IsNewStylusPress(nullptr);
}
