#include "databuild/BspriteWriter.h"

namespace
{
void Put8(Bytes& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
}

void Put16(Bytes& out, uint32_t v)
{
    Put8(out, v);
    Put8(out, v >> 8);
}

void Put32(Bytes& out, uint32_t v)
{
    Put16(out, v);
    Put16(out, v >> 16);
}
} // namespace

Bytes WriteBsprite(const BspriteDesc& d)
{
    Bytes out;
    Put16(out, 0);
    Put32(out, d.flags);
    Put16(out, static_cast<uint32_t>(d.modules.size()));
    for (const BspriteModule& m : d.modules)
    {
        if (d.flags & 0x20)
        {
            Put16(out, static_cast<uint16_t>(m.x));
            Put16(out, static_cast<uint16_t>(m.y));
        }
        if (d.flags & 0x10)
        {
            Put16(out, static_cast<uint16_t>(m.w));
            Put16(out, static_cast<uint16_t>(m.h));
        }
    }
    Put16(out, static_cast<uint32_t>(d.refs.size()));
    for (const BspriteRef& r : d.refs)
    {
        uint8_t flags = static_cast<uint8_t>((r.flags & 0x0F) | (r.bFrame ? 0x10 : 0) |
                                             ((r.index >> 8) & 3) << 6);
        Put8(out, r.index & 0xFF);
        if (d.flags & 0x400)
        {
            Put16(out, static_cast<uint16_t>(r.dx));
            Put16(out, static_cast<uint16_t>(r.dy));
        }
        else
        {
            Put8(out, static_cast<uint8_t>(r.dx));
            Put8(out, static_cast<uint8_t>(r.dy));
        }
        Put8(out, flags);
    }
    Put16(out, static_cast<uint32_t>(d.frames.size()));
    for (const BspriteFrame& f : d.frames)
    {
        Put8(out, f.refCount);
        Put8(out, 0);
        Put16(out, static_cast<uint16_t>(f.firstRef));
    }
    if (!(d.flags & 0x1000))
    {
        for (const BspriteFrame& f : d.frames)
        {
            Put16(out, 0);
            Put8(out, f.width);
            Put8(out, f.height);
        }
    }
    if (d.flags & 0x2000)
        for (size_t i = 0; i < d.frames.size(); ++i)
            Put32(out, i < d.frameExtra.size() ? d.frameExtra[i] : 0);
    Put16(out, static_cast<uint32_t>(d.steps.size()));
    for (const BspriteStep& s : d.steps)
    {
        Put8(out, s.frame);
        Put8(out, s.duration);
        Put8(out, static_cast<uint8_t>(s.dx));
        Put8(out, static_cast<uint8_t>(s.dy));
        Put8(out, s.flags);
    }
    Put16(out, static_cast<uint32_t>(d.anims.size()));
    for (const BspriteAnim& a : d.anims)
    {
        Put8(out, a.stepCount);
        Put8(out, 0);
        Put16(out, static_cast<uint16_t>(a.firstStep));
    }
    return out;
}
