// One entry of the animation table: the clip, its length in animation-clock units (1024 a
// frame) and its frame count (length / 1024 + 1).
#pragma once
#include <cstdint>

class CM3DAnimation;

struct AnimEntry
{
    const CM3DAnimation* m_pClip = nullptr;
    uint16_t m_uLength = 0;
    int32_t m_nFrames = 1;
};
