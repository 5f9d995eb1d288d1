// The stadium art of the data builder: the nine stadium shapes, their colours and the
// pictures of their atlases in the three variants.
#pragma once
#include "databuild/CPictureCanvas.h"
#include "databuild/DataSet.h"
#include "databuild/StadiumShape.h"

#include <vector>

constexpr int kStadiumCount = 9;

// The colours of a stadium.
struct StadiumLook
{
    Rgb seat, seatAlt; // seat colours; the second picks out a pattern
    Rgb concrete, roofTop, roofUnder, steel, wall, track, bank, glass, accent;
    Rgb fascia, fasciaStripe, mast;
    std::vector<Rgb> shirts; // the crowd's colours besides the common ones
    double crowdFill;        // share of the seats taken
};

const StadiumLook& GetStadiumLook(int stadium);
CStadiumShape BuildStadiumShape(int stadium);

// A small deterministic random stream of the art (the same pictures on every machine).
class CArtRand
{
public:
    explicit CArtRand(uint32_t seed) : m_u(seed * 2654435761u + 1u) {}
    uint32_t Next()
    {
        m_u ^= m_u << 13;
        m_u ^= m_u >> 17;
        m_u ^= m_u << 5;
        return m_u;
    }
    // 0..1
    double Unit() { return (Next() >> 8) / double(1 << 24); }
    int Below(int n) { return int(Next() % uint32_t(n)); }

private:
    uint32_t m_u;
};

// Colour helpers of the art.
Rgb Mix(const Rgb& a, const Rgb& b, double t);
Rgb Scale(const Rgb& c, double k);
// The colour as the variant's light shows it at the shade factor (1 full light).
Rgb InLight(const Rgb& c, StadiumVariant variant, double factor);
// Value noise in 0..1 that wraps every period texels each way.
double TiledNoise(double x, double y, int period, uint32_t seed);

// The two atlases of a stadium's variant: A 8-bit opaque, B RGBA4444 with cut-outs.
Bytes PaintStadiumAtlasA(int stadium, StadiumVariant variant);
Bytes PaintStadiumAtlasB(int stadium, StadiumVariant variant);
