// Deterministic white noise of the sound synthesiser.
#pragma once
#include <cstdint>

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
