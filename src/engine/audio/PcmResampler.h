#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Pitch by playback speed, as tape does: a sound at pitch 2 plays an octave higher in half the time.
/// A negative pitch plays the sound backwards. Works on interleaved 16-bit frames (the device's format)
/// with linear interpolation.
class PcmResampler {
  public:
    /// Pitches are kept within these bounds (a slider dragged to an extreme still sounds).
    static constexpr float kMinimumPitch = 0.25f;
    static constexpr float kMaximumPitch = 4.0f;

    /// `frames` frames of `channels` samples each, replayed `pitch` times as fast. A pitch that is not a
    /// number counts as 1. Empty input or no channels give nothing.
    static std::vector<int16_t> Resample(const int16_t* samples, size_t frames, int channels, float pitch);
    /// The pitch actually used for `pitch`: its size clamped to the bounds and rounded to hundredths (so
    /// nearby pitches share one converted sound), its sign kept.
    static float Quantize(float pitch);
};

}  // namespace engine
