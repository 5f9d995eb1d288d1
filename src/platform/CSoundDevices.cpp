/*
 * Tracks each device's plays from Write to completion. Write appends a play to the queue, EndPass
 * moves the head play to the finished list once its passes are used up, and a sync turns that list
 * into done flags on the callers' blocks. Unprepare, Reset and Close sync their own voice too, so
 * a block is up to date when its caller gets it back.
 */
#include "platform/CSoundDevices.h"

#include <algorithm>

namespace
{
// The blockAlign test ties the fields together: 16-bit stereo needs 2 x 16 / 8 = 4. It also rules
// out zero, which Write relies on when it divides by blockAlign.
bool IsValidFormat(const SoundFormat& f)
{
    return f.formatTag == kSoundFormatPcm && (f.channels == 1 || f.channels == 2) &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.samplesPerSec >= 1000 &&
           f.samplesPerSec <= 192000 && f.blockAlign == f.channels * f.bitsPerSample / 8;
}
} // namespace

// A closed voice keeps its place in the vector, so its old handle is refused here. The pointer
// returned is good only until the next Open, which may move the vector's elements.
SoundVoice* CSoundDevices::Find(SoundHandle handle)
{
    if (handle == 0 || handle > m_aVoices.size() || !m_aVoices[handle - 1].open)
        return nullptr;
    return &m_aVoices[handle - 1];
}

int CSoundDevices::Open(SoundHandle* handle, const SoundFormat& format)
{
    if (handle == nullptr)
        return SOUND_BAD_HANDLE;
    *handle = 0;
    // The handle is already 0, so a refused format leaves the caller with no device.
    if (!IsValidFormat(format))
        return SOUND_BAD_FORMAT;
    SoundVoice voice;
    voice.open = true;
    voice.format = format;
    m_aVoices.push_back(std::move(voice));
    *handle = HandleOf(m_aVoices.size() - 1);
    return SOUND_OK;
}

int CSoundDevices::Prepare(SoundHandle handle, SoundBlock* block)
{
    if (Find(handle) == nullptr)
        return SOUND_BAD_HANDLE;
    if (block == nullptr || (block->data == nullptr && block->length != 0))
        return SOUND_BAD_BLOCK;
    block->flags |= kSoundBlockPrepared;
    return SOUND_OK;
}

int CSoundDevices::Unprepare(SoundHandle handle, SoundBlock* block)
{
    SoundVoice* voice = Find(handle);
    if (voice == nullptr)
        return SOUND_BAD_HANDLE;
    if (block == nullptr)
        return SOUND_BAD_BLOCK;
    if (IsQueued(*voice, block))
        return SOUND_STILL_PLAYING;
    // A finished play still waiting for a sync would otherwise write to this block later, when the
    // caller may have freed it.
    SyncVoice(*voice);
    block->flags &= ~kSoundBlockPrepared;
    return SOUND_OK;
}

int CSoundDevices::Write(SoundHandle handle, SoundBlock* block)
{
    SoundVoice* voice = Find(handle);
    if (voice == nullptr)
        return SOUND_BAD_HANDLE;
    if (block == nullptr)
        return SOUND_BAD_BLOCK;
    if ((block->flags & kSoundBlockPrepared) == 0)
        return SOUND_UNPREPARED;
    // The limit counts plays, not blocks: one block written twice takes two places.
    if (voice->queue.size() >= size_t(kSoundQueueLimit))
        return SOUND_QUEUE_FULL;
    const uint32_t loopFlags = kSoundBlockBeginLoop | kSoundBlockEndLoop;
    SoundPlay play;
    play.block = block;
    play.data = block->data;
    // Whole frames only: 1001 bytes at 4 bytes a frame give 250. Length and data are copied, so
    // later changes to the block's fields do not alter this play.
    play.frames = block->data != nullptr ? block->length / voice->format.blockAlign : 0;
    // An empty block is played once, so that even a looped one finishes.
    const bool looped = (block->flags & loopFlags) == loopFlags && play.frames != 0;
    // With both loop flags, loops of 0 or 1 give one pass and 3 gives three; without both, loops
    // is ignored.
    play.passesLeft = looped ? std::max<uint32_t>(block->loops, 1) : 1;
    play.forever = looped && block->loops == kSoundLoopForever;
    // Progress belongs to the head play. Clearing it while another play is at the head would
    // rewind that one.
    if (voice->queue.empty())
        voice->progress = 0;
    voice->queue.push_back(play);
    block->flags = (block->flags & ~kSoundBlockDone) | kSoundBlockInQueue;
    return SOUND_OK;
}

int CSoundDevices::Reset(SoundHandle handle)
{
    SoundVoice* voice = Find(handle);
    if (voice == nullptr)
        return SOUND_BAD_HANDLE;
    for (const SoundPlay& play : voice->queue)
        MarkDone(play.block);
    // The queue must be empty before SyncVoice runs, because SyncVoice leaves blocks that are
    // still queued unmarked.
    voice->queue.clear();
    voice->progress = 0;
    SyncVoice(*voice);
    return SOUND_OK;
}

int CSoundDevices::Pause(SoundHandle handle)
{
    SoundVoice* voice = Find(handle);
    if (voice == nullptr)
        return SOUND_BAD_HANDLE;
    voice->paused = true;
    return SOUND_OK;
}

int CSoundDevices::Restart(SoundHandle handle)
{
    SoundVoice* voice = Find(handle);
    if (voice == nullptr)
        return SOUND_BAD_HANDLE;
    voice->paused = false;
    return SOUND_OK;
}

int CSoundDevices::SetVolume(SoundHandle handle, uint32_t volume)
{
    SoundVoice* voice = Find(handle);
    if (voice == nullptr)
        return SOUND_BAD_HANDLE;
    voice->volume = volume;
    return SOUND_OK;
}

int CSoundDevices::Close(SoundHandle handle)
{
    SoundVoice* voice = Find(handle);
    if (voice == nullptr)
        return SOUND_BAD_HANDLE;
    // A paused device with plays pending is refused as well; Reset empties the queue first.
    if (!voice->queue.empty())
        return SOUND_STILL_PLAYING;
    SyncVoice(*voice);
    voice->open = false;
    return SOUND_OK;
}

void CSoundDevices::SyncBlocks()
{
    for (SoundVoice& voice : m_aVoices)
        SyncVoice(voice);
}

// Needs a non-empty queue. A play of three passes returns false twice, then true; an endless one
// returns false until a Reset removes it. The block's flags are left alone here, so they change
// only at a sync.
bool CSoundDevices::EndPass(SoundVoice& voice)
{
    voice.progress = 0;
    SoundPlay& play = voice.queue.front();
    if (play.forever)
        return false;
    if (play.passesLeft > 1)
    {
        --play.passesLeft;
        return false;
    }
    voice.finished.push_back(play.block);
    voice.queue.pop_front();
    return true;
}

bool CSoundDevices::IsQueued(const SoundVoice& voice, const SoundBlock* block)
{
    return std::any_of(voice.queue.begin(), voice.queue.end(),
                       [block](const SoundPlay& play) { return play.block == block; });
}

void CSoundDevices::MarkDone(SoundBlock* block)
{
    block->flags = (block->flags | kSoundBlockDone) & ~kSoundBlockInQueue;
}

// A block written twice may have one play finished and another queued. It is not marked done until
// its last play has ended, and that play's own entry in finished then marks it.
void CSoundDevices::SyncVoice(SoundVoice& voice)
{
    for (SoundBlock* block : voice.finished)
    {
        if (!IsQueued(voice, block))
            MarkDone(block);
    }
    voice.finished.clear();
}
