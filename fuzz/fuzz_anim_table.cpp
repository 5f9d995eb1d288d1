// The animation table the player states read: frame counts from any bytes are taken whole
// or refused without a change, and a clip read from any bytes sets every entry within what
// the animation clock holds and at no fewer frames than its states need.
#include "game/player/CAnimTable.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DReader.h"
#include "graphics/model/M3DAnimReader.h"

#include <cstdint>
#include <cstdlib>

namespace
{
void CheckEntries(const CAnimTable& table)
{
    for (int id = -1; id <= kAnimCount; ++id)
    {
        const AnimEntry& e = table.Get(id);
        if (e.m_nFrames < 1 || e.m_nFrames > kAnimMaxFrames ||
            e.m_nFrames != e.m_uLength / 1024 + 1)
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CAnimTable table;
    const size_t counts = size < size_t(kAnimCount) ? size : size_t(kAnimCount);
    // The first byte picks the size handed over, so that short and long tables are tried.
    const size_t handed = size > 0 && data[0] % 2 == 1 ? counts : size;
    if (table.SetFrameCounts(data, handed, "fuzz"))
    {
        for (int id = 0; id < kAnimCount; ++id)
            if (table.GetFrameCount(id) != data[id])
                std::abort();
    }
    else
    {
        for (int id = 0; id < kAnimCount; ++id)
            if (table.GetFrameCount(id) != 1)
                std::abort();
    }
    CheckEntries(table);

    if (size <= counts)
        return 0;
    CM3DAnimation clip;
    CM3DReader reader(data + counts, size - counts, "fuzz.anim");
    if (ReadM3DAnimation(reader, clip) == 0)
    {
        // The clip stands in every entry, as a short clip or a stand-in does: each keeps
        // the frames its states need.
        for (int id = 0; id < kAnimCount; ++id)
        {
            table.SetClip(id, &clip, clip.GetLength(), "fuzz.anim");
            if (table.Get(id).m_pClip != &clip ||
                table.GetFrameCount(id) < CAnimTable::GetMinFrames(id))
                std::abort();
        }
        CheckEntries(table);
    }
    return 0;
}
