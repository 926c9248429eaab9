/*
 * Turns the bot's JSON file into a checked set of numbers, names and lists. Loading finds the
 * file, parses it and passes the document to the checker, which works on a copy of the defaults.
 * The first fault ends the reading, and the values read up to then are dropped, so a caller gets
 * either the file's settings or plain defaults, never a mixture caused by an error.
 */
#include "autoplay/AutoplayTuning.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"

std::optional<AutoplayTuning> AutoplayTuning::FromJson(const nlohmann::json& doc, const std::string& file,
                                                       engine::LoadError& error) {
    // Starts from the defaults, so a key left out of the file keeps its default value.
    AutoplayTuning t;
    if (!doc.is_object()) {
        error = {file, "$", "expected an object"};
        return std::nullopt;
    }
    // Maps each JSON key to the field of t it fills, so one branch below checks and stores them
    // all. A new float setting needs a line here, or its key is refused as unknown.
    std::map<std::string, float*> numbers = {
        {"stuckSeconds", &t.stuckSeconds},
        {"longestRunSeconds", &t.longestRunSeconds},
        {"endAfterDeathSeconds", &t.endAfterDeathSeconds},
        {"mapNodeSize", &t.mapNodeSize},
        {"mapClearance", &t.mapClearance},
        {"mapMargin", &t.mapMargin},
        {"repathSeconds", &t.repathSeconds},
        {"waypointReach", &t.waypointReach},
        {"unstickSeconds", &t.unstickSeconds},
        {"meleeReach", &t.meleeReach},
        {"rangedReach", &t.rangedReach},
        {"rollOnWindUpDistance", &t.rollOnWindUpDistance},
        {"arrowDangerDistance", &t.arrowDangerDistance},
        {"rollCooldownSeconds", &t.rollCooldownSeconds},
        {"rollStamina", &t.rollStamina},
        {"drinkBelowHealth", &t.drinkBelowHealth},
        {"drinkCooldownSeconds", &t.drinkCooldownSeconds},
        {"interactReach", &t.interactReach},
        {"lootGiveUpSeconds", &t.lootGiveUpSeconds},
        {"clickSeconds", &t.clickSeconds},
        {"abilitySeconds", &t.abilitySeconds},
        {"abilityMana", &t.abilityMana},
        {"sightDistance", &t.sightDistance},
        {"glanceSeconds", &t.glanceSeconds},
    };
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string at = engine::JsonDocument::Key("$", it.key());
        if (auto n = numbers.find(it.key()); n != numbers.end()) {
            // The type test must come first: get<double>() throws on a string. Zero passes here,
            // and no upper limit is set, even for shares such as drinkBelowHealth.
            if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) {
                error = {file, at, "expected a number of 0 or more"};
                return std::nullopt;
            }
            *n->second = it->get<float>();
        } else if (it.key() == "potionSlot") {
            if (!it->is_string() || it->get<std::string>().empty()) {
                error = {file, at, "expected an action name"};
                return std::nullopt;
            }
            t.potionSlot = it->get<std::string>();
        } else if (it.key() == "buttons" || it.key() == "abilities") {
            const bool keys = it.key() == "buttons";
            const char* what = keys ? "a text key" : "an action name";
            const char* whats = keys ? "text keys" : "action names";
            if (!it->is_array()) {
                error = {file, at, std::string("expected a list of ") + whats};
                return std::nullopt;
            }
            std::vector<std::string>& list = keys ? t.buttons : t.abilities;
            // The file's list replaces the default one instead of adding to it, so an empty array
            // leaves no entries. The order is kept, which matters for both: buttons are tried
            // first to last and abilities are cast in turn.
            list.clear();
            for (size_t i = 0; i < it->size(); ++i) {
                if (!(*it)[i].is_string() || (*it)[i].get<std::string>().empty()) {
                    error = {file, engine::JsonDocument::Index(at, i), std::string("expected ") + what};
                    return std::nullopt;
                }
                list.push_back((*it)[i].get<std::string>());
            }
        } else {
            error = {file, at, "unknown key '" + it.key() + "'"};
            return std::nullopt;
        }
    }
    // The loop lets 0 through for every number, but a map node needs a real size: 0 is refused
    // here, while a missing key passes with its default of 0.5.
    if (t.mapNodeSize <= 0) {
        error = {file, "$.mapNodeSize", "must be more than 0"};
        return std::nullopt;
    }
    return t;
}

AutoplayTuning AutoplayTuning::Load() {
    engine::LoadError error;
    auto path = engine::Resources::FindFile("autoplay/Bot.json");
    if (!path) {
        engine::LoadErrors::Report({"autoplay/Bot.json", {}, "no such file in the data folder"});
        return {};
    }
    auto doc = engine::JsonDocument::Load(*path, error);
    std::optional<AutoplayTuning> t;
    // A failed parse and a failed check both leave t empty, so the single report below serves
    // both, with error filled by the step that failed.
    if (doc) t = FromJson(*doc, path->string(), error);
    if (!t) {
        engine::LoadErrors::Report(error);
        return {};
    }
    return *t;
}
