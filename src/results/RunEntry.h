#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

/// One run of the history: who went, how it ended and what it brought. Outcomes are "open" (still
/// running), "victory", "defeat" and "abandoned"; the cause names how: "boss", "portal" or "stone" for a
/// victory, the last thing that hurt for a defeat ("unknown" when nothing named itself), "exit" or
/// "closed" for an abandoned run (the pause menu's exit, or found open at the next launch).
struct RunEntry {
    std::string name;
    int level = 1;
    std::string outcome = "open";
    /// For a defeat, the kind of the last harm ("enemy", "projectile", "effect", "trap", "blast").
    std::string causeKind;
    std::string cause;
    /// Deepest dungeon level reached, 1 to 3.
    int deepest = 1;
    int kills = 0;
    /// Renown the end of the run added to the account.
    int renown = 0;
    int gold = 0;
    /// Local time, "2024-05-01 14:03:07".
    std::string start;
    std::string end;
    /// Seconds played (unpaused) during the run.
    double seconds = 0.0;

    nlohmann::json ToJson() const;
    /// None when `json` is not an entry: not an object, or a field missing or of the wrong type.
    static std::optional<RunEntry> FromJson(const nlohmann::json& json);
    bool IsOpen() const { return outcome == "open"; }
};
