// Ability data that cannot be played is a load error naming the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/TestPaths.h"

namespace {

struct BadAbility {
    std::vector<std::string> files;  // the last one is the faulty one
    std::string path;
    std::string fault;
    friend void PrintTo(const BadAbility& c, std::ostream* os) { *os << c.path << " " << c.fault; }
};

class BadAbilities : public ::testing::TestWithParam<BadAbility> {};

// Each case writes its files to a temporary folder, loads it and expects the load to fail, with
// the last recorded error giving the final file, the JSON path of the field and a piece of the
// message.
TEST_P(BadAbilities, AreLoadErrorsNamingTheFileAndField) {
    engine::HeadlessWorld::Options o;
    o.loadAssets = true;
    o.freshAssets = true;
    engine::HeadlessWorld w(o);
    const auto dir = engine::TestPaths::MakeTempDir("eh-abilities");
    std::filesystem::create_directories(dir / "abilities");
    // This effect file is present in every case and must not be the one blamed.
    std::ofstream(dir / "abilities" / "a_fury.json")
        << R"({"kind": "FuryEffect", "fields": {"EffectName": "f", "_ticks": 3, "_effectType": "Fury", "_chance": 1}})";
    std::string last;
    int n = 0;
    for (const std::string& text : GetParam().files) {
        // The counter names the files b0.json, b1.json and so on, and last ends as the path of the
        // final one. When two files share ID 5, the error must name b1.json.
        last = (dir / "abilities" / ("b" + std::to_string(n++) + ".json")).string();
        std::ofstream(last) << text;
    }
    engine::LogCapture quiet;
    EXPECT_FALSE(engine::AssetDatabase::LoadFrom(dir));
    const engine::LoadError* error = engine::LoadErrors::Last();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->file, last);
    EXPECT_EQ(error->path, GetParam().path);
    EXPECT_NE(error->message.find(GetParam().fault), std::string::npos) << error->ToString();
    std::filesystem::remove_all(dir);
    // The temporary folder is already deleted here, so this also shows that a failed load does not
    // keep the assets from loading again.
    EXPECT_TRUE(w.ReloadAssets());
}

// The fields text is pasted in after a comma, so it must hold at least one field and no outer
// braces. Windblow with "ID": 5 becomes {"kind": "Windblow", "fields": {"abilityName": "Thing",
// "Type": "Berserk", "ID": 5}}.
std::string Asset(const std::string& kind, const std::string& fields, const std::string& tree = "Berserk") {
    return R"({"kind": ")" + kind + R"(", "fields": {"abilityName": "Thing", "Type": ")" + tree + R"(", )" + fields + "}}";
}

// Cases about other fields use the valid ID 5, so that only the field under test is wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAbilities,
    ::testing::Values(
        BadAbility{{Asset("Windblow", R"("ID": 0)")}, "$.fields.ID", "empty quick slot"},
        BadAbility{{Asset("Windblow", R"("ID": 5)"), Asset("Windblow", R"("ID": 5)")}, "$.fields.ID", "already used"},
        BadAbility{{Asset("Windblow", R"("ID": 5, "coolDownTime": -1)")}, "$.fields.coolDownTime", "below 0"},
        BadAbility{{Asset("Windblow", R"("ID": 5, "attackRange": 0)")}, "$.fields.attackRange", "above 0"},
        BadAbility{{Asset("Berserk", R"("ID": 5)")}, "$.fields.furyEffect", "names no effect"},
        BadAbility{{Asset("Berserk", R"("ID": 5, "furyEffect": "abilities/nothing")")}, "$.fields.furyEffect", "missing"},
        BadAbility{{Asset("Dash", R"("ID": 5, "bounce": 2)")}, "$.fields.DamageArea", "no hit-zone template"},
        BadAbility{{Asset("FireBall", R"("ID": 5, "fireball": "abilities/Nowhere")")}, "$.fields.fireball", "Nowhere"},
        BadAbility{{Asset("Windblow", R"("ID": 5, "range": 2)")}, "$.fields.range", "unknown field"},
        BadAbility{{Asset("Teleport", R"("ID": 5)")}, "$.kind", "unknown kind"},
        BadAbility{{Asset("Windblow", R"("ID": 5)", "Water")}, "$.fields.Type", "Water"}));

}  // namespace
