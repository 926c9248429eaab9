#pragma once
#include <string>
#include <vector>

namespace artgen {

constexpr int kRate = 22050;

/// A sound in floating point, one or two channels at kRate.
struct Wave {
    std::vector<float> l, r;  // r empty for mono
    bool Stereo() const { return !r.empty(); }
    size_t Size() const { return l.size(); }
    float Seconds() const { return float(l.size()) / kRate; }
};

/// What a sound is for: decides its loudness so the whole kit sits together.
enum class Use { Interface, Voice, Step, Action, Impact, Loud, Ambience, Music };

struct NamedSound {
    std::string name;
    Use use;
    bool loop;
    Wave wave;
};

/// Writes 16-bit PCM WAV (mono or stereo) at kRate; returns false on I/O error.
bool WriteWav(const std::string& path, const Wave& w);

/// Cuts the near-silent end of a one-shot (reverb tails fade below hearing) and fades it out.
void TrimTail(Wave& w, float threshold = 0.0015f);

/// Takes out any constant offset, which would click when the sound starts or stops and waste headroom:
/// a loop loses its mean (so it still joins end to start), a one-shot goes through a gentle high-pass.
void RemoveDc(Wave& w, bool loop);

/// Scales to the loudness of its use and keeps peaks below full scale.
void Balance(Wave& w, Use m);

}  // namespace artgen
