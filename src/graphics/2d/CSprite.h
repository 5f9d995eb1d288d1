// A sprite: an 8-bit atlas (colour key 0xF81F) cut into modules, frames composed of
// module references, and timed animations, read from "<name>.bsprite" and "<name>.gtx".
// Ten animation slots run independent animations of the same sprite.
#pragma once
#include "graphics/2d/CPalettedImage.h"

#include <cstdint>
#include <memory>
#include <vector>

class CGraphics;

class CSprite
{
public:
    static constexpr int kSlotCount = 10;
    // Header flags of the description file.
    static constexpr uint32_t kFlagModuleSizes = 0x10;
    static constexpr uint32_t kFlagModulePositions = 0x20;
    static constexpr uint32_t kFlagLongReferences = 0x400;
    static constexpr uint32_t kFlagNoFrameRects = 0x1000;
    static constexpr uint32_t kFlagFrameExtra = 0x2000;
    // Reference flags (byte 5).
    static constexpr uint8_t kRefFrame = 0x10;

    CSprite() = default; // empty; call LoadData and LoadImage
    explicit CSprite(const char* szName);

    // Back to the empty state: no description, no atlas, slots on animation 0.
    void InitEmpty();

    // Reads and checks "<name>.bsprite"; a missing or malformed file is logged and leaves
    // the sprite without modules, frames and animations.
    bool LoadData(const char* szName);
    // Reads "<name>.gtx" as the atlas with colour key 0xF81F; refused (logged) when it
    // is bad or a module lies outside it.
    bool LoadImage(const char* szName);
    void Reload(const char* szName);
    // Parses a description held in memory; szName names it in messages.
    bool Parse(const uint8_t* pData, size_t size, const char* szName);

    void PaintFrame(CGraphics& g, int frame, int x, int y, int flags) const;
    void PaintFrameModule(CGraphics& g, int frame, int ref, int x, int y, int flags) const;
    void PaintModule(CGraphics& g, int module, int x, int y, int flags) const;

    void SetAnim(int slot, int anim, bool bLoop);
    int PaintAnim(CGraphics& g, int slot, int x, int y, int flags);
    int PaintAnimSlot0(CGraphics& g, int x, int y) { return PaintAnim(g, 0, x, y, 0); }
    void PaintAnimFrame(CGraphics& g, int anim, int step, int x, int y, int flags) const;
    bool IsAnimFinished(int slot) const;
    void SetAnim34() { SetAnim(0, 34, true); }

    void SetPalette(int palette) { m_nPalette = palette; }
    int GetAnimFrameFrame(int anim, int step) const;
    // The size of the frame an animation shows in a step.
    int GetAnimFrameWidth(int anim, int step = 0) const
    {
        return GetFrameWidth(GetAnimFrameFrame(anim, step));
    }
    int GetAnimFrameHeight(int anim, int step = 0) const
    {
        return GetFrameHeight(GetAnimFrameFrame(anim, step));
    }
    int GetAnimLength(int anim) const;
    int GetRefDx(int frame, int i) const;
    int GetRefDy(int frame, int i) const;
    int GetFrameWidth(int frame) const;
    int GetFrameHeight(int frame) const;
    int GetModule0Width() const;
    int GetModule0Height() const;
    // Copies count bytes from pSource + offset to pDestination (the fourth word is ignored).
    static void CopyBytes(const uint8_t* pSource, int offset, uint8_t* pDestination, int,
                          int count);

    int GetModuleCount() const { return m_nModuleCount; }
    int GetFrameCount() const { return static_cast<int>(m_auFrameRefCount.size()); }
    int GetReferenceCount() const { return static_cast<int>(m_aModuleRefs.size() / 6); }
    int GetAnimCount() const { return static_cast<int>(m_auAnimStepCount.size()); }
    CPalettedImage* GetAtlas() const { return m_pAtlas.get(); }

    int32_t m_nPalette = 0;

private:
    void Clear();
    int FirstRef(int frame) const { return m_anFrameFirstRef[frame]; }
    const uint8_t* Ref(int index) const { return &m_aModuleRefs[index * 6]; }
    const uint8_t* Step(int anim, int step) const;
    bool IsFrame(int frame) const { return frame >= 0 && frame < GetFrameCount(); }
    bool IsSlot(int slot) const { return slot >= 0 && slot < kSlotCount; }

    int32_t m_nModuleCount = 0;
    std::vector<int16_t> m_anModuleX, m_anModuleY;
    std::vector<int16_t> m_anModuleW, m_anModuleH;
    std::vector<uint8_t> m_auFrameRefCount;
    std::vector<int16_t> m_anFrameFirstRef;
    std::vector<uint8_t> m_aFrameRects; // 4 bytes per frame: 2 unused, width, height
    std::vector<uint8_t> m_aFrameExtra; // 4 bytes per frame, kept as read
    std::vector<uint8_t> m_aModuleRefs; // 6 bytes: index, dx, dy, flags
    std::vector<uint8_t> m_auAnimStepCount;
    std::vector<int16_t> m_anAnimFirstStep;
    std::vector<uint8_t> m_aAnimSteps; // 5 bytes: frame, duration, dx, dy, flags
    std::unique_ptr<CPalettedImage> m_pAtlas;
    int32_t m_anSlotAnim[kSlotCount] = {};
    int32_t m_anSlotStep[kSlotCount] = {};
    int32_t m_anSlotTime[kSlotCount] = {};
    uint8_t m_abSlotLoop[kSlotCount] = {};
};
