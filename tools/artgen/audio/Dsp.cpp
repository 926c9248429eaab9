/*
 * Generates and processes sample buffers at the fixed rate kRate, and is the base on which the
 * sound recipes are built. Render, Pluck and Vowel create sound from parameters; the remaining
 * functions mix, filter, saturate, add space or wrap the result as a Wave. Durations are in
 * seconds and are truncated to whole samples. Filter, noise and delay state lives inside each
 * call, so calls do not affect one another, and a stage applied to a buffer covers only what has
 * been mixed in so far.
 */
#include "audio/Dsp.h"

#include <algorithm>
#include <cmath>

namespace artgen::dsp {

namespace {

constexpr float kTau = 6.28318530f;

// Second-order filter whose z1 and z2 carry history from sample to sample, so one instance serves
// one stream. Set changes the coefficients but keeps the history, which lets Render move the
// cutoff mid-sound without a restart. Until Set is called the input passes unchanged.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    void Set(int type, float hz, float q) {  // 0 low-pass, 1 high-pass, 2 band-pass
        // Keeps the cutoff above zero and below half the sample rate, where the formulas stop
        // being valid. No such limit protects q, which must be positive because it is a divisor.
        hz = std::clamp(hz, 10.0f, kRate * 0.45f);
        float w = kTau * hz / kRate, c = std::cos(w), s = std::sin(w), alpha = s / (2 * q);
        float a0 = 1 + alpha;
        if (type == 0)
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
        else if (type == 1)
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
        else
            b0 = alpha, b1 = 0, b2 = -alpha;
        a1 = -2 * c, a2 = 1 - alpha;
        // Dividing by a0 once here spares Run a division for each sample.
        b0 /= a0, b1 /= a0, b2 /= a0, a1 /= a0, a2 /= a0;
    }
    float Run(float x) {
        float y = b0 * x + z1;
        // The order matters: z1 needs the old z2, so z2 is updated last.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// Three leaky sums with different memory lengths, added to some of the raw input, tilt white noise
// towards the low frequencies.
struct PinkState {
    float b0 = 0, b1 = 0, b2 = 0;
    float Run(float w) {
        b0 = 0.99765f * b0 + w * 0.0990460f;
        b1 = 0.96300f * b1 + w * 0.2965164f;
        b2 = 0.57000f * b2 + w * 1.0526913f;
        return (b0 + b1 + b2 + w * 0.1848f) * 0.25f;
    }
};

}  // namespace

float Semitone(float base, float semis) {
    return base * std::pow(2.0f, semis / 12.0f);
}

Buf Silence(float seconds) {
    return Buf(size_t(std::max(0.0f, seconds) * kRate), 0.0f);
}

// Each sample goes through pitch, oscillator, low-pass, high-pass, saturation and then envelope,
// so the drive acts on the full level and does not flatten the decay. Both f0 and f1 must be
// positive, because their ratio is raised to a power.
Buf Render(const Patch& s) {
    size_t n = size_t(s.dur * kRate);
    Buf out(n);
    Rng rng(s.seed);
    PinkState pink;
    Biquad lp, hp;
    float phase = 0, fmPhase = 0;
    if (s.hp > 0) hp.Set(1, s.hp, 0.7f);
    for (size_t i = 0; i < n; ++i) {
        float t = float(i) / kRate, u = n > 1 ? float(i) / float(n - 1) : 0;
        // Bends the glide's time axis. With a curve of 3, halfway through gives 0.5^(1/3), about
        // 0.79, so a glide from 180 to 80 Hz has already reached about 95 Hz.
        float g = std::pow(u, 1.0f / std::max(0.05f, s.curve));
        float f = s.f0 * std::pow(s.f1 / s.f0, g);
        if (s.vibHz > 0) f = Semitone(f, s.vibSemis * std::sin(kTau * s.vibHz * t));
        float mod = 0;
        if (s.fmRatio > 0) {
            fmPhase += f * s.fmRatio / kRate;
            mod = s.fmIndex * std::sin(kTau * fmPhase);
        }
        phase += f / kRate;
        // Keeps the phase within 0 to 1, which the waveforms below assume and which preserves
        // float precision in long sounds.
        phase -= std::floor(phase);
        float p = phase + mod / kTau;
        // Modulation can push the phase below zero, and subtracting the floor wraps that case too.
        p -= std::floor(p);
        float v = 0;
        switch (s.osc) {
            case Osc::Sine:
                v = std::sin(kTau * p);
                break;
            case Osc::Tri:
                v = 4 * std::fabs(p - 0.5f) - 1;
                break;
            case Osc::Saw:
                v = 2 * p - 1;
                break;
            case Osc::Square:
                v = p < s.duty ? 1.0f : -1.0f;
                break;
            case Osc::Noise:
                v = rng.Range(-1, 1);
                break;
            case Osc::Pink:
                v = pink.Run(rng.Range(-1, 1)) * 2.5f;
                break;
        }
        if (s.lp0 > 0) {
            // Coefficients are refreshed every 16 samples to save trigonometry, beginning with
            // sample 0 so that the filter is set before its first use. The end cutoff is raised to
            // at least 1 Hz because a zero would break the exponential sweep.
            if ((i & 15) == 0) lp.Set(0, s.lp0 * std::pow(std::max(1.0f, s.lp1) / s.lp0, u), s.q);
            v = lp.Run(v);
        }
        if (s.hp > 0) v = hp.Run(v);
        // Dividing by tanh(1 + drive) keeps an input of 1 at exactly 1, so more drive adds density
        // without raising the peak of a full-scale wave.
        if (s.drive > 0) v = std::tanh(v * (1 + s.drive)) / std::tanh(1 + s.drive);
        float env;
        if (t < s.attack)
            env = t / s.attack;
        else if (t < s.attack + s.hold)
            env = 1;
        else
            env = std::exp(-(t - s.attack - s.hold) / std::max(0.001f, s.decay));
        // Last few milliseconds always fade so nothing clicks.
        float tail = float(n - i) / (0.004f * kRate);
        if (tail < 1) env *= tail;
        out[i] = v * env * s.gain;
    }
    return out;
}

Buf Pluck(float freq, float dur, float bright, uint32_t seed) {
    size_t n = size_t(dur * kRate);
    // The delay line's length sets the pitch, so the frequency is rounded to a whole number of
    // samples. The minimum of 2 covers very high frequencies.
    size_t period = std::max<size_t>(2, size_t(kRate / freq));
    Rng rng(seed);
    Buf line(period);
    for (float& v : line) v = rng.Range(-1, 1);
    // Soften the initial burst for a duller string.
    for (int pass = 0; pass < int((1 - bright) * 4); ++pass)
        for (size_t i = 1; i < period; ++i) line[i] = 0.5f * (line[i] + line[i - 1]);
    Buf out(n);
    size_t idx = 0;
    float prev = 0;
    for (size_t i = 0; i < n; ++i) {
        float v = line[idx];
        // Averaging neighbouring samples on each trip round the line dims high partials faster
        // than low ones, and the factor 0.996 makes the whole string fade.
        float nv = 0.996f * 0.5f * (v + prev);
        prev = v;
        line[idx] = nv;
        idx = (idx + 1) % period;
        out[i] = v;
    }
    Fade(out, 0.001f, 0.02f);
    return out;
}

Buf Vowel(float dur, const std::function<float(float)>& pitch, float f1, float f2, float f3, float breath,
          uint32_t seed, float attack, float release) {
    size_t n = size_t(dur * kRate);
    Buf src(n);
    Rng rng(seed);
    float phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float u = float(i) / std::max<size_t>(1, n - 1);
        // Adding up small phase steps lets the pitch curve vary without jumps in the wave.
        phase += pitch(u) / kRate;
        phase -= std::floor(phase);
        // Glottal pulse: a saw whose upper partials are rolled off a little.
        float g = (2 * phase - 1) * (1 - breath) + rng.Range(-1, 1) * breath;
        src[i] = g;
    }
    Buf out(n, 0.0f);
    const float fs[3] = {f1, f2, f3}, gains[3] = {1.0f, 0.6f, 0.3f}, qs[3] = {6, 8, 10};
    // The three formants run side by side on the same source, each with a fresh filter, and are
    // summed with falling weights.
    for (int k = 0; k < 3; ++k) {
        Biquad bp;
        bp.Set(2, fs[k], qs[k]);
        for (size_t i = 0; i < n; ++i) out[i] += bp.Run(src[i]) * gains[k] * 2.5f;
    }
    Fade(out, attack, release);
    return out;
}

// The destination grows to fit the source and is never shortened, so even an empty buffer works. A
// negative start is treated as 0.
void MixIn(Buf& dst, const Buf& src, float at, float gain) {
    size_t off = size_t(std::max(0.0f, at) * kRate);
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[off + i] += src[i] * gain;
}

void Gain(Buf& b, float g) {
    for (float& v : b) v *= g;
}

// A fade longer than the buffer is cut off, not squeezed to fit. The first and last samples become
// exactly zero when their fade is at least one sample long.
void Fade(Buf& b, float in, float out) {
    size_t ni = size_t(in * kRate), no = size_t(out * kRate);
    for (size_t i = 0; i < ni && i < b.size(); ++i) b[i] *= float(i) / ni;
    for (size_t i = 0; i < no && i < b.size(); ++i) b[b.size() - 1 - i] *= float(i) / no;
}

// Four parallel combs build the echoes and two all-pass stages in series blur them. The buffer
// grows by 0.3 + 1.2 * size seconds, so a size of 0.5 adds 0.9 s.
void Reverb(Buf& b, float mix, float size, uint32_t seed) {
    const int combs[4] = {1116, 1188, 1277, 1356}, alls[2] = {556, 441};
    float scale = 0.5f + size * 0.8f;
    float fb = 0.7f + 0.25f * size;
    size_t tail = size_t(kRate * (0.3f + size * 1.2f));
    Buf in = b;
    in.resize(b.size() + tail, 0.0f);
    Buf wet(in.size(), 0.0f);
    for (int c = 0; c < 4; ++c) {
        size_t d = size_t(combs[c] * scale * (1 + 0.01f * float(seed % 5)));
        Buf line(d, 0.0f);
        float damp = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            float y = line[i % d];
            // Smoothing the feedback makes high frequencies die sooner, as in a real room. At size
            // 1 the feedback is 0.95, still below 1, so the tail decays.
            damp = y * 0.6f + damp * 0.4f;
            line[i % d] = in[i] + damp * fb;
            wet[i] += y * 0.25f;
        }
    }
    for (int a = 0; a < 2; ++a) {
        size_t d = size_t(alls[a] * scale);
        Buf line(d, 0.0f);
        for (size_t i = 0; i < wet.size(); ++i) {
            float buf = line[i % d];
            float y = -wet[i] + buf;
            line[i % d] = wet[i] + buf * 0.5f;
            wet[i] = y;
        }
    }
    b.resize(in.size(), 0.0f);
    // The dry part drops by only half the mix: at 0.4 the output is 0.8 dry plus 0.4 wet.
    for (size_t i = 0; i < b.size(); ++i) b[i] = in[i] * (1 - mix * 0.5f) + wet[i] * mix;
}

void Echo(Buf& b, float delay, float feedback, float mix) {
    size_t d = size_t(delay * kRate);
    size_t extra = size_t(d * 5);
    b.resize(b.size() + extra, 0.0f);
    Buf wet(b.size(), 0.0f);
    // Repeats build up in a separate buffer, so the n-th echo has the level feedback^n before the
    // mix. The five extra delays leave room for them to fade.
    for (size_t i = d; i < b.size(); ++i) wet[i] = (b[i - d] + wet[i - d]) * feedback;
    for (size_t i = 0; i < b.size(); ++i) b[i] += wet[i] * mix;
}

void LowPass(Buf& b, float hz) {
    Biquad f;
    f.Set(0, hz, 0.7f);
    for (float& v : b) v = f.Run(v);
}

void HighPass(Buf& b, float hz) {
    Biquad f;
    f.Set(1, hz, 0.7f);
    for (float& v : b) v = f.Run(v);
}

void BandPass(Buf& b, float hz, float q) {
    Biquad f;
    f.Set(2, hz, q);
    for (float& v : b) v = f.Run(v);
}

// An amount of 0 still bends the wave through tanh, so callers wanting no saturation must skip the
// call, as Grunt does.
void Drive(Buf& b, float amount) {
    for (float& v : b) v = std::tanh(v * (1 + amount)) / std::tanh(1 + amount);
}

Buf FoldLoop(const Buf& b, float loopSeconds) {
    size_t n = size_t(loopSeconds * kRate);
    Buf out(n, 0.0f);
    // The remainder sends sample n back to 0, so a tail that rings past the loop point is added
    // under the start. The loop must be at least one sample long.
    for (size_t i = 0; i < b.size(); ++i) out[i % n] += b[i];
    return out;
}

Wave Mono(Buf b) {
    Wave w;
    w.l = std::move(b);
    return w;
}

Wave Stereo(Buf l, Buf r) {
    size_t n = std::max(l.size(), r.size());
    // The shorter channel is padded with silence so that both end up equally long.
    l.resize(n, 0.0f), r.resize(n, 0.0f);
    Wave w;
    w.l = std::move(l), w.r = std::move(r);
    return w;
}

}  // namespace artgen::dsp
