#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "audio/Wave.h"
#include "core/Rng.h"

namespace artgen::dsp {

using Buf = std::vector<float>;

enum class Osc { Sine, Tri, Saw, Square, Noise, Pink };

/// One synthesised voice: an oscillator with pitch, loudness and filter sweeps.
struct Patch {
    float dur = 0.2f;
    Osc osc = Osc::Sine;
    float f0 = 440, f1 = 440;              // pitch glides exponentially from f0 to f1 over the sound
    float curve = 1;                       // >1 glides early, <1 late
    float attack = 0.002f, decay = 0.15f;  // exponential decay time constant after the attack
    float hold = 0;                        // seconds at full level before the decay
    float lp0 = 0, lp1 = 0;                // low-pass cutoff sweep in Hz (0: none)
    float hp = 0;                          // high-pass cutoff in Hz (0: none)
    float q = 0.7f;                        // resonance of the low-pass
    float vibHz = 0, vibSemis = 0;
    float duty = 0.5f;
    float drive = 0;  // tanh saturation amount
    float fmRatio = 0, fmIndex = 0;
    float gain = 1;
    uint32_t seed = 1;
};

Buf Render(const Patch& s);

/// Plucked string (Karplus-Strong).
Buf Pluck(float freq, float dur, float bright, uint32_t seed);
/// A sung or grunted vowel: pitch curve over normalised time, three formants, some breath.
Buf Vowel(float dur, const std::function<float(float)>& pitch, float f1, float f2, float f3, float breath,
          uint32_t seed, float attack = 0.01f, float release = 0.08f);

Buf Silence(float seconds);
void MixIn(Buf& dst, const Buf& src, float atSeconds, float gain = 1);
void Gain(Buf& b, float g);
void Fade(Buf& b, float inSeconds, float outSeconds);
/// Small room or hall reverb (Schroeder); `size` 0..1.
void Reverb(Buf& b, float mix, float size, uint32_t seed = 1);
void Echo(Buf& b, float delaySeconds, float feedback, float mix);
void LowPass(Buf& b, float hz);
void HighPass(Buf& b, float hz);
void BandPass(Buf& b, float hz, float q);
void Drive(Buf& b, float amount);
float Semitone(float base, float semis);

/// Makes a buffer loop without a seam: the part past `loopSeconds` is folded back onto the start.
Buf FoldLoop(const Buf& b, float loopSeconds);

Wave Mono(Buf b);
Wave Stereo(Buf l, Buf r);

}  // namespace artgen::dsp
