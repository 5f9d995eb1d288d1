// Bresenham line walk shared by the twenty line routines.
#pragma once
#include "graphics/renderer/RenderVertex.h"
#include "graphics/renderer/raster/SpanPixel.h"

// Where a line routine draws.
struct LineSurface
{
    void* pBuffer; // DepthPixel or RGB565 rows of width pixels
    // Width is both the clip limit and the row pitch, because plot multiplies y by it.
    int32_t width, height;
};

// Gouraud: the colour bytes of the two vertices interpolated along the major axis; else the
// first vertex's PackedColor.
template <typename Pixel, bool Gouraud, ZMode Z, bool Blend>
void DrawLine(const LineSurface& s, const RenderVertex& a, const RenderVertex& b)
{
    constexpr Shade kShade = Blend ? Shade::BLEND : Shade::PLAIN;
    int32_t x = a.x, y = a.y;
    const int32_t x1 = b.x, y1 = b.y;
    const int32_t dx = x1 > x ? x1 - x : x - x1;
    const int32_t dy = y1 > y ? y1 - y : y - y1;
    // Equal coordinates give a sign of 1, which has no effect: with dy = 0 the error starts at -dx
    // and never reaches zero.
    const int32_t sx = x1 < x ? -1 : 1;
    const int32_t sy = y1 < y ? -1 : 1;
    // The longer axis sets the number of steps. When both ends coincide neither loop runs, so a
    // zero-length line draws nothing.
    const int32_t r = SpanRecip(dx > dy ? dx : dy);

    uint32_t z = a.depth;
    const uint32_t dz = static_cast<uint32_t>(SpanStep(b.depth, a.depth, r));
    uint32_t c[4] = {};
    uint32_t dc[4] = {};
    if constexpr (Gouraud)
    {
        for (int i = 0; i < 4; ++i)
        {
            const int32_t ca = static_cast<int32_t>((a.attr0 >> (8 * i)) & 0xFF);
            const int32_t cb = static_cast<int32_t>((b.attr0 >> (8 * i)) & 0xFF);
            // Each byte becomes a value with 16 fraction bits. A falling channel has a negative
            // step, which wraps when stored as unsigned and subtracts when added.
            c[i] = static_cast<uint32_t>(ca) << 16;
            dc[i] = static_cast<uint32_t>((cb - ca) * r);
        }
    }
    const uint32_t flatColour = a.attr0 & 0xFFFF;
    const uint32_t flatAlpha = (a.attr0 >> 16) & 0xF;

    auto plot = [&]()
    {
        // As unsigned, -1 becomes 4294967295, so one comparison rejects both sides of the surface.
        // Only this pixel is dropped; the walk goes on and can enter the surface later.
        if (static_cast<uint32_t>(x) >= static_cast<uint32_t>(s.width) ||
            static_cast<uint32_t>(y) >= static_cast<uint32_t>(s.height))
        {
            return;
        }
        // Widening y before the multiplication keeps the row offset from overflowing 32 bits.
        Pixel* p = static_cast<Pixel*>(s.pBuffer) + static_cast<intptr_t>(y) * s.width + x;
        if constexpr (Gouraud)
        {
            // Byte 0 supplies the top five bits, byte 1 the middle six and byte 2 the low five;
            // byte 3 is alpha, cut to four bits.
            const uint32_t colour = (((c[0] >> 19) & 0x1F) << 11) | (((c[1] >> 18) & 0x3F) << 5) |
                                    ((c[2] >> 19) & 0x1F);
            PutColour<Pixel, Z, kShade>(p, colour, (c[3] >> 20) & 0xF, z);
        }
        else
        {
            PutColour<Pixel, Z, kShade>(p, flatColour, flatAlpha, z);
        }
    };
    auto advance = [&]()
    {
        z += dz;
        if constexpr (Gouraud)
        {
            for (int i = 0; i < 4; ++i)
            {
                c[i] += dc[i];
            }
        }
    };

    // Equal deltas fail this test, so exact diagonals take the y-major path below.
    if (2 * dy < 2 * dx)
    {
        // From (0,0) to (4,2) the error starts at 0 and the pixels are (0,0), (1,1), (2,1), (3,2).
        int32_t e = 2 * dy - dx;
        auto stepError = [&]()
        {
            if (e >= 0)
            {
                y += sy;
                e -= 2 * dx;
            }
            e += 2 * dy;
        };
        // Stepping before plotting leaves out the start and includes the end, the reverse of the
        // rightward loop. Both directions thus cover the same columns: 0 to 3 plots 0, 1, 2 and 3
        // to 0 plots 2, 1, 0.
        if (x1 < x)
        {
            while (x != x1)
            {
                stepError();
                --x;
                plot();
                advance();
            }
        }
        else
        {
            while (x != x1)
            {
                plot();
                advance();
                stepError();
                ++x;
            }
        }
        return;
    }
    int32_t e = 2 * dx - dy;
    auto stepError = [&]()
    {
        if (e >= 0)
        {
            x += sx;
            e -= 2 * dy;
        }
        e += 2 * dx;
    };
    // The same rule for rows: the larger y is left out in either direction, so lines sharing that
    // end do not both draw it.
    if (y1 < y)
    {
        while (y != y1)
        {
            stepError();
            --y;
            plot();
            advance();
        }
    }
    else
    {
        while (y != y1)
        {
            plot();
            advance();
            ++y;
            stepError();
        }
    }
}
