#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "results/RunEntry.h"

/// The runs of this device, oldest first, in "runs.json" beside the save files: {"version": 1, "runs":
/// [...]}, at most 500 runs (the oldest dropped), written atomically. It never touches the two records.
///
/// A file that cannot be read, is not JSON of that shape or is over 4 MB is reported (file, and JSON path
/// or byte offset), kept as "runs.json.bad" (an older one moves to "runs.json.bad.1", ...) and replaced
/// by an empty history. An entry that cannot be read is skipped by Entries() and written back unchanged.
class RunHistory {
  public:
    static constexpr int kVersion = 1;
    static constexpr size_t kMaxRuns = 500;
    static constexpr size_t kMaxBytes = 4u << 20;

    /// "runs.json" in the save files' folder; empty when there is no such folder (then nothing is read or
    /// written).
    static std::filesystem::path DefaultPath();

    explicit RunHistory(std::filesystem::path file = DefaultPath());

    /// Reads the file (a missing one is an empty history). False when it was unreadable and moved aside.
    bool Load();
    /// Writes the whole history; a failure only warns (false), leaving the old file.
    bool Save() const;

    /// The readable runs, oldest first.
    std::vector<RunEntry> Entries() const;
    /// Every stored run as written, readable or not.
    const std::vector<nlohmann::json>& Stored() const { return _runs; }
    /// Adds a run at the end, dropping the oldest beyond kMaxRuns.
    void Append(const RunEntry& entry);
    size_t Size() const { return _runs.size(); }
    /// Replaces the newest open run with `entry`; appends it when none is open.
    void ReplaceOpen(const RunEntry& entry);
    /// Every open run becomes abandoned (cause "closed", ended `end`); how many were open.
    int AbandonOpen(const std::string& end);

    const std::filesystem::path& File() const { return _file; }
    /// Where an unreadable file was moved by the last Load (empty when none was).
    const std::filesystem::path& MovedAside() const { return _movedAside; }

  private:
    void MoveAside(const std::string& reason);

    std::filesystem::path _file;
    std::filesystem::path _movedAside;
    std::vector<nlohmann::json> _runs;
    /// The entry each stored run reads as (none for an unreadable one), kept beside it.
    std::vector<std::optional<RunEntry>> _entries;
    /// Each run's written text, made at its first save and kept until it changes (empty: not yet).
    mutable std::vector<std::string> _texts;
};
