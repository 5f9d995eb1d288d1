// The bookkeeping behind the sound devices that both backends share: open devices by handle,
// their queues of plays, loop passes, pause and volume, and the plays that finished since the
// last sync. Not thread-aware: a backend that mixes on another thread holds its own lock
// around every call. How far the head play has got (progress) is in the backend's own unit.
#pragma once
#include "platform/PlatformSound.h"

#include <cstddef>
#include <deque>
#include <vector>

// One queued play of a block, its data, length and loops taken when it was written.
struct SoundPlay
{
    SoundBlock* block;
    const uint8_t* data;
    uint32_t frames;     // whole frames of one pass
    uint32_t passesLeft; // passes still to play, the current one included
    bool forever;
};

struct SoundVoice
{
    bool open = false;
    bool paused = false;
    SoundFormat format{};
    uint32_t volume = 0xFFFFFFFF;
    std::deque<SoundPlay> queue;
    std::vector<SoundBlock*> finished; // plays done, not yet copied into their blocks
    uint64_t progress = 0;             // position in the head play's current pass
};

class CSoundDevices
{
public:
    int Open(SoundHandle* handle, const SoundFormat& format);
    int Prepare(SoundHandle handle, SoundBlock* block);
    int Unprepare(SoundHandle handle, SoundBlock* block);
    int Write(SoundHandle handle, SoundBlock* block);
    int Reset(SoundHandle handle);
    int Pause(SoundHandle handle);
    int Restart(SoundHandle handle);
    int SetVolume(SoundHandle handle, uint32_t volume);
    int Close(SoundHandle handle);
    void SyncBlocks();

    // Ends the current pass of the voice's head play: starts its next pass, or finishes it
    // (true). The progress goes back to 0 either way.
    bool EndPass(SoundVoice& voice);

    SoundVoice* Find(SoundHandle handle);
    // Handle of the voice at index i of Voices().
    static SoundHandle HandleOf(size_t i) { return SoundHandle(i + 1); }
    std::vector<SoundVoice>& Voices() { return m_aVoices; }
    void Clear() { m_aVoices.clear(); }

private:
    static bool IsQueued(const SoundVoice& voice, const SoundBlock* block);
    static void MarkDone(SoundBlock* block);
    static void SyncVoice(SoundVoice& voice);

    std::vector<SoundVoice> m_aVoices; // handle - 1; never reused within a run
};
