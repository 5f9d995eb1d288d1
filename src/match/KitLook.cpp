/*
 * Judges whether two kits are too alike by comparing the mean colours of their shirts and shorts.
 * ReadKitLook sums the picture's palette colours by region and converts each mean to CIELAB;
 * KitColourDistance measures the gap and KitsLookAlike applies the limits. The functions on team
 * ids keep no result, so a repeated comparison reads the pictures again.
 */
#include "match/KitLook.h"

#include "app/CMemoryStream.h"
#include "graphics/2d/CPalettedImage.h"

#include <cmath>
#include <cstdio>

namespace
{
// Rows of the kit picture (45 x 64): shirt rows 0..27 and sleeves 38..45, shorts rows
// 28..37 and legs 46..53, each over columns 0..43.
constexpr int kKitColumns = 44;
constexpr int kKitRows = 54;
constexpr float kShirtsAlike = 30.0f;
constexpr float kShirtsClose = 40.0f;
constexpr float kShortsAlike = 30.0f;

bool IsShirtRow(int y)
{
    return y < 28 || (y >= 38 && y < 46);
}

float Linear(float c)
{
    // Undoes the sRGB encoding, since the weights in ToLab apply to linear light.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float LabCurve(float t)
{
    return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f;
}

// Mean sRGB (0..1 each) to CIELAB under D65.
void ToLab(const double* pSum, int count, float* pLab)
{
    const float r = Linear(float(pSum[0] / count)), g = Linear(float(pSum[1] / count)),
                b = Linear(float(pSum[2] / count));
    const float x = LabCurve((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
    const float y = LabCurve(0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float z = LabCurve((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
    pLab[0] = 116.0f * y - 16.0f;
    pLab[1] = 500.0f * (x - y);
    pLab[2] = 200.0f * (y - z);
}
} // namespace

bool ReadKitLook(int teamId, int kit, KitLook& out)
{
    char szName[48];
    std::snprintf(szName, sizeof szName, "Texture\\Texture_%03d_%c.gtx", teamId + 1, 'A' + kit);
    CMemoryStream stream(szName);
    const CPalettedImage picture(stream, szName);
    const uint16_t* pPalette = picture.GetPalette(0);
    // Checked before any pixel is read, since the loops below need 44 columns and 54 rows; on
    // failure out is left untouched.
    if (picture.IsEmpty() || pPalette == nullptr || picture.m_uWidth < kKitColumns ||
        picture.m_uHeight < kKitRows)
        return false;
    double shirt[3] = {}, shorts[3] = {};
    int shirtCount = 0, shortsCount = 0;
    for (int y = 0; y < kKitRows; ++y)
    {
        // There are 28 + 8 = 36 shirt rows, so 36 * 44 = 1584 pixels; the other 18 rows give 792.
        double* pSum = IsShirtRow(y) ? shirt : shorts;
        (IsShirtRow(y) ? shirtCount : shortsCount) += kKitColumns;
        for (int x = 0; x < kKitColumns; ++x)
        {
            // Palette entries are 5-6-5 bit colours, so green divides by 63 and red and blue by 31
            // to reach 0..1.
            const uint16_t c = pPalette[picture.m_pPixels[y * picture.m_nPitch + x]];
            pSum[0] += (c >> 11) / 31.0;
            pSum[1] += ((c >> 5) & 63) / 63.0;
            pSum[2] += (c & 31) / 31.0;
        }
    }
    ToLab(shirt, shirtCount, out.afShirt);
    ToLab(shorts, shortsCount, out.afShorts);
    return true;
}

float KitColourDistance(const float* pA, const float* pB)
{
    const float dl = pA[0] - pB[0], da = pA[1] - pB[1], db = pA[2] - pB[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

bool KitsLookAlike(const KitLook& a, const KitLook& b)
{
    // Shirts 35 apart count as alike when the shorts are 20 apart but not when they are 30 apart,
    // as the limits are exclusive; shirts 40 or more apart never do.
    const float shirts = KitColourDistance(a.afShirt, b.afShirt);
    return shirts < kShirtsAlike ||
           (shirts < kShirtsClose && KitColourDistance(a.afShorts, b.afShorts) < kShortsAlike);
}

bool HomeKitsLookAlike(int teamIdA, int teamIdB)
{
    KitLook a, b;
    // The order matters: a and b are compared only once both have been filled.
    return ReadKitLook(teamIdA, 0, a) && ReadKitLook(teamIdB, 0, b) && KitsLookAlike(a, b);
}

bool SecondTeamInAwayKit(int teamIdA, int teamIdB)
{
    // Equal ids are settled first, without reading a picture.
    return teamIdA == teamIdB || HomeKitsLookAlike(teamIdA, teamIdB);
}
