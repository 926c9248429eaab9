// The engine's own layer and tag names, and the game's read from a layers file.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/LoadError.h"
#include "engine/scene/Layers.h"

namespace {

using engine::Layers;
using engine::LoadError;
using engine::Tags;

// Leaves the shipped names in place for the other tests.
struct LayersFile : ::testing::Test {
    ~LayersFile() override { Layers::Reset(); }
};

TEST_F(LayersFile, TheEngineNamesOnlyItsOwnAndTheFileAddsTheGames) {
    LoadError error;
    ASSERT_TRUE(Layers::Load(R"({"layers": {"Lava": 20}, "tags": ["Hero"], "ignore": []})", "t.json", error))
        << error.ToString();
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("IgnoreRaycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Lava"), 20);
    EXPECT_EQ(Layers::NameToLayer("Wall"), -1) << "the shipped names were replaced";
    EXPECT_TRUE(Tags::IsKnown("Untagged"));
    EXPECT_TRUE(Tags::IsKnown("MainCamera"));
    EXPECT_TRUE(Tags::IsKnown("Hero"));
    EXPECT_FALSE(Tags::IsKnown("Player"));

    Layers::Reset();  // the shipped file is read again on the next use
    EXPECT_EQ(Layers::NameToLayer("Wall"), 9);
    EXPECT_TRUE(Tags::IsKnown("Doll"));
}

TEST_F(LayersFile, AFaultyFileChangesNothingAndSaysWhere) {
    struct Case {
        const char* text;
        const char* path;
    };
    const Case cases[] = {
        {R"({"layers": {"Lava": 2}})", "$.layers.Lava"},  // an engine layer's number
        {R"({"layers": {"UI": 20}})", "$.layers.UI"},     // an engine layer's name
        {R"({"layers": {"Lava": 32}})", "$.layers.Lava"},
        {R"({"layers": {"Lava": "9"}})", "$.layers.Lava"},
        {R"({"layers": {"Lava": 9, "Rock": 9}})", "$.layers.Rock"},
        {R"({"tags": ["Untagged"]})", "$.tags[0]"},
        {R"({"tags": ["Hero", ""]})", "$.tags[1]"},
        {R"({"tags": "Hero"})", "$.tags"},
        {R"({"sorting": []})", "$.sorting"},
    };
    for (const Case& c : cases) {
        LoadError error;
        EXPECT_FALSE(Layers::Load(c.text, "t.json", error)) << c.text;
        EXPECT_EQ(error.path, c.path) << c.text;
        EXPECT_EQ(Layers::NameToLayer("Wall"), 9) << c.text;
    }
}

}  // namespace
