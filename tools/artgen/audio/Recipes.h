#pragma once
// Shorthands shared by the sound recipes.
#include "audio/Kit.h"

namespace artgen::recipe {

using dsp::Buf;
using dsp::Osc;
using dsp::Patch;

inline Patch Tone(Osc o, float dur, float f0, float f1, float decay, float gain = 1) {
    Patch s;
    s.osc = o, s.dur = dur, s.f0 = f0, s.f1 = f1, s.decay = decay, s.gain = gain;
    return s;
}

inline Buf Noise(float dur, float lp0, float lp1, float decay, float hp = 0, float gain = 1,
                 uint32_t seed = 1, float attack = 0.002f) {
    Patch s;
    s.osc = Osc::Noise, s.dur = dur, s.lp0 = lp0, s.lp1 = lp1, s.decay = decay, s.hp = hp, s.gain = gain,
    s.seed = seed, s.attack = attack;
    return dsp::Render(s);
}

inline Buf Wet(Buf b, float mix, float size) {
    dsp::Reverb(b, mix, size);
    return b;
}

/// Bells on the given notes, one after another, in a room.
Buf Chime(std::vector<float> notes, float step, float dur, float room);
/// Footsteps: 0 stone, 1 wood, 2 soft, 3 heavy, 4 giant.
Buf Step(int kind, int variant);

}  // namespace artgen::recipe
