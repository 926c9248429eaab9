/*
 * Rebuilds a sound at another speed by stepping through the source at the quantized pitch and
 * blending the two nearest frames, channel by channel.
 */
#include "engine/audio/PcmResampler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float PcmResampler::Quantize(float pitch) {
    if (!std::isfinite(pitch)) return 1.0f;
    // 1.234 becomes 1.23, and -0.1 becomes -0.25.
    const float size =
        std::round(std::clamp(std::fabs(pitch), kMinimumPitch, kMaximumPitch) * 100.0f) / 100.0f;
    return pitch < 0.0f ? -size : size;
}

std::vector<int16_t> PcmResampler::Resample(const int16_t* samples, size_t frames, int channels,
                                            float pitch) {
    if (!samples || frames == 0 || channels <= 0) return {};
    const double signedStep = Quantize(pitch);
    const double step = std::fabs(signedStep);
    const auto ch = static_cast<size_t>(channels);
    // 100 frames at pitch 2 give 50; a single frame at 4 would round down to none, so one is kept.
    const auto outFrames =
        std::max<size_t>(1, static_cast<size_t>(std::floor(static_cast<double>(frames) / step)));
    std::vector<int16_t> out(outFrames * ch);
    for (size_t i = 0; i < outFrames; ++i) {
        // Backwards for a negative pitch: the last frame first.
        const double forward = static_cast<double>(i) * step;
        // Slowed playback can step past the start: 4 frames at -0.25 make 16, and the last would
        // read at 3 - 3.75.
        const double at =
            signedStep < 0.0 ? std::max(0.0, static_cast<double>(frames - 1) - forward) : forward;
        const size_t a = std::min(static_cast<size_t>(at), frames - 1);
        // At the last frame both neighbours are the same, so nothing is read past the end.
        const size_t b = std::min(a + 1, frames - 1);
        const double t = at - static_cast<double>(a);
        for (size_t c = 0; c < ch; ++c) {
            const double v = samples[a * ch + c] * (1.0 - t) + samples[b * ch + c] * t;
            out[i * ch + c] = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
        }
    }
    return out;
}

}  // namespace engine
