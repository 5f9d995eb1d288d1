/*
 * Owns the tracks of a clip and passes one time value on to each. The stored m_nLength does not
 * follow AddTrack, so call UpdateLength once the tracks are in.
 */
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DAnimTrack.h"
#include <cstddef>

CM3DAnimation::~CM3DAnimation()
{
    DeleteTracks();
}

void CM3DAnimation::DeleteTracks()
{
    for (CM3DAnimTrack* t : m_tracks)
        delete t;
    m_tracks.clear();
    m_nLength = 0;
}

void CM3DAnimation::Evaluate(int32_t time)
{
    for (CM3DAnimTrack* t : m_tracks)
        t->Evaluate(time);
}

int32_t CM3DAnimation::GetLength() const
{
    // Starting from zero gives an empty clip length 0.
    int32_t length = 0;
    for (const CM3DAnimTrack* t : m_tracks)
    {
        if (t->GetDuration() > length)
            length = t->GetDuration();
    }
    return length;
}

void CM3DAnimation::AddTrack(CM3DAnimTrack* pTrack)
{
    if (pTrack)
        m_tracks.push_back(pTrack);
}

CM3DAnimTrack* CM3DAnimation::GetTrack(int i) const
{
    return i >= 0 && i < TrackCount() ? m_tracks[size_t(i)] : nullptr;
}
