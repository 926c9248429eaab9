#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Writing files so that a crash or a full disk never leaves half a file: the data goes to a temporary
/// file beside the target, is flushed to the disk, then renamed over the target in one step.
class AtomicFile {
  public:
    /// Replaces (or creates) `path` with `data`. On failure the old file is untouched and the temporary
    /// file removed; false with the reason in `error`.
    static bool Write(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);
};

}  // namespace engine
