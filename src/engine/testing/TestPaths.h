#pragma once
#include <filesystem>

namespace engine {

/// Where tests find the project's data: EH_SOURCE_DIR from the environment, else the build's source root.
class TestPaths {
public:
    static std::filesystem::path SourceRoot();
    /// A fresh empty folder under the system temp dir, removed by the caller or at process exit.
    static std::filesystem::path MakeTempDir(const char* prefix = "eh-test");
};

}  // namespace engine
