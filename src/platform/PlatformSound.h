// Sound output: one device per clip, each playing a queue of blocks of PCM samples.
// A block is the caller's SoundBlock; it must stay at its address while prepared. Every call
// returns SOUND_OK or an error code. Devices never call back: finished blocks are marked done
// (kSoundBlockDone set, kSoundBlockInQueue cleared) only by SoundSyncBlocks, on the main thread,
// so a header never changes under the caller between two syncs.
#pragma once
#include <cstdint>

using SoundHandle = uint32_t; // 0 is no device

constexpr uint16_t kSoundFormatPcm = 1;

struct SoundFormat
{
    uint16_t formatTag; // kSoundFormatPcm
    uint16_t channels;  // 1 or 2
    uint32_t samplesPerSec;
    uint32_t avgBytesPerSec;
    uint16_t blockAlign;    // bytes of one frame: channels x bitsPerSample / 8
    uint16_t bitsPerSample; // 8 (unsigned) or 16 (signed little-endian)
};

constexpr uint32_t kSoundBlockDone = 0x1;      // set when the block has finished or was reset
constexpr uint32_t kSoundBlockPrepared = 0x2;  // set by SoundPrepare, cleared by SoundUnprepare
constexpr uint32_t kSoundBlockBeginLoop = 0x4; // with kSoundBlockEndLoop: play it loops times
constexpr uint32_t kSoundBlockEndLoop = 0x8;
constexpr uint32_t kSoundBlockInQueue = 0x10; // written and not yet finished
constexpr uint32_t kSoundLoopForever = 0xFFFFFFFF;

struct SoundBlock
{
    const uint8_t* data;
    uint32_t length; // bytes; a trailing partial frame is not played
    uint32_t flags;
    uint32_t loops; // with both loop flags: passes to play (0 and 1 play once), or forever
};

enum SoundResult : int
{
    SOUND_OK = 0,
    SOUND_BAD_HANDLE,    // no open device with that handle
    SOUND_BAD_FORMAT,    // not 8/16-bit PCM, 1 or 2 channels, 1000..192000 Hz
    SOUND_BAD_BLOCK,     // no block, or no data for a non-empty block
    SOUND_UNPREPARED,    // the block was not prepared
    SOUND_STILL_PLAYING, // blocks are still queued (unprepare, close)
    SOUND_QUEUE_FULL,    // kSoundQueueLimit plays already pending on the device
    SOUND_NO_OUTPUT,     // no audio output could be opened
};

// Plays pending on one device at most; a write beyond it is refused.
constexpr int kSoundQueueLimit = 8;

int SoundOpen(SoundHandle* handle, const SoundFormat& format);
int SoundPrepare(SoundHandle handle, SoundBlock* block);
int SoundUnprepare(SoundHandle handle, SoundBlock* block);
// Queues one play of the block behind what the device holds; the block's flags and loops are
// taken at this call. Writing a block that is still queued queues it once more.
int SoundWrite(SoundHandle handle, SoundBlock* block);
// Stops the device and marks every queued block done at once. A paused device stays paused.
int SoundReset(SoundHandle handle);
int SoundPause(SoundHandle handle);
int SoundRestart(SoundHandle handle);
// Low 16 bits left, high 16 bits right, 0xFFFF full. Mono clips use both.
int SoundSetVolume(SoundHandle handle, uint32_t volume);
int SoundClose(SoundHandle handle);

// Copies finished plays into their blocks' flags (main thread; PlatformNextEvent calls it).
void SoundSyncBlocks();
