/*
 * Synthesizes looping music and ambience and appends the results to a list of named sounds.
 * Instrument functions render one note, chord or hit into a mono buffer, and the pieces place
 * those buffers on a stereo bus at times in seconds worked out from beats. Finish then adds reverb
 * and passes both channels to FoldLoop with the loop length, which must match the bar grid or the
 * seam falls off the beat. Ambience keeps a cross-faded noise bed apart from scattered events and
 * sums them at the end. Noise seeds are fixed or derived from bar, step and kind, so a rebuild
 * asks for the same sounds.
 */
#include <cmath>

#include "audio/Audio.h"
#include "audio/Kit.h"

namespace artgen {

namespace {

using dsp::Buf;
using dsp::MixIn;
using dsp::Osc;
using dsp::Patch;
using dsp::Render;
using kit::Midi;

// The start and length are in beats, so the pieces multiply both by the seconds per beat, while
// midi is a note number that can be shifted by 12 for an octave.
struct Note {
    float beat, midi, len;
};

/// A stereo bus: each part is panned (-1 left .. 1 right) into two channels.
struct Bus {
    // Both channels start empty and receive the same buffers at the same times, differing in gain
    // alone until reverb is applied.
    Buf l, r;
    void Add(const Buf& b, float at, float gain, float pan) {
        // Equal-power panning: the squares of the two gains add up to gain squared, so a part
        // keeps its loudness wherever it sits. Pan 0 gives about 0.707 of the gain on both sides,
        // and -1 gives full left and silent right. A pan outside -1..1 would take the root of a
        // negative number and fill a channel with NaN.
        float gl = gain * std::sqrt(0.5f * (1 - pan)), gr = gain * std::sqrt(0.5f * (1 + pan));
        MixIn(l, b, at, gl);
        MixIn(r, b, at, gr);
    }
};

// ---- instruments --------------------------------------------------------------------------

Buf Kick() {
    // The body is a tone set to sweep from 150 down to 42, and a 20 ms noise burst mixed in at
    // time 0 supplies the attack.
    Patch s;
    s.dur = 0.35f, s.f0 = 150, s.f1 = 42, s.curve = 4, s.decay = 0.12f;
    Buf b = Render(s);
    Patch c;
    c.dur = 0.02f, c.osc = Osc::Noise, c.decay = 0.004f, c.lp0 = 3000, c.lp1 = 1000, c.gain = 0.4f;
    MixIn(b, Render(c), 0);
    return b;
}

// Callers pass a seed built from bar and step so that repeated hits do not share one noise
// pattern. The pitched layer takes no seed and is the same for each hit.
Buf Snare(uint32_t seed) {
    Patch n;
    n.dur = 0.25f, n.osc = Osc::Noise, n.decay = 0.07f, n.lp0 = 6000, n.lp1 = 3000, n.hp = 900, n.seed = seed;
    Buf b = Render(n);
    Patch t;
    t.dur = 0.12f, t.f0 = 230, t.f1 = 170, t.decay = 0.04f, t.gain = 0.6f;
    MixIn(b, Render(t), 0);
    return b;
}

// Open and closed hats share one patch and differ in length and decay: 0.25 s against 0.06 s.
Buf Hat(bool open, uint32_t seed) {
    Patch n;
    n.dur = open ? 0.25f : 0.06f, n.osc = Osc::Noise, n.decay = open ? 0.08f : 0.015f, n.hp = 7000,
    n.seed = seed, n.gain = 0.7f;
    return Render(n);
}

// The pitch starts a fifth or so above the target and settles on it, so Tom(90) is set to go from
// 135 to 90.
Buf Tom(float freq) {
    Patch s;
    s.dur = 0.5f, s.f0 = freq * 1.5f, s.f1 = freq, s.curve = 3, s.decay = 0.18f;
    Buf b = Render(s);
    Patch n;
    n.dur = 0.05f, n.osc = Osc::Noise, n.decay = 0.015f, n.lp0 = 1500, n.lp1 = 600, n.gain = 0.4f;
    MixIn(b, Render(n), 0);
    return b;
}

// Built on a 70 Hz tom raised by 1.3 before the noise goes in, so the gain leaves the noise layer
// alone. The seed varies that added noise, not the tom underneath.
Buf Taiko(uint32_t seed) {
    Buf b = Tom(70);
    dsp::Gain(b, 1.3f);
    Patch n;
    n.dur = 0.3f, n.osc = Osc::Noise, n.decay = 0.05f, n.lp0 = 700, n.lp1 = 200, n.gain = 0.6f, n.seed = seed;
    MixIn(b, Render(n), 0);
    return b;
}

Buf Tambourine(uint32_t seed) {
    Buf b = Hat(false, seed);
    // Three clinks at 5200, 5900 and 6600 start 12 ms apart, which smears the hit into a jingle.
    for (int i = 0; i < 3; ++i) MixIn(b, kit::Clink(5200.0f + i * 700, 0.02f, 0.25f), i * 0.012f);
    return b;
}

// A filtered saw carries the note and a second tone one octave lower adds weight. Pass the note
// wanted for the saw, because the lower octave is derived here: 45 also sounds 33. Decays scale
// with dur, so short notes stay tight.
Buf Bass(float midi, float dur, bool gritty) {
    Patch s;
    s.dur = dur, s.osc = Osc::Saw, s.f0 = s.f1 = Midi(midi), s.attack = 0.005f, s.decay = dur * 0.8f;
    s.lp0 = gritty ? 1400 : 900, s.lp1 = gritty ? 500 : 300, s.q = 1.2f, s.drive = gritty ? 2.0f : 0.5f;
    Buf b = Render(s);
    Patch sub;
    sub.dur = dur, sub.f0 = sub.f1 = Midi(midi - 12), sub.decay = dur * 0.9f, sub.gain = 0.5f;
    MixIn(b, Render(sub), 0);
    return b;
}

// The buffer is 0.15 s longer than the written note so its release can ring into the next one.
// Hold and decay are fractions of dur, which keeps the shape alike for short and long notes.
Buf Lead(float midi, float dur, bool square) {
    Patch s;
    s.dur = dur + 0.15f, s.osc = square ? Osc::Square : Osc::Saw, s.duty = 0.3f, s.f0 = s.f1 = Midi(midi);
    s.attack = 0.01f, s.hold = dur * 0.6f, s.decay = dur * 0.5f, s.lp0 = 3200, s.lp1 = 1800, s.vibHz = 5.5f,
    s.vibSemis = 0.15f;
    return Render(s);
}

// Renders two saws per chord note, 0.08 semitones below and above it, whose slow beating thickens
// the sound; around 220 Hz the pair drifts by about 2 Hz. Attack, hold and decay sum to 0.9 of
// dur, leaving a short gap before the next chord. An empty chord returns an empty buffer.
Buf Pad(const std::vector<float>& chord, float dur) {
    Buf b;
    for (size_t i = 0; i < chord.size(); ++i)
        for (float det : {-0.08f, 0.08f}) {
            Patch s;
            s.dur = dur, s.osc = Osc::Saw, s.f0 = s.f1 = Midi(chord[i] + det), s.attack = dur * 0.25f,
            s.hold = dur * 0.4f;
            s.decay = dur * 0.25f, s.lp0 = 1100, s.lp1 = 900, s.gain = 0.3f, s.seed = uint32_t(i);
            MixIn(b, Render(s), 0);
        }
    return b;
}

Buf Strings(float midi, float dur) {
    Patch s;
    s.dur = dur, s.osc = Osc::Saw, s.f0 = s.f1 = Midi(midi), s.attack = 0.01f, s.decay = dur * 0.5f,
    s.lp0 = 2200, s.lp1 = 1300;
    return Render(s);
}

Buf Brass(float midi, float dur) {
    Patch s;
    s.dur = dur + 0.1f, s.osc = Osc::Saw, s.f0 = s.f1 = Midi(midi), s.attack = 0.04f, s.hold = dur * 0.6f,
    s.decay = dur * 0.4f;
    // The low-pass is set to open from 900 to 2600 during the note, the reverse of the other saw
    // instruments here, giving a swell.
    s.lp0 = 900, s.lp1 = 2600, s.q = 1.5f, s.vibHz = 5, s.vibSemis = 0.1f;
    Buf b = Render(s);
    // The copy must come after the patch is fully set, so that the lower octave shares its
    // envelope, filter and vibrato and differs in pitch and gain alone.
    Patch o = s;
    o.f0 = o.f1 = Midi(midi - 12), o.gain = 0.5f;
    MixIn(b, Render(o), 0);
    return b;
}

Buf Flute(float midi, float dur) {
    Patch s;
    s.dur = dur + 0.1f, s.f0 = s.f1 = Midi(midi), s.attack = 0.05f, s.hold = dur * 0.7f, s.decay = dur * 0.3f;
    s.vibHz = 5, s.vibSemis = 0.2f;
    Buf b = Render(s);
    Patch n;
    // The breath noise is filtered relative to the note, with the high-pass at its pitch and the
    // low-pass falling from three times to twice that, so the airiness follows the melody up and
    // down.
    n.dur = dur, n.osc = Osc::Noise, n.lp0 = Midi(midi) * 3, n.lp1 = Midi(midi) * 2, n.hp = Midi(midi),
    n.attack = 0.04f;
    n.hold = dur * 0.5f, n.decay = dur * 0.3f, n.gain = 0.15f;
    MixIn(b, Render(n), 0);
    return b;
}

// One sung vowel per chord note, with the same three formant values and its own pitch function.
// That function captures the note's frequency by value and wavers it by 0.4 percent either way.
// The voices are mixed at half gain because they sound together.
Buf Choir(const std::vector<float>& chord, float dur) {
    Buf b;
    for (size_t i = 0; i < chord.size(); ++i)
        MixIn(b,
              dsp::Vowel(
                  dur, [f = Midi(chord[i])](float u) { return f * (1 + 0.004f * std::sin(u * 60)); }, 750,
                  1150, 2600, 0.3f, uint32_t(chord[i]), dur * 0.3f, dur * 0.3f),
              0, 0.5f);
    return b;
}

// Reverb works on the bus in place and must run before FoldLoop, so that what rings past the loop
// point is still there to be folded. The two sides get slightly different sizes and last
// arguments, which widens the image. Call it once, after the last Add.
Wave Finish(Bus& bus, float loopSeconds, float reverb) {
    dsp::Reverb(bus.l, reverb, 0.6f, 1);
    dsp::Reverb(bus.r, reverb, 0.65f, 2);
    return dsp::Stereo(dsp::FoldLoop(bus.l, loopSeconds), dsp::FoldLoop(bus.r, loopSeconds));
}

// ---- pieces -------------------------------------------------------------------------------

Wave CombatOne() {
    // At 140 beats per minute a beat lasts about 0.429 s, so 16 bars of 4 beats loop after about
    // 27.4 s.
    const float bpm = 140, beat = 60 / bpm;
    const int bars = 16;
    Bus bus;
    const float roots[8] = {57, 57, 53, 53, 55, 55, 52, 52};  // A A F F G G E E
    const std::vector<std::vector<float>> chords = {{57, 60, 64}, {57, 60, 64}, {53, 57, 60}, {53, 57, 60},
                                                    {55, 59, 62}, {55, 59, 62}, {52, 56, 59}, {52, 56, 59}};
    for (int bar = 0; bar < bars; ++bar) {
        float t0 = bar * 4 * beat;
        // The eight-bar progression plays twice; bars 7 and 15 end a pass and carry the drum fill.
        int c = bar % 8;
        bool fill = bar % 8 == 7;
        for (int k = 0; k < 8; ++k) {  // drums
            // The bar is stepped in eighth notes, so k = 2 and k = 6 are the second and fourth
            // beats, where the snare falls.
            float t = t0 + k * beat * 0.5f;
            // Odd bars gain a pickup kick on the last eighth, making the pattern two bars long.
            if (k == 0 || k == 3 || k == 4 || (k == 7 && bar % 2)) bus.Add(Kick(), t, 0.9f, 0);
            // The second snare is dropped in a fill bar to leave the last beat to the toms.
            if ((k == 2 || k == 6) && !(fill && k == 6)) bus.Add(Snare(uint32_t(bar * 8 + k)), t, 0.6f, 0.1f);
            // Odd steps are the off-beats and take the open, louder hat. The seed bar * 8 + k is
            // different for every step of the piece.
            bus.Add(Hat(k % 2 == 1, uint32_t(bar * 8 + k)), t, k % 2 ? 0.28f : 0.2f, 0.4f);
            // The bass sits an octave under the root and jumps up to it on steps 3 and 7, so root
            // 57 plays 45, 45, 45, 57 twice a bar.
            float bassNote = roots[c] - 12 + ((k % 4 == 3) ? 12 : 0);
            bus.Add(Bass(bassNote, beat * 0.45f, false), t, 0.55f, -0.05f);
        }
        // Four sixteenths on the last beat, with toms at 180, 155, 130 and 105 while the pan moves
        // from -0.5 to 0.4.
        if (fill)
            for (int k = 0; k < 4; ++k)
                bus.Add(Tom(180.0f - k * 25), t0 + (3 + k * 0.25f) * beat, 0.6f, -0.5f + k * 0.3f);
        bus.Add(Pad(chords[size_t(c)], 4 * beat), t0, 0.35f, -0.3f);
    }
    const std::vector<Note> melody = {{0, 69, 1},        {1, 72, 0.5f},  {1.5f, 76, 0.5f},  {2, 74, 1},
                                      {3, 72, 1},        {4, 71, 0.5f},  {4.5f, 72, 0.5f},  {5, 71, 1},
                                      {6, 69, 2},        {8, 69, 1},     {9, 72, 0.5f},     {9.5f, 77, 0.5f},
                                      {10, 76, 1},       {11, 72, 1},    {12, 74, 1.5f},    {13.5f, 72, 0.5f},
                                      {14, 69, 2},       {16, 67, 1},    {17, 71, 0.5f},    {17.5f, 74, 0.5f},
                                      {18, 79, 1},       {19, 77, 1},    {20, 76, 0.5f},    {20.5f, 74, 0.5f},
                                      {21, 71, 1},       {22, 74, 2},    {24, 76, 1},       {25, 74, 0.5f},
                                      {25.5f, 72, 0.5f}, {26, 71, 1},    {27, 68, 1},       {28, 69, 0.5f},
                                      {28.5f, 71, 0.5f}, {29, 72, 0.5f}, {29.5f, 74, 0.5f}, {30, 76, 2}};
    // The melody spans 32 beats, half the loop. The second pass plays it an octave higher and
    // quieter, with a saw at the original pitch on the other side.
    for (int half = 0; half < 2; ++half)
        for (const Note& n : melody) {
            float t = (half * 32 + n.beat) * beat;
            bus.Add(Lead(n.midi + (half ? 12 : 0), n.len * beat, true), t, half ? 0.22f : 0.3f, 0.25f);
            if (half) bus.Add(Lead(n.midi, n.len * beat, false), t, 0.15f, -0.35f);
        }
    return Finish(bus, bars * 4 * beat, 0.18f);
}

Wave CombatTwo() {
    // A beat lasts about 0.517 s here, so 64 beats loop after about 33.1 s.
    const float bpm = 116, beat = 60 / bpm;
    const int bars = 16;
    Bus bus;
    const float roots[8] = {50, 50, 46, 46, 48, 48, 45, 45};  // D D Bb Bb C C A A
    const std::vector<std::vector<float>> chords = {{62, 65, 69}, {62, 65, 69}, {58, 62, 65}, {58, 62, 65},
                                                    {60, 64, 67}, {60, 64, 67}, {57, 61, 64}, {57, 61, 64}};
    for (int bar = 0; bar < bars; ++bar) {
        float t0 = bar * 4 * beat;
        int c = bar % 8;
        // Taiko pattern with a roll into every fourth bar.
        const float hits[] = {0, 1.5f, 2, 3};
        // The hit on beat 1.5 is moved left. Comparing floats with == works because 1.5 is stored
        // exactly and comes straight from the array.
        for (float h : hits)
            bus.Add(Taiko(uint32_t(bar * 4 + int(h * 2))), t0 + h * beat, 0.8f, h == 1.5f ? -0.4f : 0.0f);
        // Bars 3, 7, 11 and 15 get four toms on their last beat, climbing from 110 to 146.
        if (bar % 4 == 3)
            for (int k = 0; k < 4; ++k)
                bus.Add(Tom(110.0f + k * 12), t0 + (3 + k * 0.25f) * beat, 0.5f, 0.4f);
        for (int k = 0; k < 4; ++k)
            bus.Add(Hat(false, uint32_t(bar * 4 + k)), t0 + (k + 0.5f) * beat, 0.18f, 0.5f);
        // String ostinato in sixteenths: root, fifth, octave, fifth.
        const float pattern[4] = {0, 7, 12, 7};
        // With root 50 this gives 62, 69, 74, 69 in every beat, and the first note of each group
        // of four is louder to mark the pulse.
        for (int k = 0; k < 16; ++k)
            bus.Add(Strings(roots[c] + 12 + pattern[k % 4], beat * 0.22f), t0 + k * beat * 0.25f,
                    k % 4 ? 0.14f : 0.2f, -0.4f);
        // Two bass notes fill the bar, each 1.9 beats long so that a small gap separates them.
        bus.Add(Bass(roots[c] - 12, beat * 1.9f, false), t0, 0.5f, 0);
        bus.Add(Bass(roots[c] - 12, beat * 1.9f, false), t0 + 2 * beat, 0.45f, 0);
        bus.Add(Pad(chords[size_t(c)], 4 * beat), t0, 0.3f, 0.3f);
    }
    const std::vector<Note> melody = {
        {0, 74, 1.5f}, {1.5f, 76, 0.5f}, {2, 77, 1},        {3, 81, 1},        {4, 79, 1},  {5, 77, 1},
        {6, 76, 2},    {8, 74, 1.5f},    {9.5f, 77, 0.5f},  {10, 82, 2},       {12, 81, 1}, {13, 79, 1},
        {14, 77, 2},   {16, 76, 1.5f},   {17.5f, 79, 0.5f}, {18, 84, 2},       {20, 82, 1}, {21, 81, 1},
        {22, 79, 2},   {24, 81, 1},      {25, 79, 0.5f},    {25.5f, 77, 0.5f}, {26, 76, 1}, {27, 73, 1},
        {28, 74, 1},   {29, 76, 1},      {30, 69, 2}};
    // The brass theme waits 32 beats, so the first eight bars are left to drums and strings. It
    // sounds an octave below the written notes.
    for (const Note& n : melody)
        bus.Add(Brass(n.midi - 12, n.len * beat), (32 + n.beat) * beat, 0.32f, 0.15f);
    // Short brass stabs on the last eighth of bars 0, 2, 4 and 6 fill the half without the theme.
    // The bar also indexes roots, which has eight entries, so the limit must not grow past 8.
    for (int bar = 0; bar < 8; bar += 2)
        bus.Add(Brass(roots[bar] + 12, beat * 0.5f), bar * 4 * beat + 3.5f * beat, 0.25f, 0.2f);
    return Finish(bus, bars * 4 * beat, 0.22f);
}

Wave BossFight() {
    const float bpm = 150, beat = 60 / bpm;
    const int bars = 16;
    Bus bus;
    const float riff[8] = {40, 40, 41, 40, 43, 40, 41, 40};  // E phrygian
    const std::vector<std::vector<float>> choir = {{64, 67, 71}, {65, 69, 72}, {64, 67, 71}, {62, 65, 69}};
    for (int bar = 0; bar < bars; ++bar) {
        float t0 = bar * 4 * beat;
        for (int k = 0; k < 8; ++k) {
            float t = t0 + k * beat * 0.5f;
            bus.Add(Kick(), t, 0.7f, 0);
            // The 900 offset keeps the snare seeds apart from the hat seeds, which run from 0 to
            // 127.
            if (k == 2 || k == 6) bus.Add(Snare(uint32_t(900 + bar * 8 + k)), t, 0.65f, 0);
            bus.Add(Hat(k == 7, uint32_t(bar * 8 + k)), t, 0.2f, 0.45f);
            // In every fourth bar the last three eighths rise by 3 semitones, turning 40, 41, 40
            // into 43, 44, 43 to lead into the next phrase.
            bus.Add(Bass(riff[k] + (bar % 4 == 3 && k > 4 ? 3 : 0), beat * 0.45f, true), t, 0.45f, 0);
        }
        // A choir chord lasts two bars, so one starts on each even bar; halving the bar number
        // steps through the four chords, and bar 8 returns to the first.
        if (bar % 2 == 0) bus.Add(Choir(choir[size_t((bar / 2) % 4)], 8 * beat), t0, 0.5f, -0.2f);
    }
    const std::vector<Note> wail = {{0, 76, 2}, {2, 77, 1},  {3, 76, 1},  {4, 74, 2},  {6, 72, 1}, {7, 71, 1},
                                    {8, 72, 2}, {10, 71, 1}, {11, 69, 1}, {12, 71, 3}, {15, 77, 1}};
    // The theme is 16 beats long and plays in the second and fourth quarters, bars 4 to 7 and 12
    // to 15, leaving the riff alone in between.
    for (int rep = 0; rep < 4; ++rep)
        if (rep % 2)
            for (const Note& n : wail)
                bus.Add(Lead(n.midi, n.len * beat, false), (rep * 16 + n.beat) * beat, 0.25f, 0.3f);
    return Finish(bus, bars * 4 * beat, 0.2f);
}

Wave TavernTune() {
    // A beat is 0.4 s, so 16 bars of 3 beats loop after 19.2 s. The beat offsets below and the
    // final length depend on the factor 3 rather than 4.
    const float bpm = 150, beat = 60 / bpm;  // three beats to the bar
    const int bars = 16;
    Bus bus;
    const std::vector<std::vector<float>> chords = {{55, 59, 62}, {55, 59, 62}, {48, 52, 55}, {50, 54, 57},
                                                    {55, 59, 62}, {52, 55, 59}, {48, 52, 55}, {50, 54, 57}};
    for (int bar = 0; bar < bars; ++bar) {
        float t0 = bar * 3 * beat;
        const auto& ch = chords[size_t(bar % 8)];
        bus.Add(dsp::Pluck(Midi(ch[0] - 12), 1.2f, 0.5f, uint32_t(bar)), t0, 0.6f, -0.2f);
        // The bass note takes the first beat and the chord the other two. Strings start 12 ms
        // apart, like a strum.
        for (int k = 1; k < 3; ++k)
            for (size_t n = 0; n < ch.size(); ++n)
                bus.Add(dsp::Pluck(Midi(ch[n]), 0.7f, 0.7f, uint32_t(bar * 10 + k * 3 + int(n))),
                        t0 + k * beat + n * 0.012f, 0.25f, -0.3f);
        bus.Add(Tom(90), t0, 0.35f, 0.2f);
        bus.Add(Tambourine(uint32_t(bar * 3 + 1)), t0 + beat, 0.25f, 0.5f);
        bus.Add(Tambourine(uint32_t(bar * 3 + 2)), t0 + 2 * beat, 0.2f, 0.5f);
    }
    const std::vector<Note> tune = {
        {0, 74, 1},  {1, 79, 1},  {2, 83, 1},  {3, 81, 1.5f}, {4.5f, 79, 0.5f}, {5, 78, 1},  {6, 76, 1},
        {7, 79, 1},  {8, 84, 1},  {9, 83, 1},  {10, 81, 1},   {11, 78, 1},      {12, 79, 2}, {14, 74, 1},
        {15, 76, 1}, {16, 79, 1}, {17, 83, 1}, {18, 84, 1},   {19, 83, 1},      {20, 81, 1}, {21, 81, 3}};
    for (int half = 0; half < 2; ++half)
        for (const Note& n : tune) {
            // The tune is 24 beats long. Its last note, at beat 21, is left out of the second pass
            // and replaced below.
            if (half && n.beat >= 21) continue;
            bus.Add(Flute(n.midi, n.len * beat * 0.95f), (half * 24 + n.beat) * beat, 0.3f, 0.25f);
        }
    // The closing G starts at beat 45 and is written to last 3 beats, which reaches the loop end
    // at beat 48.
    bus.Add(Flute(79, 3 * beat), (24 + 21) * beat, 0.3f, 0.25f);
    return Finish(bus, bars * 3 * beat, 0.25f);
}

// ---- ambience -----------------------------------------------------------------------------

/// A continuous bed that loops: its tail is cross-faded into its head.
Buf LoopBed(const Buf& b, float loopSeconds, float fadeSeconds) {
    // The source must hold at least n samples, as b[i] is read without a check. To get a full
    // cross-fade it needs n + x: a 24 s loop with a 2 s fade takes 26 s of input. Where the extra
    // samples run out, the head is copied unfaded.
    size_t n = size_t(loopSeconds * kRate), x = size_t(fadeSeconds * kRate);
    Buf out(n);
    for (size_t i = 0; i < n; ++i) {
        float v = b[i];
        if (i < x && n + i < b.size()) {
            float t = float(i) / x;
            // At i = 0 the output is b[n], the sample that follows the loop's last one, b[n - 1],
            // so the wrap has no jump. The square-root weights keep the power steady, since the
            // two stretches of noise are unrelated.
            v = b[i] * std::sqrt(t) + b[n + i] * std::sqrt(1 - t);
        }
        out[i] = v;
    }
    return out;
}

// Hold equals the full duration, so the envelope does not fade inside the bed. A fade there would
// show up as a dip at the loop point.
Buf NoiseBed(float dur, float lp, float hp, uint32_t seed, float wobbleHz, float wobble) {
    Patch s;
    s.dur = dur, s.osc = Osc::Pink, s.lp0 = s.lp1 = lp, s.hp = hp, s.attack = 0.001f, s.hold = dur,
    s.decay = 1, s.seed = seed;
    Buf b = Render(s);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] *= 1 - wobble * 0.5f * (1 + std::sin(6.2831853f * wobbleHz * float(i) / kRate));
    return b;
}

// Builds a 24 s loop for the chosen kind; a value other than 0, 1 or 2 takes the volcanic branch.
// One generator seeded from the kind supplies the random times, pitches and pans, so adding a draw
// changes the events placed after it within that kind.
Wave Ambience(int kind) {  // 0 tavern, 1 cold dungeon, 2 wet dungeon, 3 volcanic dungeon
    const float L = 24, fade = 2;
    // The bed already loops through its own cross-fade, so it stays out of the reverb and fold
    // that the events go through.
    Bus bed, events;
    Rng r(700 + uint32_t(kind));
    // Left and right use different seeds and wobble rates, so the noise spreads across the stereo
    // field. Over 24 s, 0.125 Hz makes 3 cycles and 0.0833 Hz makes almost exactly 2, so the swell
    // meets itself at the loop point.
    auto beds = [&](float lp, float hp, float wob, float gain) {
        bed.l = LoopBed(NoiseBed(L + fade, lp, hp, 701 + uint32_t(kind), 0.125f, wob), L, fade);
        bed.r = LoopBed(NoiseBed(L + fade, lp, hp, 711 + uint32_t(kind), 0.0833f, wob), L, fade);
        dsp::Gain(bed.l, gain), dsp::Gain(bed.r, gain);
    };
    if (kind == 0) {
        beds(600, 60, 0.3f, 0.5f);
        // Murmur of the room: soft syllables all around.
        for (int i = 0; i < 90; ++i) {
            const float vowels[4][3] = {
                {730, 1090, 2440}, {530, 1840, 2480}, {570, 840, 2410}, {300, 870, 2240}};
            const float* v = vowels[r.Int(0, 3)];
            // Picks a lower or a higher group of speaking pitches with equal chance, leaving 140
            // to 170 unused.
            float p = r.Chance(0.5f) ? r.Range(95, 140) : r.Range(170, 240);
            Buf syl = kit::Grunt(r.Range(0.12f, 0.3f), p, p * r.Range(0.85f, 1.1f), v[0], v[1], v[2], 0.3f, 0,
                                 720 + uint32_t(i));
            dsp::LowPass(syl, 1400);
            events.Add(syl, r.Range(0, L), r.Range(0.08f, 0.18f), r.Range(-0.9f, 0.9f));
        }
        for (int i = 0; i < 9; ++i)
            events.Add(kit::Clink(r.Range(1800, 2600), 0.08f, 1), r.Range(0, L), 0.15f, r.Range(-0.8f, 0.8f));
        events.Add(kit::Crackle(L, 12, 730), 0, 0.35f, -0.6f);
        for (int i = 0; i < 3; ++i) {  // a laugh now and then
            // The last syllable starts 0.39 s in and lasts 0.1 s, so stopping a second short of
            // the end keeps a whole laugh inside the loop.
            float at = r.Range(0, L - 1);
            for (int k = 0; k < 4; ++k)
                events.Add(kit::Grunt(0.1f, 180, 160, 700, 1200, 2500, 0.4f, 0, 740 + uint32_t(i * 4 + k)),
                           at + k * 0.13f, 0.15f, 0.5f);
        }
    } else if (kind == 1) {
        beds(260, 40, 0.6f, 0.7f);
        for (int i = 0; i < 14; ++i) {  // water drops with a cave echo
            Patch s;
            // The pitch drops to 0.55 of its start, say from 1500 to 825. The wet dungeon's drops
            // rise instead, to 1.6 times.
            s.dur = 0.08f, s.f0 = r.Range(1200, 1800), s.f1 = s.f0 * 0.55f, s.decay = 0.02f;
            Buf d = Render(s);
            // The echo goes on the single drop before it is placed, so its delay can differ from
            // drop to drop.
            dsp::Echo(d, r.Range(0.18f, 0.3f), 0.45f, 0.6f);
            events.Add(d, r.Range(0, L), r.Range(0.25f, 0.45f), r.Range(-0.8f, 0.8f));
        }
        for (int i = 0; i < 3; ++i)
            events.Add(kit::Creak(1.2f, r.Range(90, 130), 750 + uint32_t(i)), r.Range(0, L), 0.05f,
                       r.Range(-0.7f, 0.7f));
    } else if (kind == 2) {
        beds(700, 120, 0.4f, 0.6f);  // distant running water
        for (int i = 0; i < 30; ++i) {
            Patch s;
            s.dur = 0.06f, s.f0 = r.Range(900, 1600), s.f1 = s.f0 * 1.6f, s.decay = 0.015f;
            Buf d = Render(s);
            dsp::Echo(d, 0.15f, 0.35f, 0.4f);
            events.Add(d, r.Range(0, L), r.Range(0.2f, 0.4f), r.Range(-0.9f, 0.9f));
        }
    } else {
        beds(140, 20, 0.5f, 1.0f);      // rumble of the deep
        for (int i = 0; i < 22; ++i) {  // lava bubbles
            Patch s;
            // A bubble rises to 2.5 times its starting pitch, for instance from 100 to 250.
            s.dur = 0.15f, s.f0 = r.Range(80, 140), s.f1 = s.f0 * 2.5f, s.decay = 0.05f, s.curve = 0.6f;
            events.Add(Render(s), r.Range(0, L), r.Range(0.3f, 0.5f), r.Range(-0.8f, 0.8f));
        }
        for (int i = 0; i < 4; ++i) {
            // A slow 0.4 s attack on high-passed noise makes these swell like escaping steam
            // rather than strike.
            Patch h;
            h.dur = 1.5f, h.osc = Osc::Noise, h.hp = 2500, h.attack = 0.4f, h.decay = 0.5f,
            h.seed = 760 + uint32_t(i), h.gain = 0.15f;
            events.Add(Render(h), r.Range(0, L), 0.5f, r.Range(-0.7f, 0.7f));
        }
        events.Add(kit::Crackle(L, 6, 770), 0, 0.2f, 0.3f);
    }
    // The tavern gets a smaller room than the dungeons. Here too the sides differ a little in size
    // and last argument.
    dsp::Reverb(events.l, 0.3f, kind == 0 ? 0.4f : 0.9f, 3);
    dsp::Reverb(events.r, 0.3f, kind == 0 ? 0.45f : 0.95f, 4);
    Buf l = dsp::FoldLoop(events.l, L), rr = dsp::FoldLoop(events.r, L);
    // One index walks four buffers, so the folded events must be no longer than the beds, which
    // hold L * kRate samples; both come from the same L.
    for (size_t i = 0; i < l.size(); ++i) l[i] += bed.l[i], rr[i] += bed.r[i];
    return dsp::Stereo(l, rr);
}

Wave Fireplace() {
    const float L = 12;
    // Thirteen seconds of noise make a 12 s loop with a 1 s cross-fade, and 0.25 Hz gives 3 whole
    // wobble cycles in it.
    Buf roar = LoopBed(NoiseBed(L + 1, 450, 60, 801, 0.25f, 0.4f), L, 1);
    Buf crack = dsp::FoldLoop(kit::Crackle(L + 0.5f, 18, 802), L);
    // The length comes from the bed, so the folded crackle has to cover at least the same 12 s.
    for (size_t i = 0; i < roar.size(); ++i) roar[i] = roar[i] * 0.6f + crack[i] * 0.5f;
    return dsp::Mono(roar);
}

Wave PortalHum() {
    const float L = 6;
    Buf b = dsp::Silence(L);
    for (float f :
         {110.0f, 110.5f, 165.0f, 220.7f}) {  // beating partials: every one fits the loop length whole
        // Rounding to a whole number of cycles per loop lets the hum wrap without a fade: 220.7
        // becomes 1324 cycles in 6 s, or about 220.67 Hz. The 110 and 110.5 partials beat every 2
        // s, which also fits three times.
        float ff = std::round(f * L) / L;
        // Four partials at 0.25 keep the sum within -1..1.
        for (size_t i = 0; i < b.size(); ++i) b[i] += 0.25f * std::sin(6.2831853f * ff * float(i) / kRate);
    }
    return dsp::Mono(b);
}

}  // namespace

// Adds to the list without clearing it. The true in each entry sets these loops apart from the
// effects, which BuildSoundEffects enters with false.
void BuildLoops(std::vector<NamedSound>& out) {
    out.push_back({"AmbienceTavern", Use::Ambience, true, Ambience(0)});
    out.push_back({"AmbienceDungeon", Use::Ambience, true, Ambience(1)});
    out.push_back({"AmbienceDB2", Use::Ambience, true, Ambience(2)});
    out.push_back({"AmbienceDB3", Use::Ambience, true, Ambience(3)});
    out.push_back({"Fireplace", Use::Ambience, true, Fireplace()});
    out.push_back({"PortalHum", Use::Ambience, true, PortalHum()});
    out.push_back({"CombatMusic1", Use::Music, true, CombatOne()});
    out.push_back({"CombatMusic2", Use::Music, true, CombatTwo()});
    out.push_back({"BossMusic", Use::Music, true, BossFight()});
    out.push_back({"TavernMusic", Use::Music, true, TavernTune()});
}

}  // namespace artgen
