#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "audio/Sound.h"
#include "core/FlowAudioLink.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// The game's named sounds ("UIclick", "Lock", "LevelUp", ...), read from the sound table. The first
/// manager is the instance and survives scene loads; a later one builds its table, then destroys itself.
class AudioManager : public engine::Component, public FlowAudioLink {
  public:
    EH_COMPONENT(AudioManager)

    static engine::Ref<AudioManager> Instance;

    /// The sound table under the data folder.
    std::string table = "audio/sounds.json";
    std::vector<Sound> sounds;

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Plays the first sound named exactly `name`, once, on its own channel; logs and plays nothing for
    /// an unknown name.
    void Play(const std::string& name) override;
    /// The first sound named exactly `name`, or null.
    const Sound* Find(std::string_view name) const;

    /// Reads a sound table. Faulty entries are reported in `errors` (file and JSON path) and left out;
    /// a repeated name is warned about and the first one kept. False when the file itself is unusable.
    static bool ReadTable(std::string_view text, const std::string& file, std::vector<Sound>& out,
                          std::vector<engine::LoadError>& errors);

  private:
    void LoadTable();
    void CreateChannels();
};
