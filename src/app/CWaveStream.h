// One sound clip: a canonical PCM WAV file ("<name>.wav" in the data folder, 44-byte header)
// held whole in memory, with its own output device and one prepared block.
#pragma once
#include "platform/PlatformSound.h"

#include <cstdint>
#include <memory>

class CWaveStream
{
public:
    static constexpr int kHeaderSize = 44;
    static constexpr uint32_t kLoopFlags = kSoundBlockBeginLoop | kSoundBlockEndLoop;

    CWaveStream() = default;
    ~CWaveStream(); // closes the device
    CWaveStream(const CWaveStream&) = delete;
    CWaveStream& operator=(const CWaveStream&) = delete;

    // A clip without a device (missing or bad file) ignores every operation.
    bool HasDevice() const { return m_hDevice != 0; }
    bool IsQueued() const { return (m_header.flags & kSoundBlockInQueue) != 0; }

    std::unique_ptr<uint8_t[]> m_pData;
    uint32_t m_uLength = 0;
    uint32_t m_uVolume = 0;
    SoundHandle m_hDevice = 0;
    SoundBlock m_header{};
    SoundFormat m_format{};
    uint8_t m_bError = 0; // set by any failing device call
};

// Reads and checks "<name>.wav": RIFF/WAVE tags, a 16-byte PCM format chunk (8 or 16 bits,
// 1 or 2 channels, consistent block size and byte rate) and a data chunk at offset 36 whose
// length is not 0 and fits the file. False, with a log line naming the file, otherwise.
bool CWaveStream_Load(CWaveStream* pClip, const char* szName);
// Checks a WAV image held in memory (szName names it in the log line) and keeps its samples.
bool CWaveStream_Parse(CWaveStream* pClip, const uint8_t* pFile, uint32_t uSize,
                       const char* szName);
// Opens the clip's device and prepares its block (loop flags set when bLoop).
void CWaveStream_Create(CWaveStream* pClip, bool bLoop);
// Queues one play: loops 0 plays once, else that many passes (kSoundLoopForever: endless).
// The loop flags and count are set for every play.
void CWaveStream_Play(CWaveStream* pClip, uint32_t uLoops);
void CWaveStream_Stop(CWaveStream* pClip);
void CWaveStream_Pause(CWaveStream* pClip);
void CWaveStream_Resume(CWaveStream* pClip);
// v 0..255, the same on both channels.
void CWaveStream_SetVolume(CWaveStream* pClip, uint32_t v);
void CWaveStream_Close(CWaveStream* pClip);
