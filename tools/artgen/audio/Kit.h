#pragma once
#include "audio/Dsp.h"

namespace artgen::kit {

using dsp::Buf;

// Small reusable sound pieces shared by effects and music.
Buf Whoosh(float dur, float f0, float f1, float gain = 1, uint32_t seed = 1);
Buf Thud(float freq, float decay, float gain = 1);
Buf Click(float freq, float decay, uint32_t seed = 1);
Buf Clink(float freq, float decay, float gain = 1);  // a bright metallic ping (FM bell)
Buf Bell(float freq, float dur, float gain = 1);
Buf Crackle(float dur, float density, uint32_t seed);
Buf Crunch(float dur, float bright, uint32_t seed);  // stone and pottery breaking
Buf Coins(float dur, int count, uint32_t seed);
Buf Creak(float dur, float freq, uint32_t seed);
Buf Grunt(float dur, float p0, float p1, float f1, float f2, float f3, float breath, float drive,
          uint32_t seed);
Buf Squeak(float dur, float f0, float f1, uint32_t seed);
Buf Arpeggio(const std::vector<float>& midi, float step, float noteDur, float gain, bool square);
float Midi(float note);

}  // namespace artgen::kit
