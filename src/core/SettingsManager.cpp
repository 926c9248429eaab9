/*
 * Keeps the player's settings in a map of texts between the game and the settings store. Awake
 * claims the single instance and fills the map through Load; from then on GetSetting reads only
 * the map. Each ChangeSetting overload ends in the text one, which updates the map and writes all
 * of it to the store through Save.
 */
#include "core/SettingsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTable.h"

REGISTER_COMPONENT(SettingsManager);

engine::Ref<SettingsManager> SettingsManager::instance;

namespace {

// Load walks this list, so a new key must be added here as well as to KeyName; otherwise its
// stored value is not read at start-up.
constexpr SettingsManager::SettingsKeys kAllKeys[] = {SettingsManager::SettingsKeys::isKeyboardAllowed};

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

const char* SettingsManager::KeyName(SettingsKeys key) {
    switch (key) {
        case SettingsKeys::isKeyboardAllowed:
            return "isKeyboardAllowed";
    }
    return "";
}

void SettingsManager::Awake() {
    // A duplicate leaves before it loads anything or is made to survive scene loads.
    if (instance && instance.Get() != this) {
        engine::Log::Error("Error while creating \"SettingsManager\" object. It's already exists!");
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    stringSettings.clear();
    engine::DontDestroyOnLoad(gameObject());
    Load();
}

void SettingsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the real instance.
    if (instance == this) instance.Reset();
}

std::string SettingsManager::GetSetting(SettingsKeys key) const {
    auto it = stringSettings.find(key);
    return it == stringSettings.end() ? BoolText(false) : it->second;
}

void SettingsManager::ChangeSetting(SettingsKeys key, const std::string& value) {
    stringSettings[key] = value;
    Save();
}

void SettingsManager::ChangeSetting(SettingsKeys key, bool value) {
    // The explicit std::string matters: a bare const char* converts to bool in preference to
    // std::string, so this overload would call itself without end.
    ChangeSetting(key, std::string(BoolText(value)));
}

void SettingsManager::ChangeSetting(const std::pair<SettingsKeys, std::string>& setting) {
    ChangeSetting(setting.first, setting.second);
}

void SettingsManager::ChangeSetting(const std::pair<SettingsKeys, bool>& setting) {
    ChangeSetting(setting.first, setting.second);
}

void SettingsManager::Load() {
    const engine::SettingsStore& store = engine::SettingsStore::Main();
    const engine::SettingsTable& table = engine::SettingsTable::Main();
    for (SettingsKeys key : kAllKeys) {
        // The settings row's default for this platform (keyboard on for desktops), else "False".
        const engine::SettingDefinition* row = table.Find(KeyName(key));
        const std::string fallback = row ? engine::SettingDefinition::ToText(row->defaultValue) : BoolText(false);
        // The fallback is used in memory only; it reaches the store with the next Save.
        stringSettings[key] = store.GetString(KeyName(key), fallback);
    }
    engine::Log::Info("Settings have been loaded.");
}

void SettingsManager::Save() {
    engine::SettingsStore& store = engine::SettingsStore::Main();
    for (const auto& [key, value] : stringSettings) store.SetString(KeyName(key), value);
    engine::Log::Info("Settings have been saved.");
    store.Save();  // the store logs a failure itself
}
