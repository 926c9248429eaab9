#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// The per-user folder where saves and the settings file live.
class PersistentData {
  public:
    /// Reads an environment variable (null when unset); tests pass their own.
    using Environment = std::function<const char*(const char*)>;

    /// The folder by the platform rule: `saveDir` when given, else $EMBERHOLLOW_DATA_DIR, else
    /// $XDG_DATA_HOME/emberhollow (an absolute XDG_DATA_HOME only), else $HOME/.local/share/emberhollow.
    /// Empty when none of these can be formed.
    static std::filesystem::path Resolve(const std::string& saveDir, const Environment& env);
    static std::filesystem::path Resolve(const std::string& saveDir);

    /// The folder in use (set by the App or a test); empty until then.
    static const std::filesystem::path& Path();
    static void SetPath(std::filesystem::path folder);
    /// Creates the folder if needed; false with the reason in `error`.
    static bool Ensure(const std::filesystem::path& folder, std::string* error = nullptr);
    /// The settings file beside the saves.
    static std::filesystem::path SettingsFile();
};

}  // namespace engine
