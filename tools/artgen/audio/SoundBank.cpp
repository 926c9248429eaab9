/*
 * Synthesises the game's sound effects in code by layering short rendered pieces. Each builder
 * makes a base buffer, mixes further pieces in at offsets given in seconds, and often finishes
 * with a reverb through Wet, so whatever is mixed in after that step stays dry. BuildSoundEffects
 * runs the builders, turns each result into a mono wave and appends it to the caller's list under
 * a name and a Use category. Chime and Step sit outside the unnamed namespace because Recipes.h
 * declares them for other recipes too. Random variation comes from constant seeds passed down to
 * the pieces.
 */
#include <cmath>

#include "audio/Audio.h"
#include "audio/Recipes.h"

namespace artgen {

using namespace recipe;
using namespace kit;
using dsp::MixIn;
using dsp::Render;

namespace {

// ---- interface ----------------------------------------------------------------------------

Buf UiClick() {
    Buf b = Render(Tone(Osc::Sine, 0.06f, 1900, 1300, 0.012f));
    MixIn(b, Noise(0.02f, 6000, 4000, 0.003f, 2000, 0.4f), 0);
    return b;
}

// The noisy click gives the contact and the falling triangle tone gives the body; both start at 0
// so they are heard as one hit.
Buf WoodClick() {
    Buf b = Click(1400, 0.012f, 3);
    MixIn(b, Render(Tone(Osc::Tri, 0.05f, 700, 500, 0.015f, 0.6f)), 0);
    return b;
}

Buf LockClack() {
    Buf b = Click(2800, 0.01f, 5);
    // The first click and this tone are one half of the mechanism. The second click lands 0.09 s
    // later together with a thud, which is heard as the bolt hitting its stop.
    MixIn(b, Render(Tone(Osc::Square, 0.04f, 420, 380, 0.01f, 0.4f)), 0);
    MixIn(b, Click(2200, 0.012f, 6), 0.09f);
    MixIn(b, Thud(160, 0.03f, 0.7f), 0.09f);
    return b;
}

Buf BottleSound() {
    Buf b = Clink(2600, 0.05f, 0.6f);
    for (int i = 0; i < 3; ++i) {
        // Three bubbles, each higher than the last: 260 to 520 Hz, then 320 to 610, then 380 to
        // 700, starting at 0.12, 0.23 and 0.34 s. The longer attack takes the click off each
        // start.
        Patch s = Tone(Osc::Sine, 0.07f, 260.0f + i * 60, 520.0f + i * 90, 0.03f, 0.7f);
        s.attack = 0.01f;
        MixIn(b, Render(s), 0.12f + i * 0.11f);
    }
    return Wet(b, 0.2f, 0.2f);
}

Buf CollectSound() {
    Buf b = Render(Tone(Osc::Square, 0.07f, 988, 988, 0.05f, 0.5f));
    // Starts 0.01 s before the first note ends, so the two notes join without a gap.
    MixIn(b, Render(Tone(Osc::Square, 0.12f, 1319, 1319, 0.06f, 0.5f)), 0.06f);
    MixIn(b, Bell(2637, 0.3f, 0.3f), 0.06f);
    // Runs after all layers are in, to dull the upper harmonics of the square waves together with
    // the bell.
    dsp::LowPass(b, 5000);
    return b;
}

Buf EquipSound(bool on) {
    Buf b = Noise(0.15f, 1600, 900, 0.05f, 400, 0.7f, on ? 7 : 8, 0.02f);
    // Putting on rings higher and later, after the cloth noise has begun; taking off rings lower
    // and almost at once. Only putting on gets the second clink.
    MixIn(b, Clink(on ? 1500 : 1100, 0.06f, 0.6f), on ? 0.07f : 0.02f);
    if (on) MixIn(b, Clink(2100, 0.04f, 0.3f), 0.1f);
    return b;
}

Buf QuickSlotSound() {
    return Render(Tone(Osc::Sine, 0.08f, 620, 930, 0.03f));
}

Buf DoorOpen() {
    Buf b = Creak(0.55f, 240, 11);
    MixIn(b, Click(1800, 0.01f, 12), 0);
    MixIn(b, Thud(110, 0.04f, 0.5f), 0.5f);
    return Wet(b, 0.25f, 0.4f);
}

Buf DoorClose() {
    Buf b = Creak(0.25f, 300, 13);
    // Lowers the creak alone. It has to come before the thud and click are mixed in, or they would
    // be weakened too.
    dsp::Gain(b, 0.6f);
    MixIn(b, Thud(90, 0.07f, 1), 0.22f);
    MixIn(b, Click(2200, 0.012f, 14), 0.25f);
    return Wet(b, 0.3f, 0.5f);
}

Buf DoorLock() {
    Buf b = Thud(70, 0.12f, 1.2f);
    MixIn(b, Clink(520, 0.25f, 0.8f), 0.01f);
    MixIn(b, Crunch(0.3f, 0.5f, 15), 0.0f, 0.3f);
    return Wet(b, 0.35f, 0.7f);
}

Buf TavernExit() {
    Buf b = DoorOpen();
    // DoorOpen has already applied its reverb, so this whoosh is added dry on top.
    MixIn(b, Whoosh(0.6f, 300, 900, 0.5f, 16), 0.3f);
    return b;
}

Buf TeleportSound() {
    Patch s = Tone(Osc::Sine, 1.2f, 300, 2200, 0.5f, 0.6f);
    // The slow attack and a curve below 1 keep most of the pitch rise for the later part of the
    // sound.
    s.attack = 0.3f, s.fmRatio = 1.5f, s.fmIndex = 2, s.vibHz = 9, s.vibSemis = 0.6f, s.curve = 0.7f;
    Buf b = Render(s);
    MixIn(b, Whoosh(1.1f, 400, 3000, 0.5f, 17), 0);
    return Wet(b, 0.45f, 0.8f);
}

Buf LevelUpSound() {
    Buf b = Arpeggio({72, 76, 79, 84, 88}, 0.08f, 0.35f, 0.5f, true);
    // Chime brings its own reverb, and the final Wet runs over it again, so these two notes sound
    // further away than the arpeggio.
    MixIn(b, Chime({96, 100}, 0.06f, 0.8f, 0.6f), 0.4f, 0.6f);
    return Wet(b, 0.35f, 0.6f);
}

Buf UpgradeSound() {
    Buf b = Clink(880, 0.25f, 1);
    MixIn(b, Thud(120, 0.05f, 0.6f), 0);
    MixIn(b, Arpeggio({67, 72, 76, 79}, 0.09f, 0.3f, 0.4f, false), 0.25f);
    return Wet(b, 0.3f, 0.5f);
}

Buf BuySound() {
    Buf b = Coins(0.45f, 9, 21);
    MixIn(b, Bell(Midi(88), 0.4f, 0.5f), 0.3f);
    return b;
}

Buf SellSound() {
    Buf b = Whoosh(0.25f, 600, 1500, 0.4f, 22);
    MixIn(b, Coins(0.4f, 6, 23), 0.1f);
    return b;
}

Buf TradeOpenClose(bool open) {
    Buf b = Noise(0.2f, 2200, 1200, 0.06f, 500, 0.5f, open ? 24 : 25, 0.03f);
    // The same two notes in opposite order, so opening rises and closing falls.
    std::vector<float> up = {72, 79}, down = {79, 72};
    MixIn(b, Chime(open ? up : down, 0.08f, 0.4f, 0.4f), 0.05f, 0.6f);
    return b;
}

/// Gibberish speech: a few formant syllables round a pitch.
Buf Babble(int syllables, float pitch, float spread, float breath, uint32_t seed, float drive = 0) {
    // Each row holds the three formant frequencies, in Hz, of one vowel. The index drawn below
    // must stay within these five rows.
    const float vowels[5][3] = {
        {730, 1090, 2440}, {530, 1840, 2480}, {570, 840, 2410}, {300, 870, 2240}, {660, 1700, 2400}};
    Rng r(seed);
    Buf b;
    float at = 0;
    for (int i = 0; i < syllables; ++i) {
        const float* v = vowels[r.Int(0, 4)];
        float dur = r.Range(0.08f, 0.16f);
        // With pitch 150 and spread 0.15, a syllable starts between 127.5 and 172.5 Hz, then ends
        // at 0.85 to 1.1 times its own start.
        float p0 = pitch * r.Range(1 - spread, 1 + spread), p1 = p0 * r.Range(0.85f, 1.1f);
        // The factor 7 keeps syllable seeds apart between neighbouring voices: seed 401 starts at
        // 2807 and seed 402 at 2814. With more than seven syllables, one voice would run into the
        // seeds of the next.
        MixIn(b, Grunt(dur, p0, p1, v[0], v[1], v[2], breath, drive, seed * 7 + uint32_t(i)), at);
        // A factor below 1 overlaps the next syllable slightly and one above 1 leaves a short
        // pause, which keeps the rhythm uneven.
        at += dur * r.Range(0.9f, 1.2f);
    }
    return Wet(b, 0.15f, 0.2f);
}

Buf DrinkSound() {
    Buf b;
    for (int i = 0; i < 3; ++i)
        MixIn(b, Grunt(0.12f, 150, 120, 400, 800, 2400, 0.2f, 0, 31 + uint32_t(i)), i * 0.17f, 0.8f);
    // The three gulps start at 0, 0.17 and 0.34 s and the last is over at 0.46 s, so this breath
    // follows them after a short pause.
    MixIn(b, Noise(0.45f, 1400, 700, 0.2f, 300, 0.6f, 32, 0.05f), 0.55f);
    return b;
}

Buf RestSound() {
    Buf b = Noise(0.8f, 1200, 500, 0.3f, 200, 0.5f, 33, 0.2f);
    // A G major chord held at constant pitch, since both glide ends are the same note. The slow
    // attack lets it swell in under the noise.
    for (float n : {55.0f, 59.0f, 62.0f, 67.0f}) {
        Patch s = Tone(Osc::Tri, 1.4f, Midi(n), Midi(n), 0.6f, 0.3f);
        s.attack = 0.25f;
        MixIn(b, Render(s), 0.2f);
    }
    return Wet(b, 0.4f, 0.6f);
}

Buf MagicalStoneSound() {
    Buf b = Chime({81, 88, 84, 91, 93}, 0.11f, 1.0f, 0.9f);
    Patch s = Tone(Osc::Sine, 1.5f, 110, 110, 0.8f, 0.3f);
    s.attack = 0.3f, s.vibHz = 5, s.vibSemis = 0.3f;
    MixIn(b, Render(s), 0);
    return b;
}

Buf Fanfare(bool win) {
    Buf b;
    std::vector<float> notes =
        win ? std::vector<float>{67, 72, 76, 79, 84} : std::vector<float>{69, 68, 67, 64};
    float step = win ? 0.15f : 0.32f;
    for (size_t i = 0; i < notes.size(); ++i) {
        // Inner notes last 1.2 steps so that each runs into the next: 0.18 s long for a 0.15 s
        // step when winning. The final note rings for a full second.
        float len = (i + 1 == notes.size()) ? 1.0f : step * 1.2f;
        Patch s = Tone(Osc::Saw, len, Midi(notes[i]), Midi(notes[i]), len * 0.6f, 0.5f);
        s.attack = 0.02f, s.lp0 = win ? 3000 : 1500, s.lp1 = win ? 1800 : 700, s.vibHz = 5,
        s.vibSemis = 0.12f;
        MixIn(b, Render(s), i * step);
        // Copied after the filter and vibrato are set, so the voice an octave below moves exactly
        // with the lead.
        Patch low = s;
        low.f0 = low.f1 = Midi(notes[i] - 12), low.gain = 0.35f;
        MixIn(b, Render(low), i * step);
    }
    if (win) {
        MixIn(b, Thud(60, 0.15f, 0.7f), 0);
        // Four steps is 0.6 s, the start of the fifth and last winning note. Changing the number
        // of notes means changing this factor and the one below.
        MixIn(b, Thud(60, 0.15f, 0.7f), step * 4);
        MixIn(b, Noise(1.0f, 9000, 4000, 0.4f, 5000, 0.25f, 41), step * 4);
    } else {
        // 0.96 s is three steps of 0.32 s, where the last of the four losing notes starts. It is a
        // fixed number, so it must be updated along with the step or the note count.
        MixIn(b, Thud(45, 0.4f, 0.6f), 0.96f);
    }
    return Wet(b, 0.4f, 0.8f);
}

Buf QuestSound() {
    Buf b;
    for (int i = 0; i < 5; ++i)
        MixIn(b, Noise(0.06f, 5000, 3000, 0.02f, 2000, 0.4f, 50 + uint32_t(i)), i * 0.07f);  // quill
    MixIn(b, Chime({76, 81}, 0.1f, 0.6f, 0.5f), 0.3f);
    return b;
}

Buf TreasureSound() {
    Buf b;
    // Alternating steps of three semitones and one: the notes are 84, 87, 88, 91, 92, 95 and 96.
    for (int i = 0; i < 7; ++i) MixIn(b, Bell(Midi(84.0f + i * 2 + (i % 2)), 0.5f, 0.4f), i * 0.06f);
    MixIn(b, Coins(0.4f, 5, 61), 0);
    return Wet(b, 0.35f, 0.6f);
}

Buf RenownSound() {
    Buf b;
    // Four sung voices on a C major chord start together. The note number doubles as the seed, so
    // each voice gets a different one.
    for (float n : {60.0f, 64.0f, 67.0f, 72.0f})
        MixIn(b, Grunt(1.1f, Midi(n), Midi(n), 750, 1150, 2600, 0.25f, 0, uint32_t(n)), 0, 0.4f);
    MixIn(b, Bell(Midi(84), 1.2f, 0.5f), 0.05f);
    return Wet(b, 0.5f, 0.9f);
}

Buf PageFlip() {
    Buf b = Noise(0.22f, 5000, 2500, 0.06f, 1500, 0.8f, 71, 0.04f);
    MixIn(b, Noise(0.05f, 1200, 800, 0.015f, 300, 0.5f, 72), 0.16f);
    return b;
}

Buf BookSound() {
    Buf b = Thud(110, 0.05f, 0.9f);
    MixIn(b, PageFlip(), 0.02f, 0.6f);
    return b;
}

Buf DialogSound() {
    Buf b = Noise(0.16f, 3000, 1500, 0.04f, 800, 0.5f, 81, 0.03f);
    MixIn(b, Render(Tone(Osc::Sine, 0.12f, 660, 880, 0.04f, 0.5f)), 0.02f);
    return b;
}

// ---- dungeon ------------------------------------------------------------------------------

Buf ExplosionSound() {
    Buf b = Noise(1.6f, 3000, 150, 0.45f, 30, 1.2f, 241);
    MixIn(b, Thud(45, 0.35f, 1.4f), 0);
    MixIn(b, Crunch(0.6f, 0.8f, 242), 0.02f, 0.4f);
    MixIn(b, Crackle(1.2f, 25, 243), 0.2f, 0.3f);
    // Saturates all the layers as one mass. It comes before the reverb so that the tail is not
    // distorted as well.
    dsp::Drive(b, 0.6f);
    return Wet(b, 0.35f, 0.8f);
}

Buf FuseSound() {
    Patch s;
    // Filled in by hand because the Noise shorthand has no hold. Attack 0.05 s plus hold 1.9 s
    // leaves the last 0.05 s of the 2 s for the decay, so the hiss stays level nearly to the end.
    s.osc = Osc::Noise, s.dur = 2.0f, s.hp = 3500, s.hold = 1.9f, s.decay = 0.05f, s.gain = 0.5f,
    s.seed = 251, s.attack = 0.05f;
    Buf b = Render(s);
    MixIn(b, Crackle(2.0f, 22, 252), 0, 0.5f);
    return b;
}

Buf JarBreak() {
    Buf b = Crunch(0.5f, 1.6f, 261);
    MixIn(b, Thud(140, 0.03f, 0.6f), 0);
    // Shards ring at 1800, 2250, 2700 and 3150 Hz, 0.05 s apart.
    for (int i = 0; i < 4; ++i) MixIn(b, Clink(1800.0f + i * 450, 0.03f, 0.3f), 0.02f + i * 0.05f);
    return b;
}

Buf ChestOpen() {
    Buf b = Creak(0.45f, 200, 271);
    // Lands just before the 0.45 s creak ends, as the lid reaches its stop.
    MixIn(b, Thud(100, 0.05f, 0.7f), 0.42f);
    return Wet(b, 0.2f, 0.4f);
}

Buf ChestMoney() {
    Buf b = Coins(0.9f, 18, 281);
    MixIn(b, Bell(Midi(91), 0.5f, 0.4f), 0.1f);
    return b;
}

Buf TrapSpikes() {
    Buf b = Noise(0.25f, 8000, 4000, 0.06f, 3000, 0.7f, 291);
    MixIn(b, Clink(1200, 0.08f, 0.6f), 0);
    MixIn(b, Thud(120, 0.03f, 0.6f), 0);
    return b;
}

Buf CoinDrop() {
    Buf b;
    float at = 0, gap = 0.12f;
    for (int i = 0; i < 5; ++i) {
        MixIn(b, Clink(3400, 0.03f, 0.8f - i * 0.13f), at);
        // Each bounce comes sooner than the one before: hits fall at 0, 0.12, 0.198, about 0.249
        // and 0.282 s, while the gain drops from 0.8 to 0.28.
        at += gap, gap *= 0.65f;
    }
    return b;
}

Buf DiceRoll() {
    Buf b;
    Rng r(301);
    for (int i = 0; i < 14; ++i)
        MixIn(b, Click(r.Range(1500, 2600), 0.006f, 302 + uint32_t(i)),
              r.Range(0, 0.55f) * r.Unit() + i * 0.02f, r.Range(0.4f, 1));
    return b;
}

Buf PortalOpen() {
    Patch s = Tone(Osc::Saw, 2.0f, 60, 180, 0.8f, 0.4f);
    // The filter opens from 300 to 2500 Hz while the pitch rises, so the drone brightens as it
    // swells. The chime enters at 0.7 s, just before the attack peaks at 0.8 s.
    s.attack = 0.8f, s.lp0 = 300, s.lp1 = 2500, s.vibHz = 3, s.vibSemis = 0.2f;
    Buf b = Render(s);
    MixIn(b, Whoosh(1.8f, 300, 4000, 0.5f, 311), 0.1f);
    MixIn(b, Chime({74, 81, 86, 93}, 0.2f, 1.0f, 0.8f), 0.7f, 0.5f);
    return Wet(b, 0.4f, 0.9f);
}

Buf HealSound() {
    Buf b = Chime({72, 79, 84, 88}, 0.07f, 0.6f, 0.5f);
    MixIn(b, Noise(0.5f, 6000, 8000, 0.2f, 4000, 0.2f, 321, 0.1f), 0);
    return b;
}

// The kinds are plain numbers that must match the calls in BuildSoundEffects. Any value outside 0
// to 4 gets the buff sound; the caller uses 5 for it.
Buf AbilitySound(int kind) {
    switch (kind) {
        case 0: {  // dash
            Buf b = Whoosh(0.3f, 800, 2500, 1, 331);
            MixIn(b, Step(0, 1), 0.0f, 0.7f);
            return b;
        }
        case 1: {  // wind blow
            Buf b = Noise(0.9f, 300, 1800, 0.35f, 120, 1, 332, 0.15f);
            MixIn(b, Whoosh(0.6f, 500, 1500, 0.6f, 333), 0.1f);
            return b;
        }
        case 2: {  // fire shield
            Buf b = Noise(1.0f, 400, 1500, 0.45f, 100, 0.9f, 334, 0.2f);
            MixIn(b, Crackle(1.0f, 35, 335), 0, 0.6f);
            return b;
        }
        case 3: {  // fire trap
            Buf b = Noise(0.6f, 3000, 500, 0.2f, 100, 1, 336);
            MixIn(b, Crackle(0.6f, 40, 337), 0.05f, 0.5f);
            return b;
        }
        case 4: {  // berserk: roar over heartbeats
            Buf b = Grunt(0.8f, 140, 110, 650, 1100, 2500, 0.3f, 1.5f, 338);
            MixIn(b, Thud(55, 0.08f, 1), 0.1f);
            MixIn(b, Thud(55, 0.08f, 0.8f), 0.35f);
            return Wet(b, 0.3f, 0.5f);
        }
        default: {  // a buff taking hold
            Patch s = Tone(Osc::Tri, 0.6f, 400, 1200, 0.25f, 0.6f);
            s.attack = 0.1f, s.vibHz = 8, s.vibSemis = 0.3f;
            Buf b = Render(s);
            MixIn(b, Chime({84, 91}, 0.1f, 0.5f, 0.4f), 0.2f, 0.5f);
            return b;
        }
    }
}

}  // namespace

namespace recipe {

// Notes are MIDI numbers starting `step` seconds apart. Since `dur` is usually longer than `step`,
// the bells overlap. The reverb is applied once, over the whole phrase.
Buf Chime(std::vector<float> notes, float step, float dur, float room) {
    Buf b;
    for (size_t i = 0; i < notes.size(); ++i) MixIn(b, Bell(Midi(notes[i]), dur, 0.7f), i * step);
    return Wet(b, 0.35f, room);
}

Buf Step(int kind, int variant) {
    // The seed sets both the random pitch and the noise, so a given kind and variant keep their
    // own character: kind 3, variant 2 uses 132. Variants from 10 up would reuse the seeds of the
    // next kind.
    uint32_t seed = 100 + uint32_t(kind * 10 + variant);
    Rng r(seed);
    switch (kind) {
        case 0: {
            Buf b = Noise(0.09f, r.Range(900, 1300), 500, 0.02f, 200, 1, seed);
            MixIn(b, Thud(r.Range(80, 100), 0.02f, 0.6f), 0);
            return b;
        }
        case 1: {
            Buf b = Render(Tone(Osc::Tri, 0.1f, r.Range(170, 210), 140, 0.03f));
            MixIn(b, Noise(0.06f, 1600, 800, 0.015f, 300, 0.6f, seed), 0);
            return b;
        }
        case 2:
            return Noise(0.06f, r.Range(1800, 2600), 1000, 0.012f, 500, 1, seed);
        case 3: {
            Buf b = Thud(r.Range(60, 70), 0.06f, 1);
            MixIn(b, Noise(0.1f, 700, 300, 0.03f, 100, 0.6f, seed), 0);
            return b;
        }
        // Kind 4 lands here, as does any number without a case of its own.
        default: {
            Buf b = Thud(r.Range(40, 48), 0.12f, 1.2f);
            MixIn(b, Crunch(0.25f, 0.5f, seed), 0.01f, 0.4f);
            return Wet(b, 0.25f, 0.6f);
        }
    }
}

}  // namespace recipe

// Must stay outside the unnamed namespace, because the function is defined elsewhere and needs
// external linkage.
void AddCharacterSounds(std::vector<NamedSound>& out);

// Appends to `out` without clearing it, so sounds already in the list are kept.
void BuildSoundEffects(std::vector<NamedSound>& out) {
    // Takes the buffer by value so that a builder's result can be moved through to Mono without a
    // copy.
    auto add = [&](const std::string& name, Use m, Buf b) {
        out.push_back({name, m, false, dsp::Mono(std::move(b))});
    };
    // Named sounds of the audio table.
    add("UIclick", Use::Interface, UiClick());
    add("Click", Use::Interface, WoodClick());
    add("NewGame", Use::Interface, Chime({72, 76, 79, 84}, 0.09f, 0.8f, 0.6f));
    add("Continue", Use::Interface, Chime({79, 84}, 0.1f, 0.6f, 0.5f));
    add("Lock", Use::Action, LockClack());
    // The low-health warning: a low double heartbeat, soft enough to repeat.
    {
        Buf beat = Thud(52, 0.07f, 1.0f);
        // The second beat is lower and quieter than the first and follows 0.22 s later, giving the
        // uneven pair of a heartbeat.
        MixIn(beat, Thud(46, 0.08f, 0.8f), 0.22f);
        dsp::LowPass(beat, 400);
        add("LowHealth", Use::Interface, beat);
    }
    add("Bottle", Use::Action, BottleSound());
    add("Collect", Use::Interface, CollectSound());
    add("Equip", Use::Interface, EquipSound(true));
    add("Unequip", Use::Interface, EquipSound(false));
    add("QuickSlot", Use::Interface, QuickSlotSound());
    add("TavernExit", Use::Action, TavernExit());
    add("Teleport", Use::Action, TeleportSound());
    add("LevelUp", Use::Interface, LevelUpSound());
    add("Upgrade", Use::Interface, UpgradeSound());
    add("Buy", Use::Interface, BuySound());
    add("Sell", Use::Interface, SellSound());
    add("TradeOpen", Use::Interface, TradeOpenClose(true));
    add("TradeClose", Use::Interface, TradeOpenClose(false));
    add("Keeper", Use::Voice, Babble(4, 150, 0.15f, 0.15f, 401));
    // The lambda is called on the spot, so the hammer clink can be mixed over the voice before the
    // finished buffer reaches add.
    add("Smith", Use::Voice, [] {
        Buf b = Babble(3, 95, 0.1f, 0.2f, 402, 0.8f);
        MixIn(b, Clink(1300, 0.15f, 0.5f), 0.42f);
        return b;
    }());
    add("Drink", Use::Action, DrinkSound());
    add("Rest", Use::Action, RestSound());
    add("MagicalStone", Use::Action, MagicalStoneSound());
    add("Win", Use::Interface, Fanfare(true));
    add("Lose", Use::Interface, Fanfare(false));
    add("Quest", Use::Interface, QuestSound());
    add("Treasure", Use::Interface, TreasureSound());
    add("Renown", Use::Interface, RenownSound());
    add("Dialog", Use::Interface, DialogSound());
    add("Talk", Use::Voice, Babble(2, 190, 0.2f, 0.1f, 403));
    add("PageFlip", Use::Interface, PageFlip());
    add("Book", Use::Interface, BookSound());

    // Writes straight into the same list, so the character sounds end up between the interface
    // group and the dungeon group.
    AddCharacterSounds(out);
    // Dungeon objects and doors.
    add("DoorOpen", Use::Action, DoorOpen());
    add("DoorClose", Use::Action, DoorClose());
    add("DoorLock", Use::Impact, DoorLock());
    add("Explosion", Use::Loud, ExplosionSound());
    add("Fuse", Use::Action, FuseSound());
    add("JarBreak", Use::Impact, JarBreak());
    add("ChestOpen", Use::Action, ChestOpen());
    add("ChestMoney", Use::Action, ChestMoney());
    add("TrapSpikes", Use::Impact, TrapSpikes());
    add("CoinDrop", Use::Action, CoinDrop());
    add("DiceRoll", Use::Action, DiceRoll());
    add("PortalOpen", Use::Loud, PortalOpen());
    add("Heal", Use::Interface, HealSound());
    add("Dash", Use::Action, AbilitySound(0));
    add("Windblow", Use::Action, AbilitySound(1));
    add("FireShield", Use::Action, AbilitySound(2));
    add("FireTrap", Use::Action, AbilitySound(3));
    add("Berserk", Use::Action, AbilitySound(4));
    add("BuffUp", Use::Interface, AbilitySound(5));
}

}  // namespace artgen
