/*
 * Shapes the level and the ends of sounds held in memory and stores them as WAV files. TrimTail,
 * RemoveDc and Balance edit the Wave in place and treat it as stereo exactly when r holds samples;
 * r must then be as long as l, because loops sized by l index both. TrimTail compares with an
 * absolute level, so what it cuts depends on whether Balance has already rescaled the sound.
 */
#include "audio/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace artgen {

namespace {

// Bytes go out low first by shifting, so the file comes out little-endian, as WAV requires, on any
// host.
void Put16(std::ofstream& f, uint16_t v) {
    char b[2] = {char(v & 0xff), char(v >> 8)};
    f.write(b, 2);
}
void Put32(std::ofstream& f, uint32_t v) {
    char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    f.write(b, 4);
}

}  // namespace

bool WriteWav(const std::string& path, const Wave& w) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    uint16_t ch = w.Stereo() ? 2 : 1;
    uint32_t frames = uint32_t(w.Size());
    uint32_t data = frames * ch * 2;
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    Put32(f, 36 + data);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);
    Put16(f, ch);
    Put32(f, kRate);
    Put32(f, kRate * ch * 2);
    Put16(f, uint16_t(ch * 2));
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, data);
    for (uint32_t i = 0; i < frames; ++i)
        for (int c = 0; c < ch; ++c) {
            float v = c == 0 ? w.l[i] : w.r[i];
            // Clamping comes before the cast because a sample of 1.2 would scale to 39320 and wrap
            // negative in 16 bits.
            long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
            Put16(f, uint16_t(int16_t(s)));
        }
    return bool(f);
}

void TrimTail(Wave& w, float threshold) {
    size_t end = w.Size();
    while (end > 0 && std::fabs(w.l[end - 1]) < threshold &&
           (!w.Stereo() || std::fabs(w.r[end - 1]) < threshold))
        --end;
    // Keeps 441 samples (20 ms) past the last loud one. The min stops the resize from lengthening
    // a sound that is loud to its end.
    end = std::min(w.Size(), end + size_t(kRate / 50));
    w.l.resize(end);
    if (w.Stereo()) w.r.resize(end);
    size_t fade = std::min(end, size_t(kRate / 100));
    for (size_t i = 0; i < fade; ++i) {
        // Counts backwards from the end: i = 0 silences the very last sample, and the factor rises
        // to 219/220 at the inner edge of a full 220-sample fade.
        float k = float(i) / float(fade);
        w.l[end - 1 - i] *= k;
        if (w.Stereo()) w.r[end - 1 - i] *= k;
    }
}

void RemoveDc(Wave& w, bool loop) {
    auto fix = [loop](std::vector<float>& x) {
        if (x.empty()) return;
        if (loop) {
            double sum = 0;
            for (float v : x) sum += v;
            const float mean = float(sum / double(x.size()));
            for (float& v : x) v -= mean;
            return;
        }
        // y[n] = x[n] - x[n-1] + R y[n-1]; R = 0.995 puts the corner near 18 Hz at kRate.
        constexpr float kR = 0.995f;
        float previousIn = 0.0f, previousOut = 0.0f;
        for (float& v : x) {
            // A steady input of 1 gives 1, 0.995, 0.990 and so on toward zero. The input is saved
            // before v is overwritten, since the next step needs the unfiltered value.
            const float out = v - previousIn + kR * previousOut;
            previousIn = v;
            previousOut = out;
            v = out;
        }
    };
    fix(w.l);
    if (w.Stereo()) fix(w.r);
}

void Balance(Wave& w, Use m) {
    // Target RMS (linear) per use; measured over the loud part so short tails do not skew it.
    float target = 0.1f;
    switch (m) {
        case Use::Interface:
            target = 0.075f;
            break;
        case Use::Voice:
            target = 0.1f;
            break;
        case Use::Step:
            target = 0.06f;
            break;
        case Use::Action:
            target = 0.11f;
            break;
        case Use::Impact:
            target = 0.15f;
            break;
        case Use::Loud:
            target = 0.2f;
            break;
        case Use::Ambience:
            target = 0.05f;
            break;
        case Use::Music:
            target = 0.12f;
            break;
    }
    auto channels = [&](auto fn) {
        fn(w.l);
        if (w.Stereo()) fn(w.r);
    };
    // RMS over 20 ms windows; the loudest 40 % of windows count.
    std::vector<float> win;
    const size_t n = 441;
    for (size_t i = 0; i + 1 < w.Size(); i += n) {
        double acc = 0;
        size_t cnt = 0;
        for (size_t j = i; j < std::min(w.Size(), i + n); ++j, ++cnt) {
            acc += double(w.l[j]) * w.l[j];
            if (w.Stereo()) acc += double(w.r[j]) * w.r[j];
        }
        win.push_back(float(std::sqrt(acc / double(cnt * (w.Stereo() ? 2 : 1)))));
    }
    if (win.empty()) return;
    std::sort(win.begin(), win.end(), std::greater<float>());
    // Ten windows keep four; one or two windows would round down to none, so at least one is kept.
    size_t keep = std::max<size_t>(1, win.size() * 4 / 10);
    double sum = 0;
    for (size_t i = 0; i < keep; ++i) sum += win[i];
    float rms = float(sum / double(keep));
    // Near silence is left alone, as the division below would turn it into an enormous gain.
    if (rms <= 1e-6f) return;
    float gain = target / rms;
    channels([&](std::vector<float>& c) {
        for (float& v : c) v *= gain;
    });
    // Soft limiter: keeps transients under full scale without hard clipping.
    const float knee = 0.7f;
    channels([&](std::vector<float>& c) {
        for (float& v : c) {
            float a = std::fabs(v);
            if (a > knee) {
                float over = (a - knee) / (1 - knee);
                // Tanh stays below 1, so the result stays under 0.7 + 0.3 * 0.97 = 0.991. A peak
                // of 1.0 comes out near 0.92.
                a = knee + (1 - knee) * std::tanh(over) * 0.97f;
                v = v < 0 ? -a : a;
            }
        }
    });
}

}  // namespace artgen
