#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/LoadError.h"

namespace engine {

/// Reports faults found by cross-asset checks, each naming the asset's file and a JSON path.
class AssetCheck {
  public:
    /// A fault in `asset` at `path` under its fields ("ID", "stages[2]"; empty for the asset itself).
    void Fail(const DataAsset& asset, std::string_view path, std::string_view message);
    /// A fault two assets share (a repeated ID): reported at `asset`, the message naming `other`'s file.
    void Fail(const DataAsset& asset, std::string_view path, std::string_view message,
              const DataAsset& other);
    bool failed() const { return _error.has_value(); }
    const LoadError& error() const { return *_error; }

  private:
    friend class AssetDatabase;
    std::optional<LoadError> _error;
};

/// The data assets of the game and the lookup of every kind of asset by name.
///
/// Data assets come from data/assets/**.json, one per file: {"kind": "<registered kind>", "fields": {...}}.
/// Loading creates every asset first, then reads the fields (so assets may name each other in any
/// order), then runs OnLoaded, each asset's Validate and the registered checks, then the load hooks.
/// Other modules plug in their kinds of asset ("sprite", "clip", "controller") with RegisterProvider;
/// asset fields of those types look them up through it. "asset" (data assets) and "template" are built in.
class AssetDatabase {
  public:
    using KindFactory = std::function<std::unique_ptr<DataAsset>()>;
    /// Finds an asset by name; null when there is none. May fill `error` when the asset exists but its
    /// own file is bad (that fault is then the one reported).
    using Lookup = std::function<const void*(std::string_view name, LoadError* error)>;
    using NameOf = std::function<std::string(const void* asset)>;

    /// False (and an error line) when the kind name is taken.
    static bool RegisterKind(std::string kind, KindFactory factory);
    static std::unique_ptr<DataAsset> CreateKind(std::string_view kind);
    static std::vector<std::string> KindNames();

    /// Plugs in a kind of asset; replaces an earlier provider of the kind.
    static void RegisterProvider(std::string kind, Lookup lookup, NameOf nameOf);
    static void RegisterProvider(std::string kind, std::function<const void*(std::string_view)> lookup,
                                 NameOf nameOf);
    static bool HasProvider(std::string_view kind);
    /// An asset of a kind by name, or null; `error` as for Lookup, and "no provider" when nothing serves
    /// the kind.
    static const void* FindAsset(std::string_view kind, std::string_view name, LoadError* error = nullptr);
    /// The name of an asset for writing; empty when unknown.
    static std::string AssetName(std::string_view kind, const void* asset);

    /// Loads every data asset under `folder` (default: "assets" in the content folders), replacing what
    /// was loaded. Stops at the first fault, reports it (LoadErrors) and keeps nothing; false then.
    static bool LoadAll();
    static bool LoadFrom(const std::filesystem::path& folder);
    /// Adds an asset made in code (tests, generated content). False when the name is taken.
    static bool Add(std::string name, std::unique_ptr<DataAsset> asset);
    /// Drops every data asset (pointers to them dangle afterwards).
    static void Clear();
    static bool IsLoaded();

    /// A data asset by name, or null.
    static DataAsset* Find(std::string_view name);
    template <typename T>
    static T* Get(std::string_view name) {
        return dynamic_cast<T*>(Find(name));
    }
    /// Every data asset of a type, in name order.
    template <typename T>
    static std::vector<T*> All() {
        std::vector<T*> out;
        for (DataAsset* a : AllAssets()) {
            if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
        }
        return out;
    }
    /// Every data asset whose name lies under `folder` ("items"), in name order.
    static std::vector<DataAsset*> InFolder(std::string_view folder);
    static std::vector<DataAsset*> AllAssets();

    /// Checks run after every asset's Validate (duplicate IDs across a catalogue and the like), in the
    /// order added; an id for RemoveCheck.
    static uint64_t AddCheck(std::function<void(AssetCheck&)> check);
    static void RemoveCheck(uint64_t id);
    /// A check over every data asset of type T (in name order).
    template <typename T>
    static uint64_t AddCheck(std::function<void(const std::vector<T*>&, AssetCheck&)> check) {
        return AddCheck([check = std::move(check)](AssetCheck& c) { check(All<T>(), c); });
    }
    /// A check that no two data assets of type T share `key(asset)` (an int or a string): a repeat is a
    /// fault at `path` of the later asset in name order, naming the file of the first.
    template <typename T, typename Key>
    static uint64_t RequireUnique(std::string path, std::function<Key(const T&)> key) {
        return AddCheck<T>(
            [path = std::move(path), key = std::move(key)](const std::vector<T*>& all, AssetCheck& check) {
                std::map<Key, const T*> seen;
                for (const T* asset : all) {
                    Key k = key(*asset);
                    auto [it, fresh] = seen.emplace(k, asset);
                    if (fresh) continue;
                    std::string shown;
                    if constexpr (std::is_arithmetic_v<Key>) {
                        shown = std::to_string(k);
                    } else {
                        shown = "'" + std::string(k) + "'";
                    }
                    check.Fail(*asset, path, path + " " + shown + " is already used by " + it->second->name(),
                               *it->second);
                    return;
                }
            });
    }
    /// Raised after a successful load (a catalogue builds its index).
    static Event<>& assetsLoaded();
};

namespace detail {
template <typename T>
struct AssetKindRegistrar {
    explicit AssetKindRegistrar(const char* name) {
        AssetDatabase::RegisterKind(name, [] { return std::unique_ptr<DataAsset>(new T()); });
    }
};
}  // namespace detail

}  // namespace engine

/// In a data asset class's .cpp: makes the kind creatable by the name written in "kind".
#define REGISTER_ASSET_KIND(Type) \
    static const ::engine::detail::AssetKindRegistrar<Type> eh_asset_registrar_##Type(#Type)
