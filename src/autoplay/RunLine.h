#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

/// What one run came to, printed as one JSON line on standard output when it ends. Maps are keyed by
/// name so the line reads the same on every replay.
struct RunLine {
    std::optional<uint64_t> seed;
    std::string outcome;  ///< "victory", "death" or "stuck"
    int deepestLevel = 0;  ///< 1 for DB1 to 3 for DB3; 0 when no dungeon level was reached
    double gameSeconds = 0;
    double wallSeconds = 0;
    int roomsCleared = 0;
    std::map<std::string, int> kills;  ///< by enemy kind
    int gold = 0;
    double renownGained = 0;
    std::string causeOfDeath;  ///< the kind of enemy that struck last; empty unless a death
    int64_t playerRecordBytes = 0;   ///< player.dat at the end (0: none)
    int64_t accountRecordBytes = 0;  ///< account.dat at the end
    // For the balance report.
    int adventurerLevel = 0;
    std::map<std::string, int> itemsUsed;
    std::map<std::string, int> abilitiesUsed;
    std::map<int, int> enemyLevels;  ///< enemies met, by level
    std::map<int, int> bossLevels;
    int hits = 0;            ///< the adventurer's hits on enemies
    int hitsNoDamage = 0;    ///< of which took no health

    /// The line, without a line break.
    std::string ToJson() const;
};
