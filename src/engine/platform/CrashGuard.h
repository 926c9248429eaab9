#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

/// Writes a short report when the program dies of a fatal signal or std::terminate: version, commit,
/// seed, scene and the last log lines, into a folder of its own (never near the saves). The handlers use
/// only async-signal-safe calls; everything they print is prepared beforehand.
class CrashGuard {
  public:
    /// Installs the handlers; reports go to `folder`, made now when missing. A second call moves them.
    static void Install(const std::filesystem::path& folder);
    /// Puts back the handlers that were there before.
    static void Uninstall();
    static bool Installed();

    static void SetSeed(uint64_t seed);
    static void SetScene(std::string_view scene);

    /// Writes the report for `cause` to an open descriptor (what the handlers do, exposed for tests).
    static void WriteReport(int fd, const char* cause);

    /// The newest report in `folder` that no one has been told of yet; empty when none.
    static std::filesystem::path Unnoticed(const std::filesystem::path& folder);
    /// Remembers that the player has been told of `report`.
    static void MarkNoticed(const std::filesystem::path& report);

    /// The report found at start-up for the main menu to mention once; empty when none (or told).
    static const std::filesystem::path& PendingReport();
    static void SetPendingReport(std::filesystem::path report);
};

}  // namespace engine
