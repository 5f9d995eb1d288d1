/*
 * Collects pictures as modules and describes how frames and animations use them, then turns the
 * lot into sprite files. The AddFrame calls append straight to m_desc, while modules and
 * animations wait in their own lists until Write lays them out. Frames refer to modules, and steps
 * to frames, by the index handed back when each was added.
 */
#include "databuild/CSpriteSheet.h"

#include "app/Log.h"
#include "databuild/KeyedPalette.h"

#include <algorithm>
#include <numeric>

namespace
{
constexpr int kAtlasWidth = 256;
} // namespace

int CSpriteSheet::AddModule(CPictureCanvas picture)
{
    m_aModules.push_back(std::move(picture));
    return int(m_aModules.size()) - 1;
}

int CSpriteSheet::AddFrame(const std::vector<Placement>& placements, int width, int height)
{
    // Pushed before the refs because it records where they start: with 5 refs present, a frame of
    // 2 placements stores {2, 5} and owns refs 5 and 6.
    m_desc.frames.push_back({uint8_t(placements.size()), int16_t(m_desc.refs.size()),
                             uint8_t(std::clamp(width, 0, 255)),
                             uint8_t(std::clamp(height, 0, 255))});
    for (const Placement& p : placements)
        m_desc.refs.push_back(
            {uint16_t(p.module), int16_t(p.dx), int16_t(p.dy), uint8_t(p.flags), false});
    return int(m_desc.frames.size()) - 1;
}

int CSpriteSheet::AddFrame(int module, int dx, int dy)
{
    const CPictureCanvas& m = m_aModules[size_t(module)];
    return AddFrame({{module, dx, dy, 0}}, m.GetWidth(), m.GetHeight());
}

void CSpriteSheet::ClearFrames()
{
    m_desc.frames.clear();
    m_desc.refs.clear();
    m_aAnims.clear();
}

void CSpriteSheet::SetAnim(int index, const std::vector<Step>& steps)
{
    if (int(m_aAnims.size()) <= index)
        m_aAnims.resize(size_t(index) + 1);
    m_aAnims[size_t(index)] = steps;
}

bool CSpriteSheet::Write(CDataSet& data, const std::string& name)
{
    return Write(data, name, name);
}

bool CSpriteSheet::Write(CDataSet& data, const std::string& name, const std::string& atlasName)
{
    // Shelf packing, tallest modules first, one transparent pixel between them.
    std::vector<int> order(m_aModules.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps modules of equal height in the order they were added, so the same
    // modules always pack the same way; sharing another sheet's atlas relies on this.
    std::stable_sort(
        order.begin(), order.end(),
        [this](int a, int b)
        { return m_aModules[size_t(a)].GetHeight() > m_aModules[size_t(b)].GetHeight(); });
    std::vector<BspriteModule> placed(m_aModules.size());
    int x = 0, y = 0, shelf = 0;
    for (int i : order)
    {
        const CPictureCanvas& m = m_aModules[size_t(i)];
        if (m.GetWidth() > kAtlasWidth)
        {
            LogError("%s: a module wider than the atlas", name.c_str());
            return false;
        }
        // The gap is not needed at the right edge: after a module 127 wide x is 128, and one of
        // 128 still fits exactly.
        if (x + m.GetWidth() > kAtlasWidth)
        {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        // Stored under the module's own index, not its packing position, so the refs stay valid.
        placed[size_t(i)] = {int16_t(x), int16_t(y), int16_t(m.GetWidth()), int16_t(m.GetHeight())};
        x += m.GetWidth() + 1;
        shelf = std::max(shelf, m.GetHeight());
    }

    m_desc.modules = placed;
    // Rebuilt from m_aAnims on each call, so a second Write does not append to the first.
    m_desc.steps.clear();
    m_desc.anims.clear();
    for (const std::vector<Step>& anim : m_aAnims)
    {
        m_desc.anims.push_back({uint8_t(anim.size()), int16_t(m_desc.steps.size())});
        for (const Step& s : anim)
            m_desc.steps.push_back({uint8_t(s.frame), uint8_t(s.duration), int8_t(s.dx),
                                    int8_t(s.dy), uint8_t(s.flags)});
    }
    if (!data.AddFile(name + ".bsprite", WriteBsprite(m_desc)))
        return false;
    if (atlasName != name)
        return true;
    // The last shelf is never added to y, so its height is added here; a sheet without modules
    // still gets one row.
    CPictureCanvas atlas = CPictureCanvas::Transparent(kAtlasWidth, std::max(1, y + shelf));
    for (size_t i = 0; i < m_aModules.size(); ++i)
        atlas.Paste(m_aModules[i], placed[i].x, placed[i].y);
    return data.AddFile(name + ".gtx", atlas.ToCoverageKeyedGtx());
}
