/*
 * Keeps one grass tile code per stadium, weather and map cell. The constructor fills every map
 * with the plain layout, so Code can answer before a file is loaded; Load passes the file's bytes
 * to Read, which replaces the whole table or nothing.
 */
#include "match/CGrassTileMap.h"

#include "app/CMemoryStream.h"
#include "app/Log.h"

namespace
{
constexpr uint32_t kPlainTile = 5;

// Stadium 0 by day: the goal end at -x and the touchline at +z in their own tiles.
constexpr uint8_t kPlainMap[CGrassTileMap::kRowPairs][CGrassTileMap::kColumnPairs] = {
    {4, 6, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 3},
    {4, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
    {4, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
    {4, 2, 3, 5, 5, 5, 5, 3, 3, 5, 5, 5, 5, 5, 3, 5},
    {4, 6, 5, 5, 5, 5, 3, 5, 3, 5, 5, 5, 5, 5, 3, 5},
    {4, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
    {4, 7, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}};

// Column pairs vary fastest, then row pairs, weathers and stadiums. Stadium 1, weather 2, row pair
// 3, column pair 4 gives ((1 * 3 + 2) * 8 + 3) * 16 + 4 = 692.
constexpr int Index(int stadium, int weather, int rowPair, int columnPair)
{
    return ((stadium * CGrassTileMap::kWeathers + weather) * CGrassTileMap::kRowPairs + rowPair) *
               CGrassTileMap::kColumnPairs +
           columnPair;
}
} // namespace

CGrassTileMap::CGrassTileMap()
{
    for (int s = 0; s < kStadiums; ++s)
        for (int w = 0; w < kWeathers; ++w)
            for (int r = 0; r < kRowPairs; ++r)
                for (int c = 0; c < kColumnPairs; ++c)
                    m_auCodes[Index(s, w, r, c)] = kPlainMap[r][c];
}

bool CGrassTileMap::IsValidCode(uint32_t code)
{
    const uint32_t flags = code & 0xFFFF0000u;
    // The upper half is compared as a whole, so 0x40000007 passes while 0x60000007, with both
    // mirror bits, fails.
    return (code & 0xFFFF) < kTiles && (flags == 0 || flags == kMirrorU || flags == kMirrorV);
}

bool CGrassTileMap::Read(const uint8_t* pData, size_t size)
{
    if (!pData || size != size_t(kCodes) * 4)
        return false;
    // Codes are collected here first, so an invalid one near the end leaves m_auCodes untouched.
    uint32_t codes[kCodes];
    for (int i = 0; i < kCodes; ++i)
    {
        const uint8_t* b = pData + size_t(i) * 4;
        // Assembling each word from bytes makes the result independent of the host's byte order
        // and of pData's alignment.
        codes[i] =
            uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        if (!IsValidCode(codes[i]))
            return false;
    }
    for (int i = 0; i < kCodes; ++i)
        m_auCodes[i] = codes[i];
    return true;
}

bool CGrassTileMap::Load(const char* szPath)
{
    CMemoryStream stream(szPath);
    if (stream.IsEmpty())
    {
        LogError("%s: missing; the grass is laid from the plain map", szPath);
        return false;
    }
    if (!Read(stream.GetBuffer(), size_t(stream.GetSize())))
    {
        LogError("%s: not a grass tile map (%d bytes); the grass is laid from the plain map",
                 szPath, int(stream.GetSize()));
        return false;
    }
    return true;
}

uint32_t CGrassTileMap::Code(int stadium, int weather, int rowPair, int columnPair) const
{
    // Each index is checked by itself, because in the flat table a column pair of 16 would
    // silently read the next row pair.
    if (stadium < 0 || stadium >= kStadiums || weather < 0 || weather >= kWeathers || rowPair < 0 ||
        rowPair >= kRowPairs || columnPair < 0 || columnPair >= kColumnPairs)
        return kPlainTile;
    return m_auCodes[Index(stadium, weather, rowPair, columnPair)];
}
