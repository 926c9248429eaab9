/*
 * Turns template names into parsed templates held in one process-wide map. A request looks in that
 * map first; on a miss the name picks the source, a room's text map or a JSON file, and the parsed
 * result or its fault is stored under the name. Hits and new entries then go through the same last
 * step, which tries a template out once when a world exists and returns the pointer or the stored
 * fault. Parsing and trying out can ask for further templates, so this code may be entered again
 * before an outer request returns.
 */
#include "engine/scene/TemplateLibrary.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/RoomBuilder.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// After parsing, exactly one of t and error is set. A failed try-out sets error and leaves t in
// place, so error has to be looked at first.
struct Entry {
    std::unique_ptr<Template> t;
    std::optional<LoadError> error;
    bool validated = false;
    bool validating = false;
};

struct State {
    // References to entries stay valid while other names are inserted, which Finish relies on when
    // a try-out loads more templates.
    std::map<std::string, Entry, std::less<>> entries;
    // Names being parsed right now, the outer ones of a nested load included.
    std::set<std::string, std::less<>> parsing;
};
State& S() {
    static State* s = new State();
    return *s;
}

// Without a world the template is returned untried and stays unvalidated, so the first request
// made once a world exists does the trying out.
const Template* Finish(Entry& e, LoadError& error) {
    if (e.error) {
        error = *e.error;
        return nullptr;
    }
    // Tried out once a world exists; a template asked for while it is being tried (one that spawns
    // itself) is handed out as it is.
    if (!e.validated && !e.validating && World::Current()) {
        e.validating = true;
        LoadError fault;
        const bool ok = ObjectBuilder::Validate(*e.t, fault);
        e.validating = false;
        if (!ok) {
            e.error = fault;
            error = fault;
            return nullptr;
        }
        e.validated = true;
    }
    return e.t.get();
}

// Reads a template through `make` (which sets the fault on failure) and keeps it, or its fault.
template <typename Make>
const Template* ParseEntry(State& s, std::string_view name, LoadError& error, Make make) {
    if (s.parsing.count(name)) {
        // Reported where the file names itself.
        error = LoadError{{}, {}, "template '" + std::string(name) + "' contains itself"};
        return nullptr;
    }
    s.parsing.emplace(name);
    Entry entry;
    LoadError fault;
    entry.t = make(fault);
    // Taken out on failure too: left in, the name would count as containing itself once Clear has
    // dropped its entry.
    s.parsing.erase(s.parsing.find(name));
    if (!entry.t) entry.error = fault;
    auto [it, inserted] = s.entries.emplace(std::string(name), std::move(entry));
    return Finish(it->second, error);
}

// Registers the "template" kind of asset: template fields name templates of the library.
const bool kProvider = [] {
    AssetDatabase::RegisterProvider(
        AssetKind<Template>::name,
        [](std::string_view name, LoadError* error) -> const void* {
            LoadError e;
            const Template* t = TemplateLibrary::Load(name, e);
            // Faults without a file, such as a bad or unknown name, leave the caller's error
            // untouched.
            if (!t && error && !e.file.empty()) *error = e;  // a fault inside the template's own file
            return t;
        },
        [](const void* t) { return TemplateLibrary::NameOf(static_cast<const Template*>(t)); });
    return true;
}();

}  // namespace

const Template* TemplateLibrary::Load(std::string_view name, LoadError& error) {
    (void)kProvider;
    State& s = S();
    // Looked up before the name check, so a template added from code is found whatever its name.
    if (auto it = s.entries.find(name); it != s.entries.end()) return Finish(it->second, error);
    if (!Resources::IsSafeName(name)) {
        error = LoadError{{}, {}, "bad template name '" + std::string(name) + "'"};
        return nullptr;
    }
    // Rooms are text maps under data/rooms/, built into templates on first use.
    if (name.starts_with("rooms/")) {
        return ParseEntry(s, name, error, [&](LoadError& fault) -> std::unique_ptr<Template> {
            std::string file;
            auto doc = RoomBuilder::BuildNamed(name, file, fault);
            return doc ? Template::Parse(std::move(*doc), std::string(name), file, fault) : nullptr;
        });
    }
    const std::string rel = "templates/" + std::string(name) + ".json";
    auto path = Resources::FindFile(rel);
    if (!path) {
        // Not stored, unlike a parse fault: the next request looks for the file again.
        error = LoadError{{}, {}, "no template named '" + std::string(name) + "' (no " + rel + ")"};
        return nullptr;
    }
    return ParseEntry(s, name, error, [&](LoadError& fault) -> std::unique_ptr<Template> {
        auto doc = JsonDocument::Load(*path, fault);
        return doc ? Template::Parse(std::move(*doc), std::string(name), path->string(), fault) : nullptr;
    });
}

const Template* TemplateLibrary::Get(std::string_view name) {
    LoadError error;
    const Template* t = Load(name, error);
    if (!t) LoadErrors::Report(error);
    return t;
}

// A document that fails to parse leaves an entry of the same name as it was. Otherwise the
// assignment destroys the old template, and a fault found in the try-out then belongs to the name.
const Template* TemplateLibrary::Add(std::string name, const nlohmann::json& doc, LoadError& error) {
    (void)kProvider;
    const std::string file = "<template " + name + ">";
    auto t = Template::Parse(doc, name, file, error);
    if (!t) return nullptr;
    Entry entry;
    entry.t = std::move(t);
    auto& slot = S().entries[name];
    slot = std::move(entry);
    return Finish(slot, error);
}

void TemplateLibrary::Clear() {
    S().entries.clear();
}

std::string TemplateLibrary::NameOf(const Template* t) {
    return t ? t->name() : std::string();
}

}  // namespace engine
