// Writer of ".bsprite" sprite descriptions (every block the reader accepts).
#pragma once
#include "databuild/DataSet.h"

#include <cstdint>
#include <vector>

struct BspriteModule
{
    int16_t x, y, w, h;
};

struct BspriteRef
{
    uint16_t index; // module, or frame when bFrame (0..1023)
    int16_t dx, dy;
    uint8_t flags; // 1 horizontal flip, 2 vertical flip, 4 rotation, 8 carried along
    bool bFrame;
};

struct BspriteFrame
{
    uint8_t refCount;
    int16_t firstRef;
    uint8_t width, height; // the frame rectangle's size bytes
};

struct BspriteStep
{
    uint8_t frame, duration;
    int8_t dx, dy;
    uint8_t flags;
};

struct BspriteAnim
{
    uint8_t stepCount;
    int16_t firstStep;
};

struct BspriteDesc
{
    // 0x20 module positions, 0x10 module sizes, 0x400 6-byte references (else 4-byte:
    // index, int8 dx, int8 dy, flags), 0x1000 no frame rectangles, 0x2000 frame extra.
    uint32_t flags = 0x20 | 0x10 | 0x400;
    std::vector<BspriteModule> modules;
    std::vector<BspriteRef> refs;
    std::vector<BspriteFrame> frames;
    std::vector<uint32_t> frameExtra; // one word per frame with flag 0x2000
    std::vector<BspriteStep> steps;
    std::vector<BspriteAnim> anims;
};

Bytes WriteBsprite(const BspriteDesc& desc);
