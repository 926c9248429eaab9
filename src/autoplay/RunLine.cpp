/*
 * Turns a run's figures into a single JSON object. Keys come out in the order they are set here,
 * as ordered_json keeps insertion order, so moving a statement changes the line. Since dump gets
 * no indent, the result has no line breaks.
 */
#include "autoplay/RunLine.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace {

// Milliseconds are enough, and keep the printed number short.
double Rounded(double seconds) {
    // 1.23456 becomes 1235 thousandths, then 1.235.
    return std::round(seconds * 1000.0) / 1000.0;
}

template <typename K>
nlohmann::ordered_json Counts(const std::map<K, int>& counts) {
    // Made an object at once, so an empty map prints as {} and not as null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, n] : counts) {
        if constexpr (std::is_same_v<K, std::string>) {
            out[key] = n;
        } else {
            // JSON keys are strings, so level 2 is written as "2"; the map still sorts by number,
            // which puts 2 before 10.
            out[std::to_string(key)] = n;
        }
    }
    return out;
}

}  // namespace

std::string RunLine::ToJson() const {
    nlohmann::ordered_json j;
    // A run without a seed keeps the key, with null as its value.
    if (seed) {
        j["seed"] = *seed;
    } else {
        j["seed"] = nullptr;
    }
    j["outcome"] = outcome;
    j["deepest_level"] = deepestLevel;
    j["game_seconds"] = Rounded(gameSeconds);
    j["wall_seconds"] = Rounded(wallSeconds);
    j["rooms_cleared"] = roomsCleared;
    j["kills"] = Counts(kills);
    j["gold"] = gold;
    j["renown_gained"] = Rounded(renownGained);
    if (causeOfDeath.empty()) {
        j["cause_of_death"] = nullptr;
    } else {
        j["cause_of_death"] = causeOfDeath;
    }
    j["player_dat_bytes"] = playerRecordBytes;
    j["account_dat_bytes"] = accountRecordBytes;
    j["adventurer_level"] = adventurerLevel;
    j["items_used"] = Counts(itemsUsed);
    j["abilities_used"] = Counts(abilitiesUsed);
    j["enemy_levels"] = Counts(enemyLevels);
    j["boss_levels"] = Counts(bossLevels);
    j["hits"] = hits;
    j["hits_no_damage"] = hitsNoDamage;
    return j.dump();
}
