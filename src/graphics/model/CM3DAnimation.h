// One animation clip: its tracks in file order, its length (the largest track duration)
// and its name (the path it was loaded from).
#pragma once
#include "graphics/model/M3DFormat.h"
#include <cstdint>
#include <vector>

class CM3DAnimTrack;

class CM3DAnimation
{
public:
    CM3DAnimation() = default;
    virtual ~CM3DAnimation();
    CM3DAnimation(const CM3DAnimation&) = delete;
    CM3DAnimation& operator=(const CM3DAnimation&) = delete;

    void Evaluate(int32_t time);
    int32_t GetLength() const;
    void UpdateLength() { m_nLength = GetLength(); }

    // Takes ownership.
    void AddTrack(CM3DAnimTrack* pTrack);
    CM3DAnimTrack* GetTrack(int i) const;
    int TrackCount() const { return int(m_tracks.size()); }
    void DeleteTracks();

    int32_t m_nLength = 0;
    char m_szName[kM3DNameSize] = {};

private:
    std::vector<CM3DAnimTrack*> m_tracks;
};
