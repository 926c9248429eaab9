#pragma once

namespace engine {

/// The version and the commit the program was configured from.
class BuildInfo {
  public:
    static const char* Version();
    /// Short commit hash, "unknown" outside a git checkout; "+" marks a tree with uncommitted changes.
    static const char* Commit();
};

}  // namespace engine
