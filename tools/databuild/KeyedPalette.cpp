/*
 * Reduces a picture to at most 255 colours plus the key. The unkeyed colours are counted first; if
 * they fit, they are kept exactly, otherwise boxes of colours are split until there are 255 and
 * each gives its mean. WriteKeyedGtx then looks up the nearest entry for each distinct colour. The
 * keyed array runs parallel to the pixels, nonzero meaning keyed.
 */
#include "databuild/KeyedPalette.h"

#include "app/Types.h"

#include <algorithm>
#include <map>

namespace
{
// Squared distance. A red or blue step is twice as coarse as a green one, hence the factor 4: one
// step of red counts as much as two of green.
int Distance565(uint16_t a, uint16_t b)
{
    const int dr = ((a >> 11) & 31) - ((b >> 11) & 31);
    const int dg = ((a >> 5) & 63) - ((b >> 5) & 63);
    const int db = (a & 31) - (b & 31);
    return 4 * dr * dr + dg * dg + 4 * db * db;
}

// Channel c (0 red, 1 green, 2 blue) of an RGB565 value, on a common 0..63 scale.
int Channel(uint16_t v, int c)
{
    switch (c)
    {
    case 0:
        return ((v >> 11) & 31) * 2;
    case 1:
        return (v >> 5) & 63;
    default:
        return (v & 31) * 2;
    }
}

// A group of distinct colours that will share one palette entry. It must hold at least one colour,
// or Mean would divide by zero.
struct Box
{
    std::vector<std::pair<uint16_t, int>> colours; // colour, pixel count

    int Range(int c) const
    {
        int lo = 63, hi = 0;
        for (const auto& [v, n] : colours)
        {
            lo = std::min(lo, Channel(v, c));
            hi = std::max(hi, Channel(v, c));
        }
        return hi - lo;
    }
    // Ties go to the earlier channel, red before green before blue.
    int WidestChannel() const
    {
        int best = 0;
        for (int c = 1; c < 3; ++c)
            if (Range(c) > Range(best))
                best = c;
        return best;
    }
    // The count-weighted mean colour.
    uint16_t Mean() const
    {
        double sum[3] = {}, total = 0;
        for (const auto& [v, n] : colours)
        {
            sum[0] += ((v >> 11) & 31) * double(n);
            sum[1] += ((v >> 5) & 63) * double(n);
            sum[2] += (v & 31) * double(n);
            total += n;
        }
        // Rounds to nearest in the channel's own 5 or 6 bits: red 10 on three pixels and 20 on one
        // gives 12.5, stored as 13.
        const auto q = [&](int c) { return int(sum[c] / total + 0.5); };
        return uint16_t(q(0) << 11 | q(1) << 5 | q(2));
    }
};
} // namespace

GtxPalette ChooseKeyedPalette(const std::vector<uint16_t>& pixels,
                              const std::vector<uint8_t>& keyed)
{
    std::map<uint16_t, int> counts;
    for (size_t i = 0; i < pixels.size(); ++i)
        if (!keyed[i])
            ++counts[pixels[i]];
    GtxPalette palette = {kColorKey};
    // With the key this makes at most 256 entries. If every pixel is keyed, the palette is the key
    // alone.
    if (counts.size() <= 255)
    {
        // Commonest first, so that equal pictures give equal palettes.
        std::vector<std::pair<int, uint16_t>> byCount;
        for (const auto& [colour, n] : counts)
            byCount.push_back({n, colour});
        std::sort(byCount.begin(), byCount.end(),
                  [](const auto& a, const auto& b)
                  { return a.first != b.first ? a.first > b.first : a.second < b.second; });
        for (const auto& entry : byCount)
            palette.push_back(entry.second);
        return palette;
    }
    std::vector<Box> boxes(1);
    boxes[0].colours.assign(counts.begin(), counts.end());
    while (boxes.size() < 255)
    {
        // Split the box with the most colours spread widest, at its weighted median.
        size_t pick = boxes.size();
        int pickRange = 0;
        for (size_t i = 0; i < boxes.size(); ++i)
        {
            const int range =
                boxes[i].colours.size() > 1 ? boxes[i].Range(boxes[i].WidestChannel()) : 0;
            // Boxes of one colour have range 0 and are never picked; on a tie the earlier box
            // wins, which keeps the result repeatable.
            if (range > pickRange)
            {
                pick = i;
                pickRange = range;
            }
        }
        if (pick == boxes.size())
            break;
        Box& box = boxes[pick];
        const int c = box.WidestChannel();
        std::sort(box.colours.begin(), box.colours.end(),
                  [c](const auto& a, const auto& b)
                  {
                      return Channel(a.first, c) != Channel(b.first, c)
                                 ? Channel(a.first, c) < Channel(b.first, c)
                                 : a.first < b.first;
                  });
        long total = 0;
        for (const auto& entry : box.colours)
            total += entry.second;
        long seen = 0;
        size_t cut = 1;
        // Stops once the lower part holds half the pixels: counts 5, 1, 1, 1 give cut 1.
        for (; cut < box.colours.size(); ++cut)
        {
            seen += box.colours[cut - 1].second;
            if (seen * 2 >= total)
                break;
        }
        // Keeps both parts non-empty. Counts 1, 1, 1, 5 reach half only with the last colour, so
        // the loop ends at 4 and the cut becomes 3.
        cut = std::clamp<size_t>(cut, 1, box.colours.size() - 1);
        Box upper;
        upper.colours.assign(box.colours.begin() + long(cut), box.colours.end());
        box.colours.resize(cut);
        // May move the boxes in memory, so `box` must not be used after this.
        boxes.push_back(std::move(upper));
    }
    for (const Box& box : boxes)
        palette.push_back(box.Mean());
    return palette;
}

uint8_t NearestEntry(const GtxPalette& palette, uint16_t colour)
{
    // Starts at 1 so that a visible pixel never takes the key's index. Equal distances keep the
    // lower entry.
    size_t best = 1;
    for (size_t k = 2; k < palette.size(); ++k)
        if (Distance565(palette[k], colour) < Distance565(palette[best], colour))
            best = k;
    return uint8_t(best);
}

Bytes WriteKeyedGtx(int width, int height, const std::vector<uint16_t>& pixels,
                    const std::vector<uint8_t>& keyed)
{
    const GtxPalette palette = ChooseKeyedPalette(pixels, keyed);
    // Remembers the answer per colour, so the palette is searched once for each distinct colour
    // rather than for each pixel.
    std::map<uint16_t, uint8_t> index;
    std::vector<uint8_t> indices(pixels.size(), 0);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        if (keyed[i])
            continue;
        auto found = index.find(pixels[i]);
        if (found == index.end())
            found = index.emplace(pixels[i], NearestEntry(palette, pixels[i])).first;
        indices[i] = found->second;
    }
    return WriteGtxPaletted(width, height, {palette}, indices);
}
