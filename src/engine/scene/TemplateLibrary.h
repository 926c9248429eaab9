#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets/LoadError.h"

namespace engine {

class Template;

/// Object templates by name: "sandbox/Spark" is data/templates/sandbox/Spark.json in the content folders.
/// A template is read on first use and kept for the process; when a world exists it is also tried out
/// once (built and dropped without callbacks), so every fault shows at load, not at the first spawn.
class TemplateLibrary {
  public:
    /// The named template, or null with the fault in `error` (a fault is remembered: asking again gives
    /// it again without reading the file).
    static const Template* Load(std::string_view name, LoadError& error);
    /// As Load, reporting a fault through LoadErrors.
    static const Template* Get(std::string_view name);
    /// Adds a template made from JSON in code (tests, tools), replacing one of the same name.
    static const Template* Add(std::string name, const nlohmann::json& doc, LoadError& error);
    /// Forgets every template (pointers to them dangle afterwards).
    static void Clear();
    /// The name a template is known by, for writing template fields.
    static std::string NameOf(const Template* t);
};

}  // namespace engine
