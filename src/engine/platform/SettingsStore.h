#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Event.h"

namespace engine {

/// String and integer settings kept in one file (JSON, written atomically by Save). Changes stay in memory
/// until Save; the App saves at exit. The game reaches the store through SettingsStore::Main().
class SettingsStore {
  public:
    /// A store kept in `file` (empty: in memory only, Save fails).
    explicit SettingsStore(std::filesystem::path file = {});

    /// Reads the file, replacing what is in memory. A missing file is an empty store (true). An unreadable
    /// or malformed file logs a warning, leaves the store empty and is moved aside (".bad") at the next
    /// Save rather than overwritten; false then.
    bool Load();
    /// Writes every value if anything changed since the last Load or Save. On failure the old file stays,
    /// the changes stay in memory (a later Save retries) and false is returned.
    bool Save();

    void SetString(std::string_view key, std::string value);
    /// The string under `key`, or `fallback` when there is none or it holds an integer.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    /// The integer under `key`, or `fallback` when there is none or it holds a string.
    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;
    /// True when `key` holds an integer (false for a string or no entry).
    bool HoldsInt(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& file() const { return _file; }
    bool dirty() const { return _dirty; }

    /// Raised with the key after a Set or Delete changed what the store holds (not by Load).
    Event<const std::string&> changed;

    /// The process's store (in memory until the App or a test installs one with a file).
    static SettingsStore& Main();
    /// Installs the process's store; returns the previous one.
    static std::unique_ptr<SettingsStore> SetMain(std::unique_ptr<SettingsStore> store);

  private:
    using Value = std::variant<std::string, int>;
    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
    bool _badFile = false;  // the file on disk could not be read: keep it aside before writing
};

}  // namespace engine
