/*
 * Loads an animation from a memory stream: the file header and type word are checked, then each
 * track's header and keys are read into the animation. Parsing works directly on the caller's
 * object, which is emptied first and again on failure, so no half-read tracks remain. The name is
 * set only after success.
 */
#include "graphics/model/M3DAnimReader.h"
#include "app/CMemoryStream.h"
#include "graphics/model/CM3DAnimTrack.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DReader.h"
#include <cstdio>
#include <cstring>

namespace
{
constexpr int32_t kMaxKeys = 32767; // the track keeps a 16-bit capacity

bool ReadM3DTrack(CM3DReader& r, CM3DAnimation& animation)
{
    char name[kM3DNameSize];
    int32_t keyCount = 0;
    if (!r.ReadName(name) || !r.Skip(12) || !r.ReadS32(keyCount) ||
        !r.Require(keyCount, kM3DKeyRecordSize, "keys"))
        return false;
    if (std::strlen(name) >= size_t(CM3DAnimTrack::kNameSize))
        return r.Fail("track name longer than 23 characters");
    // The count is narrowed to int16_t below, where 32768 would turn into -32768.
    if (keyCount > kMaxKeys)
        return r.Fail("more than 32767 keys");
    CM3DAnimTrack* track = new CM3DAnimTrack(name, int16_t(keyCount));
    // The track joins the animation before its keys are read, so a failure half-way leaves it to
    // the DeleteTracks call in ReadM3DAnimation.
    animation.AddTrack(track);
    for (int32_t k = 0; k < keyCount; ++k)
    {
        int16_t values[12];
        int32_t time = 0;
        for (int16_t& v : values)
        {
            if (!r.ReadS16(v))
                return false;
        }
        if (!r.ReadS32(time))
            return false;
        track->AddKey(values, time);
    }
    return true;
}
} // namespace

int ReadM3DAnimation(CM3DReader& r, CM3DAnimation& animation)
{
    animation.DeleteTracks();
    M3DFileHeader header;
    int32_t type = -1, trackCount = 0;
    char name[kM3DNameSize];
    bool ok = r.ReadFileHeader(header) && r.ReadS32(type);
    if (ok && type != kM3DAnimType)
        ok = r.Fail("not an animation file (type word)");
    // Each step runs only while ok holds, so the first failure skips the rest and the track loop.
    ok = ok && r.ReadName(name) && r.ReadS32(trackCount) &&
         r.Require(trackCount, kM3DTrackHeaderSize, "tracks");
    for (int32_t t = 0; ok && t < trackCount; ++t)
        ok = ReadM3DTrack(r, animation);
    if (!ok)
    {
        animation.DeleteTracks();
        return kM3DFail;
    }
    animation.UpdateLength();
    return 0;
}

int LoadM3DAnimation(const char* szPath, CM3DAnimation* pAnimation)
{
    if (!pAnimation)
        return kM3DFail;
    CMemoryStream stream(szPath);
    CM3DReader reader(stream.GetBuffer(), size_t(stream.GetSize()), szPath);
    if (stream.IsEmpty())
    {
        reader.FailMissing();
        return kM3DFail;
    }
    if (ReadM3DAnimation(reader, *pAnimation) != 0)
        return kM3DFail;
    std::snprintf(pAnimation->m_szName, sizeof pAnimation->m_szName, "%s", szPath);
    return 0;
}
