#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadError.h"

namespace engine {

/// Text and data by name from the content folders (the game's data/ and assets/, and any folder added
/// after them, which wins: a mod folder overrides). Names are relative, '/'-separated, without ".."
/// ("localization", "scenes/Sandbox.json", "anim/Player").
class Resources {
  public:
    /// Searches the game's data folder and assets folder (data first). Default: the source tree's.
    static void SetContent(std::filesystem::path data, std::filesystem::path assets);
    /// Adds a folder searched before all others (a mod).
    static void AddRoot(std::filesystem::path root);
    /// Folders in search order.
    static const std::vector<std::filesystem::path>& Roots();
    static const std::filesystem::path& DataRoot();
    static const std::filesystem::path& AssetsRoot();

    /// A relative name that cannot leave the content folders (no "..", no absolute path, no backslash).
    static bool IsSafeName(std::string_view name);

    /// The file with exactly this relative path (extension included), the last root first.
    static std::optional<std::filesystem::path> FindFile(std::string_view relativePath);
    /// The file named `name` with any extension (or exactly `name`): .json, .csv, .txt first, then others
    /// in name order.
    static std::optional<std::filesystem::path> Find(std::string_view name);

    /// Whole text of a named resource; none with the reason in `error`.
    static std::optional<std::string> LoadText(std::string_view name, std::string* error = nullptr);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name, std::string* error = nullptr);
    /// A named JSON resource parsed; none with file and position in `error`.
    static std::optional<nlohmann::json> LoadJson(std::string_view name, LoadError& error);

    /// Names of the files under `folder` (recursive) with the extension, relative to the folder and
    /// without the extension, sorted, each once across the roots ("items/Sword" under "assets").
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// Reads a whole file; none with the reason in `error`.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                               std::string* error = nullptr);
};

}  // namespace engine
