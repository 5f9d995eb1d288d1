// Envelopes and pitches of the sound synthesiser.
#pragma once
#include <cmath>
#include <vector>

constexpr float kPi = 3.14159265358979f;

// Attack-decay envelope: linear rise over attack seconds, then exponential decay.
inline float EnvAD(float t, float attack, float decay)
{
    if (t < 0.0f)
        return 0.0f;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Attack-hold-release envelope of a note of the given length (seconds).
inline float EnvNote(float t, float length, float attack, float release)
{
    if (t < 0.0f || t > length + release)
        return 0.0f;
    float a = t < attack ? t / attack : 1.0f;
    if (t > length)
        a *= 1.0f - (t - length) / release;
    return a;
}

inline float NoteHz(int midi)
{
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

// Scales the samples so that the loudest reaches peak; silence stays silent.
inline void NormalisePeak(std::vector<float>& samples, float peak)
{
    float m = 0.0f;
    for (float v : samples)
        m = std::fmax(m, std::fabs(v));
    if (m > 0.0f)
        for (float& v : samples)
            v *= peak / m;
}
