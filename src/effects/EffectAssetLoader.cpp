/*
 * Turns JSON files into effect objects. LoadFolder picks and sorts the files, LoadFile parses one,
 * and FromJson creates the kind it names, lets the effect's own Fields pull its values through
 * Reader, and then checks the result. Failures come back as a null or false result, with the text
 * in the error parameter naming the file or folder.
 */
#include "effects/EffectAssetLoader.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "effects/Effect.h"
#include "effects/EffectKinds.h"
#include "engine/core/FieldContext.h"
#include "engine/core/FieldVisitor.h"

namespace {

// Reads the fields an effect declares from one JSON object, remembering the first fault and its path.
class Reader final : public engine::FieldVisitor, public engine::FieldContext {
  public:
    Reader(const nlohmann::json& json, engine::FieldContext* assets) : _json(json), _assets(assets) {}

    // Runs for each field the effect declares. It notes the name, then passes the matching JSON
    // value to the field's read function with this reader as context, so that function can call
    // Fail or FindAsset. After a first fault the remaining fields are skipped.
    void Visit(const char* name, const engine::FieldBinding& field) override {
        _known.insert(name);
        if (!_fault.empty()) return;
        auto it = _json.find(name);
        if (it == _json.end()) return;  // absent fields keep the kind's defaults
        // Set before the read, so that a Fail during it is reported under this field, for example
        // as "/_ticks: ...".
        _path = std::string("/") + name;
        field.read(*it, field.value, *this);
    }
    void Fail(std::string_view message) override {
        if (_fault.empty()) _fault = _path + ": " + std::string(message);
    }
    const void* FindAsset(std::string_view kind, std::string_view name) override {
        return _assets ? _assets->FindAsset(kind, name) : nullptr;
    }

    /// The first fault, including keys no field declared.
    std::string Fault() {
        // Meaningful only after Fields has run, since _known is filled by its visits; before that,
        // keys other than "kind" would count as unknown.
        if (!_fault.empty()) return _fault;
        for (auto it = _json.begin(); it != _json.end(); ++it) {
            // FromJson reads "kind" itself, so it is exempt. A misspelled "_tick" ends as "/_tick:
            // unknown field" rather than silently leaving _ticks at its default.
            if (it.key() != "kind" && !_known.count(it.key())) return "/" + it.key() + ": unknown field";
        }
        return {};
    }

  private:
    // Held by reference, so the JSON object must outlive the reader.
    const nlohmann::json& _json;
    engine::FieldContext* _assets;
    std::set<std::string, std::less<>> _known;
    std::string _path;
    std::string _fault;
};

}  // namespace

std::unique_ptr<Effect> EffectAssetLoader::FromJson(const nlohmann::json& json, const std::string& source,
                                                    std::string& error, engine::FieldContext* assets) {
    if (!json.is_object()) {
        error = source + ": expected an object";
        return nullptr;
    }
    auto kind = json.find("kind");
    if (kind == json.end() || !kind->is_string()) {
        error = source + ": /kind: expected the name of an effect kind";
        return nullptr;
    }
    std::unique_ptr<Effect> effect = EffectKinds::Create(kind->get<std::string>());
    if (!effect) {
        error = source + ": /kind: unknown effect kind '" + kind->get<std::string>() + "'";
        return nullptr;
    }
    Reader reader(json, assets);
    effect->Fields(reader);
    std::string fault = reader.Fault();
    if (fault.empty()) {
        // The data check runs only when every field was read without fault; the added slash gives
        // its text the same leading form as the reader's faults.
        fault = effect->CheckData();
        if (!fault.empty()) fault = "/" + fault;
    }
    if (!fault.empty()) {
        error = source + ": " + fault;
        return nullptr;
    }
    return effect;
}

std::unique_ptr<Effect> EffectAssetLoader::LoadFile(const std::filesystem::path& path, std::string& error,
                                                    engine::FieldContext* assets) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return nullptr;
    }
    // The last argument turns parse exceptions off; bad input comes back as a discarded value
    // instead.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        error = path.string() + ": not valid JSON";
        return nullptr;
    }
    return FromJson(json, path.string(), error, assets);
}

bool EffectAssetLoader::LoadFolder(const std::filesystem::path& folder,
                                   std::vector<std::pair<std::string, std::unique_ptr<Effect>>>& out,
                                   std::string& error, engine::FieldContext* assets) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // If the folder cannot be opened, the loop runs zero times and the reason is left in ec for
    // the test below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (ec) {
        error = folder.string() + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified; sorting makes the load order, and which bad file is reported
    // first, repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::unique_ptr<Effect> effect = LoadFile(file, error, assets);
        // The first bad file ends the load, but effects appended before it stay in out, so a false
        // result can come with a partly filled list.
        if (!effect) return false;
        // The file name without its extension becomes the effect's name in the list: "poison.json"
        // gives "poison".
        out.emplace_back(file.stem().string(), std::move(effect));
    }
    return true;
}
