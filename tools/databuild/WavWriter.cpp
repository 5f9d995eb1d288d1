#include "databuild/WavWriter.h"

#include <algorithm>
#include <cmath>

namespace
{
void Put16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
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
    Put32(b, 36 + dataLength);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1); // PCM
    Put16(b, 1); // mono
    Put32(b, kSynthRate);
    Put32(b, kSynthRate * 2);
    Put16(b, 2);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataLength);
    for (float s : samples)
    {
        const float c = std::clamp(s, -1.0f, 1.0f);
        Put16(b, uint16_t(int16_t(std::lround(c * 32767.0f))));
    }
    return b;
}
