#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class AudioClip;
class MusicTrack;
}  // namespace engine

/// The dungeon's music: an ambient track and the combat music that rises when a fight starts and sinks
/// when it ends, stepped with the physics. The first one is the instance; a later one destroys itself.
class DungeonMusic : public engine::Component {
  public:
    EH_COMPONENT(DungeonMusic)

    static engine::Ref<DungeonMusic> Instance;

    std::vector<const engine::AudioClip*> BattleClips;
    /// Played on the ambient track from the start (none: the track is left alone).
    const engine::AudioClip* AmbientClip = nullptr;
    float ambientVolume = 0.5f;
    /// Where the combat music rises to.
    float volume = 0.3f;
    /// Per second of game time.
    float riseRate = 0.05f;
    float fallRate = 0.025f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

    /// A fight starts: a random battle clip from silence upward.
    void TurnTheCombatMusic();
    /// The fight ended: the combat music sinks once it has finished rising.
    void TurnTheCombatMusicOFF();

    engine::MusicTrack& Ambient() const;
    engine::MusicTrack& Combat() const;
    bool fadeOUT() const { return _fadeOUT; }
    bool fadeIN() const { return _fadeIN; }

  private:
    bool _fadeOUT = false;  // rising
    bool _fadeIN = false;   // sinking
};
