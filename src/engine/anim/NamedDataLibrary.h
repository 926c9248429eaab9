#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/NamedDataFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

/// Data files found by name and loaded on first use ("Player" for <folder>/Player.json), kept for the
/// process. T has a `name` and `static std::unique_ptr<T> FromJson(std::string name, const json&, const
/// std::string& where, std::string* error)`. `kind` names T in messages ("animation controller").
template <typename T>
class NamedDataLibrary {
  public:
    NamedDataLibrary(std::string kind, std::string folder)
        : _kind(std::move(kind)), _folder(std::move(folder)) {}

    void SetRoots(std::vector<std::filesystem::path> roots) { _roots = std::move(roots); }
    /// A folder holding "<name>.json" files, searched before the content folders.
    void AddRoot(std::filesystem::path root) { _roots.push_back(std::move(root)); }

    /// By name, loaded on first use; null with a logged error.
    const T* Find(std::string_view name) {
        const T* found = TryFind(name, &_lastError);
        if (found) {
            _lastError.clear();
        } else {
            Log::Error(_lastError);
        }
        return found;
    }
    /// As Find, without logging: the reason goes to `error`; `badFile` is set when the file exists but is
    /// faulty.
    const T* TryFind(std::string_view name, std::string* error, std::string* badFile = nullptr) {
        if (auto it = _items.find(name); it != _items.end()) return it->second.get();
        std::string local;
        std::string& why = error ? *error : local;
        if (!Resources::IsSafeName(name)) {
            why = "bad " + _kind + " name '" + std::string(name) + "'";
            return nullptr;
        }
        std::optional<std::filesystem::path> file = FindNamedDataFile(_roots, name, _folder);
        if (!file) {
            why = "no " + _kind + " '" + std::string(name) + "'";
            return nullptr;
        }
        auto loaded = LoadFile(*file, _kind, &why);
        if (!loaded) {
            if (badFile) *badFile = file->string();
            return nullptr;
        }
        loaded->name = std::string(name);
        return Add(std::move(loaded));
    }
    /// Adds one built elsewhere (tests, tools); replaces one of the same name.
    const T* Add(std::unique_ptr<T> item) {
        if (!item) return nullptr;
        auto& slot = _items[item->name];
        slot = std::move(item);
        return slot.get();
    }
    const std::string& lastError() const { return _lastError; }

    /// Reads one file, named after its stem.
    static std::unique_ptr<T> LoadFile(const std::filesystem::path& file, const std::string& kind,
                                       std::string* error) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            if (error) *error = "cannot open " + kind + " '" + file.string() + "'";
            return nullptr;
        }
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded()) {
            if (error) *error = file.string() + ": not valid JSON";
            return nullptr;
        }
        return T::FromJson(file.stem().string(), j, file.string(), error);
    }

  private:
    std::string _kind, _folder;
    std::vector<std::filesystem::path> _roots;
    std::map<std::string, std::unique_ptr<T>, std::less<>> _items;
    std::string _lastError;
};

}  // namespace engine
