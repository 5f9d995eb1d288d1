/*
 * Builds a complete WAV file in memory: a 44-byte header whose sizes follow from the sample count,
 * then the samples as signed 16-bit values.
 */
#include "databuild/WavWriter.h"

#include "databuild/PutBytes.h"

#include <algorithm>
#include <cmath>

namespace
{
void PutTag(Bytes& b, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(tag[i]));
}
} // namespace

Bytes MakeWav(const std::vector<float>& samples)
{
    const uint32_t dataLength = uint32_t(samples.size() * 2);
    Bytes b;
    b.reserve(44 + dataLength);
    PutTag(b, "RIFF");
    // The RIFF size leaves out the file's first 8 bytes: 100 samples give 200 data bytes and 236
    // here.
    PutU32(b, 36 + dataLength);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    PutU32(b, 16);
    PutU16(b, 1); // PCM
    PutU16(b, 1); // mono
    PutU32(b, kSynthRate);
    PutU32(b, kSynthRate * 2);
    PutU16(b, 2);
    PutU16(b, 16);
    PutTag(b, "data");
    PutU32(b, dataLength);
    for (float s : samples)
    {
        const float c = std::clamp(s, -1.0f, 1.0f);
        // 1.0 gives 32767, -1.0 gives -32767, and 0.5 rounds away from zero to 16384.
        PutU16(b, uint16_t(int16_t(std::lround(c * 32767.0f))));
    }
    return b;
}
