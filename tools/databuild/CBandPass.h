/*
 * Filters a signal one sample at a time; Set derives the coefficients and Step carries the last
 * two inputs and outputs forward.
 */
#pragma once
#include "databuild/SynthTools.h"

#include <cmath>

// Resonant band-pass (two-pole biquad, constant peak gain).
class CBandPass
{
public:
    CBandPass(float centre, float q, float rate) { Set(centre, q, rate); }
    // Leaves the sample history alone, so the filter can be retuned while it runs. Neither q nor
    // rate may be 0.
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
