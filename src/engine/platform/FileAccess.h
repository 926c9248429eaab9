#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Whole-file reads and crash-safe writes for save data.
class FileAccess {
  public:
    enum class ReadStatus { Ok, Missing, TooLarge, Failed };

    /// Reads the whole file into `out` if it holds at most `maxBytes`. Missing when it does not exist;
    /// Failed (with `error`) when it cannot be read.
    static ReadStatus Read(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out,
                           std::string& error);

    /// Replaces the file's content atomically: writes `path` + ".tmp", flushes it to the device, then
    /// renames it over `path`. On failure the old file is untouched, the temporary is removed, the file
    /// is closed and `error` says what failed.
    static bool WriteAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

    static bool Exists(const std::string& path);
    /// Removes the file; true when it is gone afterwards (also when it never existed).
    static bool Remove(const std::string& path, std::string& error);
};

}  // namespace engine
