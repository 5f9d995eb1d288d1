// WAV clips: any file content is either rejected or gives a clip whose samples lie inside
// the file and whose format a sound device accepts.
#include "app/CWaveStream.h"
#include "platform/PlatformSound.h"
#include "platform/headless/Headless.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    CWaveStream clip;
    if (!CWaveStream_Parse(&clip, data, uint32_t(size), "fuzz.wav"))
    {
        if (clip.m_pData != nullptr)
            std::abort();
        return 0;
    }
    if (clip.m_uLength == 0 || clip.m_uLength > size - CWaveStream::kHeaderSize ||
        std::memcmp(clip.m_pData.get(), data + CWaveStream::kHeaderSize, clip.m_uLength) != 0)
        std::abort();
    HeadlessReset();
    CWaveStream_Create(&clip, true);
    if (!clip.HasDevice() || clip.m_bError)
        std::abort();
    CWaveStream_Play(&clip, 2);
    CWaveStream_SetVolume(&clip, 300);
    CWaveStream_Close(&clip);
    if (clip.m_bError)
        std::abort();
    return 0;
}
