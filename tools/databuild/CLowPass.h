/*
 * Smooths a signal by moving the output a fixed fraction of the way towards each input; SetCutoff
 * changes that fraction and keeps the current output.
 */
#pragma once
#include "databuild/SynthTools.h"

#include <cmath>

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
