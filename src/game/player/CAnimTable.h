// The animation table the player states read: for each of the 88 animation ids the
// clip, its length in animation-clock units (1024 a frame) and its frame count
// (length / 1024 + 1). The match view fills it from the clips it loads at start-up, for
// a drawn and a headless match alike.
#pragma once
#include "game/player/AnimEntry.h"
#include "game/player/AnimId.h"
#include <cstddef>
#include <cstdint>
#include <string>

class CM3DAnimation;

constexpr int kAnimMaxFrames = 63; // the length must fit the 16-bit clock

class CAnimTable
{
public:
    // The clip's name in animation-id order ("WAIT" for "Act\WAIT.anim"); null past the table.
    static const char* GetClipName(int id);
    // The path the clip is read from, "Act\WAIT.anim"; empty past the table.
    static std::string GetClipPath(int id);
    // The fewest frames a clip may have for the states that wait on its frames.
    static int GetMinFrames(int id);
    // The state (or "the contact window") whose scripted ticks set that minimum.
    static const char* GetMinFramesState(int id);
    // Checks one count against its minimum and the maximum; logs the clip and the source.
    static bool IsFrameCountValid(int id, int frames, const char* source);

    void SetEntry(int id, const CM3DAnimation* clip, uint16_t length);
    // The clip with its length (the clip's own, 0 without one), limited to what the clock
    // holds and raised to the clip's minimum frames (each logged with source).
    void SetClip(int id, const CM3DAnimation* clip, int32_t length, const char* source);
    // A still clip in place of one that did not read (its loader named the file), held
    // for the frames its states need.
    void SetStandIn(int id, const CM3DAnimation* clip);
    // Validates every count first and changes nothing when one is bad.
    bool SetFrameCounts(const uint8_t* counts, size_t size, const char* source);

    const AnimEntry& Get(int id) const;
    int GetFrameCount(int id) const { return Get(id).m_nFrames; }

private:
    AnimEntry m_aEntries[kAnimCount];
};
