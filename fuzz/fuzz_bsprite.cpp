// ".bsprite" descriptions: any bytes parse without reading outside the data; a parsed
// sprite paints every frame, reference, module and animation step over a fixed atlas
// without looping forever or drawing outside the target.
#include "FuzzAtlas.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "graphics/2d/CSurfaceImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WriteFuzzAtlas("stk_fuzz_bsprite");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 18))
        return 0;
    CSprite sprite;
    if (!sprite.Parse(data, size, "fuzz.bsprite"))
        return 0;
    sprite.LoadImage("fuzz_atlas");
    std::vector<uint16_t> pixels(48 * 40, 0);
    CSurfaceImage target(48, 40, 96, pixels.data());
    CGraphics g;
    g.SetTarget(&target);
    for (int f = 0; f < sprite.GetFrameCount() && f < 64; ++f)
    {
        sprite.SetPalette(f & 1);
        sprite.PaintFrame(g, f, 20, 20, f & 3);
        sprite.PaintFrameModule(g, f, f, 10, 10, 1);
        sprite.GetFrameWidth(f);
        sprite.GetRefDx(f, 0);
    }
    for (int m = 0; m < sprite.GetModuleCount() && m < 64; ++m)
        sprite.PaintModule(g, m, 5, 5, m & 7);
    for (int a = 0; a < sprite.GetAnimCount() && a < 16; ++a)
    {
        sprite.SetAnim(a % CSprite::kSlotCount, a, a & 1);
        for (int i = 0; i < 8; ++i)
            sprite.PaintAnim(g, a % CSprite::kSlotCount, 24, 24, i & 3);
        sprite.IsAnimFinished(a % CSprite::kSlotCount);
        sprite.PaintAnimFrame(g, a, sprite.GetAnimLength(a) - 1, 0, 0, 2);
    }
    return 0;
}
