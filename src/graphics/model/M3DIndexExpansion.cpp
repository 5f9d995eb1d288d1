/*
 * Turns strips and quads into plain line pairs or triangles. The first function gives the output
 * size and the second writes that many indices, so both must agree on how incomplete primitives
 * are dropped.
 */
#include "graphics/model/M3DIndexExpansion.h"
#include "graphics/model/M3DFormat.h"
#include <cstring>

int32_t M3DExpandedIndexCount(int32_t type, int32_t n)
{
    switch (type)
    {
    case kM3DLineList:
    case kM3DTriangleList:
        return n;
    case kM3DLineStrip:
        return n < 2 ? 0 : 2 * (n - 1);
    case kM3DTriangleStrip:
        return n < 3 ? 0 : 3 * (n - 2);
    case kM3DQuadList:
        // Dividing first drops an incomplete quad: 10 indices give 2 * 6 = 12.
        return n / 4 * 6;
    case kM3DQuadStrip:
        return n < 4 ? 0 : (n - 2) / 2 * 6;
    default:
        return -1;
    }
}

void M3DExpandIndicesInto(int32_t type, const uint16_t* s, int32_t n, uint16_t* o)
{
    switch (type)
    {
    case kM3DLineList:
    case kM3DTriangleList:
        std::memcpy(o, s, size_t(n) * 2);
        break;
    case kM3DLineStrip:
        for (int32_t i = 0; i + 1 < n; ++i, o += 2)
        {
            o[0] = s[i];
            o[1] = s[i + 1];
        }
        break;
    case kM3DTriangleStrip:
        for (int32_t k = 0; k + 2 < n; ++k, o += 3)
        {
            o[0] = s[k];
            // Odd triangles swap their last two corners to keep the winding: a b c d gives a b c,
            // b d c.
            o[1] = s[k % 2 ? k + 2 : k + 1];
            o[2] = s[k % 2 ? k + 1 : k + 2];
        }
        break;
    case kM3DQuadList:
        for (int32_t k = 0; k + 4 <= n; k += 4, o += 6)
        {
            const uint16_t q[6] = {s[k], s[k + 1], s[k + 2], s[k], s[k + 2], s[k + 3]};
            std::memcpy(o, q, sizeof q);
        }
        break;
    case kM3DQuadStrip:
        for (int32_t step = 0; n >= 4 && step < (n - 2) / 2; ++step, o += 6)
        {
            const uint16_t* p = s + 2 * step;
            // Strip corners come in pairs, so p[3] precedes p[2] to walk round the quad's edge.
            const uint16_t q[6] = {p[0], p[1], p[3], p[0], p[3], p[2]};
            std::memcpy(o, q, sizeof q);
        }
        break;
    default:
        break;
    }
}
