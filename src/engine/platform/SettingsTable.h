#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/core/EventSubscription.h"
#include "engine/platform/SettingDefinition.h"

namespace engine {

class SettingsStore;

/// The typed settings of the game, declared in data/settings.json and kept in the settings store:
///
///     {"settings": [{"name": "MusicVolume", "type": "float", "default": 1.0, "range": [0, 1],
///                    "description": "Loudness of the music"}, ...]}
///
/// Types are "bool" (stored as "True"/"False"), "int", "float" (stored as text) and "string" (optionally
/// limited by "values"); "range" bounds ints and floats; "android" gives another default on Android. A setting never set reads as its default; a
/// stored value that does not parse or lies outside the table's limits logs its key once and reads as
/// the default (the stored text is left as it is).
///
/// The table reads and writes SettingsStore::Main() unless given a store of its own.
class SettingsTable {
  public:
    explicit SettingsTable(SettingsStore* store = nullptr);

    /// Reads "settings.json" from the content folders (none there: an empty table, true). A fault is
    /// reported through LoadErrors with file and JSON path; the table is left empty then.
    bool Load();
    bool LoadFile(const std::filesystem::path& file);
    /// Replaces the table with the rows of `doc`; false with the fault in `error`, the table unchanged.
    bool Read(const nlohmann::json& doc, const std::string& file, LoadError& error);

    const std::vector<SettingDefinition>& definitions() const { return _rows; }
    /// The row of a setting, or null.
    const SettingDefinition* Find(std::string_view name) const;

    /// The current value (the default when not stored or unreadable). An unknown name logs an error and
    /// gives an empty string.
    SettingValue Get(std::string_view name) const;
    /// Typed reads; a setting of another type logs an error and gives false, 0 or "" (GetFloat also
    /// reads int settings).
    bool GetBool(std::string_view name) const;
    /// A bool setting, or `fallback` without a word when the table has no such row (a game option read
    /// by code that also runs over other data).
    bool GetBoolOr(std::string_view name, bool fallback) const;
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    std::string GetString(std::string_view name) const;

    /// Changes a setting in the store (saved by Save, or when the App ends). Refused with a warning,
    /// nothing changed, for an unknown setting or a value of the wrong type or outside its limits.
    bool Set(std::string_view name, const SettingValue& value);
    bool Set(std::string_view name, bool value) { return Set(name, SettingValue(value)); }
    bool Set(std::string_view name, int value) { return Set(name, SettingValue(value)); }
    bool Set(std::string_view name, float value) { return Set(name, SettingValue(value)); }
    bool Set(std::string_view name, double value) { return Set(name, static_cast<float>(value)); }
    bool Set(std::string_view name, std::string value) { return Set(name, SettingValue(std::move(value))); }
    bool Set(std::string_view name, const char* value) { return Set(name, std::string(value)); }
    /// Back to the default (the stored entry goes).
    void Reset(std::string_view name);
    /// Saves the store.
    bool Save();

    /// Logs each stored value of the table that does not parse (start-up calls it); their count.
    int CheckStored() const;

    /// Calls `fn` with the new value whenever the setting changes in the store this table uses now
    /// (through this table or any other writer of the store), until the subscription goes. Hold it in
    /// the listener. An unknown name logs an error and gives an empty subscription.
    [[nodiscard]] EventSubscription Subscribe(std::string_view name,
                                              std::function<void(const SettingValue&)> fn) const;

    /// The platform whose defaults rows take: "android" on Android, "desktop" elsewhere. Tests may set it
    /// before a table is read.
    static const std::string& Platform();
    static void SetPlatform(std::string platform);

    /// The process's table (empty until the App or a test world loads one).
    static SettingsTable& Main();
    /// Installs the process's table; returns the previous one.
    static std::unique_ptr<SettingsTable> SetMain(std::unique_ptr<SettingsTable> table);

  private:
    SettingsStore& store() const;
    /// The stored value of a row, or none (with `why` set when something is stored but unusable).
    std::optional<SettingValue> Stored(const SettingDefinition& row, std::string* why) const;
    static std::optional<SettingValue> StoredIn(const SettingsStore& store, const SettingDefinition& row,
                                                std::string* why);

    SettingsStore* _store;
    std::vector<SettingDefinition> _rows;
    mutable std::set<std::string, std::less<>> _reported;  // keys whose bad stored value was logged
};

}  // namespace engine
