#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// The player's settings, mirrored from the platform's settings store as text, one entry per key.
/// The first one becomes the instance and loads when it is created (so a reader in the same frame
/// finds it) and survives scene loads; a second one logs an error and removes its object.
class SettingsManager : public engine::Component {
  public:
    EH_COMPONENT(SettingsManager)

    enum class SettingsKeys { isKeyboardAllowed = 0 };

    static engine::Ref<SettingsManager> instance;

    /// Setting key -> its text value.
    std::map<SettingsKeys, std::string> stringSettings;

    /// The store entry's name for a key ("isKeyboardAllowed").
    static const char* KeyName(SettingsKeys key);

    void Awake() override;
    void OnDestroy() override;

    /// The value in memory ("False" for a key never loaded).
    std::string GetSetting(SettingsKeys key) const;
    /// Replace the value in memory, then save every setting. Booleans are stored as "True" / "False".
    void ChangeSetting(SettingsKeys key, const std::string& value);
    void ChangeSetting(SettingsKeys key, bool value);
    void ChangeSetting(const std::pair<SettingsKeys, std::string>& setting);
    void ChangeSetting(const std::pair<SettingsKeys, bool>& setting);

  private:
    void Load();
    void Save();
};
