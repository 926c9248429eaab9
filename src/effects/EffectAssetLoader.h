#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

class Effect;
namespace engine {
class FieldContext;
}

/// Builds effect assets from data files: a JSON object whose "kind" names the effect kind and whose other
/// keys are that kind's fields. Every fault (unknown kind or field, wrong type, data that cannot be
/// played such as negative ticks) is reported as "<file>: <json path>: <what>" and nothing is built.
class EffectAssetLoader {
  public:
    /// One asset from parsed JSON; `source` names the file in errors. `assets` resolves asset fields
    /// (sprites, templates) when given. Null, with `error` set, on a fault.
    static std::unique_ptr<Effect> FromJson(const nlohmann::json& json, const std::string& source,
                                            std::string& error, engine::FieldContext* assets = nullptr);
    /// One asset from a file.
    static std::unique_ptr<Effect> LoadFile(const std::filesystem::path& path, std::string& error,
                                            engine::FieldContext* assets = nullptr);
    /// Every *.json of a folder, named by file stem, in name order. False at the first faulty file (the
    /// assets read before it stay in `out`).
    static bool LoadFolder(const std::filesystem::path& folder,
                           std::vector<std::pair<std::string, std::unique_ptr<Effect>>>& out,
                           std::string& error, engine::FieldContext* assets = nullptr);
};
