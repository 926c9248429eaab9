#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/assets/Resources.h"

namespace engine {

/// The file "<name>.json" in the latest root that has it, else "<folder>/<name>.json" among the content
/// folders; none when neither exists. The caller checks the name is safe first.
inline std::optional<std::filesystem::path> FindNamedDataFile(const std::vector<std::filesystem::path>& roots,
                                                              std::string_view name,
                                                              std::string_view folder) {
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        std::error_code ec;
        auto candidate = *it / (std::string(name) + ".json");
        if (std::filesystem::exists(candidate, ec)) return candidate;
    }
    return Resources::FindFile(std::string(folder) + "/" + std::string(name) + ".json");
}

}  // namespace engine
