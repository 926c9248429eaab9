/*
 * Runs two named MusicPlayer tracks, a steady ambient one and a combat one whose volume is moved a
 * little in each FixedUpdate. The combat calls start a clip or set flags, and FixedUpdate does the
 * fading from those flags. Rising takes precedence over sinking.
 */
#include "audio/DungeonMusic.h"

#include <algorithm>

#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetField.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(DungeonMusic);

engine::Ref<DungeonMusic> DungeonMusic::Instance;

void DungeonMusic::Fields(engine::FieldVisitor& v) {
    v("BattleClips", BattleClips);
    v("AmbientClip", AmbientClip);
    v("ambientVolume", ambientVolume);
    v("volume", volume);
    v("riseRate", riseRate);
    v("fallRate", fallRate);
}

engine::MusicTrack& DungeonMusic::Ambient() const {
    return engine::MusicPlayer::Track("ambience", engine::AudioGroup::Ambience);
}
engine::MusicTrack& DungeonMusic::Combat() const {
    return engine::MusicPlayer::Track("combat", engine::AudioGroup::Music);
}

void DungeonMusic::Awake() {
    if (Instance) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::AnimationEvents::Register(*this, "TurnTheCombatMusic", [this] { TurnTheCombatMusic(); });
    engine::AnimationEvents::Register(*this, "TurnTheCombatMusicOFF", [this] { TurnTheCombatMusicOFF(); });
}

void DungeonMusic::Start() {
    if (Instance != this || !AmbientClip) return;
    // A track already playing this clip is left running instead of starting over, and its volume
    // is not touched.
    if (Ambient().clip() != AmbientClip || !Ambient().isPlaying()) Ambient().Play(AmbientClip, ambientVolume);
}

void DungeonMusic::OnDestroy() {
    if (Instance == this) Instance.Reset();
}

void DungeonMusic::TurnTheCombatMusic() {
    if (BattleClips.empty()) {
        engine::Log::Warning("You are missing Battle Clips in " + gameObject().name + "!");
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(BattleClips.size()));
    // The clamp keeps the index inside the list whatever Range returns: with three clips, a pick
    // of 3 becomes 2.
    const engine::AudioClip* clip = BattleClips[static_cast<size_t>(std::clamp(pick, 0, static_cast<int>(BattleClips.size()) - 1))];
    Combat().Play(clip, 0.0f);
    _fadeOUT = true;
    // A new fight cancels the sinking of the last one's music, or it would go silent mid-fight.
    _fadeIN = false;
}

void DungeonMusic::TurnTheCombatMusicOFF() {
    // If the music is still rising, this flag waits, because FixedUpdate returns before reading it
    // until the rise is done.
    _fadeIN = true;
}

void DungeonMusic::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime;
    engine::MusicTrack& combat = Combat();
    float v = combat.volume();
    if (_fadeOUT) {
        // The min stops the last step from overshooting. With the default values, going from 0 to
        // 0.3 at 0.05 per second takes 6 seconds; the fall at 0.025 takes 12.
        if (v < volume) combat.FadeTo(std::min(volume, v + riseRate * dt), 0.0f);
        if (combat.volume() >= volume) _fadeOUT = false;
        return;
    }
    if (!_fadeIN) return;
    if (v > 0.0f) {
        v -= fallRate * dt;
        combat.FadeTo(std::max(v, 0.0f), 0.0f);
    }
    // Tests the lowered value, so the step that reaches silence also stops the track. A track
    // already at 0 is stopped at once.
    if (v <= 0.0f) {
        _fadeIN = false;
        combat.Stop();
    }
}
