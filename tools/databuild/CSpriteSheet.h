// Builds a ".bsprite" sprite and its keyed ".gtx" atlas from pictures drawn on transparent
// canvases: each picture becomes a module, frames place modules, animations time frames.
#pragma once
#include "databuild/BspriteWriter.h"
#include "databuild/CPictureCanvas.h"
#include "databuild/DataSet.h"

#include <string>
#include <vector>

class CSpriteSheet
{
public:
    struct Placement
    {
        int module, dx, dy, flags;
    };
    struct Step
    {
        int frame, duration, dx, dy, flags;
    };

    // A module of the picture's size; its index.
    int AddModule(CPictureCanvas picture);
    // A frame of placed modules with its rectangle's size; its index.
    int AddFrame(const std::vector<Placement>& placements, int width, int height);
    // A frame of one module at (dx, dy), sized as the module.
    int AddFrame(int module, int dx = 0, int dy = 0);
    // Animation index: the animations before it that were never set stay empty.
    void SetAnim(int index, const std::vector<Step>& steps);
    // Drops the frames and animations, keeping the modules (for another description of them).
    void ClearFrames();
    int GetFrameCount() const { return int(m_desc.frames.size()); }
    int GetModuleWidth(int module) const { return m_aModules[size_t(module)].GetWidth(); }

    // Packs the modules into an atlas (256 wide) and adds "<name>.bsprite" and "<name>.gtx".
    bool Write(CDataSet& data, const std::string& name);
    // The same description over the atlas of another sheet with the same modules: only
    // "<name>.bsprite" is added unless atlasName is name.
    bool Write(CDataSet& data, const std::string& name, const std::string& atlasName);

private:
    std::vector<CPictureCanvas> m_aModules;
    std::vector<std::vector<Step>> m_aAnims;
    BspriteDesc m_desc;
};
