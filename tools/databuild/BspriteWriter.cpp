/*
 * Serialises a BspriteDesc into one byte buffer, block after block: modules, references, frames,
 * steps and animations, each led by its 16-bit count. The flags word near the start decides which
 * optional parts follow, and the same bits steer the branches here, so the two cannot disagree.
 * Nothing is range-checked; values too wide for their field are cut.
 */
#include "databuild/BspriteWriter.h"

#include "databuild/PutBytes.h"

Bytes WriteBsprite(const BspriteDesc& d)
{
    Bytes out;
    PutU16(out, 0);
    PutU32(out, d.flags);
    PutU16(out, static_cast<uint32_t>(d.modules.size()));
    for (const BspriteModule& m : d.modules)
    {
        if (d.flags & 0x20)
        {
            PutU16(out, static_cast<uint16_t>(m.x));
            PutU16(out, static_cast<uint16_t>(m.y));
        }
        if (d.flags & 0x10)
        {
            PutU16(out, static_cast<uint16_t>(m.w));
            PutU16(out, static_cast<uint16_t>(m.h));
        }
    }
    PutU16(out, static_cast<uint32_t>(d.refs.size()));
    for (const BspriteRef& r : d.refs)
    {
        // The index is split: its low 8 bits have their own byte and bits 8 and 9 go to bits 6 and
        // 7 here. Frame 700 (0x2BC) with a horizontal flip gives 0xBC and 0x91.
        uint8_t flags = static_cast<uint8_t>((r.flags & 0x0F) | (r.bFrame ? 0x10 : 0) |
                                             ((r.index >> 8) & 3) << 6);
        PutU8(out, r.index & 0xFF);
        if (d.flags & 0x400)
        {
            PutU16(out, static_cast<uint16_t>(r.dx));
            PutU16(out, static_cast<uint16_t>(r.dy));
        }
        else
        {
            // In the short form offsets must lie in -128..127.
            PutU8(out, static_cast<uint8_t>(r.dx));
            PutU8(out, static_cast<uint8_t>(r.dy));
        }
        PutU8(out, flags);
    }
    PutU16(out, static_cast<uint32_t>(d.frames.size()));
    for (const BspriteFrame& f : d.frames)
    {
        PutU8(out, f.refCount);
        PutU8(out, 0);
        PutU16(out, static_cast<uint16_t>(f.firstRef));
    }
    // The rectangles form a block of their own after all the frame records.
    if (!(d.flags & 0x1000))
    {
        for (const BspriteFrame& f : d.frames)
        {
            PutU16(out, 0);
            PutU8(out, f.width);
            PutU8(out, f.height);
        }
    }
    // Missing words are written as 0, so the block still holds one for each frame.
    if (d.flags & 0x2000)
        for (size_t i = 0; i < d.frames.size(); ++i)
            PutU32(out, i < d.frameExtra.size() ? d.frameExtra[i] : 0);
    PutU16(out, static_cast<uint32_t>(d.steps.size()));
    for (const BspriteStep& s : d.steps)
    {
        PutU8(out, s.frame);
        PutU8(out, s.duration);
        PutU8(out, static_cast<uint8_t>(s.dx));
        PutU8(out, static_cast<uint8_t>(s.dy));
        PutU8(out, s.flags);
    }
    PutU16(out, static_cast<uint32_t>(d.anims.size()));
    for (const BspriteAnim& a : d.anims)
    {
        PutU8(out, a.stepCount);
        PutU8(out, 0);
        PutU16(out, static_cast<uint16_t>(a.firstStep));
    }
    return out;
}
