#include "databuild/PlayerGenerator.h"

#include "app/Random.h"

#include <algorithm>
#include <set>

namespace
{
// Attribute offsets from the player's level by line (keeper, defence, midfield, attack)
// in squad-record order 22..30. Pace (byte 26) rises from the back to the front: forwards
// who outrun the defenders bring the chances a match needs.
constexpr int kProfiles[4][kDbAttributeCount] = {
    {-12, -14, -2, 2, -10, -6, 6, 4, -4},
    {-6, -10, 0, 6, -12, -2, -2, 6, 6},
    {4, -2, 2, 0, 10, 6, 2, -4, 0},
    {4, 6, 0, 2, 31, 0, 2, 0, -8},
};
constexpr char kShortTexts[4][3] = {"GK", "DF", "MF", "FW"};
constexpr int kLineBits[4] = {8, 1, 2, 4};
constexpr int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

class CSquadRandom
{
public:
    explicit CSquadRandom(uint32_t seed) { m_rand.Seed(seed); }
    // 0..n-1
    int Below(int n) { return n > 0 ? m_rand.Next() % n : 0; }
    int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }
    template <size_t N> int Weighted(const int (&w)[N])
    {
        int sum = 0;
        for (int v : w)
            sum += v;
        int r = Below(sum);
        for (size_t k = 0; k < N; ++k)
            if ((r -= w[k]) < 0)
                return int(k);
        return 0;
    }
    const std::string& Pick(const std::vector<std::string>& v)
    {
        return v[size_t(Below(int(v.size())))];
    }

private:
    CRandomStream m_rand;
};

// "X. Surname" of the flavour, Latin-1, at most kDbMaxNameBytes bytes (a surname that
// keeps coming out too long is cut).
std::string MakeName(CSquadRandom& rnd, const NameRegion& r)
{
    std::string name;
    for (int tries = 0; tries < 50; ++tries)
    {
        std::string surname = rnd.Pick(r.starts);
        if (!r.middles.empty() && rnd.Below(3) == 0)
            surname += rnd.Pick(r.middles);
        if (!r.ends.empty())
            surname += rnd.Pick(r.ends);
        name = rnd.Pick(r.initials) + ". " + surname;
        if (name.size() <= size_t(kDbMaxNameBytes))
            return name;
    }
    return name.substr(0, size_t(kDbMaxNameBytes));
}

int Clamp(int v, int lo, int hi)
{
    return std::min(std::max(v, lo), hi);
}

// Line (0 keeper .. 3 attack) of squad slot s with d defenders and m midfielders.
int LineOf(int slot, int d, int m)
{
    if (slot == 0 || slot == 11)
        return 0;
    if (slot <= 10)
        return slot <= d ? 1 : slot <= d + m ? 2 : 3;
    return slot <= 14 ? 1 : slot <= 17 ? 2 : 3; // bench: 3 defenders, 3 midfielders, 3 forwards
}
} // namespace

std::vector<GeneratedPlayer> GenerateSquad(const DatabaseSources& sources, const TeamSource& team)
{
    CSquadRandom rnd(0x5EED0000u + uint32_t(team.nId) * 7919u);
    const FormationSource& f = sources.formations[size_t(team.nFormation)];
    const int d = f.name[0] - '0';
    const int m = f.name[1] - '0';
    const bool bWorld = team.region == kWorldRegion;
    const NameRegion* pHome = bWorld ? nullptr : FindNameRegion(sources, team.region);

    std::vector<GeneratedPlayer> squad(kDbSquadSize);
    std::set<std::string> names;
    for (int s = 0; s < kDbSquadSize; ++s)
    {
        GeneratedPlayer& p = squad[size_t(s)];
        const NameRegion& r =
            pHome ? *pHome : sources.regions[size_t(rnd.Below(int(sources.regions.size())))];
        // A flavour with very few combinations may have to repeat a name.
        for (int tries = 0; tries < 50; ++tries)
        {
            p.name = MakeName(rnd, r);
            if (names.insert(p.name).second)
                break;
        }

        const int line = LineOf(s, d, m);
        p.shortText.assign(kShortTexts[line], 2);
        p.nPosition = kLineBits[line];
        if (line > 0 && rnd.Below(10) < 3)
            p.nSecondPosition = kLineBits[line == 3 ? 2 : line == 1 ? 2 : 1 + 2 * rnd.Below(2)];

        const int level = team.nStrength + (s <= 10 ? rnd.Range(-6, 4) : rnd.Range(-12, -2));
        for (int k = 0; k < kDbAttributeCount; ++k)
            p.anAttributes[k] =
                Clamp(level + kProfiles[line][k] + rnd.Range(-5, 5), kDbMinRating, kDbMaxRating);

        p.nYear = line == 0 ? rnd.Range(1972, kDbLastBirthYear - 2)
                            : rnd.Range(kDbFirstBirthYear + 3, kDbLastBirthYear);
        p.nMonth = rnd.Range(1, 12);
        p.nDay = rnd.Range(1, kDaysInMonth[p.nMonth - 1]);

        p.nSkin = rnd.Weighted(r.anSkin);
        p.nHairColor = rnd.Weighted(r.anHair);
        p.nHairStyle = rnd.Weighted({4, 4, 1, 3});
        static constexpr int kHeights[4][2] = {{183, 198}, {176, 194}, {167, 187}, {170, 193}};
        p.nHeight = rnd.Range(kHeights[line][0], kHeights[line][1]);
        p.nWeight = p.nHeight - 100 + rnd.Range(-7, 6);
        for (int bit : {1, 3, 4, 5, 6, 7, 8})
            if (rnd.Below(100) < 8)
                p.uFlags = uint16_t(p.uFlags | 1u << bit);
    }

    // One or two free-kick takers among the starting midfielders and forwards.
    const int takers = 1 + rnd.Below(2);
    std::vector<int> candidates;
    for (int s = d + 1; s <= 10; ++s)
        candidates.push_back(s);
    for (int k = 0; k < takers && !candidates.empty(); ++k)
    {
        const size_t pick = size_t(rnd.Below(int(candidates.size())));
        squad[size_t(candidates[pick])].uFlags |= uint16_t(1u << (k == 0 ? 0 : 2));
        candidates.erase(candidates.begin() + long(pick));
    }
    return squad;
}
