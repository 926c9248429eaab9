/*
 * Checks the shipped localization table against the strict file format and against the keys that
 * the game's data and code ask for. The key test gathers keys into one KeyUses map from fixed
 * lists, JSON files and source text, then loads the table through LocalizationSystem and looks for
 * each key in both languages. The format test works on the raw text instead, because loading would
 * hide faults such as duplicate keys. ShippedTable points the resources at the source tree and
 * puts the old folders back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
// libstdc++ 12's regex compiler trips a false maybe-uninitialized warning under the sanitizers.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/testing/TestPaths.h"
#include "text/CSVloader.h"
#include "text/LocalizationSystem.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, which SetUp turns into a failure for the
// table. Binary mode keeps carriage returns, so the format test can find them.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Key -> where it is asked for (first place found).
using KeyUses = std::map<std::string, std::string>;

void Ask(KeyUses& uses, const std::string& key, const std::string& where) {
    // emplace leaves an existing entry alone, which is what keeps the first place found.
    uses.emplace(key, where);
}

// Keys the game asks for by fixed name, whether or not the code asking has been written yet.
void AddFixedKeys(KeyUses& uses) {
    for (const char* key : {"evade", "intro", "inventory_equip_btn", "inventory_unequip_btn", "trade_buy",
                            "trade_sell", "trade_take", "trade_drop", "Dystrophic", "Idiot", "Retarded"}) {
        Ask(uses, key, "fixed text");
    }
    // Interaction prompts: the action name with blanks as underscores.
    for (const char* action : {"Open", "Drink", "Rest", "Use", "to tavern", "Trade", "Quests", "Play"}) {
        Ask(uses, LocalizationSystem::MakeKey(action), "action name");
    }
    // Speakers' display names, their placeholder lines and a first line each.
    for (const char* speaker : {"Mentor", "TavernKeeper", "Smith", "Master", "Dwarf", "Adventurer"}) {
        Ask(uses, speaker, "speaker name");
        Ask(uses, std::string("dialog_") + speaker + "_temp", "dialogue placeholder");
        Ask(uses, std::string("dialog_") + speaker + "_0", "dialogue line");
    }
}

void AskForName(KeyUses& uses, const std::string& name, std::initializer_list<const char*> suffixes,
                const std::string& where) {
    // An empty name means the member was absent or not a string, so nothing is asked for. "Health
    // Potion" with the suffix "_desc" asks for "Health_Potion" and "Health_Potion_desc".
    if (name.empty()) return;
    const std::string key = LocalizationSystem::MakeKey(name);
    Ask(uses, key, where);
    for (const char* suffix : suffixes) Ask(uses, key + suffix, where);
}

// Data assets name their texts by authored names; text fields of templates and layouts name a key.
void ScanJson(const nlohmann::json& node, bool isTrait, const std::string& where, KeyUses& uses) {
    if (node.is_array()) {
        for (const auto& child : node) ScanJson(child, isTrait, where, uses);
        return;
    }
    if (!node.is_object()) return;
    auto text = [&](const char* member) -> std::string {
        auto it = node.find(member);
        return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    AskForName(uses, text("itemName"), {"_desc"}, where);
    AskForName(uses, text("abilityName"), {"_desc"}, where);
    if (isTrait) AskForName(uses, text("_name"), {"_desc", "_brief_desc"}, where);
    // A text field's key: {"type": "TextLocalizerUI", "fields": {"key": ...}}, or a template instance's
    // override {"<object path>": {"TextLocalizerUI": {"key": ...}}}.
    auto askKeyOf = [&](const nlohmann::json& fields) {
        if (!fields.is_object()) return;
        if (auto key = fields.find("key"); key != fields.end() && key->is_string()) {
            Ask(uses, key->get<std::string>(), where);
        }
    };
    if (auto type = node.find("type"); type != node.end() && *type == "TextLocalizerUI") {
        // The key may sit under "fields" or directly in the node. The contains check is needed
        // because operator[] on a const JSON object must not be given a missing member.
        askKeyOf(node.contains("fields") ? node["fields"] : node);
    }
    if (auto overrides = node.find("TextLocalizerUI"); overrides != node.end()) askKeyOf(*overrides);
    // Descends into every member, whatever its name, so components and overrides are found at any
    // depth; plain values return at once.
    for (const auto& [name, value] : node.items()) ScanJson(value, isTrait, where, uses);
}

void ScanData(const fs::path& root, KeyUses& uses) {
    const fs::path data = root / "data";
    if (!fs::is_directory(data)) return;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        const std::string where = fs::relative(entry.path(), root).string();
        // Among data assets only traits name their texts with `_name` (components use it for a text field).
        const bool isTrait = where.rfind("data/assets/", 0) == 0;
        // The last argument turns exceptions off, so bad JSON comes back as a discarded value. The
        // ASSERT then leaves only this function: the test is marked as failed, but its caller goes
        // on with the keys gathered so far.
        nlohmann::json json = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << where << " is not valid JSON";
        ScanJson(json, isTrait, where, uses);
    }
}

// Literal keys in code: GetLocalisedValue("key") and GetActionName() { return "action"; }.
void ScanCode(const fs::path& root, KeyUses& uses) {
    // Matches a lone string literal as the argument. A key held in a variable or joined from parts
    // is not seen here and has to come in through AddFixedKeys or ScanData.
    static const std::regex lookup(R"re(GetLocalisedValue\s*\(\s*"([^"\\]*)"\s*\))re");
    // The part before the brace lets qualifiers such as const and override through but stops at a
    // semicolon, so a bare declaration does not run on into the body of a later function.
    static const std::regex action(R"re(GetActionName\s*\(\s*\)[^{;]*\{\s*return\s*"([^"\\]*)"\s*;)re");
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        const std::string code = ReadFile(entry.path());
        if (code.find("GetLocalisedValue") == std::string::npos &&
            code.find("GetActionName") == std::string::npos) {
            continue;  // std::regex is slow; most files ask for nothing
        }
        const std::string where = fs::relative(entry.path(), root).string();
        for (auto it = std::sregex_iterator(code.begin(), code.end(), lookup); it != std::sregex_iterator();
             ++it) {
            Ask(uses, (*it)[1].str(), where);
        }
        for (auto it = std::sregex_iterator(code.begin(), code.end(), action); it != std::sregex_iterator();
             ++it) {
            // Action names may hold blanks and need MakeKey, while the literals passed to
            // GetLocalisedValue are keys already.
            Ask(uses, LocalizationSystem::MakeKey((*it)[1].str()), where);
        }
    }
}

class ShippedTable : public ::testing::Test {
  protected:
    void SetUp() override {
        root = engine::TestPaths::SourceRoot();
        text = ReadFile(root / "assets" / "localization.csv");
        ASSERT_FALSE(text.empty()) << "assets/localization.csv is missing or empty";
        // Drops whatever an earlier test loaded, so that Init reads the shipped table. The old
        // folders are saved before SetContent replaces them.
        LocalizationSystem::Unload();
        data = engine::Resources::DataRoot();
        assets = engine::Resources::AssetsRoot();
        engine::Resources::SetContent(root / "data", root / "assets");
    }
    void TearDown() override {
        engine::Resources::SetContent(data, assets);
        LocalizationSystem::Unload();
    }

    fs::path root, data, assets;
    std::string text;
};

}  // namespace

TEST_F(ShippedTable, EveryLineIsThreeQuotedFieldsWithLineFeedEnds) {
    // Problems are collected and reported together, so one run shows every bad line.
    std::vector<std::string> problems;
    std::set<std::string> keys;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::string at = "line " + std::to_string(number) + ": ";
        if (line.find('\r') != std::string::npos) problems.push_back(at + "carriage return");
        if (std::count(line.begin(), line.end(), '"') % 2 != 0)
            problems.push_back(at + "odd number of quotes");
        if (line.empty()) {
            problems.push_back(at + "empty line");
            continue;
        }
        const auto fields = CSVloader::SplitLine(line);
        bool quoted = fields.size() == 3;
        for (std::string_view f : fields)
            quoted = quoted && f.size() >= 2 && f.front() == '"' && f.back() == '"';
        if (!quoted) problems.push_back(at + "not three double-quoted fields");
        // The checks below read fields 0 to 2. A line with more than three fields is already
        // reported but still has its key and texts checked.
        if (fields.size() < 3) continue;
        const std::string key = CSVloader::CleanField(fields[0]);
        // The loader keeps the first row of a repeated key, so a second one would be ignored
        // without a word.
        if (!keys.insert(key).second) problems.push_back(at + "duplicate key " + key);
        if (CSVloader::CleanField(fields[1]).empty() || CSVloader::CleanField(fields[2]).empty()) {
            problems.push_back(at + "empty text for " + key);
        }
    }
    EXPECT_EQ(text.substr(0, text.find('\n')), R"("key","en","ru")");
    // getline reads a last line with or without its line feed, so the ending needs a check of its
    // own.
    EXPECT_EQ(text.back(), '\n');
    std::string joined;
    for (const std::string& p : problems) joined += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << "assets/localization.csv:" << joined;
}

TEST_F(ShippedTable, HoldsEveryKeyTheGameAsksForInBothLanguages) {
    KeyUses uses;
    AddFixedKeys(uses);
    ScanData(root, uses);
    ScanCode(root, uses);

    LocalizationSystem::Init();
    ASSERT_TRUE(LocalizationSystem::isInit) << "the shipped table did not load";
    std::string missing;
    for (const auto& [key, where] : uses) {
        std::string columns;
        auto en = LocalizationSystem::localisedEN.find(key);
        auto ru = LocalizationSystem::localizedRU.find(key);
        // An empty text counts as missing, since a lookup gives the same empty string for it as
        // for an unknown key.
        if (en == LocalizationSystem::localisedEN.end() || en->second.empty()) columns += " en";
        if (ru == LocalizationSystem::localizedRU.end() || ru->second.empty()) columns += " ru";
        if (!columns.empty())
            missing += "\n  " + key + " (asked for by " + where + ") missing from" + columns;
    }
    EXPECT_TRUE(missing.empty()) << "keys missing from assets/localization.csv:" << missing;
}

TEST_F(ShippedTable, DialogueLinesRunWithoutGaps) {
    // A gap ends a character's story early: the line after it is never reached.
    LocalizationSystem::Init();
    ASSERT_TRUE(LocalizationSystem::isInit);
    static const std::regex line(R"(dialog_([A-Za-z]+)_(\d+))");
    std::map<std::string, std::set<int>> numbers;
    for (const auto& [key, value] : LocalizationSystem::localisedEN) {
        std::smatch m;
        // The whole key must match, so "dialog_Smith_temp" is left out and "dialog_Smith_0" adds 0
        // to Smith's set.
        if (std::regex_match(key, m, line)) numbers[m[1].str()].insert(std::stoi(m[2].str()));
    }
    for (const auto& [speaker, lines] : numbers) {
        EXPECT_EQ(*lines.rbegin() + 1, static_cast<int>(lines.size()))
            << speaker << " has a gap in its lines";
    }
}
