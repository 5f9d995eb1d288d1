/*
 * Renders a track as eight bars of chords, bass, lead and optional drums, all mixed into one
 * sample buffer. SynthMusic picks a style by id; CMusicRenderer::Render walks the bars, turns
 * scale degrees into pitches with ScaleNote, and has Tone and Drum add each sound at its start
 * time. Randomness comes from generators seeded by the style, so the order of the draws is part of
 * the tune.
 */
#include "databuild/MusicSynth.h"

#include "databuild/CBandPass.h"
#include "databuild/CLowPass.h"
#include "databuild/CSampleBuffer.h"
#include "databuild/CSynthNoise.h"
#include "databuild/SynthTools.h"
#include "databuild/WavWriter.h"

#include <algorithm>

namespace
{
struct TrackStyle
{
    float bpm;
    int root; // MIDI note of the key
    bool bMinor;
    int progression[4]; // scale degree of each bar's chord (0-based)
    bool bDrums;
    float leadDensity; // chance of a note on each eighth
    uint32_t seed;
};

// halftime, lost, intro, menu, team formation, title, outro
const TrackStyle kStyles[7] = {
    {96.0f, 57, false, {0, 3, 4, 0}, true, 0.35f, 11},
    {72.0f, 55, true, {0, 5, 3, 4}, false, 0.25f, 12},
    {132.0f, 60, false, {0, 4, 5, 3}, true, 0.6f, 13},
    {120.0f, 62, false, {0, 5, 3, 4}, true, 0.5f, 14},
    {108.0f, 59, true, {0, 3, 6, 4}, true, 0.45f, 15},
    {126.0f, 60, false, {0, 3, 4, 4}, true, 0.55f, 16},
    {90.0f, 58, false, {0, 4, 3, 0}, false, 0.4f, 17},
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// Degrees may run past the scale or below zero. In the first style, degree 9 is octave 1, step 2:
// 57 + 12 + 4 = 73.
int ScaleNote(const TrackStyle& s, int degree)
{
    const int* scale = s.bMinor ? kMinor : kMajor;
    // Plain division would round negatives towards zero; this rounds down, so degree -1 is octave
    // -1, step 6, and the table index stays within 0 to 6.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return s.root + 12 * octave + scale[degree - 7 * octave];
}

class CMusicRenderer
{
public:
    // The length is in seconds: 8 bars at 120 beats a minute last 16.
    CMusicRenderer(const TrackStyle& style, int bars)
        : m_style(style), m_fBeat(60.0f / style.bpm),
          m_buffer(float(bars) * 4.0f * 60.0f / style.bpm, kSynthRate, true)
    {
    }

    void Tone(float start, float length, float hz, float gain, int wave)
    {
        const float rate = float(m_buffer.GetRate());
        const size_t first = size_t(start * rate);
        // The extra 0.08 s leaves room for the release given to EnvNote; without it notes would be
        // cut off.
        const size_t count = size_t((length + 0.08f) * rate);
        float phase = 0.0f;
        CLowPass soften(wave == 1 ? 900.0f : 3000.0f, rate);
        for (size_t i = 0; i < count; ++i)
        {
            const float t = float(i) / rate;
            // Only the lead wavers, by 0.4 percent 5.5 times a second. Adding up the phase keeps
            // the wave continuous while the pitch moves.
            phase +=
                hz * (1.0f + (wave == 2 ? 0.004f * std::sin(2.0f * kPi * 5.5f * t) : 0.0f)) / rate;
            phase -= std::floor(phase);
            float v;
            if (wave == 0) // pad: triangle
                v = 1.0f - 4.0f * std::fabs(phase - 0.5f);
            else if (wave == 1) // bass: sawtooth
                v = 2.0f * phase - 1.0f;
            else // lead: soft square
                v = phase < 0.5f ? 0.7f : -0.7f;
            m_buffer.Mix(first + i, soften.Step(v) * gain * EnvNote(t, length, 0.01f, 0.08f));
        }
    }

    void Drum(float start, int kind, CSynthNoise& noise)
    {
        const float rate = float(m_buffer.GetRate());
        const size_t first = size_t(start * rate);
        CBandPass snap(kind == 1 ? 1800.0f : 7000.0f, 0.8f, rate);
        float phase = 0.0f;
        for (size_t i = 0; i < size_t(0.25f * rate); ++i)
        {
            const float t = float(i) / rate;
            float v;
            if (kind == 0) // kick
            {
                // The pitch drops from 160 Hz towards 50 Hz, and the falling sweep makes the
                // thump.
                phase += (50.0f + 110.0f * std::exp(-t / 0.02f)) / rate;
                v = std::sin(2.0f * kPi * phase) * EnvAD(t, 0.001f, 0.12f) * 0.9f;
            }
            else if (kind == 1) // snare
                v = (snap.Step(noise.Next()) * 1.2f + 0.3f * std::sin(2.0f * kPi * 190.0f * t)) *
                    EnvAD(t, 0.001f, 0.07f) * 0.6f;
            else // hat
                v = snap.Step(noise.Next()) * EnvAD(t, 0.0005f, 0.02f) * 0.35f;
            m_buffer.Mix(first + i, v);
        }
    }

    std::vector<float> Render()
    {
        CSynthNoise rng(m_style.seed);
        // Drums draw from their own generator, so switching them on or off leaves the melody
        // unchanged.
        CSynthNoise drumNoise(m_style.seed + 100);
        // Recovers the bar count from the buffer length; the added half rounds to the nearest bar
        // in case the length came out slightly short.
        const int bars =
            int(float(m_buffer.GetLength()) / float(m_buffer.GetRate()) / (4.0f * m_fBeat) + 0.5f);
        int leadDegree = 7;
        for (int bar = 0; bar < bars; ++bar)
        {
            const float barStart = float(bar) * 4.0f * m_fBeat;
            const int chord = m_style.progression[bar % 4];
            for (int k = 0; k < 3; ++k) // chord: root, third, fifth
                Tone(barStart, 4.0f * m_fBeat * 0.95f, NoteHz(ScaleNote(m_style, chord + 2 * k)),
                     0.12f, 0);
            for (int beat = 0; beat < 4; ++beat) // bass on every beat, fifth on the off beats
            {
                // Four degrees up is the fifth, and 14 degrees down is two octaves.
                const int degree = chord + (beat % 2 ? 4 : 0) - 14;
                Tone(barStart + float(beat) * m_fBeat, m_fBeat * 0.8f,
                     NoteHz(ScaleNote(m_style, degree)), 0.28f, 1);
            }
            for (int eighth = 0; eighth < 8; ++eighth) // lead: a walk over the chord tones
            {
                // The draw comes first in the test, so it is used up even on the first eighth,
                // which always sounds. Swapping the two conditions would change every tune.
                if ((rng.Next() * 0.5f + 0.5f) > m_style.leadDensity && eighth != 0)
                    continue;
                // A draw below 1 becomes a step from -2 to 2.
                const int step = int((rng.Next() * 0.5f + 0.5f) * 5.0f) - 2;
                leadDegree = std::clamp(leadDegree + step, 4, 12);
                if (eighth == 0) // land on a chord tone at the bar line
                    leadDegree = chord + 7 + ((leadDegree - chord) % 2 ? 1 : 0);
                Tone(barStart + float(eighth) * m_fBeat * 0.5f, m_fBeat * 0.45f,
                     NoteHz(ScaleNote(m_style, leadDegree)), 0.16f, 2);
            }
            if (m_style.bDrums)
                for (int eighth = 0; eighth < 8; ++eighth)
                {
                    const float t = barStart + float(eighth) * m_fBeat * 0.5f;
                    if (eighth % 4 == 0)
                        Drum(t, 0, drumNoise);
                    if (eighth % 4 == 2)
                        Drum(t, 1, drumNoise);
                    Drum(t, 2, drumNoise);
                }
        }
        m_buffer.Normalise(0.7f);
        return m_buffer.GetSamples();
    }

private:
    // Held by reference, so the style must outlive the renderer; the constant table does.
    const TrackStyle& m_style;
    float m_fBeat;
    CSampleBuffer m_buffer;
};
} // namespace

std::vector<float> SynthMusic(int id)
{
    // An unknown id gives an empty vector, not an error.
    if (id < 0 || id >= 7)
        return {};
    CMusicRenderer renderer(kStyles[id], 8);
    return renderer.Render();
}
