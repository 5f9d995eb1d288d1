/*
 * Synthesises music and effect clips and checks them as plain float samples: long enough, loud
 * enough by root mean square, and joined at the loop point. The WAV encoder is tested apart from
 * them, on four hand-picked samples whose bytes can be worked out. Small helpers do the measuring
 * and keep no state.
 */
#include "app/SoundClips.h"
#include "databuild/EffectSynth.h"
#include "databuild/MusicSynth.h"
#include "databuild/WavWriter.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace
{
uint32_t U32(const Bytes& b, size_t at)
{
    // Only the top byte needs the cast: promoted to int, 0x80 or more shifted by 24 would overflow
    // the sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// The jump from the last sample back to the first is no larger than a step inside the clip.
bool JoinsSmoothly(const std::vector<float>& s)
{
    float largest = 0.0f;
    for (size_t i = 1; i < s.size(); ++i)
        largest = std::fmax(largest, std::fabs(s[i] - s[i - 1]));
    // Needs at least one sample, since front() and back() are undefined on an empty vector.
    return std::fabs(s.back() - s.front()) <= largest;
}

double Rms(const std::vector<float>& s)
{
    double sum = 0.0;
    for (float v : s)
        sum += double(v) * v;
    return std::sqrt(sum / double(s.size()));
}
} // namespace

TEST(SoundClips, WavHeaderIsCanonicalPcm)
{
    const Bytes wav = MakeWav({0.0f, 1.0f, -1.0f, 2.0f});
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out its own first 8 bytes: 52 - 8 = 44.
    EXPECT_EQ(U32(wav, 4), 36u + 8u);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(wav[20] | wav[21] << 8, 1);          // PCM
    EXPECT_EQ(U32(wav, 24), uint32_t(kSynthRate)); // rate
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(U32(wav, 40), 8u);              // data length at offset 40
    EXPECT_EQ(wav[46] | wav[47] << 8, 32767); // full scale
    // Sample 3 starts at 44 + 3 * 2 = 50; its 2.0 must give the same value as 1.0.
    EXPECT_EQ(wav[50] | wav[51] << 8, 32767); // clipped, not wrapped
}

TEST(SoundClips, EveryClipIsAudibleAndDeterministic)
{
    for (int id = 0; id < kMusicCount; ++id)
    {
        const std::vector<float> s = SynthMusic(id);
        EXPECT_GT(s.size(), size_t(kSynthRate) * 4) << kMusicNames[id];
        EXPECT_GT(Rms(s), 0.02) << kMusicNames[id];
        EXPECT_EQ(s, SynthMusic(id)) << kMusicNames[id];
    }
    for (int id = 0; id < kEffectCount; ++id)
    {
        const std::vector<float> s = SynthEffect(id);
        EXPECT_GT(s.size(), size_t(kSynthRate) / 50) << kEffectNames[id];
        EXPECT_GT(Rms(s), 0.01) << kEffectNames[id];
    }
}

TEST(SoundClips, LoopsJoinWithoutAClick)
{
    const int loopedEffects[] = {11, 12, 13, 14, 15, 16, 17, 18};
    for (int id : loopedEffects)
    {
        EXPECT_TRUE(JoinsSmoothly(SynthEffect(id))) << kEffectNames[id];
    }
    for (int id = 0; id < kMusicCount; ++id)
    {
        EXPECT_TRUE(JoinsSmoothly(SynthMusic(id))) << kMusicNames[id];
    }
}
