/*
 * Checks the effect assets shipped under data/assets and the errors given for broken ones.
 * LoadShipped fills the shared AssetDatabase and returns its effects by name, and the tests for
 * kinds, copies and the goblin's reference work from that map. The broken cases instead write one
 * bad file each to a temporary folder, load it, and compare the last recorded LoadError with the
 * file, field path and fault expected.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EffectsWorld.h"
#include "effects/FreezeEffect.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataContext.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Log.h"
#include "engine/testing/TestPaths.h"
#include "stats/GoblinStat.h"

namespace {

std::map<std::string, const Effect*> LoadShipped() {
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(engine::AssetDatabase::LoadFrom(engine::TestPaths::SourceRoot() / "data/assets"))
        << (engine::LoadErrors::Last() ? engine::LoadErrors::Last()->ToString() : "");
    std::map<std::string, const Effect*> effects;
    for (engine::DataAsset* a : engine::AssetDatabase::InFolder("effects")) {
        auto* e = dynamic_cast<const Effect*>(a);
        // Anything in the folder that is not an Effect fails the test but is left out of the map,
        // so callers never meet a null pointer.
        EXPECT_NE(e, nullptr) << a->name();
        if (e) effects[a->name()] = e;
    }
    return effects;
}

TEST(EffectAssets, TheShippedAssetsLoadAsTheirKinds) {
    const auto assets = LoadShipped();
    const std::map<std::string, std::string> expected = {
        {"effects/poison", "PoisonEffect"},
        {"effects/goblin_poison", "PoisonEffect"},
        {"effects/bleed", "BleedEffect"},
        {"effects/burning", "FireEffect"},
        {"effects/fire_shield_burning", "FireEffect"},
        {"effects/fire_trap_burning", "FireEffect"},
        {"effects/freeze", "FreezeEffect"},
        {"effects/slow", "FreezeEffect"},
        {"effects/stun", "StunEffect"},
        {"effects/health_regeneration", "HPRegenEffect"},
        {"effects/mana_regeneration", "MPRegEffect"},
        {"effects/stamina_regeneration", "SPRegenEffect"},
        {"effects/critical_boost", "CritUpEffect"},
        {"effects/fury", "FuryEffect"},
        {"effects/recklessness", "RecklessnessEffect"},
        {"effects/poisoned_stab", "PoisonedStabEffect"},
        {"effects/repulsive_feint", "RepulsiveFeintEffect"},
    };
    std::map<std::string, std::string> found;
    std::set<std::pair<int, std::string>> identities;
    for (const auto& [name, effect] : assets) {
        found[name] = effect->KindName();
        EXPECT_GT(effect->Ticks(), 0) << name;
        ASSERT_NE(effect->Icon, nullptr) << name;
        // rfind from position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(effect->Icon->name.rfind("icons_effects/", 0), 0u) << name;
        EXPECT_FALSE(effect->EffectName.empty()) << name;
        // Same type and name would make two different assets refresh each other.
        EXPECT_TRUE(identities.insert({static_cast<int>(effect->EffectType()), effect->EffectName}).second)
            << name;
    }
    // Whole maps are compared, so an asset missing from the folder fails as surely as one added or
    // changed in kind.
    EXPECT_EQ(found, expected);
    // Every effect but the two ability markers shows a look, and every look follows its bearer.
    for (const auto& [name, effect] : assets) {
        const bool marker = name == "effects/poisoned_stab" || name == "effects/repulsive_feint";
        EXPECT_EQ(effect->EffectFX() == nullptr, marker) << name;
    }
    // The fire shield takes away every fire when an enemy leaves it.
    for (const char* name : {"effects/burning", "effects/fire_shield_burning", "effects/fire_trap_burning"}) {
        EXPECT_EQ(assets.at(name)->EffectType(), EffectType::Fire) << name;
    }
    EXPECT_EQ(static_cast<const FreezeEffect*>(assets.at("effects/freeze"))->SlowDown(), 1.0f);
    EXPECT_LT(static_cast<const FreezeEffect*>(assets.at("effects/slow"))->SlowDown(), 1.0f);
}

TEST(EffectAssets, PlayChangesCopiesNeverTheAsset) {
    EffectsWorld w;
    SpeedEnemy* e = w.Enemy(1000);
    w.Begin();
    const auto assets = LoadShipped();
    std::vector<nlohmann::json> before;
    for (const auto& [name, asset] : assets) {
        // Taken before the asset's copy exists; the map is ordered by name, so the second loop
        // meets the assets in the same order and i stays in step.
        before.push_back({asset->Ticks(), asset->Intensity(), asset->Icon->name, asset->EffectName});
        std::unique_ptr<Effect> copy = asset->Clone();
        EXPECT_EQ(copy->name(), name);
        EXPECT_STREQ(copy->KindName(), asset->KindName());
        // The copy is moved away here, so it is empty afterwards and has to be checked before.
        e->EffectController.AddEffect(std::move(copy), e);
    }
    // No copy was merged into another or refused, which relies on the type and name pairs being
    // distinct.
    EXPECT_EQ(e->EffectController.Effects().size(), assets.size());
    w.Tick(3);
    // Freeze is removed early so that ending an effect, not just ticking it, is covered too.
    e->EffectController.RemoveEffectsOfType(EffectType::Freeze);
    size_t i = 0;
    for (const auto& [name, asset] : assets) {
        EXPECT_EQ(before[i++],
                  (nlohmann::json{asset->Ticks(), asset->Intensity(), asset->Icon->name, asset->EffectName}))
            << name;
        EXPECT_EQ(asset->Bearer(), nullptr);
        EXPECT_FALSE(asset->IsHeld());
    }
}

// One broken file: fields is the whole JSON text, kind included, path is where the error must
// point, and fault is a piece of its message.
struct BadAsset {
    std::string fields;
    std::string path;
    std::string fault;
    // GoogleTest uses this to print a case, so a failure names the field path rather than raw
    // bytes.
    friend void PrintTo(const BadAsset& c, std::ostream* os) { *os << c.path; }
};

class BadAssets : public ::testing::TestWithParam<BadAsset> {};

TEST_P(BadAssets, AreLoadErrorsNamingTheFileAndField) {
    const auto dir = engine::TestPaths::MakeTempDir("eh-effects");
    std::filesystem::create_directories(dir / "effects");
    const auto file = dir / "effects" / "broken.json";
    // The temporary stream closes at the end of this statement, so the text is written out before
    // loading starts.
    std::ofstream(file) << GetParam().fields;
    engine::LogCapture quiet;
    EXPECT_FALSE(engine::AssetDatabase::LoadFrom(dir));
    const engine::LoadError* error = engine::LoadErrors::Last();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->file, file.string());
    EXPECT_EQ(error->path, GetParam().path);
    EXPECT_NE(error->message.find(GetParam().fault), std::string::npos) << error->ToString();
    std::filesystem::remove_all(dir);
}

// The cases cover numbers out of range, a misspelt field, an unknown enum name, and references to
// an icon and a look that cannot be found.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAssets,
    ::testing::Values(BadAsset{R"({"kind": "PoisonEffect", "fields": {"EffectName": "p", "_ticks": -2}})",
                               "$.fields._ticks", "-2 is negative"},
                      BadAsset{R"({"kind": "BleedEffect", "fields": {"_chance": 1.5}})", "$.fields._chance",
                               "between 0 and 1"},
                      BadAsset{R"({"kind": "FreezeEffect", "fields": {"_slowDown": 2}})",
                               "$.fields._slowDown", "between 0 and 1"},
                      BadAsset{R"({"kind": "PoisonEffect", "fields": {"_tick": 3}})", "$.fields._tick",
                               "unknown field"},
                      BadAsset{R"({"kind": "PoisonEffect", "fields": {"_effectType": "Acid"}})",
                               "$.fields._effectType", "Acid"},
                      BadAsset{R"({"kind": "PoisonEffect", "fields": {"Icon": "icons_effects/acid"}})",
                               "$.fields.Icon", "icons_effects/acid"},
                      BadAsset{R"({"kind": "PoisonEffect", "fields": {"_effectFX": "effects/Acid"}})",
                               "$.fields._effectFX", "effects/Acid"}));

TEST(EffectAssets, TheGoblinsPoisonIsAnAssetByName) {
    EffectsWorld w;
    // Must come before the read, which looks the asset up by name among those loaded.
    const auto assets = LoadShipped();
    auto* goblin = engine::GameObject::Create("Goblin")->AddComponent<GoblinStat>();
    engine::DataContext ctx("goblin", "$.fields");
    ASSERT_TRUE(engine::JsonFieldReader::Read(
        *goblin, nlohmann::json::parse(R"({"PoisonEffect": "effects/goblin_poison"})"), ctx))
        << ctx.error().ToString();
    EXPECT_EQ(goblin->PoisonEffect, assets.at("effects/goblin_poison"));

    // A fresh context keeps this error apart from the first read; its base path $.fields gets the
    // field name added, giving $.fields.PoisonEffect.
    engine::DataContext bad("goblin", "$.fields");
    EXPECT_FALSE(engine::JsonFieldReader::Read(
        *goblin, nlohmann::json::parse(R"({"PoisonEffect": "effects/venom"})"), bad));
    EXPECT_EQ(bad.error().path, "$.fields.PoisonEffect");
}

}  // namespace
