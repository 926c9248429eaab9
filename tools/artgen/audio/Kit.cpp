/*
 * Turns a few musical parameters into short sound pieces such as swishes, impacts, bells and
 * voices. Most pieces fill in one or two Patch settings, render them and mix the layers; Grunt
 * shapes a Vowel, and the scattered textures drop many tiny grains at random times from a seeded
 * generator. Lengths are mostly derived from the decay or duration passed in, so scaling that one
 * argument scales the sound as a whole.
 */
#include "audio/Kit.h"

#include <cmath>

namespace artgen::kit {

using dsp::Osc;
using dsp::Patch;

// Note 69 is 440 Hz and every 12 steps double it, so 81 gives 880 Hz. Fractions of a note are
// allowed.
float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

Buf Whoosh(float dur, float f0, float f1, float gain, uint32_t seed) {
    Patch s;
    s.dur = dur, s.osc = Osc::Noise, s.attack = dur * 0.35f, s.decay = dur * 0.25f, s.lp0 = f0, s.lp1 = f1,
    s.q = 2.0f;
    // Tying the high-pass to the lower end of the sweep keeps it below the moving low-pass
    // throughout. A sweep from 2500 to 1200 Hz puts it at 480 Hz.
    s.hp = std::min(f0, f1) * 0.4f, s.gain = gain, s.seed = seed;
    return dsp::Render(s);
}

// A sine drops quickly from 1.8 to 0.8 times the frequency, 180 to 80 Hz for an input of 100, and
// a brief noise burst supplies the contact. Five decays bring the level below one percent before
// the end.
Buf Thud(float freq, float decay, float gain) {
    Patch s;
    s.dur = decay * 5, s.f0 = freq * 1.8f, s.f1 = freq * 0.8f, s.curve = 3, s.decay = decay, s.gain = gain;
    Buf b = dsp::Render(s);
    Patch n;
    n.dur = 0.05f, n.osc = Osc::Noise, n.decay = 0.012f, n.lp0 = 900, n.lp1 = 300, n.gain = gain * 0.5f;
    dsp::MixIn(b, dsp::Render(n), 0);
    return b;
}

Buf Click(float freq, float decay, uint32_t seed) {
    Patch s;
    s.dur = decay * 6, s.osc = Osc::Noise, s.decay = decay, s.lp0 = freq * 1.5f, s.lp1 = freq,
    s.hp = freq * 0.5f, s.q = 3, s.seed = seed;
    Buf b = dsp::Render(s);
    Patch t;
    t.dur = decay * 6, t.osc = Osc::Tri, t.f0 = freq * 0.5f, t.f1 = freq * 0.4f, t.decay = decay,
    t.gain = 0.5f;
    dsp::MixIn(b, dsp::Render(t), 0);
    return b;
}

// The modulator ratio of 2.76 is not a whole number, so the partials do not line up as harmonics
// and the ping sounds metallic. A higher sine with half the decay sharpens the onset.
Buf Clink(float freq, float decay, float gain) {
    Patch s;
    s.dur = decay * 5, s.f0 = s.f1 = freq, s.fmRatio = 2.76f, s.fmIndex = 2.2f, s.decay = decay,
    s.gain = gain;
    Buf b = dsp::Render(s);
    Patch h;
    h.dur = decay * 3, h.f0 = h.f1 = freq * 2.4f, h.decay = decay * 0.5f, h.gain = gain * 0.35f;
    dsp::MixIn(b, dsp::Render(h), 0);
    return b;
}

// Decays are fractions of the duration, so a longer bell also rings longer. The octave layer fades
// twice as fast, leaving a purer tone.
Buf Bell(float freq, float dur, float gain) {
    Patch s;
    s.dur = dur, s.f0 = s.f1 = freq, s.fmRatio = 3.5f, s.fmIndex = 1.4f, s.attack = 0.004f,
    s.decay = dur * 0.3f, s.gain = gain;
    Buf b = dsp::Render(s);
    Patch o;
    o.dur = dur, o.f0 = o.f1 = freq * 2, o.decay = dur * 0.15f, o.gain = gain * 0.3f;
    dsp::MixIn(b, dsp::Render(o), 0);
    return b;
}

Buf Crackle(float dur, float density, uint32_t seed) {
    Buf b = dsp::Silence(dur);
    Rng r(seed);
    // Density is grains per second: 0.5 s at 40 gives 20.
    int n = int(dur * density);
    for (int i = 0; i < n; ++i) {
        // The 0.02 s margin leaves room for a 0.015 s grain, so the buffer keeps its length. The
        // duration must therefore exceed that margin.
        float at = r.Range(0, dur - 0.02f);
        Patch s;
        s.dur = 0.015f, s.osc = Osc::Noise, s.decay = r.Range(0.002f, 0.006f), s.hp = r.Range(1500, 4000),
        s.seed = seed * 31 + uint32_t(i);
        s.gain = r.Range(0.3f, 1.0f);
        dsp::MixIn(b, dsp::Render(s), at);
    }
    return b;
}

Buf Crunch(float dur, float bright, uint32_t seed) {
    Buf b = dsp::Silence(dur);
    Rng r(seed);
    int n = int(8 + dur * 30);
    for (int i = 0; i < n; ++i) {
        // Multiplying by a second random draw crowds the grains towards the start, so the break
        // begins dense and then scatters.
        float at = r.Range(0, dur * 0.6f) * r.Unit();
        Patch s;
        s.dur = 0.06f, s.osc = Osc::Noise, s.decay = r.Range(0.008f, 0.025f);
        float f = r.Range(800, 2600) * bright;
        s.lp0 = f * 1.6f, s.lp1 = f, s.hp = f * 0.4f, s.q = 4, s.seed = seed * 17 + uint32_t(i),
        s.gain = r.Range(0.4f, 1.0f);
        dsp::MixIn(b, dsp::Render(s), at);
    }
    return b;
}

Buf Coins(float dur, int count, uint32_t seed) {
    Buf b = dsp::Silence(dur);
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        // Stopping at 70 percent leaves the last coins time to ring, though a long clink can still
        // extend a short buffer.
        float at = r.Range(0, dur * 0.7f);
        dsp::MixIn(b, Clink(r.Range(2400, 4200), r.Range(0.02f, 0.06f), r.Range(0.3f, 0.8f)), at);
    }
    return b;
}

Buf Creak(float dur, float freq, uint32_t seed) {
    Patch s;
    s.dur = dur, s.osc = Osc::Saw, s.f0 = freq, s.f1 = freq * 1.35f, s.attack = dur * 0.2f,
    s.hold = dur * 0.4f, s.decay = dur * 0.15f;
    s.vibHz = 23, s.vibSemis = 1.2f, s.lp0 = 1800, s.lp1 = 1200, s.q = 5, s.seed = seed, s.gain = 0.6f;
    Buf b = dsp::Render(s);
    // The band-pass at three times the base pitch thins the saw to a woody squeal, and the gain
    // after it makes up for the lost level.
    dsp::BandPass(b, freq * 3, 2);
    dsp::Gain(b, 3);
    return b;
}

Buf Grunt(float dur, float p0, float p1, float f1, float f2, float f3, float breath, float drive,
          uint32_t seed) {
    // The pitch glides exponentially from p0 to p1 with a 3 percent wobble, so both must be
    // positive. The release takes half the duration, which lets the voice trail off.
    Buf b = dsp::Vowel(
        dur, [=](float u) { return p0 * std::pow(p1 / p0, u) * (1 + 0.03f * std::sin(u * 40)); }, f1, f2, f3,
        breath, seed, 0.015f, dur * 0.5f);
    if (drive > 0) dsp::Drive(b, drive);
    return b;
}

Buf Squeak(float dur, float f0, float f1, uint32_t seed) {
    Patch s;
    s.dur = dur, s.osc = Osc::Sine, s.f0 = f0, s.f1 = f1, s.attack = 0.01f, s.hold = dur * 0.4f,
    s.decay = dur * 0.2f;
    s.vibHz = 35, s.vibSemis = 0.8f, s.seed = seed;
    Buf b = dsp::Render(s);
    // Copying the whole patch gives the octave layer the same vibrato and envelope, so the two
    // stay locked together.
    Patch h = s;
    h.f0 *= 2, h.f1 *= 2, h.gain = 0.25f;
    dsp::MixIn(b, dsp::Render(h), 0);
    return b;
}

Buf Arpeggio(const std::vector<float>& midi, float step, float noteDur, float gain, bool square) {
    Buf b;
    for (size_t i = 0; i < midi.size(); ++i) {
        Patch s;
        s.dur = noteDur, s.osc = square ? Osc::Square : Osc::Tri, s.f0 = s.f1 = Midi(midi[i]),
        s.decay = noteDur * 0.35f;
        s.lp0 = square ? 4000 : 0, s.lp1 = square ? 1500 : 0, s.gain = gain, s.duty = 0.25f;
        // Notes start every step seconds whatever their length, so they overlap when noteDur is
        // larger than step. An empty note list returns an empty buffer.
        dsp::MixIn(b, dsp::Render(s), i * step);
        dsp::MixIn(b, Bell(Midi(midi[i] + 12), noteDur, gain * 0.25f), i * step);
    }
    return b;
}

}  // namespace artgen::kit
