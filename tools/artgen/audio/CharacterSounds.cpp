/*
 * Builds the one-shot sounds of footsteps, creatures, weapons, spells and projectiles and appends
 * them as mono clips to the caller's list. Small builders come first; each starts from one base
 * layer, mixes further layers in at offsets given in seconds, and returns a fresh buffer.
 * AddCharacterSounds then calls them in sequence, adding inline lambdas where a sound is needed
 * just once. The builders share no mutable state, so the order of the calls affects only the order
 * of the list. Random layers get literal seeds, so changing one layer does not shift the noise of
 * another.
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

// ---- characters ---------------------------------------------------------------------------

struct VoiceDef {
    // The pitch is a base in Hz that each builder scales into a glide, and f1 to f3 are the
    // centres of the three formant filters. Breath is the share of noise in the source, 0 to 1,
    // and a drive of 0 skips saturation altogether.
    float pitch, f1, f2, f3, breath, drive;
};

// The pitch drops from 1.2 to 0.8 times the base, so the player's 160 Hz falls from 192 to 128 Hz.
// The short thud starts at the same moment, to mark the blow that caused the cry.
Buf Hurt(const VoiceDef& v, uint32_t seed) {
    Buf b = Grunt(0.28f, v.pitch * 1.2f, v.pitch * 0.8f, v.f1, v.f2, v.f3, v.breath, v.drive, seed);
    MixIn(b, Thud(100, 0.03f, 0.5f), 0);
    return b;
}

// A longer and deeper fall than Hurt, from 1.3 to 0.55 times the base pitch, followed by the body
// reaching the ground.
Buf Death(const VoiceDef& v, uint32_t seed, bool heavyFall) {
    Buf b = Grunt(0.9f, v.pitch * 1.3f, v.pitch * 0.55f, v.f1, v.f2, v.f3, v.breath, v.drive, seed);
    // The body lands at 0.8 s, just before the 0.9 s voice ends, so the two overlap. A Thud lasts
    // five decays, so a heavy fall runs 0.75 s and stretches the buffer to 1.55 s, while a light
    // one ends at 1.1 s.
    MixIn(b, Thud(heavyFall ? 50 : 80, heavyFall ? 0.15f : 0.06f, 0.9f), 0.8f);
    // Wet comes last so that it covers the voice and the fall together.
    return Wet(b, 0.2f, 0.4f);
}

// Unlike the hurt and death cries the pitch rises, from 1.1 to 1.25 times the base. A slightly
// raised first formant and less breath make it more forceful.
Buf Shout(const VoiceDef& v, uint32_t seed) {
    return Grunt(0.22f, v.pitch * 1.1f, v.pitch * 1.25f, v.f1 * 1.05f, v.f2, v.f3, v.breath * 0.7f, v.drive,
                 seed);
}

// The order of f0 and f1 sets the character: a rising cutoff brightens through the swing, a
// falling one dulls it. Swing1 and Swing2 use opposite directions so that they can be told apart.
Buf SwingSound(float f0, float f1, float dur, uint32_t seed) {
    return Whoosh(dur, f0, f1, 1, seed);
}

// Both impact layers start at 0.08 s, inside the 0.12 s whoosh, so the arm is heard moving before
// the fist lands.
Buf FistAttack() {
    Buf b = Whoosh(0.12f, 900, 400, 0.6f, 131);
    MixIn(b, Thud(130, 0.03f, 1), 0.08f);
    MixIn(b, Noise(0.05f, 2500, 1200, 0.01f, 600, 0.6f, 132), 0.08f);
    return b;
}

Buf BladeHit() {
    Buf b = Noise(0.12f, 7000, 3500, 0.03f, 2500, 0.7f, 141);
    MixIn(b, Clink(1800, 0.05f, 0.4f), 0);
    MixIn(b, Thud(150, 0.03f, 0.7f), 0);
    return b;
}

// The thud at 0.3 s is the body meeting the ground late in the roll. It lasts 0.2 s, so the sound
// runs to at least 0.5 s.
Buf RollSound() {
    Buf b = Noise(0.35f, 900, 500, 0.12f, 150, 0.7f, 151, 0.05f);
    MixIn(b, Thud(90, 0.04f, 0.6f), 0.3f);
    return b;
}

// ---- weapons and magic --------------------------------------------------------------------

Buf Shing() {
    Buf b = Noise(0.35f, 9000, 6000, 0.12f, 4000, 0.5f, 161, 0.03f);
    MixIn(b, Clink(3200, 0.12f, 0.5f), 0.02f);
    return b;
}

Buf BowDraw() {
    Buf b = Creak(0.5f, 160, 171);
    // The gain is applied before the noise is mixed in, so it lowers only the creak. Moved below
    // the next line it would quieten both layers.
    dsp::Gain(b, 0.7f);
    MixIn(b, Noise(0.5f, 800, 1400, 0.3f, 200, 0.3f, 172, 0.3f), 0);
    return b;
}

Buf BowRelease() {
    Buf b = dsp::Pluck(110, 0.4f, 0.8f, 181);
    MixIn(b, Whoosh(0.15f, 2500, 1200, 0.6f, 182), 0);
    return b;
}

// The clicks fall from 2400 to 2000 Hz and start every 0.09 s, the last at 0.36 s. Each lasts
// 0.048 s, which leaves silence between the teeth. The buffer starts empty and MixIn lengthens it
// as needed.
Buf Ratchet() {
    Buf b;
    for (int i = 0; i < 5; ++i) MixIn(b, Click(2400 - i * 100.0f, 0.008f, 190 + uint32_t(i)), i * 0.09f);
    return b;
}

Buf CrossbowRelease() {
    Buf b = Thud(160, 0.04f, 0.8f);
    MixIn(b, dsp::Pluck(90, 0.35f, 0.9f, 191), 0);
    // The bolt's whoosh starts 0.01 s late so that the thud and string keep a sharp onset.
    MixIn(b, Whoosh(0.12f, 3000, 1500, 0.5f, 192), 0.01f);
    return b;
}

// Schools 0 and 1 are tested by number and every other value gets the death sound. The numbers
// must keep the order of the schools array in AddCharacterSounds.
Buf MagicStart(int school) {
    Buf b;
    if (school == 0) {  // nature: rustle and rising chimes
        b = Noise(0.5f, 3000, 5000, 0.2f, 1500, 0.4f, 201, 0.15f);
        MixIn(b, Chime({79, 83, 86}, 0.1f, 0.4f, 0.4f), 0.05f, 0.6f);
    } else if (school == 1) {  // fire: ignition
        b = Noise(0.5f, 400, 2500, 0.2f, 100, 0.8f, 202, 0.25f);
        MixIn(b, Crackle(0.5f, 40, 203), 0.05f, 0.5f);
    } else {  // death: a dark swell with whispers
        Patch s = Tone(Osc::Saw, 0.6f, 70, 95, 0.3f, 0.5f);
        // These settings replace what Tone chose, so they must come before Render. An attack of
        // 0.3 s fills half the sound, and the cutoff opens from 400 to 900 Hz, which together make
        // the swell.
        s.attack = 0.3f, s.lp0 = 400, s.lp1 = 900;
        b = Render(s);
        MixIn(b, Noise(0.6f, 3000, 2000, 0.3f, 1500, 0.25f, 204, 0.3f), 0);
    }
    return Wet(b, 0.3f, 0.5f);
}

// The base whoosh is lower for fire than for the other schools, and its seed varies with the
// school. Each school then adds one layer. A value outside 0 to 2 gets the whoosh alone, unlike
// MagicStart, where it becomes death.
Buf MagicRelease(int school) {
    Buf b = Whoosh(0.35f, school == 1 ? 600 : 1200, school == 1 ? 1800 : 3500, 0.8f, 210 + uint32_t(school));
    if (school == 0) MixIn(b, Bell(Midi(88), 0.3f, 0.4f), 0);
    if (school == 1) MixIn(b, Thud(90, 0.05f, 0.6f), 0);
    // High breath and zero drive make this grunt more of a whisper than a voice.
    if (school == 2) MixIn(b, Grunt(0.3f, 220, 160, 400, 800, 2400, 0.7f, 0, 213), 0, 0.4f);
    return Wet(b, 0.25f, 0.4f);
}

// Kind numbers match those of HitSound, so a projectile uses one number for its flight and its
// impact. Here too the default branch serves rock and any unlisted number.
Buf FlyLoop(int kind) {  // 0 arrow, 1 fire, 2 nature, 3 death, 4 rock
    switch (kind) {
        case 0:
            return Whoosh(0.25f, 2500, 1800, 0.6f, 221);
        case 1: {
            Buf b = Noise(0.8f, 500, 700, 0.5f, 80, 0.8f, 222, 0.05f);
            MixIn(b, Crackle(0.8f, 30, 223), 0, 0.4f);
            return b;
        }
        case 2: {
            Buf b = Whoosh(0.6f, 2000, 3000, 0.4f, 224);
            MixIn(b, Chime({86, 91}, 0.15f, 0.4f, 0.3f), 0, 0.4f);
            return b;
        }
        case 3: {
            Patch s = Tone(Osc::Sine, 0.7f, 520, 380, 0.5f, 0.5f);
            // A vibrato of 7 Hz and up to 0.8 semitones either way makes the falling sine waver
            // like a moan.
            s.attack = 0.1f, s.vibHz = 7, s.vibSemis = 0.8f;
            Buf b = Render(s);
            MixIn(b, Noise(0.7f, 1500, 1000, 0.4f, 600, 0.3f, 225, 0.1f), 0);
            return b;
        }
        default:
            return Whoosh(0.5f, 350, 250, 0.9f, 226);
    }
}

// Every branch layers a low or noisy body with a texture that identifies the material.
Buf HitSound(int kind) {
    switch (kind) {
        case 0: {  // arrow into wood or flesh
            Buf b = Thud(180, 0.03f, 0.9f);
            MixIn(b, Click(1500, 0.01f, 231), 0);
            return b;
        }
        case 1: {  // fire burst
            Buf b = Noise(0.5f, 2500, 300, 0.15f, 80, 1, 232);
            MixIn(b, Crackle(0.4f, 40, 233), 0.03f, 0.5f);
            MixIn(b, Thud(80, 0.06f, 0.6f), 0);
            return b;
        }
        case 2: {  // nature burst
            Buf b = Noise(0.3f, 4000, 1500, 0.08f, 800, 0.6f, 234);
            MixIn(b, dsp::Pluck(Midi(67), 0.3f, 0.7f, 235), 0, 0.6f);
            return b;
        }
        case 3: {  // death hit
            Buf b = Thud(70, 0.1f, 0.9f);
            Patch s = Tone(Osc::Saw, 0.4f, 160, 60, 0.15f, 0.4f);
            // The cutoff closes from 1200 to 300 Hz while the pitch falls from 160 to 60 Hz, so
            // the hit darkens as it dies away.
            s.lp0 = 1200, s.lp1 = 300;
            MixIn(b, Render(s), 0);
            return Wet(b, 0.3f, 0.5f);
        }
        default: {  // rock
            Buf b = Thud(70, 0.08f, 1);
            MixIn(b, Crunch(0.35f, 0.6f, 236), 0, 0.7f);
            return b;
        }
    }
}

}  // namespace

// Entries are appended and whatever the list already holds is kept. Nothing here checks for a
// repeated name, so a new entry needs a name of its own.
void AddCharacterSounds(std::vector<NamedSound>& out) {
    // The buffer is taken by value and moved into the wave, so the temporaries built in the calls
    // below are handed over without copying their samples.
    auto add = [&](const std::string& name, Use m, Buf b) {
        out.push_back({name, m, false, dsp::Mono(std::move(b))});
    };
    // Footsteps.
    for (int v = 1; v <= 4; ++v) {
        // The first argument of Step picks the footstep kind, 0 to 4 in the order stone, wood,
        // soft, heavy, giant. The second picks a variation. GoblinRoll and GolemStep use variation
        // 3 of their kinds, which these loops do not register.
        add("StepStone" + std::to_string(v), Use::Step, Step(0, v));
        add("StepWood" + std::to_string(v), Use::Step, Step(1, v));
    }
    for (int v = 1; v <= 2; ++v) {
        add("StepSoft" + std::to_string(v), Use::Step, Step(2, v));
        add("StepHeavy" + std::to_string(v), Use::Step, Step(3, v));
        add("StepGiant" + std::to_string(v), Use::Step, Step(4, v));
    }
    // Character sets: take damage, death, attack (fist and weapon), swing, roll.
    const VoiceDef player{160, 700, 1220, 2600, 0.3f, 0.0f}, warrior{125, 650, 1100, 2500, 0.3f, 0.3f},
        orc{85, 600, 950, 2300, 0.25f, 1.4f}, goblin{420, 800, 1700, 2900, 0.2f, 0.2f},
        ogre{62, 500, 850, 2200, 0.3f, 1.0f}, archer{175, 620, 1500, 2700, 0.3f, 0.0f};
    add("PlayerHurt", Use::Voice, Hurt(player, 501));
    add("PlayerDeath", Use::Voice, Death(player, 502, false));
    add("FistAttack", Use::Action, FistAttack());
    add("MeleeAttack", Use::Action, BladeHit());
    add("Swing1", Use::Action, SwingSound(500, 1800, 0.22f, 503));
    add("Swing2", Use::Action, SwingSound(1700, 450, 0.22f, 504));
    add("SwingHeavy", Use::Action, SwingSound(250, 900, 0.4f, 505));
    add("Roll", Use::Action, RollSound());
    add("Evade", Use::Action, Whoosh(0.18f, 2500, 4000, 0.6f, 506));
    add("WarriorHurt", Use::Voice, Hurt(warrior, 511));
    // The trailing parentheses run the lambda at once, so add receives a finished buffer. The
    // clink lands at 0.82 s, just after the fall that Death places at 0.8 s, as if armour settled.
    add("WarriorDeath", Use::Voice, [&] {
        Buf b = Death(warrior, 512, false);
        MixIn(b, Clink(700, 0.1f, 0.5f), 0.82f);
        return b;
    }());
    add("WarriorAttack", Use::Voice, Shout(warrior, 513));
    add("OrcHurt", Use::Voice, Hurt(orc, 521));
    add("OrcDeath", Use::Voice, Death(orc, 522, true));
    add("OrcAttack", Use::Voice, Shout(orc, 523));
    // A slow rise from 70 to 95 Hz over 0.7 s, about three times as long as the attack shout,
    // gives the player time to hear the blow coming.
    add("OrcWindup", Use::Voice, Grunt(0.7f, 70, 95, 550, 900, 2200, 0.35f, 1.8f, 524));
    add("GoblinHurt", Use::Voice, Hurt(goblin, 531));
    add("GoblinDeath", Use::Voice, Death(goblin, 532, false));
    add("GoblinAttack", Use::Voice, Shout(goblin, 533));
    add("GoblinRoll", Use::Action, [] {
        Buf b = Noise(0.3f, 1500, 700, 0.1f, 300, 0.6f, 534, 0.04f);
        MixIn(b, Step(2, 3), 0.25f);
        return b;
    }());
    add("OgreHurt", Use::Voice, Hurt(ogre, 541));
    add("OgreDeath", Use::Voice, Death(ogre, 542, true));
    add("OgreAttack", Use::Voice, [&] {
        Buf b = Shout(ogre, 543);
        MixIn(b, Whoosh(0.4f, 250, 700, 0.8f, 544), 0.05f);
        return b;
    }());
    add("RatHurt", Use::Voice, Squeak(0.15f, 2600, 3300, 551));
    add("RatDeath", Use::Voice, Squeak(0.45f, 3200, 1800, 552));
    add("RatAttack", Use::Voice, [] {
        Buf b = Squeak(0.1f, 2800, 3400, 553);
        MixIn(b, Click(1800, 0.01f, 554), 0.08f);
        return b;
    }());
    add("ArcherHurt", Use::Voice, Hurt(archer, 561));
    add("ArcherDeath", Use::Voice, Death(archer, 562, false));
    add("BoarGrunt", Use::Voice, [] {
        Buf b;
        // Three snorts start at 0, 0.16 and 0.32 s with seeds 571 to 573, so they are not
        // identical. The grunt follows at 0.45 s.
        for (int i = 0; i < 3; ++i)
            MixIn(b, Noise(0.1f, 700, 400, 0.03f, 150, 1, 571 + uint32_t(i)), i * 0.16f);
        MixIn(b, Grunt(0.35f, 105, 90, 500, 900, 2300, 0.5f, 1.0f, 574), 0.45f);
        return b;
    }());
    add("BoarCharge", Use::Action, [] {
        Buf b;
        // The remainder alternates variations 1 and 2, so six hoofbeats 0.13 s apart do not sound
        // like one repeated sample.
        for (int i = 0; i < 6; ++i) MixIn(b, Step(3, i % 2 + 1), i * 0.13f, 0.8f);
        MixIn(b, Squeak(0.5f, 500, 900, 575), 0.05f, 0.6f);
        return b;
    }());
    add("BoarCrash", Use::Impact, [] {
        Buf b = Thud(55, 0.15f, 1.3f);
        MixIn(b, Crunch(0.4f, 0.7f, 576), 0, 0.7f);
        MixIn(b, Squeak(0.35f, 900, 500, 577), 0.05f, 0.5f);
        return Wet(b, 0.25f, 0.5f);
    }());
    add("BoarHurt", Use::Voice, Squeak(0.25f, 700, 950, 578));
    add("BoarDeath", Use::Voice, [] {
        Buf b = Squeak(0.8f, 900, 380, 579);
        MixIn(b, Thud(60, 0.12f, 0.8f), 0.75f);
        return b;
    }());
    add("GolemStep", Use::Step, Step(4, 3));
    add("GolemBlow", Use::Impact, [] {
        Buf b = Whoosh(0.35f, 200, 700, 0.8f, 581);
        // The impact is timed at 0.28 s, near the end of the 0.35 s whoosh, and the crunch shares
        // that offset so both read as one blow.
        MixIn(b, Thud(50, 0.12f, 1.2f), 0.28f);
        MixIn(b, Crunch(0.3f, 0.5f, 582), 0.28f, 0.5f);
        return Wet(b, 0.25f, 0.6f);
    }());
    add("GolemThrow", Use::Action, [] {
        Buf b = Grunt(0.35f, 70, 60, 450, 800, 2000, 0.5f, 1.2f, 583);
        MixIn(b, Whoosh(0.45f, 300, 900, 0.8f, 584), 0.15f);
        return b;
    }());
    add("GolemLeap", Use::Action, [] {
        Buf b = Crunch(0.3f, 0.5f, 585);
        MixIn(b, Whoosh(0.6f, 200, 1200, 0.9f, 586), 0.05f);
        return b;
    }());
    add("GolemLand", Use::Loud, [] {
        Buf b = Thud(38, 0.3f, 1.5f);
        MixIn(b, Crunch(0.7f, 0.6f, 587), 0, 0.8f);
        MixIn(b, Noise(1.0f, 1200, 150, 0.35f, 40, 0.6f, 588), 0);
        return Wet(b, 0.35f, 0.8f);
    }());
    add("GolemRoar", Use::Loud, [] {
        Buf b = Grunt(1.8f, 55, 42, 400, 700, 1900, 0.45f, 2.5f, 589);
        Buf rumble = Noise(2.0f, 200, 80, 0.9f, 20, 0.8f, 590, 0.3f);
        MixIn(b, rumble, 0);
        MixIn(b, Crunch(1.2f, 0.4f, 591), 0.4f, 0.4f);
        return Wet(b, 0.4f, 0.9f);
    }());
    add("GolemHurt", Use::Impact, [] {
        Buf b = Crunch(0.3f, 0.8f, 592);
        MixIn(b, Thud(70, 0.05f, 0.7f), 0);
        return b;
    }());
    add("GolemDeath", Use::Loud, [] {
        Buf b;
        // Seven falling blocks, 0.28 s apart, end with one at 1.68 s. The thuds climb from 40 to
        // 76 Hz while their gain drops from 1.0 to 0.52, so the pieces seem to get smaller. The
        // crunches use seeds 593 to 599, and an eighth block would share seed 600 with the grunt
        // below.
        for (int i = 0; i < 7; ++i) {
            MixIn(b, Thud(40.0f + i * 6, 0.15f, 1.0f - i * 0.08f), i * 0.28f);
            MixIn(b, Crunch(0.4f, 0.5f, 593 + uint32_t(i)), i * 0.28f, 0.6f);
        }
        MixIn(b, Grunt(1.2f, 60, 35, 400, 700, 1900, 0.5f, 2.0f, 600), 0, 0.8f);
        return Wet(b, 0.4f, 0.9f);
    }());
    // Weapon start and end sounds.
    add("SwordStart", Use::Action, SwingSound(700, 2200, 0.2f, 611));
    add("SwordEnd", Use::Action, Shing());
    add("HeavyStart", Use::Action, SwingSound(200, 800, 0.45f, 612));
    add("HeavyEnd", Use::Action, [] {
        Buf b = Thud(70, 0.08f, 1.1f);
        MixIn(b, Noise(0.2f, 1500, 400, 0.05f, 200, 0.5f, 613), 0);
        return b;
    }());
    add("DaggerStart", Use::Action, SwingSound(1500, 3500, 0.12f, 614));
    add("DaggerEnd", Use::Action, [] {
        Buf b = Noise(0.1f, 8000, 5000, 0.02f, 4000, 0.7f, 615);
        MixIn(b, Clink(3800, 0.03f, 0.4f), 0);
        return b;
    }());
    add("BowDraw", Use::Action, BowDraw());
    add("BowRelease", Use::Action, BowRelease());
    add("CrossbowDraw", Use::Action, Ratchet());
    add("CrossbowRelease", Use::Action, CrossbowRelease());
    const char* schools[] = {"Nature", "Fire", "Death"};
    // The index is both the school number and the position in the name array, so the two must be
    // reordered together.
    for (int k = 0; k < 3; ++k) {
        add(std::string("Staff") + schools[k] + "Start", Use::Action, MagicStart(k));
        add(std::string("Staff") + schools[k] + "Release", Use::Action, MagicRelease(k));
    }
    // Projectiles in flight and their hits.
    add("ArrowFly", Use::Action, FlyLoop(0));
    add("ArrowHit", Use::Impact, HitSound(0));
    add("FireballFly", Use::Action, FlyLoop(1));
    add("FireballHit", Use::Impact, HitSound(1));
    add("NatureFly", Use::Action, FlyLoop(2));
    add("NatureHit", Use::Impact, HitSound(2));
    add("DeathFly", Use::Action, FlyLoop(3));
    add("DeathHit", Use::Impact, HitSound(3));
    add("RockFly", Use::Action, FlyLoop(4));
    add("RockHit", Use::Impact, HitSound(4));
    // This is the same recipe, with the same seeds, as MeleeAttack above, registered under a
    // second name.
    add("SwordHit", Use::Impact, BladeHit());
}

}  // namespace artgen
