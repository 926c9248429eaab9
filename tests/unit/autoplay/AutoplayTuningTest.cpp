/*
 * Checks that the bot's settings load from the game's own data file and that bad settings are
 * refused with an exact place and reason. Both tests go through AutoplayTuning::FromJson, which
 * returns a value on success and otherwise fills in the LoadError.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "autoplay/AutoplayTuning.h"
#include "engine/assets/Resources.h"
#include "engine/assets/JsonDocument.h"

TEST(AutoplayTuning, TheGameDataLoads) {
    engine::Resources::SetContent(EH_SOURCE_DIR "/data", EH_SOURCE_DIR "/assets");
    auto path = engine::Resources::FindFile("autoplay/Bot.json");
    ASSERT_TRUE(path);
    engine::LoadError error;
    auto doc = engine::JsonDocument::Load(*path, error);
    ASSERT_TRUE(doc) << error.ToString();
    auto t = AutoplayTuning::FromJson(*doc, "Bot.json", error);
    ASSERT_TRUE(t) << error.ToString();
    // This ties the test to the value in Bot.json, so changing it there means changing it here.
    EXPECT_EQ(t->stuckSeconds, 60.0f);
    EXPECT_FALSE(t->buttons.empty());
    EXPECT_FALSE(t->abilities.empty());
}

TEST(AutoplayTuning, FaultsNameTheKey) {
    struct Case {
        const char* json;
        const char* path;
        const char* message;
    };
    // The path starts at $ for the whole document and goes down to the faulty entry, such as
    // $.buttons[1] for the second button. A misspelt key is refused, because ignoring it would
    // quietly leave the default in force.
    const std::vector<Case> cases = {
        {R"([1])", "$", "expected an object"},
        {R"({"stuckSecond": 3})", "$.stuckSecond", "unknown key 'stuckSecond'"},
        {R"({"stuckSeconds": -1})", "$.stuckSeconds", "expected a number of 0 or more"},
        {R"({"stuckSeconds": "60"})", "$.stuckSeconds", "expected a number of 0 or more"},
        {R"({"mapNodeSize": 0})", "$.mapNodeSize", "must be more than 0"},
        {R"({"buttons": ["ui_next", 3]})", "$.buttons[1]", "expected a text key"},
        {R"({"abilities": "Ability1"})", "$.abilities", "expected a list of action names"},
        {R"({"potionSlot": ""})", "$.potionSlot", "expected an action name"},
    };
    for (const Case& c : cases) {
        // A new error for each row, so nothing from the row before can satisfy the checks.
        engine::LoadError error;
        EXPECT_FALSE(AutoplayTuning::FromJson(nlohmann::json::parse(c.json), "Bot.json", error)) << c.json;
        EXPECT_EQ(error.file, "Bot.json");
        EXPECT_EQ(error.path, c.path) << c.json;
        EXPECT_EQ(error.message, c.message) << c.json;
    }
}

