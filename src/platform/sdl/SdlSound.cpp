// The sound devices mixed into one SDL audio output (16-bit stereo). The audio thread only
// moves plays along and collects the finished ones; every call here and the mixer hold the
// output's lock, and the blocks' flags change in SoundSyncBlocks on the main thread.
// A play's progress is its position in frames, 16.16 fixed point; samples are resampled
// linearly to the output rate.
#include "platform/CSoundDevices.h"
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>

namespace
{
// The audio callback reads this through Mix while the main thread changes it, so it may be touched
// only under OutputLock or with no device open.
CSoundDevices g_devices;
// Zero means no device is open. SDL never gives zero to an opened device, so OutputLock and
// StartOutput can test for it.
SDL_AudioDeviceID g_output = 0;
int g_nOutputRate = 44100;
// Stays set after the first failed attempt, so that later SoundOpen calls return at once instead
// of trying the device and printing the message again.
bool g_bOutputFailed = false;

// Keeps the audio callback from running while in scope. It does nothing while no device is open,
// as there is no callback to hold off then.
class OutputLock
{
public:
    OutputLock()
    {
        if (g_output != 0)
            SDL_LockAudioDevice(g_output);
    }
    ~OutputLock()
    {
        if (g_output != 0)
            SDL_UnlockAudioDevice(g_output);
    }
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;
};

// Sample of channel c (0 or 1) of frame i, as signed 16-bit.
int SampleAt(const SoundPlay& play, const SoundFormat& format, uint32_t i, int c)
{
    // Mono sound has only channel 0, which feeds both output sides.
    const int channel = format.channels == 2 ? c : 0;
    const uint8_t* p = play.data + size_t(i) * format.blockAlign;
    // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    if (format.bitsPerSample == 8)
        return (int(p[channel]) - 128) * 256;
    return int16_t(uint16_t(p[channel * 2] | (p[channel * 2 + 1] << 8)));
}

// Adds the voice to what mix already holds, going on to the next queued play in the same call when
// one ends. It stops early when the queue runs empty.
void MixVoice(SoundVoice& voice, int32_t* mix, int frames)
{
    // Source frames per output frame in 16.16: 22050 Hz into 44100 Hz gives 32768, half a frame.
    const uint64_t step = (uint64_t(voice.format.samplesPerSec) << 16) / uint64_t(g_nOutputRate);
    // The low half of the volume is the left gain and the high half the right; 0xFFFF is just
    // under full scale, turning 32767 into 32766.
    const int32_t gain[2] = {int32_t(voice.volume & 0xFFFF), int32_t(voice.volume >> 16)};
    int out = 0;
    while (out < frames && !voice.queue.empty())
    {
        const SoundPlay& play = voice.queue.front();
        const uint64_t end = uint64_t(play.frames) << 16;
        // A play of zero frames skips this loop and ends at once, so play.frames - 1 below cannot
        // wrap round.
        while (out < frames && voice.progress < end)
        {
            const uint32_t i = uint32_t(voice.progress >> 16);
            // The last frame has no successor and is blended with itself, which keeps the read
            // inside the data.
            const uint32_t next = std::min(i + 1, play.frames - 1);
            const int32_t frac = int32_t(voice.progress & 0xFFFF);
            for (int c = 0; c < 2; ++c)
            {
                const int32_t s0 = SampleAt(play, voice.format, i, c);
                const int32_t s1 = SampleAt(play, voice.format, next, c);
                const int32_t s = s0 + int32_t((int64_t(s1 - s0) * frac) >> 16);
                mix[out * 2 + c] += int32_t((int64_t(s) * gain[c]) >> 16);
            }
            voice.progress += step;
            ++out;
        }
        if (voice.progress >= end)
        {
            // The overshoot carries into the next pass so that joined plays keep time. At a step
            // of 1.5, a 10-frame play ends at 10.5 and the next starts at 0.5.
            const uint64_t over = voice.progress - end;
            g_devices.EndPass(voice);
            voice.progress = voice.queue.empty() ? 0 : over;
        }
    }
}

void Mix(void*, Uint8* stream, int length)
{
    constexpr int kChunk = 256;
    int16_t* out = reinterpret_cast<int16_t*>(stream);
    int frames = length / 4;
    while (frames > 0)
    {
        const int n = std::min(frames, kChunk);
        // Starts each chunk from silence, which is also what goes out when no voice is playing.
        int32_t mix[kChunk * 2] = {};
        for (SoundVoice& voice : g_devices.Voices())
        {
            if (voice.open && !voice.paused)
                MixVoice(voice, mix, n);
        }
        // Voices are summed in 32 bits and limited only here: two at 30000 give 32767, where a
        // plain cast of 60000 would wrap to -5536.
        for (int i = 0; i < n * 2; ++i)
            out[i] = int16_t(std::clamp(mix[i], -32768, 32767));
        out += n * 2;
        frames -= n;
    }
}

bool StartOutput()
{
    if (g_output != 0)
        return true;
    if (g_bOutputFailed)
        return false;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Mix;
    SDL_AudioSpec have{};
    // Only the frequency may differ from the request, because Mix writes 16-bit stereo whatever
    // the device prefers.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        (g_output =
             SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE)) == 0)
    {
        std::fprintf(stderr, "no sound output: %s\n", SDL_GetError());
        g_bOutputFailed = true;
        return false;
    }
    // The device opens paused, so the real rate is in place before the first callback uses it.
    g_nOutputRate = have.freq;
    SDL_PauseAudioDevice(g_output, 0);
    return true;
}
} // namespace

void SdlCloseAudio()
{
    // Closing the device ends its callback, so the voices can then be cleared without the lock.
    if (g_output != 0)
        SDL_CloseAudioDevice(g_output);
    g_output = 0;
    g_devices.Clear();
}

int SoundOpen(SoundHandle* handle, const SoundFormat& format)
{
    if (!StartOutput())
    {
        if (handle != nullptr)
            *handle = 0;
        return SOUND_NO_OUTPUT;
    }
    // Taken only after StartOutput: a lock made while g_output was still 0 would skip locking and
    // then unlock the new device.
    OutputLock lock;
    return g_devices.Open(handle, format);
}

int SoundPrepare(SoundHandle handle, SoundBlock* block)
{
    OutputLock lock;
    return g_devices.Prepare(handle, block);
}

int SoundUnprepare(SoundHandle handle, SoundBlock* block)
{
    OutputLock lock;
    return g_devices.Unprepare(handle, block);
}

int SoundWrite(SoundHandle handle, SoundBlock* block)
{
    OutputLock lock;
    return g_devices.Write(handle, block);
}

int SoundReset(SoundHandle handle)
{
    OutputLock lock;
    return g_devices.Reset(handle);
}

int SoundPause(SoundHandle handle)
{
    OutputLock lock;
    return g_devices.Pause(handle);
}

int SoundRestart(SoundHandle handle)
{
    OutputLock lock;
    return g_devices.Restart(handle);
}

int SoundSetVolume(SoundHandle handle, uint32_t volume)
{
    OutputLock lock;
    return g_devices.SetVolume(handle, volume);
}

int SoundClose(SoundHandle handle)
{
    OutputLock lock;
    return g_devices.Close(handle);
}

void SoundSyncBlocks()
{
    OutputLock lock;
    g_devices.SyncBlocks();
}
