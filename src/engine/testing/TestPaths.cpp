/*
 * Finds the source tree and makes temporary folders for tests.
 */
#include "engine/testing/TestPaths.h"

#include <cstdlib>
#include <random>
#include <string>

namespace engine {

std::filesystem::path TestPaths::SourceRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("EH_SOURCE_DIR"); env && *env) return env;
    return EH_SOURCE_DIR;
}

std::filesystem::path TestPaths::MakeTempDir(const char* prefix) {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto p = std::filesystem::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(rd()));
        std::error_code ec;
        // create_directories returns false for a folder that already exists, so a name clash leads
        // to another number.
        if (std::filesystem::create_directories(p, ec)) return p;
    }
    return std::filesystem::temp_directory_path();
}

}  // namespace engine
