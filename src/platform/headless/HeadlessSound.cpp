// Silent sound devices on the virtual clock. A play's progress is in frame-milliseconds: each
// millisecond adds the device's sample rate, one pass takes frames x 1000.
#include "platform/CSoundDevices.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessInternal.h"

#include <algorithm>

namespace
{
CSoundDevices g_devices;

// One finished play. Voices are advanced one after another, so their finishes are gathered and put
// in time order before they are traced.
struct Finish
{
    uint64_t offset; // milliseconds after the start of the advance
    SoundHandle handle;
};

uint32_t BlockLength(const SoundBlock* block)
{
    return block != nullptr ? block->length : 0;
}

// Moves one voice on by budget units; notes when each play finishes.
void AdvanceVoice(SoundVoice& voice, SoundHandle handle, uint64_t budget,
                  std::vector<Finish>& finishes)
{
    const uint64_t rate = voice.format.samplesPerSec;
    uint64_t used = 0;
    while (!voice.queue.empty())
    {
        // At 8000 samples per second a block of 4000 frames takes 4,000,000 units, which is 500 ms
        // of budget.
        const uint64_t pass = uint64_t(voice.queue.front().frames) * 1000;
        const uint64_t need = pass - voice.progress;
        // A pass that needs exactly the rest of the budget ends in this advance, not in the next.
        if (need > budget - used)
        {
            voice.progress += budget - used;
            return;
        }
        used += need;
        if (g_devices.EndPass(voice))
        {
            // Rounded up to a whole millisecond: 100 frames at 11025 need 100,000 units, about
            // 9.07 ms, and give offset 10. used itself is not rounded, so the next queued play
            // starts on the exact remainder and no drift builds up.
            finishes.push_back(Finish{(used + rate - 1) / rate, handle});
            continue;
        }
        SoundPlay& play = voice.queue.front();
        if (play.forever)
        {
            // Whole passes of an endless play change nothing, so only the position within the pass
            // is kept and the budget counts as spent.
            voice.progress = (budget - used) % pass;
            return;
        }
        else
        {
            // Skips whole passes in one step, so a long stall does not cost a round for each. The
            // last pass is left to EndPass, which reports the end: with 5 passes left and budget
            // for 3, 3 are skipped; with budget for 10, 4 are skipped and the fifth ends in the
            // next round.
            const uint64_t skip = std::min<uint64_t>((budget - used) / pass, play.passesLeft - 1);
            play.passesLeft -= uint32_t(skip);
            used += skip * pass;
        }
    }
}
} // namespace

void HeadlessAdvanceSound(uint32_t from, uint32_t milliseconds)
{
    std::vector<Finish> finishes;
    std::vector<SoundVoice>& voices = g_devices.Voices();
    for (size_t i = 0; i < voices.size(); ++i)
    {
        // A paused voice gets no budget and keeps its place. The budget is computed in 64 bits, as
        // 600,000 ms at 8000 samples per second already exceeds 32.
        SoundVoice& voice = voices[i];
        if (voice.open && !voice.paused)
            AdvanceVoice(voice, CSoundDevices::HandleOf(i),
                         uint64_t(milliseconds) * voice.format.samplesPerSec, finishes);
    }
    // Stable, so plays that end in the same millisecond are traced in device order, and those of
    // one voice in queue order.
    std::stable_sort(finishes.begin(), finishes.end(),
                     [](const Finish& a, const Finish& b) { return a.offset < b.offset; });
    // Needs the explicit tick, because the shell's clock still stands at the start of the advance
    // while this runs.
    for (const Finish& finish : finishes)
        HeadlessTraceAt(from + uint32_t(finish.offset), "sound done dev=%u", finish.handle);
}

void HeadlessResetSound()
{
    g_devices.Clear();
}

int SoundOpen(SoundHandle* handle, const SoundFormat& format)
{
    const int result = g_devices.Open(handle, format);
    HeadlessTrace("sound open dev=%u rate=%u bits=%u channels=%u -> %d",
                  handle != nullptr ? *handle : 0, format.samplesPerSec, format.bitsPerSample,
                  format.channels, result);
    return result;
}

int SoundPrepare(SoundHandle handle, SoundBlock* block)
{
    const int result = g_devices.Prepare(handle, block);
    HeadlessTrace("sound prepare dev=%u len=%u -> %d", handle, BlockLength(block), result);
    return result;
}

int SoundUnprepare(SoundHandle handle, SoundBlock* block)
{
    const int result = g_devices.Unprepare(handle, block);
    HeadlessTrace("sound unprepare dev=%u len=%u -> %d", handle, BlockLength(block), result);
    return result;
}

int SoundWrite(SoundHandle handle, SoundBlock* block)
{
    // Copied before Write, so the trace shows the flags and loops the caller passed in.
    const uint32_t flags = block != nullptr ? block->flags : 0;
    const uint32_t loops = block != nullptr ? block->loops : 0;
    const int result = g_devices.Write(handle, block);
    HeadlessTrace("sound write dev=%u len=%u flags=0x%x loops=%u -> %d", handle, BlockLength(block),
                  flags, loops, result);
    return result;
}

int SoundReset(SoundHandle handle)
{
    const int result = g_devices.Reset(handle);
    HeadlessTrace("sound reset dev=%u -> %d", handle, result);
    return result;
}

int SoundPause(SoundHandle handle)
{
    const int result = g_devices.Pause(handle);
    HeadlessTrace("sound pause dev=%u -> %d", handle, result);
    return result;
}

int SoundRestart(SoundHandle handle)
{
    const int result = g_devices.Restart(handle);
    HeadlessTrace("sound restart dev=%u -> %d", handle, result);
    return result;
}

int SoundSetVolume(SoundHandle handle, uint32_t volume)
{
    const int result = g_devices.SetVolume(handle, volume);
    HeadlessTrace("sound volume dev=%u 0x%08X -> %d", handle, volume, result);
    return result;
}

int SoundClose(SoundHandle handle)
{
    const int result = g_devices.Close(handle);
    HeadlessTrace("sound close dev=%u -> %d", handle, result);
    return result;
}

// Runs at the start of each PlatformNextEvent and, unlike the other sound calls here, adds no
// trace line.
void SoundSyncBlocks()
{
    g_devices.SyncBlocks();
}
