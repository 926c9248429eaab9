/*
 * Tests the typed layer over SettingsStore: a JSON table declares each setting's type, default and
 * limits, and SettingsTable checks values against it on their way in and out of the store. A
 * change made through the table or directly in the store reaches subscribers as a typed value.
 * Refused changes leave the store untouched, while bad stored values are reported and read as the
 * default. The last tests cover faults in the table file itself and the table that the game ships.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTable.h"
#include "engine/testing/TestPaths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One row per type, plus a string with a fixed list of values and a string without one. The
// expected defaults and refusal texts below depend on these rows, so changing a range here changes
// the messages the tests look for.
const char* kTable = R"({"settings": [
    {"name": "Volume", "type": "float", "default": 0.5, "range": [0, 1], "description": "loudness"},
    {"name": "Fps", "type": "int", "default": 60, "range": [10, 240], "description": "frame rate"},
    {"name": "Keyboard", "type": "bool", "default": false, "description": "keyboard play"},
    {"name": "Lang", "type": "string", "default": "", "values": ["", "en", "ru"], "description": "language"},
    {"name": "Nick", "type": "string", "default": "Hero", "description": "free text"}
]})";

class SettingsTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = TestPaths::MakeTempDir("eh-table");
        file = dir / "settings.json";
        Restart();
    }
    void TearDown() override { fs::remove_all(dir); }
    // A new store and table over the same file, as the next run of the game has.
    void Restart() {
        // The table holds a plain pointer to the store, so it has to go before the store is
        // replaced. Unsaved values are lost here, because the new store knows only what is in the
        // file.
        table.reset();
        store = std::make_unique<SettingsStore>(file);
        store->Load();
        table = std::make_unique<SettingsTable>(store.get());
        LoadError error;
        // ASSERT_TRUE returns from Restart only, not from the test that called it.
        ASSERT_TRUE(table->Read(nlohmann::json::parse(kTable), "settings.json", error)) << error.ToString();
    }
    fs::path dir, file;
    std::unique_ptr<SettingsStore> store;
    // Declared after the store so that it is destroyed first, while its pointer is still valid.
    std::unique_ptr<SettingsTable> table;
};

}  // namespace

TEST_F(SettingsTableTest, AChangeReachesItsListenerAndSurvivesARestart) {
    EXPECT_FLOAT_EQ(table->GetFloat("Volume"), 0.5f);
    EXPECT_EQ(table->GetString("Nick"), "Hero");

    std::vector<float> heard;
    std::vector<std::string> languages;
    {
        // The returned handle keeps the subscription alive. It has to be held in a variable,
        // because the callback stops when the handle is destroyed at the end of the block.
        auto volume =
            table->Subscribe("Volume", [&](const SettingValue& v) { heard.push_back(std::get<float>(v)); });
        auto lang = table->Subscribe(
            "Lang", [&](const SettingValue& v) { languages.push_back(std::get<std::string>(v)); });
        EXPECT_TRUE(table->Set("Volume", 0.25f));
        EXPECT_TRUE(table->Set("Volume", 0.25f));  // no change, no call
        EXPECT_TRUE(table->Set("Fps", 144));
        EXPECT_TRUE(table->Set("Keyboard", true));
        EXPECT_TRUE(table->Set("Lang", "ru"));
        // The text is parsed before listeners hear it, so the callback receives the float 0.75 and
        // not a string.
        store->SetString("Volume", "0.75");  // another writer of the store is heard too
        table->Reset("Lang");                // back to the default
        EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f}));
        EXPECT_EQ(languages, (std::vector<std::string>{"ru", ""}));
        // Comes after the checks on what was heard; it leaves a value other than the default for
        // the restart to find.
        ASSERT_TRUE(table->Set("Lang", "en"));
    }
    table->Set("Volume", 0.1f);  // the subscriptions are gone
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(store->GetString("Keyboard"), "True") << "bools are kept as the game's own True/False";
    EXPECT_EQ(store->GetInt("Fps"), 144);
    // Without this save the restart would read a file that lacks these changes.
    ASSERT_TRUE(table->Save());

    Restart();
    EXPECT_FLOAT_EQ(table->GetFloat("Volume"), 0.1f);
    EXPECT_EQ(table->GetInt("Fps"), 144);
    EXPECT_TRUE(table->GetBool("Keyboard"));
    EXPECT_EQ(table->GetString("Lang"), "en");
}

TEST_F(SettingsTableTest, RefusedChangesLeaveTheStoreAlone) {
    struct Case {
        const char* name;
        // The variant's type has to match the declared one. Set does not parse text, so the string
        // "True" is refused for a bool even though the store keeps bools in that very form.
        SettingValue value;
        const char* why;
    };
    const Case cases[] = {
        {"Volume", 1.5f, "outside the range 0 to 1"},
        {"Volume", std::string("loud"), "not a float"},
        {"Fps", 5, "outside the range 10 to 240"},
        {"Keyboard", std::string("True"), "not a bool"},
        {"Lang", std::string("de"), "'de' is not one of '', 'en', 'ru'"},
        {"Missing", 1, "no such setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(table->Set(c.name, c.value));
        EXPECT_TRUE(log.Contains(std::string("Setting '") + c.name + "' refused")) << c.why;
        EXPECT_TRUE(log.Contains(c.why));
    }
    // The store was only loaded before this, so a clean flag shows that none of the refused values
    // was written.
    EXPECT_FALSE(store->dirty());
    LogCapture log;
    // An unknown name gives an empty string and a log line instead of a failure.
    EXPECT_EQ(table->GetString("Missing"), "");
    EXPECT_TRUE(log.Contains("Unknown setting 'Missing'"));
}

TEST_F(SettingsTableTest, AStoredValueThatDoesNotParseLogsItsKeyAndReadsAsTheDefault) {
    struct Case {
        const char* key;
        // The store holds strings and integers, so a bad value can be of the wrong kind as well as
        // the wrong content.
        std::variant<std::string, int> stored;
        SettingValue expected;
    };
    // Parsing has to use up the whole text, so "12x" is no 12, and the result has to fit the
    // range: "2" is a float but lies above 1, and 100000 lies above 240. An integer is accepted
    // neither for a bool nor for a string.
    const Case cases[] = {
        {"Volume", std::string("loud"), 0.5f},
        {"Volume", std::string("2"), 0.5f},
        {"Volume", std::string("nan"), 0.5f},
        {"Fps", std::string("12x"), 60},
        {"Fps", 100000, 60},
        {"Keyboard", std::string("yes"), false},
        {"Keyboard", 1, false},
        {"Lang", std::string("fr"), std::string()},
        {"Nick", 7, std::string("Hero")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        if (auto* s = std::get_if<std::string>(&c.stored)) {
            store->SetString(c.key, *s);
        } else {
            store->SetInt(c.key, std::get<int>(c.stored));
        }
        LogCapture log;
        // Returns how many stored values are bad. Settings with nothing stored are not counted, so
        // one bad key gives exactly 1.
        EXPECT_EQ(table->CheckStored(), 1);
        EXPECT_EQ(table->Get(c.key), c.expected);
        // CheckStored and Get both met the bad value, yet only one line appears. The next row may
        // reuse the same key, and its new bad value is logged again.
        EXPECT_EQ(log.Count(std::string("Setting '") + c.key + "'"), 1) << "logged once, with its key";
        EXPECT_TRUE(store->HasKey(c.key)) << "what was stored is not thrown away";
        // Clears the key so that the next row's count starts from a store without bad values.
        store->DeleteKey(c.key);
    }
    // Forms a person may write by hand read fine.
    store->SetString("Fps", "90");
    store->SetInt("Volume", 1);
    store->SetString("Keyboard", "true");
    // Conversion is lenient where the meaning is plain: the text "90" reads as an int, the integer
    // 1 as the float 1.0, and lowercase "true" as a bool.
    EXPECT_EQ(table->CheckStored(), 0);
    EXPECT_EQ(table->GetInt("Fps"), 90);
    EXPECT_FLOAT_EQ(table->GetFloat("Volume"), 1.0f);
    EXPECT_TRUE(table->GetBool("Keyboard"));
}

TEST(SettingsTableFile, FaultsNameTheFileAndThePath) {
    // Both path and message are searched for as substrings. The last row, which is cut-off JSON,
    // has no path into the document, so it expects a line number, and its empty message matches
    // whatever the parser says.
    struct Case {
        const char* text;
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {R"([])", "$", "expected an object"},
        {R"({"settings": [], "extra": 1})", "$.extra", "unknown key 'extra'"},
        {R"({"settings": {}})", "$.settings", "expected a list"},
        {R"({"settings": [3]})", "$.settings[0]", "expected an object"},
        {R"({"settings": [{"name": "A", "type": "int", "default": 1, "description": "", "rnage": [0, 1]}]})",
         "$.settings[0].rnage", "unknown key 'rnage'"},
        {R"({"settings": [{"type": "int", "default": 1, "description": ""}]})", "$.settings[0].name",
         "expected the setting's name"},
        {R"({"settings": [{"name": "A", "type": "double", "default": 1, "description": ""}]})",
         "$.settings[0].type", "unknown type 'double'"},
        {R"({"settings": [{"name": "A", "type": "int", "default": 1}]})", "$.settings[0].description",
         "expected a description"},
        {R"({"settings": [{"name": "A", "type": "int", "description": ""}]})", "$.settings[0].default",
         "expected the setting's default"},
        {R"({"settings": [{"name": "A", "type": "int", "default": 1.5, "description": ""}]})",
         "$.settings[0].default", "expected a whole number"},
        {R"({"settings": [{"name": "A", "type": "float", "default": 2, "range": [0, 1], "description": ""}]})",
         "$.settings[0].default", "2 is outside the range 0 to 1"},
        {R"({"settings": [{"name": "A", "type": "int", "default": 1, "range": [5, 0], "description": ""}]})",
         "$.settings[0].range", "the lowest value is above the highest"},
        {R"({"settings": [{"name": "A", "type": "int", "default": 1, "range": [0, "x"], "description": ""}]})",
         "$.settings[0].range[1]", "expected a whole number"},
        {R"({"settings": [{"name": "A", "type": "bool", "default": true, "range": [0, 1], "description": ""}]})",
         "$.settings[0].range", "a bool setting takes no range"},
        {R"({"settings": [{"name": "A", "type": "string", "default": "x", "values": ["a"], "description": ""}]})",
         "$.settings[0].default", "'x' is not one of 'a'"},
        {R"({"settings": [{"name": "A", "type": "bool", "default": 0, "description": ""}]})",
         "$.settings[0].default", "expected true or false"},
        {R"({"settings": [{"name": "A", "type": "int", "default": 1, "description": ""},
                          {"name": "A", "type": "int", "default": 2, "description": ""}]})",
         "$.settings[1].name", "setting 'A' is already defined at $.settings[0]"},
        {R"({"settings": [)", "line 1", ""},
    };
    const fs::path dir = TestPaths::MakeTempDir("eh-table-file");
    const fs::path file = dir / "settings.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Opening truncates the previous row's text, and the unnamed stream closes before LoadFile
        // runs.
        std::ofstream(file) << c.text;
        SettingsTable table;
        LogCapture log;
        // The error list is shared by the whole process, so the test compares against the count
        // before the load. The assertion on it also guards the dereference of Last below.
        const int before = LoadErrors::Count();
        EXPECT_FALSE(table.LoadFile(file));
        ASSERT_EQ(LoadErrors::Count(), before + 1);
        const LoadError& e = *LoadErrors::Last();
        EXPECT_EQ(e.file, file.string());
        EXPECT_NE(e.path.find(c.path), std::string::npos) << e.ToString();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.ToString();
        // Loading is all or nothing: in the row with the duplicate name the first setting is
        // valid, yet it is not kept.
        EXPECT_TRUE(table.definitions().empty());
    }
    fs::remove_all(dir);
}

TEST(SettingsTableFile, TheGamesTableLoads) {
    // No store is attached here, since reading the definitions does not need one.
    SettingsTable table;
    ASSERT_TRUE(table.LoadFile(TestPaths::SourceRoot() / "data" / "settings.json"));
    // With nothing stored, the getters below return the defaults from the shipped table.
    SettingsStore empty;
    SettingsTable fresh(&empty);
    LoadError error;
    std::ifstream in(TestPaths::SourceRoot() / "data" / "settings.json");
    ASSERT_TRUE(fresh.Read(nlohmann::json::parse(in), "settings.json", error)) << error.ToString();
    // The keys the game itself reads from the store keep their meaning.
    EXPECT_EQ(fresh.GetBool("isKeyboardAllowed"), SettingsTable::Platform() != "android");
    EXPECT_EQ(fresh.GetInt("GameLaunched"), 0);
    ASSERT_TRUE(fresh.Set("isKeyboardAllowed", false));
    // A bool is stored as text with a capital letter, the form that readers going straight to the
    // store will find.
    EXPECT_EQ(empty.GetString("isKeyboardAllowed"), "False");
    for (const SettingDefinition& row : fresh.definitions())
        EXPECT_FALSE(row.description.empty()) << row.name;
}
