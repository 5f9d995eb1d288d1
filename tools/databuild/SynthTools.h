// Small building blocks of the sound synthesiser: deterministic noise, filters,
// envelopes and a sample buffer that mixes voices in, optionally wrapping so that a
// loop joins without a click.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

constexpr float kPi = 3.14159265358979f;

class CSynthNoise
{
public:
    explicit CSynthNoise(uint32_t seed) : m_uState(seed * 2654435761u + 1) {}
    float Next() // -1..1
    {
        m_uState = m_uState * 1664525u + 1013904223u;
        return float(int32_t(m_uState)) / 2147483648.0f;
    }

private:
    uint32_t m_uState;
};

// One-pole low-pass; cutoff in Hz.
class CLowPass
{
public:
    CLowPass(float cutoff, float rate) : m_fA(1.0f - std::exp(-2.0f * kPi * cutoff / rate)) {}
    void SetCutoff(float cutoff, float rate)
    {
        m_fA = 1.0f - std::exp(-2.0f * kPi * cutoff / rate);
    }
    float Step(float x) { return m_fY += m_fA * (x - m_fY); }

private:
    float m_fA;
    float m_fY = 0.0f;
};

// Resonant band-pass (two-pole biquad, constant peak gain).
class CBandPass
{
public:
    CBandPass(float centre, float q, float rate) { Set(centre, q, rate); }
    void Set(float centre, float q, float rate)
    {
        const float w = 2.0f * kPi * centre / rate;
        const float alpha = std::sin(w) / (2.0f * q);
        const float a0 = 1.0f + alpha;
        m_fB0 = alpha / a0;
        m_fA1 = -2.0f * std::cos(w) / a0;
        m_fA2 = (1.0f - alpha) / a0;
    }
    float Step(float x)
    {
        const float y = m_fB0 * x - m_fB0 * m_fX2 - m_fA1 * m_fY1 - m_fA2 * m_fY2;
        m_fX2 = m_fX1;
        m_fX1 = x;
        m_fY2 = m_fY1;
        m_fY1 = y;
        return y;
    }

private:
    float m_fB0 = 0, m_fA1 = 0, m_fA2 = 0;
    float m_fX1 = 0, m_fX2 = 0, m_fY1 = 0, m_fY2 = 0;
};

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

class CSampleBuffer
{
public:
    CSampleBuffer(float seconds, int rate, bool bLoop)
        : m_aSamples(size_t(seconds * float(rate)), 0.0f), m_nRate(rate), m_bLoop(bLoop)
    {
    }
    int GetRate() const { return m_nRate; }
    size_t GetLength() const { return m_aSamples.size(); }
    // Adds v at sample index i; in a loop, past the end wraps to the start.
    void Mix(size_t i, float v)
    {
        if (i < m_aSamples.size())
            m_aSamples[i] += v;
        else if (m_bLoop)
            m_aSamples[i % m_aSamples.size()] += v;
    }
    // Scales so that the loudest sample reaches peak.
    void Normalise(float peak)
    {
        float m = 0.0f;
        for (float s : m_aSamples)
            m = std::fmax(m, std::fabs(s));
        if (m > 0.0f)
            for (float& s : m_aSamples)
                s *= peak / m;
    }
    const std::vector<float>& GetSamples() const { return m_aSamples; }

private:
    std::vector<float> m_aSamples;
    int m_nRate;
    bool m_bLoop;
};
