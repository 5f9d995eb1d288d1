// Which grass tile lies where, for every stadium and weather: 9 x 3 maps of 8 row pairs
// (from -z to +z) by 16 column pairs (from -x to +x). A code is a tile number 0..7 of the
// grass atlas, with bit 30 to mirror the tile left to right or bit 29 to mirror it top to
// bottom. Read from "stadium\grass_tiles.bin": the 3456 codes as little-endian 32-bit
// words in that order.
#pragma once
#include <cstddef>
#include <cstdint>

class CGrassTileMap
{
public:
    static constexpr int kStadiums = 9;
    static constexpr int kWeathers = 3;
    static constexpr int kRowPairs = 8;
    static constexpr int kColumnPairs = 16;
    static constexpr int kCodes = kStadiums * kWeathers * kRowPairs * kColumnPairs;
    static constexpr int kTiles = 8;
    static constexpr uint32_t kMirrorU = 1u << 30;
    static constexpr uint32_t kMirrorV = 1u << 29;
    static constexpr const char* kFileName = "stadium\\grass_tiles.bin";

    // Every map starts as the plain one of stadium 0 by day.
    CGrassTileMap();

    // The map file; false, logged with its name, when it is missing or not a map (then
    // the plain map stays).
    bool Load(const char* szPath = kFileName);
    // The codes from bytes; false when they are not exactly 3456 valid codes (a tile
    // above 7, a bit other than the two mirror bits, or both of them).
    bool Read(const uint8_t* pData, size_t size);

    // Arguments outside their ranges give the plain code of tile 5.
    uint32_t Code(int stadium, int weather, int rowPair, int columnPair) const;

    static bool IsValidCode(uint32_t code);

private:
    uint32_t m_auCodes[kCodes];
};
