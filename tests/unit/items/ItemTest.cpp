/*
 * Checks that faulty item data is refused with a useful error and that shipped items have their
 * texts. Each BadItem case holds JSON texts built by Asset; the parameterised test writes them to
 * a temporary folder, loads it, and compares the last recorded error with the expected file, field
 * path and message. A separate test feeds templates straight to the template library. The text
 * test walks the loaded items once per language, so it depends on ItemsWorld having loaded the
 * shipped assets first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "ItemsWorld.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrames.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/TestPaths.h"
#include "items/Contract.h"
#include "items/ItemsDatabase.h"
#include "text/LocalizationSystem.h"

namespace {

// The path must match the reported one exactly, while the fault is only a fragment looked for
// inside the message, so the rest of the wording may change freely.
struct BadItem {
    std::vector<std::string> files;  // the last one is the faulty one
    std::string path;
    std::string fault;
    // gtest finds this friend by argument-dependent lookup and uses it to print the parameter,
    // which otherwise would appear as raw bytes.
    friend void PrintTo(const BadItem& c, std::ostream* os) { *os << c.path << " " << c.fault; }
};

class BadItems : public ::testing::TestWithParam<BadItem> {};

TEST_P(BadItems, AreLoadErrorsNamingTheFileAndField) {
    ItemsWorld w;
    const auto dir = engine::TestPaths::MakeTempDir("eh-items");
    std::filesystem::create_directories(dir / "items");
    std::string last;
    int n = 0;
    for (const std::string& text : GetParam().files) {
        // The running number keeps the names distinct and in the order of the list. After the
        // loop, last names the final file, so for a duplicate ID the second file must be the one
        // blamed.
        last = (dir / "items" / ("item" + std::to_string(n++) + ".json")).string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(last) << text;
    }
    engine::LogCapture quiet;
    EXPECT_FALSE(engine::AssetDatabase::LoadFrom(dir));
    const engine::LoadError* error = engine::LoadErrors::Last();
    // Stops the test here if no error was recorded, since the lines below read through the
    // pointer.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->file, last);
    EXPECT_EQ(error->path, GetParam().path);
    EXPECT_NE(error->message.find(GetParam().fault), std::string::npos) << error->ToString();
    std::filesystem::remove_all(dir);
}

// Joins raw text, so fields must hold at least one JSON member: a comma already stands before it.
// Item with "ID": 99 becomes {"kind": "Item", "fields": {"itemName": "Thing", "ID": 99}}.
std::string Asset(const std::string& kind, const std::string& fields) {
    return R"({"kind": ")" + kind + R"(", "fields": {"itemName": "Thing", )" + fields + "}}";
}

// "below 100" serves two opposite rules: items must not have an ID below 100, contracts must. So
// Item 99 and Contract 120 both fail with that phrase, and an Item with ID 3 beside Contract 3 is
// blamed for its range, not for the clash. Two contracts sharing 3, or an item and a piece of
// equipment sharing 150, are reported as already used. Several other cases sit on a limit, such as
// a stack size of 0, a splash radius of 0 and an equipment stack of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadItems,
    ::testing::Values(
        BadItem{{Asset("Item", R"("ID": 99)")}, "$.fields.ID", "below 100"},
        BadItem{{Asset("Item", R"("ID": 150)"), Asset("EquipmentItem", R"("ID": 150)")},
                "$.fields.ID",
                "already used"},
        BadItem{{Asset("Contract", R"("ID": 3)"), Asset("Contract", R"("ID": 3)")},
                "$.fields.ID",
                "already used"},
        BadItem{{Asset("Contract", R"("ID": 3)"), Asset("Item", R"("ID": 3)")}, "$.fields.ID", "below 100"},
        BadItem{{Asset("Contract", R"("ID": 120)")}, "$.fields.ID", "below 100"},
        BadItem{{Asset("Item", R"("ID": 100, "stackMaxSize": 0)")}, "$.fields.stackMaxSize", "below 1"},
        BadItem{{Asset("EquipmentItem", R"("ID": 100, "stackMaxSize": 2)")},
                "$.fields.stackMaxSize",
                "equipment stacks 1"},
        BadItem{{Asset("Item", R"("ID": 100, "price": -5)")}, "$.fields.price", "negative"},
        BadItem{{Asset("EquipmentItem", R"("ID": 100, "requiredAgility": -1)")},
                "$.fields.requiredAgility",
                "negative"},
        BadItem{{Asset("RegenPortion", R"("ID": 100, "Ticks": -3)")}, "$.fields.Ticks", "negative"},
        BadItem{{Asset("Item", R"("ID": 100, "tier": "Sixth")")}, "$.fields.tier", "Sixth"},
        BadItem{{Asset("MeleRangeWeapon", R"("ID": 100, "damageReduction": 1.5)")},
                "$.fields.damageReduction",
                "between 0 and 1"},
        BadItem{
            {Asset("SplashSword", R"("ID": 100, "splashRadius": 0)")}, "$.fields.splashRadius", "positive"},
        BadItem{{Asset("VladimirSword", R"("ID": 100, "VampiricPercentage": -0.1)")},
                "$.fields.VampiricPercentage",
                "between 0 and 1"},
        BadItem{{Asset("RangeWeapon", R"("ID": 100)")}, "$.fields.arrow", "no projectile"},
        BadItem{{Asset("Item", R"("ID": 100, "sprite": "icons_items/nothing_here")")},
                "$.fields.sprite",
                "nothing_here"}));

TEST(Item, AProjectileThatDoesNotMoveIsALoadError) {
    ItemsWorld w;
    // Zero is refused as well as a negative speed, so the rule is strictly greater than 0.
    for (const char* speed : {"0", "-4"}) {
        engine::LoadError error;
        const auto doc = nlohmann::json::parse(
            std::string(R"({"name": "Dud", "components": [{"type": "FlyingObject", "fields": {"speed": )") +
            speed + "}}]}");
        // The speed is part of the template name too, giving test/Dud0 and test/Dud-4, so the
        // second attempt cannot be refused for reusing the first one's name.
        EXPECT_EQ(engine::TemplateLibrary::Add(std::string("test/Dud") + speed, doc, error), nullptr)
            << speed;
        // The path counts components from 0, which lets an author find the faulty one in a
        // template that has several.
        EXPECT_EQ(error.path, "$.components[0].fields.speed") << error.ToString();
        EXPECT_NE(error.message.find("positive"), std::string::npos) << error.ToString();
    }
}

TEST(Item, EveryNameAndDescriptionIsInTheTableInBothLanguages) {
    ItemsWorld w;
    // Trait and ability keys are the names of their icons; no item may take one.
    std::set<std::string> taken;
    for (const char* sheet : {"icons_traits", "icons_abilities"}) {
        std::ifstream in(engine::TestPaths::SourceRoot() / "assets/sprites" / (std::string(sheet) + ".json"));
        const nlohmann::json sheetData = nlohmann::json::parse(in);
        for (const auto& [frame, rect] : sheetData.at("frames").items()) taken.insert(frame);
    }
    // With an empty set the key check below would pass for every item and prove nothing.
    ASSERT_FALSE(taken.empty());
    // The language is a static setting that the item texts follow, so it is switched before each
    // full walk over the items.
    for (auto language : {LocalizationSystem::Language::English, LocalizationSystem::Language::Russian}) {
        LocalizationSystem::language = language;
        for (Item* item : engine::AssetDatabase::All<Item>()) {
            const std::string key = item->NameKey();
            EXPECT_FALSE(item->ItemName().empty()) << key << " has no name";
            EXPECT_FALSE(item->Description().empty()) << key << " has no description";
            EXPECT_FALSE(taken.count(key)) << key << " is a trait or ability key";
        }
    }
    // Puts the static setting back to English, both for the name expected on the next line and for
    // tests that run later in the same process.
    LocalizationSystem::language = LocalizationSystem::Language::English;
    EXPECT_EQ(w.Asset<Item>("items/weapons/RustySword")->ItemName(), "Rusty Sword");
    // The key is not the asset's file name: MinersLantern has the key Miners_Lantern, with an
    // underscore between the words.
    EXPECT_EQ(w.Asset<Item>("items/attribute/MinersLantern")->NameKey(), "Miners_Lantern");
}

}  // namespace
