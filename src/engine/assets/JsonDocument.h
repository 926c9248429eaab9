#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/LoadError.h"

namespace engine {

/// Reads data files. A syntax error names line and column; a key given twice in one object is an error
/// too (the second would silently win otherwise).
class JsonDocument {
  public:
    /// Parsed text, or none with `error` filled (file as given).
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view file,
                                               LoadError& error);
    /// Reads and parses a file.
    static std::optional<nlohmann::json> Load(const std::filesystem::path& file, LoadError& error);

    /// JSON path helpers: Key("$.a", "b") is "$.a.b", Index("$.a", 2) is "$.a[2]".
    static std::string Key(std::string_view path, std::string_view key);
    static std::string Index(std::string_view path, size_t index);
    /// The kind of a value for messages ("a number", "an object", ...).
    static const char* Describe(const nlohmann::json& value);
};

}  // namespace engine
