/*
 * Generates each sound effect from noise, oscillators and envelopes, as samples at kSynthRate. The
 * generators hand Render a function of time that also carries state, such as oscillator phase and
 * filter memory, from one sample to the next. Mix, Reaction and MakeLoop combine or reshape
 * finished clips. Build chooses the recipe for an id, and SynthEffect sets the final level. Seeds
 * are fixed, so a given id comes out the same on every run.
 */
#include "databuild/EffectSynth.h"

#include "databuild/CBandPass.h"
#include "databuild/CLowPass.h"
#include "databuild/CSynthNoise.h"
#include "databuild/SynthTools.h"
#include "databuild/WavWriter.h"

#include <functional>

namespace
{
constexpr float kRate = float(kSynthRate);

using Sample = std::function<float(float t)>;

// Calls fn exactly once per sample in rising time. The generators depend on that: skipping,
// repeating or reordering calls would shift their phases, filters and noise.
std::vector<float> Render(float seconds, const Sample& fn)
{
    std::vector<float> out(size_t(seconds * kRate));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = fn(float(i) / kRate);
    return out;
}

// Crossfades the tail into the head so that the clip loops without a seam.
std::vector<float> MakeLoop(std::vector<float> raw, float fadeSeconds)
{
    // The clip gets shorter by the fade: 4.5 s with a fade of 0.5 s leaves 4.0 s. The raw clip
    // must be at least twice as long as the fade, or the indices below run outside it.
    const size_t fade = size_t(fadeSeconds * kRate);
    const size_t length = raw.size() - fade;
    std::vector<float> out(raw.begin(), raw.begin() + long(length));
    for (size_t i = 0; i < fade; ++i)
    {
        // At i = 0 the output is raw[length], the sample that followed the clip's last one, so the
        // jump back is continuous. The weight then moves over to the original head.
        const float w = float(i) / float(fade);
        out[i] = out[i] * w + raw[length + i] * (1.0f - w);
    }
    return out;
}

// A crowd murmur: band-limited noise with slow swells. busy raises level and brightness.
std::vector<float> CrowdBed(float seconds, uint32_t seed, float busy)
{
    CSynthNoise noise(seed);
    // Two bands share one noise source; busy moves the upper one from 1800 to 2700 and, below,
    // raises its weight from 0.4 to 1.0.
    CBandPass low(450.0f, 0.7f, kRate), high(1800.0f + 900.0f * busy, 0.9f, kRate);
    CLowPass swell(0.6f, kRate);
    // The swell has its own generator, so that the slow level changes do not follow the audible
    // noise. Heavy smoothing leaves little of it, hence the factor of 6 below.
    CSynthNoise swellNoise(seed ^ 0x5A5A);
    return Render(seconds,
                  [&](float)
                  {
                      const float n = noise.Next();
                      const float s = 0.55f + 0.45f * swell.Step(swellNoise.Next() * 6.0f);
                      return (low.Step(n) + high.Step(n) * (0.4f + 0.6f * busy)) * s;
                  });
}

// Many voices singing a vowel at a pitch pattern: detuned saws through two formants.
std::vector<float> Chant(float seconds, uint32_t seed, const std::vector<int>& notes,
                         float noteLength, float f1, float f2)
{
    CSynthNoise noise(seed);
    constexpr int kVoices = 7;
    float phase[kVoices] = {};
    float detune[kVoices];
    // Spreads the voices by up to 1.2% either way, so they drift against each other like a crowd.
    // These draws come from the generator that later feeds the hiss, so changing kVoices changes
    // the hiss too.
    for (int v = 0; v < kVoices; ++v)
        detune[v] = 1.0f + 0.012f * noise.Next();
    CBandPass form1(f1, 4.0f, kRate), form2(f2, 5.0f, kRate), hiss(2500.0f, 0.8f, kRate);
    return Render(seconds,
                  [&](float t)
                  {
                      // The pattern repeats when the clip outlasts it. With notes of 0.5 s, t =
                      // 1.3 falls in note 2, 0.3 s after its start.
                      const size_t k = size_t(t / noteLength);
                      const int note = notes[k % notes.size()];
                      const float local = t - float(k) * noteLength;
                      // A negative note is a rest: it silences the voices but not the hiss, so the
                      // crowd stays audible between the notes.
                      const float env =
                          note < 0 ? 0.0f : EnvNote(local, noteLength * 0.75f, 0.04f, 0.1f);
                      float saw = 0.0f;
                      for (int v = 0; v < kVoices; ++v)
                      {
                          // Phase is accumulated rather than computed from t, so a change of pitch
                          // does not make the wave jump. During rests the oscillators keep running
                          // at note 50, which feeds the filters without being heard.
                          phase[v] += NoteHz(note < 0 ? 50 : note) * detune[v] / kRate;
                          phase[v] -= std::floor(phase[v]);
                          saw += 2.0f * phase[v] - 1.0f;
                      }
                      const float voice = form1.Step(saw) + 0.6f * form2.Step(saw);
                      return voice * env * 0.5f + hiss.Step(noise.Next()) * 0.15f;
                  });
}

// Referee's whistle: a pea whistle trill around 2.9 kHz. Blasts are {start, length} pairs.
std::vector<float> Whistle(float seconds, const std::vector<std::pair<float, float>>& blasts)
{
    float phase = 0.0f;
    CSynthNoise noise(31);
    CBandPass breath(3000.0f, 3.0f, kRate);
    return Render(seconds,
                  [&](float t)
                  {
                      float env = 0.0f;
                      // Summing the envelopes lets one tone serve all blasts; the oscillator runs
                      // on through the gaps.
                      for (auto [start, length] : blasts)
                          env += EnvNote(t - start, length, 0.015f, 0.04f);
                      // The pitch swings 4.5% either way 28 times a second, roughly between 2770
                      // and 3030 Hz.
                      const float trill = 1.0f + 0.045f * std::sin(2.0f * kPi * 28.0f * t);
                      phase += 2900.0f * trill / kRate;
                      phase -= std::floor(phase);
                      const float tone = std::sin(2.0f * kPi * phase);
                      return env * (0.8f * tone + 0.3f * breath.Step(noise.Next()));
                  });
}

// A kick: a falling thump with a click of noise at contact.
std::vector<float> Thump(float from, float to, float decay, float click, uint32_t seed)
{
    float phase = 0.0f;
    CSynthNoise noise(seed);
    CBandPass snap(2200.0f, 1.2f, kRate);
    return Render(0.35f,
                  [&](float t)
                  {
                      // The pitch falls with a time constant of 30 ms: from 140 to 80 Hz it has
                      // reached about 102 Hz after 0.03 s. Adding it up in phase keeps the wave
                      // smooth during the fall.
                      const float f = to + (from - to) * std::exp(-t / 0.03f);
                      phase += f / kRate;
                      const float body = std::sin(2.0f * kPi * phase) * EnvAD(t, 0.002f, decay);
                      return body + click * snap.Step(noise.Next()) * EnvAD(t, 0.001f, 0.012f);
                  });
}

// Struck metal: inharmonic partials with long decay.
std::vector<float> Ring(float base, float seconds)
{
    const float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    return Render(seconds,
                  [&](float t)
                  {
                      float s = 0.0f;
                      // Higher partials are both quieter and shorter: the decays are 0.5, 0.25,
                      // 0.167 and 0.125 s, so the ring starts bright and ends near its base tone.
                      for (int k = 0; k < 4; ++k)
                          s += std::sin(2.0f * kPi * base * ratios[k] * t) *
                               EnvAD(t, 0.001f, 0.5f / float(k + 1)) / float(k + 1);
                      return s;
                  });
}

// Filtered noise whose band sweeps from f0 to f1 under an attack-decay envelope.
std::vector<float> Swish(float seconds, float f0, float f1, float attack, float decay,
                         uint32_t seed)
{
    CSynthNoise noise(seed);
    CBandPass band(f0, 1.5f, kRate);
    return Render(seconds,
                  [&](float t)
                  {
                      // The band is moved before each step, in a straight line over the clip: from
                      // 300 to 2500 in 0.5 s it passes 1400 halfway.
                      band.Set(f0 + (f1 - f0) * t / seconds, 1.5f, kRate);
                      return band.Step(noise.Next()) * EnvAD(t, attack, decay);
                  });
}

// Menu blips: short square-ish tones at the given notes.
std::vector<float> Blips(const std::vector<int>& notes, float length)
{
    // The extra 0.05 s gives the last note time to fade out.
    return Render(length * float(notes.size()) + 0.05f,
                  [&](float t)
                  {
                      // In that extra time the index would pass the end, so it is held at the last
                      // note: with two notes of 0.07 s, t = 0.16 gives note 1 with local = 0.09.
                      // The list must not be empty, since size() - 1 would wrap around.
                      const size_t k = std::min(size_t(t / length), notes.size() - 1);
                      const float local = t - float(k) * length;
                      const float f = NoteHz(notes[k]);
                      const float tone =
                          std::sin(2.0f * kPi * f * t) + 0.3f * std::sin(6.0f * kPi * f * t);
                      return tone * EnvAD(local, 0.003f, length * 0.35f);
                  });
}

// A stadium horn: a buzzing sawtooth with vibrato.
std::vector<float> Horn(float hz, float seconds, const std::vector<std::pair<float, float>>& blasts)
{
    float phase = 0.0f;
    CLowPass tone(1400.0f, kRate);
    return Render(seconds,
                  [&](float t)
                  {
                      float env = 0.0f;
                      for (auto [start, length] : blasts)
                          env += EnvNote(t - start, length, 0.05f, 0.15f);
                      // Vibrato of 1% five times a second, applied to the phase step so that the
                      // sawtooth stays unbroken.
                      phase += hz * (1.0f + 0.01f * std::sin(2.0f * kPi * 5.0f * t)) / kRate;
                      phase -= std::floor(phase);
                      return tone.Step(2.0f * phase - 1.0f) * env;
                  });
}

std::vector<float> Mix(std::vector<float> a, const std::vector<float>& b, float gain)
{
    // The result is as long as the longer clip, and the shorter one simply ends early. Only b is
    // scaled; a keeps its level.
    if (b.size() > a.size())
        a.resize(b.size(), 0.0f);
    for (size_t i = 0; i < b.size(); ++i)
        a[i] += b[i] * gain;
    return a;
}

// The crowd reacting: a murmur that swells to a roar and falls back.
std::vector<float> Reaction(float seconds, uint32_t seed, float peakAt, float brightness)
{
    std::vector<float> bed = CrowdBed(seconds, seed, brightness);
    for (size_t i = 0; i < bed.size(); ++i)
    {
        const float t = float(i) / kRate;
        // The gain climbs from 0.3 to 1.0 at peakAt, then falls back towards 0.3. For 3 s with the
        // peak at 0.5 the time constant is 1.05 s, so at 1.55 s it is about 0.56. Both branches
        // give 1.0 at the peak, so the level does not jump.
        bed[i] *= t < peakAt ? 0.3f + 0.7f * t / peakAt
                             : 0.3f + 0.7f * std::exp(-(t - peakAt) / (seconds * 0.35f));
    }
    return bed;
}

// Layers mixed together use different seeds so that their noise does not coincide. An id without a
// case yields an empty clip.
std::vector<float> Build(int id)
{
    switch (id)
    {
    case 0: // booing: low vowel "oo" over a murmur
        return Mix(Chant(3.0f, 100, {50, 50, 49, 48}, 0.75f, 300.0f, 700.0f),
                   CrowdBed(3.0f, 101, 0.2f), 0.6f);
    case 1: // cheering
        return Mix(Reaction(3.0f, 110, 0.5f, 1.0f),
                   Chant(3.0f, 111, {67, 69, 71, 72}, 0.4f, 700.0f, 1200.0f), 0.3f);
    case 2:
        // Eight notes of 0.5 s fill the 4.0 s left after the crossfade, so the tail blended into
        // the head is singing the first note again, in time with it. Changing the note length or
        // count moves that match.
        return MakeLoop(Chant(4.5f, 120, {62, 62, 65, 62, 69, -1, 67, 65}, 0.5f, 600.0f, 1000.0f),
                        0.5f);
    case 3:
        return MakeLoop(Chant(4.5f, 130, {60, 64, 67, 64, 60, 64, 67, -1}, 0.5f, 500.0f, 900.0f),
                        0.5f);
    case 4:
        return MakeLoop(Chant(4.5f, 140, {65, 65, 65, -1, 63, 63, 63, -1}, 0.45f, 700.0f, 1100.0f),
                        0.5f);
    case 5:
        return MakeLoop(Chant(4.5f, 150, {58, 62, 65, 70, 65, 62, 58, -1}, 0.5f, 550.0f, 950.0f),
                        0.5f);
    case 6:
        return MakeLoop(Chant(4.5f, 160, {64, -1, 64, -1, 64, 64, 64, -1}, 0.35f, 650.0f, 1050.0f),
                        0.5f);
    case 7:
        return Reaction(2.5f, 170, 0.8f, 0.8f);
    case 8:
        return Reaction(3.0f, 180, 1.2f, 0.9f);
    case 9:
        return Horn(233.0f, 2.0f, {{0.0f, 0.5f}, {0.8f, 0.9f}});
    case 10:
        return Horn(311.0f, 1.6f, {{0.0f, 0.3f}, {0.45f, 0.3f}, {0.9f, 0.5f}});
    case 11:
        return MakeLoop(Mix(CrowdBed(6.5f, 190, 0.7f), Thump(90.0f, 45.0f, 0.2f, 0.0f, 191), 0.8f),
                        0.5f);
    case 12:
        return MakeLoop(CrowdBed(6.5f, 200, 0.8f), 0.5f);
    case 13:
        return MakeLoop(CrowdBed(6.5f, 210, 0.9f), 0.5f);
    case 14:
        return MakeLoop(Chant(4.5f, 220, {57, -1, 57, -1}, 0.5f, 450.0f, 800.0f), 0.5f);
    case 15:
        return MakeLoop(Chant(6.5f, 230, {64, 64, 64, 64, 62, 64, -1, -1}, 0.4f, 550.0f, 1700.0f),
                        0.5f);
    case 16:
        return MakeLoop(CrowdBed(6.5f, 240, 0.1f), 0.5f);
    case 17:
        return MakeLoop(CrowdBed(6.5f, 250, 0.2f), 0.5f);
    case 18:
        return MakeLoop(CrowdBed(6.5f, 260, 0.0f), 0.5f);
    case 19: // goal: roar
        return Mix(Reaction(4.0f, 270, 0.4f, 1.0f),
                   Chant(4.0f, 271, {72, 72, 74, 72}, 0.6f, 750.0f, 1250.0f), 0.4f);
    case 20:
        // Three notes take 1.35 s, so the pattern wraps and note 64 sounds again in the last 0.25
        // s.
        return Chant(1.6f, 280, {64, 67, 72}, 0.45f, 700.0f, 1100.0f);
    case 21:
        // The swish lasts 0.15 s and the thump 0.35 s, so the thump sets the length and the swish
        // only colours its start.
        return Mix(Thump(140.0f, 80.0f, 0.05f, 0.6f, 290),
                   Swish(0.15f, 1200.0f, 800.0f, 0.002f, 0.03f, 291), 0.5f);
    case 22:
        return Mix(Ring(520.0f, 1.2f), Thump(160.0f, 70.0f, 0.05f, 0.8f, 300), 0.7f);
    case 23:
        return Thump(180.0f, 90.0f, 0.05f, 0.3f, 310);
    case 24:
        return Blips({76, 69}, 0.07f);
    case 25:
        return Blips({81}, 0.045f);
    case 26:
        return Blips({72, 79}, 0.07f);
    case 27:
        return Swish(0.7f, 900.0f, 400.0f, 0.01f, 0.2f, 320);
    case 28:
        return Thump(150.0f, 60.0f, 0.06f, 0.5f, 330);
    case 29:
        return Thump(120.0f, 45.0f, 0.09f, 1.0f, 340);
    case 30:
        return Mix(Swish(0.4f, 500.0f, 250.0f, 0.005f, 0.08f, 350),
                   Thump(90.0f, 50.0f, 0.08f, 0.4f, 351), 0.8f);
    case 31:
        // The whistle clips run 0.2 to 0.3 s past the end of their last blast, so the tone is not
        // cut off at the end of the clip.
        return Whistle(1.6f, {{0.0f, 1.3f}});
    case 32:
        return Whistle(1.0f, {{0.0f, 0.18f}, {0.35f, 0.45f}});
    case 33:
        return Whistle(0.6f, {{0.0f, 0.35f}});
    case 34:
        return Whistle(0.9f, {{0.0f, 0.6f}});
    case 35:
        return Whistle(0.45f, {{0.0f, 0.2f}});
    case 36:
        // The only swish that sweeps upwards, with a slow attack of 0.15 s, so it swells instead
        // of striking.
        return Swish(0.5f, 300.0f, 2500.0f, 0.15f, 0.12f, 360);
    default:
        return {};
    }
}
} // namespace

std::vector<float> SynthEffect(int id)
{
    std::vector<float> s = Build(id);
    // Levelling comes last, after mixing and looping, so the gains in Build only balance layers
    // against each other and do not set the loudness of the clip.
    NormalisePeak(s, id >= 11 && id <= 18 ? 0.45f : 0.8f); // ambience sits under the effects
    return s;
}
