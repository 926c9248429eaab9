/*
 * Keeps the process's data assets by name and loads them as a set. A load creates assets in a
 * staging map, fills and checks them there, and puts the map in place only when everything
 * succeeded, so a failed load leaves the earlier assets as they were. Lookups go through
 * Visible(), which shows the staging map during a load. Kinds supply factories for data assets,
 * while providers answer lookups for any kind of asset, and both must be registered before
 * something needs them. All of this shares one State, which takes no lock.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <map>

#include "engine/assets/DataContext.h"
#include "engine/assets/JsonDocument.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonFieldWriter.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The two functions are each other's inverse: name to pointer and pointer to name. nameOf may be
// empty, in which case AssetName() gives an empty string.
struct Provider {
    AssetDatabase::Lookup lookup;
    AssetDatabase::NameOf nameOf;
};
using AssetMap = std::map<std::string, std::unique_ptr<DataAsset>, std::less<>>;

struct State {
    std::map<std::string, AssetDatabase::KindFactory, std::less<>> kinds;
    std::map<std::string, Provider, std::less<>> providers;
    AssetMap assets;
    AssetMap* staging = nullptr;  // while a load runs, lookups see the assets being loaded
    std::vector<std::pair<uint64_t, std::function<void(AssetCheck&)>>> checks;
    uint64_t nextCheck = 0;
    Event<> loaded;
    bool isLoaded = false;
};

// Built on first use, so registrations during static initialisation work in any order. It is never
// freed, so code that runs during shutdown can still reach it.
State& S() {
    static State* s = [] {
        auto* st = new State();
        // Goes through st because calling S() here would enter its own initialiser again.
        st->providers.emplace(detail::kDataAssetKind,
                              Provider{[](std::string_view name, LoadError*) -> const void* {
                                           // The cast fixes which pointer goes into the void*:
                                           // nameOf casts it back to DataAsset, so it must have
                                           // been a DataAsset pointer and not one to a derived
                                           // type.
                                           return static_cast<const DataAsset*>(AssetDatabase::Find(name));
                                       },
                                       [](const void* asset) -> std::string {
                                           return asset ? static_cast<const DataAsset*>(asset)->name()
                                                        : std::string();
                                       }});
        return st;
    }();
    return *s;
}

AssetMap& Visible() {
    State& s = S();
    return s.staging ? *s.staging : s.assets;
}

struct Source {
    std::string name;
    fs::path file;
};

// The asset belongs to the staging map; this pointer stays valid when the map is moved because the
// object itself does not move.
struct Pending {
    DataAsset* asset;
    nlohmann::json fields;
};

// Works in passes over all the sources: create, read fields, OnLoaded(), Validate(), then the
// registered checks. The first error ends the load and is reported, and only that one.
bool LoadSources(const std::vector<Source>& sources) {
    State& s = S();
    // Refuses a load started from within OnLoaded(), Validate() or a check, which would replace
    // the staging map still in use.
    if (s.staging) {
        Log::Error("AssetDatabase: a load is already running");
        return false;
    }
    AssetMap staging;
    std::vector<Pending> pending;
    std::optional<LoadError> error;

    // First every asset exists, so fields may name assets further down the list.
    for (const Source& src : sources) {
        LoadError e;
        auto doc = JsonDocument::Load(src.file, e);
        if (!doc) {
            error = e;
            break;
        }
        const std::string file = src.file.string();
        if (!doc->is_object()) {
            error = LoadError{file, "$", "expected an object with \"kind\" and \"fields\""};
            break;
        }
        for (auto it = doc->begin(); it != doc->end(); ++it) {
            if (it.key() != "kind" && it.key() != "fields") {
                error = LoadError{file, JsonDocument::Key("$", it.key()),
                                  "unknown key '" + it.key() + "' (expected \"kind\" and \"fields\")"};
                break;
            }
        }
        // The break above leaves only the loop over the keys, so the error has to be tested again
        // here.
        if (error) break;
        auto kind = doc->find("kind");
        if (kind == doc->end() || !kind->is_string()) {
            error = LoadError{file, "$.kind", "expected the name of a kind of asset"};
            break;
        }
        auto factory = s.kinds.find(kind->get<std::string>());
        if (factory == s.kinds.end()) {
            error = LoadError{file, "$.kind", "unknown kind '" + kind->get<std::string>() + "'"};
            break;
        }
        auto asset = factory->second();
        detail::SetAssetIdentity(*asset, src.name, file);
        // An asset without "fields" is still read, with null in their place.
        nlohmann::json fields = doc->contains("fields") ? (*doc)["fields"] : nlohmann::json(nullptr);
        pending.push_back({asset.get(), std::move(fields)});
        staging.emplace(src.name, std::move(asset));
    }

    // From here on Find() sees the new assets, so a field can name one that comes later in the
    // list. The pointer refers to a local map and has to be cleared before this function returns,
    // on failure too.
    s.staging = &staging;
    if (!error) {
        DataContext ctx;
        for (Pending& p : pending) {
            ctx.SetLocation(p.asset->file(), "$.fields");
            if (!JsonFieldReader::Read(*p.asset, p.fields, ctx)) {
                error = ctx.TakeError();
                break;
            }
        }
    }
    if (!error) {
        // Every asset gets OnLoaded() before the first Validate(), so validation may rely on what
        // other assets set up there.
        for (Pending& p : pending) p.asset->OnLoaded();
        AssetCheck check;
        for (Pending& p : pending) {
            p.asset->Validate(check);
            if (check.failed()) break;
        }
        // A copy: a check may add or remove checks.
        auto checks = s.checks;
        // Runs from the copy, so a check added by another check waits for the next load, and one
        // removed by another still runs in this one.
        for (size_t i = 0; i < checks.size() && !check.failed(); ++i) checks[i].second(check);
        if (check.failed()) error = check.error();
    }
    s.staging = nullptr;
    if (error) {
        LoadErrors::Report(*error);
        return false;
    }
    // The former assets are destroyed here, so pointers to them end with a successful load.
    // Listeners are called afterwards and find the new set in place.
    s.assets = std::move(staging);
    s.isLoaded = true;
    s.loaded.Invoke();
    return true;
}

}  // namespace

void AssetCheck::Fail(const DataAsset& asset, std::string_view path, std::string_view message) {
    // The first failure is kept; later ones are ignored.
    if (_error) return;
    std::string p = "$.fields";
    if (!path.empty()) {
        // An index joins without a dot: "items[2].cost" gives "$.fields.items[2].cost" and "[0]"
        // gives "$.fields[0]". An empty path means the whole document, "$".
        if (path.front() != '[') p += '.';
        p += path;
    } else {
        p = "$";
    }
    _error =
        LoadError{asset.file().empty() ? asset.name() : asset.file(), std::move(p), std::string(message)};
}

void AssetCheck::Fail(const DataAsset& asset, std::string_view path, std::string_view message,
                      const DataAsset& other) {
    std::string text(message);
    text += " (";
    // Names the second asset involved, by file or, for one built in code, by name: "duplicate id"
    // becomes "duplicate id (b.json)".
    text += other.file().empty() ? other.name() : other.file();
    text += ")";
    Fail(asset, path, text);
}

bool AssetDatabase::RegisterKind(std::string kind, KindFactory factory) {
    auto& kinds = S().kinds;
    // The first registration stays and the second is refused, unlike RegisterProvider(), where the
    // later one replaces the earlier.
    if (kinds.count(kind)) {
        Log::Error("Asset kind registered twice: " + kind);
        return false;
    }
    kinds.emplace(std::move(kind), std::move(factory));
    return true;
}

std::unique_ptr<DataAsset> AssetDatabase::CreateKind(std::string_view kind) {
    auto& kinds = S().kinds;
    auto it = kinds.find(kind);
    return it == kinds.end() ? nullptr : it->second();
}

std::vector<std::string> AssetDatabase::KindNames() {
    std::vector<std::string> out;
    for (auto& [name, f] : S().kinds) out.push_back(name);
    return out;
}

void AssetDatabase::RegisterProvider(std::string kind, Lookup lookup, NameOf nameOf) {
    S().providers[std::move(kind)] = Provider{std::move(lookup), std::move(nameOf)};
}

// For lookups that have no details to report: a failure shows only as null, and the caller's
// LoadError is left untouched.
void AssetDatabase::RegisterProvider(std::string kind, std::function<const void*(std::string_view)> lookup,
                                     NameOf nameOf) {
    RegisterProvider(
        std::move(kind),
        [lookup = std::move(lookup)](std::string_view name, LoadError*) { return lookup(name); },
        std::move(nameOf));
}

bool AssetDatabase::HasProvider(std::string_view kind) {
    return S().providers.count(kind) > 0;
}

const void* AssetDatabase::FindAsset(std::string_view kind, std::string_view name, LoadError* error) {
    auto& providers = S().providers;
    auto it = providers.find(kind);
    if (it == providers.end()) {
        // Only the message is filled in, as no file is involved. For a known kind it is up to the
        // provider whether a null result comes with an error.
        if (error) error->message = "no provider for assets of kind '" + std::string(kind) + "'";
        return nullptr;
    }
    return it->second.lookup(name, error);
}

// `asset` must be a pointer obtained for this same kind, because nameOf casts it without a check.
// An unknown kind or a null asset gives an empty name.
std::string AssetDatabase::AssetName(std::string_view kind, const void* asset) {
    auto& providers = S().providers;
    auto it = providers.find(kind);
    if (it == providers.end() || !asset || !it->second.nameOf) return {};
    return it->second.nameOf(asset);
}

bool AssetDatabase::LoadAll() {
    std::vector<Source> sources;
    for (const std::string& name : Resources::List("assets", ".json")) {
        // A listed name such as "items/sword" is turned back into "assets/items/sword.json" to
        // find its file; one that cannot be found is skipped.
        if (auto file = Resources::FindFile("assets/" + name + ".json")) sources.push_back({name, *file});
    }
    return LoadSources(sources);
}

// Names come from the path below the folder: "items/sword.json" becomes "items/sword". A folder
// without .json files is no error and loads as an empty set, replacing what was there.
bool AssetDatabase::LoadFrom(const fs::path& folder) {
    std::vector<Source> sources;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        fs::path rel = fs::relative(it->path(), folder, ec);
        rel.replace_extension();
        // generic_string() writes '/' on every platform, which InFolder() depends on.
        sources.push_back({rel.generic_string(), it->path()});
    }
    if (ec) {
        LoadErrors::Report(LoadError{folder.string(), {}, "cannot list the folder: " + ec.message()});
        return false;
    }
    // Directory order is unspecified; sorting makes the load order, and with it the error reported
    // first, the same on every run.
    std::sort(sources.begin(), sources.end(),
              [](const Source& a, const Source& b) { return a.name < b.name; });
    return LoadSources(sources);
}

// Takes ownership, and on a duplicate name destroys the new asset and keeps the old. Assets added
// here get no OnLoaded() or Validate(), and the next successful load drops them unless they were
// added during it.
bool AssetDatabase::Add(std::string name, std::unique_ptr<DataAsset> asset) {
    if (!asset) return false;
    AssetMap& map = Visible();
    if (map.count(name)) {
        Log::Error("AssetDatabase: an asset named '" + name + "' exists already");
        return false;
    }
    detail::SetAssetIdentity(*asset, name, {});
    map.emplace(std::move(name), std::move(asset));
    return true;
}

// Destroys the loaded assets but keeps kinds, providers and checks, so a later load works without
// registering again. assetsLoaded() is not raised.
void AssetDatabase::Clear() {
    S().assets.clear();
    S().isLoaded = false;
}

// Stays true when a later load fails, since the earlier assets are still there. Add() does not set
// it.
bool AssetDatabase::IsLoaded() {
    return S().isLoaded;
}

DataAsset* AssetDatabase::Find(std::string_view name) {
    AssetMap& map = Visible();
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second.get();
}

std::vector<DataAsset*> AssetDatabase::InFolder(std::string_view folder) {
    std::vector<DataAsset*> out;
    std::string prefix(folder);
    // The added slash keeps "items" from matching "items2/bow". Subfolders are included, and an
    // empty folder matches everything.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (auto& [name, a] : Visible()) {
        if (name.compare(0, prefix.size(), prefix) == 0) out.push_back(a.get());
    }
    return out;
}

std::vector<DataAsset*> AssetDatabase::AllAssets() {
    std::vector<DataAsset*> out;
    for (auto& [name, a] : Visible()) out.push_back(a.get());
    return out;
}

// The check is first run by the next load, not now. Numbering starts at 1, and the id is what
// RemoveCheck() takes; an unknown id removes nothing.
uint64_t AssetDatabase::AddCheck(std::function<void(AssetCheck&)> check) {
    State& s = S();
    s.checks.emplace_back(++s.nextCheck, std::move(check));
    return s.nextCheck;
}

void AssetDatabase::RemoveCheck(uint64_t id) {
    std::erase_if(S().checks, [id](auto& c) { return c.first == id; });
}

Event<>& AssetDatabase::assetsLoaded() {
    return S().loaded;
}

// --- DataAsset ------------------------------------------------------------------

void detail::SetAssetIdentity(DataAsset& asset, std::string name, std::string file) {
    asset._name = std::move(name);
    asset._file = std::move(file);
}

// Copies by writing the fields to JSON and reading them into a new asset of the same kind, so only
// what Fields() visits is carried over. The copy keeps the name and file but is not entered in the
// database, and OnLoaded() is not called on it. Null means the kind is unknown or the fields could
// not be read back.
std::unique_ptr<DataAsset> DataAsset::Copy() const {
    auto copy = AssetDatabase::CreateKind(KindName());
    if (!copy) {
        Log::Error("Cannot copy asset '" + _name + "': its kind is not registered");
        return nullptr;
    }
    DataContext ctx(_file, "$.fields");
    // Fields() is the one declaration of what an asset holds; it is not const, the copy through JSON is.
    auto& self = const_cast<DataAsset&>(*this);
    nlohmann::json fields = JsonFieldWriter::Write(self, ctx);
    if (!JsonFieldReader::Read(*copy, fields, ctx)) {
        LoadErrors::Report(ctx.error());
        return nullptr;
    }
    detail::SetAssetIdentity(*copy, _name, _file);
    return copy;
}

}  // namespace engine
