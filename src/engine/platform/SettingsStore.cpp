/*
 * Keeps string and integer values in a map and mirrors them to one JSON file. Load replaces the
 * map; setters and deletes change it and mark it dirty; Save writes the whole map, and only when
 * there are changes or the file was unreadable. The changed event is raised after the map is
 * updated, so a listener reads the new state. Main gives access to one process-wide store, which
 * starts without a file.
 */
#include "engine/platform/SettingsStore.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace fs = std::filesystem;

SettingsStore::SettingsStore(fs::path file) : _file(std::move(file)) {}

bool SettingsStore::Load() {
    // Everything is reset first, so the early returns below leave an empty store with nothing to
    // save.
    _values.clear();
    _dirty = false;
    _badFile = false;
    if (_file.empty()) return true;
    std::error_code ec;
    if (!fs::exists(_file, ec)) return true;
    std::string why;
    auto text = Resources::ReadFile(_file, &why);
    LoadError error;
    std::optional<nlohmann::json> doc;
    if (text) doc = JsonDocument::Parse(*text, _file.string(), error);
    if (!text || !doc || !doc->is_object()) {
        Log::Warning("Settings file " + _file.string() + " cannot be read (" +
                     (!text  ? why
                      : !doc ? error.ToString()
                             : std::string("not an object")) +
                     "); starting with default settings");
        _badFile = true;
        return false;
    }
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        if (it->is_string()) {
            _values[it.key()] = it->get<std::string>();
        } else if (it->is_number_integer() && it->get<long long>() >= std::numeric_limits<int>::min() &&
                   it->get<long long>() <= std::numeric_limits<int>::max()) {
            _values[it.key()] = static_cast<int>(it->get<long long>());
        } else {
            // A skipped entry, such as true or 1.5, never enters the map, so the next Save that
            // writes drops it from the file.
            Log::Warning("Settings file " + _file.string() + ": '" + it.key() +
                         "' is neither a string nor an integer; ignored");
        }
    }
    return true;
}

bool SettingsStore::Save() {
    if (_file.empty()) {
        Log::Warning("Settings are not saved: no settings file");
        return false;
    }
    // An unreadable file forces a write even when no value has changed.
    if (!_dirty && !_badFile) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : _values) {
        if (auto* s = std::get_if<std::string>(&value)) {
            doc[key] = *s;
        } else {
            doc[key] = std::get<int>(value);
        }
    }
    std::error_code ec;
    if (!_file.parent_path().empty()) fs::create_directories(_file.parent_path(), ec);
    // The rename must come before the write, which would replace the unreadable contents.
    if (_badFile && fs::exists(_file, ec)) {
        fs::path aside = _file;
        aside += ".bad";
        fs::rename(_file, aside, ec);
        if (ec) {
            Log::Error("Settings are not saved: the unreadable " + _file.string() +
                       " cannot be moved aside (" + ec.message() + ")");
            return false;
        }
        Log::Warning("Unreadable settings file kept as " + aside.string());
    }
    _badFile = false;
    std::string error;
    if (!AtomicFile::Write(_file, doc.dump(2) + "\n", &error)) {
        Log::Error("Settings are not saved: " + error);
        return false;
    }
    // Cleared only after the write succeeded, so changes that failed to reach the disk stay marked
    // for the next Save.
    _dirty = false;
    return true;
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        // The same text again raises no event and leaves the store clean. An integer 5 replaced by
        // the string "5" does count as a change, because the type differs.
        if (auto* s = std::get_if<std::string>(&it->second); s && *s == value) return;
        it->second = std::move(value);
    } else {
        it = _values.emplace(std::string(key), std::move(value)).first;
    }
    _dirty = true;
    const std::string name = it->first;  // a listener may change the map
    changed.Invoke(name);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        if (auto* i = std::get_if<int>(&it->second); i && *i == value) return;
        it->second = value;
    } else {
        it = _values.emplace(std::string(key), value).first;
    }
    _dirty = true;
    const std::string name = it->first;  // a listener may change the map
    changed.Invoke(name);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

// Lets a caller learn the stored type before reading, since GetInt and GetString answer a type
// mismatch with the fallback, just as for a missing key.
bool SettingsStore::HoldsInt(std::string_view key) const {
    auto it = _values.find(key);
    return it != _values.end() && std::holds_alternative<int>(it->second);
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    // Copied first, because erase destroys the stored key and `key` may be a view into it.
    const std::string name = it->first;
    _values.erase(it);
    _dirty = true;
    changed.Invoke(name);
}

void SettingsStore::DeleteAll() {
    if (_values.empty()) return;
    // The keys are copied so that the map can be emptied before the first event: each listener
    // finds the old entries gone, and may add new ones without disturbing the loop.
    std::vector<std::string> keys;
    for (auto& [key, value] : _values) keys.push_back(key);
    _values.clear();
    _dirty = true;
    for (const std::string& key : keys) changed.Invoke(key);
}

namespace {
// Filled from the start with an in-memory store, so Main has one to return before SetMain is
// called.
std::unique_ptr<SettingsStore>& MainSlot() {
    static auto* slot = new std::unique_ptr<SettingsStore>(std::make_unique<SettingsStore>());
    return *slot;
}
}  // namespace

SettingsStore& SettingsStore::Main() {
    return *MainSlot();
}

std::unique_ptr<SettingsStore> SettingsStore::SetMain(std::unique_ptr<SettingsStore> store) {
    // Null becomes a fresh in-memory store, which keeps the slot filled for Main to dereference.
    if (!store) store = std::make_unique<SettingsStore>();
    std::swap(MainSlot(), store);
    // The caller now owns the previous store. References obtained from Main earlier point to it
    // and last only as long as the caller keeps it.
    return store;
}

}  // namespace engine
