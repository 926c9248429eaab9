#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// Where named text resources (the localization table) are read from. The game points it at its
/// assets folder at start-up; tests may install their own loader. Default: the source tree's assets/.
class TextAssetSource {
  public:
    /// Gives the text of a resource by name, or none with a reason in `error`.
    using Loader = std::function<std::optional<std::string>(const std::string& name, std::string& error)>;

    /// Reads "<folder>/<name>.csv" (or ".txt", or the bare name) from now on.
    static void SetFolder(std::filesystem::path folder);
    /// Replaces the reader; an empty loader restores the folder reader.
    static void SetLoader(Loader loader);
    /// Text of the named resource, or none with the reason in `error`.
    static std::optional<std::string> Load(const std::string& name, std::string& error);
};
