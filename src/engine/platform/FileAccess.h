#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Bounded whole-file reads and removal, for save data (AtomicFile writes it).
class FileAccess {
  public:
    enum class ReadStatus { Ok, Missing, TooLarge, Failed };

    /// Reads the whole file into `out` if it holds at most `maxBytes`. Missing when it does not exist;
    /// Failed (with `error`) when it cannot be read.
    static ReadStatus Read(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out,
                           std::string& error);

    static bool Exists(const std::string& path);
    /// Removes the file; true when it is gone afterwards (also when it never existed).
    static bool Remove(const std::string& path, std::string& error);
};

}  // namespace engine
