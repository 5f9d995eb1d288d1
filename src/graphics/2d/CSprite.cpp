/*
 * Turns a sprite description and its atlas into drawable frames and animations. Parse copies the
 * description into flat tables and checks each index in them, so the paint methods can follow a
 * step to its frame, a frame to its references and a reference to a module or nested frame without
 * testing the links again. LoadData has to run before LoadImage, which tests the atlas against the
 * module rectangles. Animation slots hold just numbers and survive a reload; Step turns a number
 * that no longer fits into null.
 */
#include "graphics/2d/CSprite.h"

#include "app/ByteOrder.h"
#include "app/CMemoryStream.h"
#include "app/CResourcePackList.h"
#include "app/Log.h"
#include "graphics/2d/CGraphics.h"

#include <cstring>
#include <string>

namespace
{
// Bounds-checked little-endian reader over the description bytes.
struct Cursor
{
    const uint8_t* p;
    size_t size;
    size_t at = 0;

    // Written as a subtraction so that a large n cannot wrap the sum at + n. It relies on at never
    // passing size, which holds because the read methods below check nothing and are called after
    // a matching Has.
    bool Has(size_t n) const { return n <= size - at; }
    uint8_t U8() { return p[at++]; }
    int16_t S16()
    {
        int16_t v = static_cast<int16_t>(LoadU16LE(p + at));
        at += 2;
        return v;
    }
    uint16_t U16() { return static_cast<uint16_t>(S16()); }
    uint32_t U32()
    {
        uint32_t v = LoadU32LE(p + at);
        at += 4;
        return v;
    }
    void Bytes(std::vector<uint8_t>& out, size_t n)
    {
        out.assign(p + at, p + at + n);
        at += n;
    }
};

// Reads a U16 count and that many ranges (count U8, unused U8, first S16) of a table of
// limit entries. Returns null, or the fault: truncated, or a range leaving the table.
const char* ReadRanges(Cursor& c, int limit, std::vector<uint8_t>& counts,
                       std::vector<int16_t>& firsts, const char* truncated, const char* beyond)
{
    if (!c.Has(2))
        return truncated;
    const int n = c.U16();
    // Each entry takes four bytes, and the whole table is checked once so the loop can read
    // unchecked.
    if (!c.Has(size_t(n) * 4))
        return truncated;
    counts.resize(n);
    firsts.resize(n);
    for (int i = 0; i < n; ++i)
    {
        counts[i] = c.U8();
        c.U8();
        firsts[i] = c.S16();
        // The sum is done in int and cannot overflow. With limit 15, first 10 and count 5 pass,
        // while first 11 and count 5 are refused; an empty range may start at limit itself.
        if (firsts[i] < 0 || firsts[i] + counts[i] > limit)
            return beyond;
    }
    return nullptr;
}

// Reference flags to image transform; bit 4 rotates clockwise, then the flips mirror.
constexpr int kTransformOfFlags[8] = {
    CGraphics::TRANSFORM_NONE,           CGraphics::TRANSFORM_FLIP_H,
    CGraphics::TRANSFORM_FLIP_V,         CGraphics::TRANSFORM_ROT180,
    CGraphics::TRANSFORM_ROT90,          CGraphics::TRANSFORM_TRANSPOSE,
    CGraphics::TRANSFORM_ANTI_TRANSPOSE, CGraphics::TRANSFORM_ROT270};

// The index has ten bits: byte 0 holds the low eight and the top two bits of the flag byte are
// bits 8 and 9. Byte 0 = 0x05 with flags 0x40 gives 0x105, entry 261.
int RefIndex(const uint8_t* r)
{
    return r[0] | (r[5] >> 6) << 8;
}

int16_t RefS16(const uint8_t* r, int at)
{
    return static_cast<int16_t>(LoadU16LE(r + at));
}

// Frames reached through frame references must not lead back to themselves.
bool HasCycle(const std::vector<uint8_t>& counts, const std::vector<int16_t>& first,
              const std::vector<uint8_t>& refs)
{
    const size_t frames = counts.size();
    // Depth-first walk with its own stack, so deeply nested frames cannot exhaust the call stack.
    // A finished frame is not entered again, which keeps the work proportional to the number of
    // references. Reference targets must already be range-checked, because they index state
    // directly.
    std::vector<uint8_t> state(frames, 0); // 0 new, 1 on the path, 2 done
    std::vector<std::pair<int, int>> stack;
    for (size_t start = 0; start < frames; ++start)
    {
        if (state[start] != 0)
            continue;
        stack.push_back({static_cast<int>(start), 0});
        state[start] = 1;
        while (!stack.empty())
        {
            auto& [frame, next] = stack.back();
            if (next == counts[frame])
            {
                state[frame] = 2;
                stack.pop_back();
                continue;
            }
            // next moves on before anything is pushed: the parent then resumes at its following
            // reference, and push_back may relocate the stack and leave frame and next dangling.
            const uint8_t* r = &refs[(first[frame] + next++) * 6];
            if (!(r[5] & CSprite::kRefFrame))
                continue;
            int target = RefIndex(r);
            // A target still on the path is an ancestor of the current frame, or the frame itself.
            // One in state 2 is merely shared by several frames, which is allowed.
            if (state[target] == 1)
                return true;
            if (state[target] == 0)
            {
                state[target] = 1;
                stack.push_back({target, 0});
            }
        }
    }
    return false;
}
} // namespace

CSprite::CSprite(const char* szName)
{
    LoadData(szName);
    LoadImage(szName);
}

void CSprite::InitEmpty()
{
    Clear();
    m_pAtlas.reset();
    m_nPalette = 0;
    for (int i = 0; i < kSlotCount; ++i)
    {
        m_anSlotAnim[i] = m_anSlotStep[i] = m_anSlotTime[i] = 0;
        m_abSlotLoop[i] = 0;
    }
}

// Empties the description but leaves the atlas, the palette number and the slots alone. With all
// counts at zero, the range checks in the paint and query methods turn every request away.
void CSprite::Clear()
{
    m_nModuleCount = 0;
    m_anModuleX.clear();
    m_anModuleY.clear();
    m_anModuleW.clear();
    m_anModuleH.clear();
    m_auFrameRefCount.clear();
    m_anFrameFirstRef.clear();
    m_aFrameRects.clear();
    m_aFrameExtra.clear();
    m_aModuleRefs.clear();
    m_auAnimStepCount.clear();
    m_anAnimFirstStep.clear();
    m_aAnimSteps.clear();
}

bool CSprite::LoadData(const char* szName)
{
    std::string file = std::string(szName) + ".bsprite";
    CMemoryStream stream(file.c_str());
    if (stream.IsEmpty())
    {
        LogMissingResource("%s: missing or empty sprite description", file.c_str());
        Clear();
        return false;
    }
    return Parse(stream.GetBuffer(), static_cast<size_t>(stream.GetSize()), file.c_str());
}

bool CSprite::Parse(const uint8_t* pData, size_t size, const char* szName)
{
    // Old tables go first, and each failure clears again, so a refused description never leaves a
    // half-filled sprite behind.
    Clear();
    Cursor c{pData, size};
    auto fail = [&](const char* what)
    {
        LogError("%s: %s", szName, what);
        Clear();
        return false;
    };
    // Two bytes that are skipped, four of flags and two of module count.
    if (!c.Has(8))
        return fail("truncated header");
    c.U16();
    const uint32_t flags = c.U32();
    const int modules = c.U16();
    const bool bPos = flags & kFlagModulePositions, bSize = flags & kFlagModuleSizes;
    // A module takes 0, 4 or 8 bytes depending on the two flags; ten modules with both positions
    // and sizes need 80.
    if (!c.Has(size_t(modules) * ((bPos ? 4 : 0) + (bSize ? 4 : 0))))
        return fail("truncated modules");
    // Values the file does not carry stay 0. A module without a size is therefore never drawn and
    // is not tested against the atlas.
    m_anModuleX.assign(modules, 0);
    m_anModuleY.assign(modules, 0);
    m_anModuleW.assign(modules, 0);
    m_anModuleH.assign(modules, 0);
    for (int i = 0; i < modules; ++i)
    {
        if (bPos)
        {
            m_anModuleX[i] = c.S16();
            m_anModuleY[i] = c.S16();
        }
        if (bSize)
        {
            m_anModuleW[i] = c.S16();
            m_anModuleH[i] = c.S16();
        }
    }

    if (!c.Has(2))
        return fail("truncated module references");
    const int refs = c.U16();
    const bool bLong = flags & kFlagLongReferences;
    if (!c.Has(size_t(refs) * (bLong ? 6 : 4)))
        return fail("truncated module references");
    // Both file forms are stored as six bytes, so Ref, RefIndex and RefS16 need to know a single
    // layout.
    m_aModuleRefs.resize(size_t(refs) * 6);
    for (int i = 0; i < refs; ++i)
    {
        uint8_t* r = &m_aModuleRefs[i * 6];
        if (bLong)
        {
            for (int b = 0; b < 6; ++b)
                r[b] = c.U8();
        }
        else
        {
            // Short form: index, int8 dx, int8 dy, flags.
            r[0] = c.U8();
            // The offset is sign-extended before it is split into two little-endian bytes. 0xFB
            // becomes -5, stored as FB FF, which RefS16 reads back as -5; without the int8_t cast
            // it would be 251.
            int16_t dx = static_cast<int8_t>(c.U8());
            int16_t dy = static_cast<int8_t>(c.U8());
            r[5] = c.U8();
            r[1] = static_cast<uint8_t>(dx);
            r[2] = static_cast<uint8_t>(dx >> 8);
            r[3] = static_cast<uint8_t>(dy);
            r[4] = static_cast<uint8_t>(dy >> 8);
        }
    }

    if (const char* error =
            ReadRanges(c, refs, m_auFrameRefCount, m_anFrameFirstRef, "truncated frames",
                       "frame references beyond the reference table"))
        return fail(error);
    const int frames = static_cast<int>(m_auFrameRefCount.size());
    if (!(flags & kFlagNoFrameRects))
    {
        if (!c.Has(size_t(frames) * 4))
            return fail("truncated frame rectangles");
        c.Bytes(m_aFrameRects, size_t(frames) * 4);
    }
    if (flags & kFlagFrameExtra)
    {
        if (!c.Has(size_t(frames) * 4))
            return fail("truncated frame data");
        c.Bytes(m_aFrameExtra, size_t(frames) * 4);
    }

    if (!c.Has(2))
        return fail("truncated animation steps");
    const int steps = c.U16();
    if (!c.Has(size_t(steps) * 5))
        return fail("truncated animation steps");
    c.Bytes(m_aAnimSteps, size_t(steps) * 5);
    if (const char* error =
            ReadRanges(c, steps, m_auAnimStepCount, m_anAnimFirstStep, "truncated animations",
                       "animation steps beyond the step table"))
        return fail(error);

    // References precede the frame table in the data, so their targets can be checked only now
    // that both counts are known. The frame flag decides which of the two counts is the limit.
    for (int i = 0; i < refs; ++i)
    {
        const uint8_t* r = Ref(i);
        if (RefIndex(r) >= ((r[5] & kRefFrame) ? frames : modules))
            return fail("module reference to a missing module or frame");
    }
    // The frame number of a step is a single byte, so animations can reach frames 0 to 255 only.
    for (int i = 0; i < steps; ++i)
        if (m_aAnimSteps[i * 5] >= frames)
            return fail("animation step shows a missing frame");
    // Must follow the target check, since HasCycle indexes by target. PaintFrameModule calls
    // itself for nested frames and would not end on a cycle.
    if (HasCycle(m_auFrameRefCount, m_anFrameFirstRef, m_aModuleRefs))
        return fail("frames that contain themselves");
    m_nModuleCount = modules;
    return true;
}

bool CSprite::LoadImage(const char* szName)
{
    std::string file = std::string(szName) + ".gtx";
    // The old atlas is dropped before anything can fail, so after a false return there is no atlas
    // and PaintModule draws nothing.
    m_pAtlas.reset();
    CMemoryStream stream(file.c_str());
    if (stream.IsEmpty())
    {
        LogMissingResource("%s: missing sprite atlas", file.c_str());
        return false;
    }
    auto atlas = std::make_unique<CPalettedImage>(stream, file.c_str());
    stream.Close();
    if (atlas->IsEmpty())
        return false;
    for (int i = 0; i < m_nModuleCount; ++i)
    {
        // PaintModule skips modules without an area, so their position does not matter here.
        if (m_anModuleW[i] <= 0 || m_anModuleH[i] <= 0)
            continue;
        if (m_anModuleX[i] < 0 || m_anModuleY[i] < 0 ||
            m_anModuleX[i] + m_anModuleW[i] > atlas->m_uWidth ||
            m_anModuleY[i] + m_anModuleH[i] > atlas->m_uHeight)
        {
            LogError("%s: module %d lies outside the %dx%d atlas", file.c_str(), i, atlas->m_uWidth,
                     atlas->m_uHeight);
            return false;
        }
    }
    atlas->SetColorKey(0xF81F);
    // The atlas is adopted only after every module has passed; DrawRegion is thus never asked for
    // a rectangle outside it.
    m_pAtlas = std::move(atlas);
    return true;
}

// Slots and palette number are kept, so running animations continue at their current step with the
// new data.
void CSprite::Reload(const char* szName)
{
    m_pAtlas.reset();
    LoadData(szName);
    LoadImage(szName);
}

void CSprite::PaintFrame(CGraphics& g, int frame, int x, int y, int flags) const
{
    if (!IsFrame(frame))
        return;
    // References are drawn in table order.
    for (int i = 0; i < m_auFrameRefCount[frame]; ++i)
        PaintFrameModule(g, frame, i, x, y, flags);
}

void CSprite::PaintFrameModule(CGraphics& g, int frame, int i, int x, int y, int flags) const
{
    if (!IsFrame(frame))
        return;
    int index = FirstRef(frame) + i;
    if (index < 0 || index >= GetReferenceCount())
        return;
    const uint8_t* r = Ref(index);
    int target = RefIndex(r);
    int dx = RefS16(r, 1), dy = RefS16(r, 3);
    // Offsets are mirrored about the point passed in: with x 100 and dx 10, a horizontal flip
    // gives 90 instead of 110.
    x = (flags & 1) ? x - dx : x + dx;
    y = (flags & 2) ? y - dy : y + dy;
    // Exclusive or lets two equal flips cancel: a mirrored reference inside a mirrored frame is
    // drawn unmirrored.
    int combined = flags ^ (r[5] & 0x0F);
    if (r[5] & kRefFrame)
    {
        // The nested frame receives the combined flags, so its own offsets and modules are
        // mirrored as well.
        for (int j = 0; j < m_auFrameRefCount[target]; ++j)
            PaintFrameModule(g, target, j, x, y, combined);
        return;
    }
    // A mirrored module ends at the mirrored offset: move by its drawn extent.
    bool bRotated = combined & 4;
    // Tests the flags passed in, not the combined ones, because a flip set by the reference itself
    // changes the picture within its box and does not move the box. For x 100, dx 10 and width 20,
    // the unflipped module covers 110 to 130 and the flipped one starts at 100 - 10 - 20 = 70 and
    // covers 70 to 90. A rotated module is as wide as it was high.
    if (flags & 1)
        x -= bRotated ? m_anModuleH[target] : m_anModuleW[target];
    if (flags & 2)
        y -= bRotated ? m_anModuleW[target] : m_anModuleH[target];
    PaintModule(g, target, x, y, combined);
}

void CSprite::PaintModule(CGraphics& g, int module, int x, int y, int flags) const
{
    if (module < 0 || module >= m_nModuleCount || !m_pAtlas)
        return;
    int w = m_anModuleW[module], h = m_anModuleH[module];
    if (w <= 0 || h <= 0)
        return;
    // The low three flag bits select the transform: 3, both flips, becomes ROT180, and 5, a
    // rotation plus a horizontal flip, becomes TRANSPOSE.
    g.DrawRegion(*m_pAtlas, m_anModuleX[module], m_anModuleY[module], w, h,
                 kTransformOfFlags[flags & 7], x, y, m_nPalette);
}

// Restarts the slot even when it already runs this animation, so calling it before each paint
// would hold the animation at its first step. The number is not checked here; for an unknown one
// PaintAnim draws nothing and IsAnimFinished stays false.
void CSprite::SetAnim(int slot, int anim, bool bLoop)
{
    if (!IsSlot(slot))
        return;
    m_anSlotAnim[slot] = anim;
    m_anSlotStep[slot] = 0;
    m_anSlotTime[slot] = 0;
    m_abSlotLoop[slot] = bLoop ? 1 : 0;
}

const uint8_t* CSprite::Step(int anim, int step) const
{
    if (anim < 0 || anim >= GetAnimCount() || step < 0 || step >= m_auAnimStepCount[anim])
        return nullptr;
    // Steps of all animations share one table: with first step 12, step 3 starts at byte 15 * 5 =
    // 75.
    return &m_aAnimSteps[(m_anAnimFirstStep[anim] + step) * 5];
}

void CSprite::PaintAnimFrame(CGraphics& g, int anim, int step, int x, int y, int flags) const
{
    const uint8_t* s = Step(anim, step);
    if (!s)
        return;
    // The step offset is mirrored like a reference offset. No extent is subtracted here, because
    // PaintFrameModule does that for each module.
    int dx = static_cast<int8_t>(s[2]), dy = static_cast<int8_t>(s[3]);
    x = (flags & 1) ? x - dx : x + dx;
    y = (flags & 2) ? y - dy : y + dy;
    PaintFrame(g, s[0], x, y, flags ^ (s[4] & 0x0F));
}

// Paints the current step and then advances the slot's clock by one, so durations count calls and
// not milliseconds. The result is the step the next call will paint.
int CSprite::PaintAnim(CGraphics& g, int slot, int x, int y, int flags)
{
    if (!IsSlot(slot))
        return 0;
    const int anim = m_anSlotAnim[slot];
    const uint8_t* s = Step(anim, m_anSlotStep[slot]);
    if (!s)
        return m_anSlotStep[slot];
    PaintAnimFrame(g, anim, m_anSlotStep[slot], x, y, flags);
    // A step of duration 3 is painted three times before the slot moves on; durations 0 and 1 both
    // give one paint.
    if (++m_anSlotTime[slot] >= s[1])
    {
        // When a non-looping animation runs out, the step returns to the last one but the time is
        // not reset. IsAnimFinished depends on that used-up time.
        if (++m_anSlotStep[slot] < m_auAnimStepCount[anim])
            m_anSlotTime[slot] = 0;
        else if (m_abSlotLoop[slot])
            m_anSlotStep[slot] = m_anSlotTime[slot] = 0;
        else
            m_anSlotStep[slot] = m_auAnimStepCount[anim] - 1;
    }
    return m_anSlotStep[slot];
}

// Looping slots never finish. For others, a last step of duration 2 reports true after its second
// paint, and the picture stays paintable afterwards.
bool CSprite::IsAnimFinished(int slot) const
{
    if (!IsSlot(slot) || m_abSlotLoop[slot])
        return false;
    const int anim = m_anSlotAnim[slot];
    const uint8_t* s = Step(anim, m_anSlotStep[slot]);
    return s && m_anSlotStep[slot] == m_auAnimStepCount[anim] - 1 && m_anSlotTime[slot] >= s[1];
}

// A missing step yields 0, which is also the number of the first frame, so the size getters then
// report that frame's size.
int CSprite::GetAnimFrameFrame(int anim, int step) const
{
    const uint8_t* s = Step(anim, step);
    return s ? s[0] : 0;
}

int CSprite::GetAnimLength(int anim) const
{
    return anim >= 0 && anim < GetAnimCount() ? m_auAnimStepCount[anim] : 0;
}

// Gives the stored offset without any mirroring; for a nested frame it is the offset of the
// reference, not of the modules inside.
int CSprite::GetRefDx(int frame, int i) const
{
    if (!IsFrame(frame) || i < 0 || i >= m_auFrameRefCount[frame])
        return 0;
    return RefS16(Ref(FirstRef(frame) + i), 1);
}

int CSprite::GetRefDy(int frame, int i) const
{
    if (!IsFrame(frame) || i < 0 || i >= m_auFrameRefCount[frame])
        return 0;
    return RefS16(Ref(FirstRef(frame) + i), 3);
}

// Reports 0 when the description came without frame rectangles. Sizes are single bytes, 0 to 255;
// the width of frame 3 is byte 14.
int CSprite::GetFrameWidth(int frame) const
{
    return IsFrame(frame) && !m_aFrameRects.empty() ? m_aFrameRects[frame * 4 + 2] : 0;
}

int CSprite::GetFrameHeight(int frame) const
{
    return IsFrame(frame) && !m_aFrameRects.empty() ? m_aFrameRects[frame * 4 + 3] : 0;
}

int CSprite::GetModule0Width() const
{
    return m_nModuleCount > 0 ? m_anModuleW[0] & 0xFF : 0;
}

int CSprite::GetModule0Height() const
{
    return m_nModuleCount > 0 ? m_anModuleH[0] & 0xFF : 0;
}

// The offset is in bytes, and the two ranges must not overlap because memcpy is used. A zero or
// negative count copies nothing.
void CSprite::CopyBytes(const uint8_t* pSource, int offset, uint8_t* pDestination, int, int count)
{
    if (count > 0)
        std::memcpy(pDestination, pSource + offset, size_t(count));
}
