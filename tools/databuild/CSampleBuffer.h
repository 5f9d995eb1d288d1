// The synthesiser's output: voices are mixed in, optionally wrapping so that a loop
// joins without a click.
#pragma once
#include "databuild/SynthTools.h"

#include <cstddef>
#include <vector>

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
    void Normalise(float peak) { NormalisePeak(m_aSamples, peak); }
    const std::vector<float>& GetSamples() const { return m_aSamples; }

private:
    std::vector<float> m_aSamples;
    int m_nRate;
    bool m_bLoop;
};
