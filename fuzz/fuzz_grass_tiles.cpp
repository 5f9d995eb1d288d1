// Grass tile maps: any bytes are either taken whole (exactly 3456 valid codes) or refused
// with the map unchanged; every code the map then gives is a tile 0..7 with at most one
// mirror bit.
#include "match/CGrassTileMap.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CGrassTileMap map;
    const uint32_t before = map.Code(3, 1, 4, 7);
    const bool read = map.Read(data, size);
    if (read && size != size_t(CGrassTileMap::kCodes) * 4)
        std::abort();
    if (!read && map.Code(3, 1, 4, 7) != before)
        std::abort();
    for (int s = 0; s < CGrassTileMap::kStadiums; ++s)
        for (int w = 0; w < CGrassTileMap::kWeathers; ++w)
            for (int r = 0; r < CGrassTileMap::kRowPairs; ++r)
                for (int c = 0; c < CGrassTileMap::kColumnPairs; ++c)
                    if (!CGrassTileMap::IsValidCode(map.Code(s, w, r, c)))
                        std::abort();
    return 0;
}
