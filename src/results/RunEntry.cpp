/*
 * Turns one run into JSON and back. ToJson writes every field, and FromJson demands all of them,
 * reading through helpers that report a missing or mistyped field as false. A new field must be
 * added on both sides, and entries stored without it would then be refused.
 */
#include "results/RunEntry.h"

nlohmann::json RunEntry::ToJson() const {
    return nlohmann::json{{"name", name},     {"level", level},     {"outcome", outcome}, {"causeKind", causeKind},
                          {"cause", cause},   {"deepest", deepest}, {"kills", kills},     {"renown", renown},
                          {"gold", gold},     {"start", start},     {"end", end},         {"seconds", seconds}};
}

namespace {
bool Text(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}
bool Whole(const nlohmann::json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    // Read wide first so that an oversized number is refused instead of cut down: 2147483648 is
    // one above the limit and fails.
    const auto value = it->get<long long>();
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}
}  // namespace

std::optional<RunEntry> RunEntry::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    RunEntry e;
    const bool ok = Text(j, "name", e.name) && Whole(j, "level", e.level) && Text(j, "outcome", e.outcome) &&
                    Text(j, "causeKind", e.causeKind) && Text(j, "cause", e.cause) &&
                    Whole(j, "deepest", e.deepest) && Whole(j, "kills", e.kills) && Whole(j, "renown", e.renown) &&
                    Whole(j, "gold", e.gold) && Text(j, "start", e.start) && Text(j, "end", e.end);
    if (!ok) return std::nullopt;
    auto seconds = j.find("seconds");
    // Whole numbers pass as well as fractions, so both 90 and 90.5 are accepted.
    if (seconds == j.end() || !seconds->is_number()) return std::nullopt;
    e.seconds = seconds->get<double>();
    // A well-formed entry with any other outcome word is still refused.
    if (e.outcome != "open" && e.outcome != "victory" && e.outcome != "defeat" && e.outcome != "abandoned")
        return std::nullopt;
    return e;
}
