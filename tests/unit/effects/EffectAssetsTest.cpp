#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EffectsWorld.h"
#include "effects/EffectAssetLoader.h"
#include "effects/EffectKinds.h"
#include "effects/FreezeEffect.h"
#include "engine/core/FieldContext.h"
#include "engine/core/FieldVisitor.h"
#include "engine/testing/TestPaths.h"
#include "stats/GoblinStat.h"

namespace {

using Assets = std::vector<std::pair<std::string, std::unique_ptr<Effect>>>;

Assets LoadShipped() {
    Assets assets;
    std::string error;
    EXPECT_TRUE(
        EffectAssetLoader::LoadFolder(engine::TestPaths::SourceRoot() / "data/assets/effects", assets, error))
        << error;
    return assets;
}

TEST(EffectAssets, TheShippedAssetsLoadAsTheirKinds) {
    const Assets assets = LoadShipped();
    const std::map<std::string, std::string> expected = {
        {"poison", "PoisonEffect"},
        {"goblin_poison", "PoisonEffect"},
        {"bleed", "BleedEffect"},
        {"burning", "FireEffect"},
        {"fire_shield_burning", "FireEffect"},
        {"fire_trap_burning", "FireEffect"},
        {"freeze", "FreezeEffect"},
        {"slow", "FreezeEffect"},
        {"stun", "StunEffect"},
        {"health_regeneration", "HPRegenEffect"},
        {"mana_regeneration", "MPRegEffect"},
        {"stamina_regeneration", "SPRegenEffect"},
        {"critical_boost", "CritUpEffect"},
        {"fury", "FuryEffect"},
        {"recklessness", "RecklessnessEffect"},
        {"poisoned_stab", "PoisonedStabEffect"},
        {"repulsive_feint", "RepulsiveFeintEffect"},
    };
    std::map<std::string, std::string> found;
    std::set<std::pair<int, std::string>> identities;
    for (const auto& [name, effect] : assets) {
        found[name] = effect->Kind();
        EXPECT_GT(effect->Ticks(), 0) << name;
        EXPECT_EQ(effect->Icon.rfind("icons/", 0), 0u) << name;
        EXPECT_FALSE(effect->EffectName.empty()) << name;
        // Same type and name would make two different assets refresh each other.
        EXPECT_TRUE(identities.insert({static_cast<int>(effect->EffectType()), effect->EffectName}).second)
            << name;
    }
    EXPECT_EQ(found, expected);
    // The fire shield takes away every fire when an enemy leaves it; antidotes go by type.
    for (const char* name : {"burning", "fire_shield_burning", "fire_trap_burning"}) {
        for (const auto& [n, e] : assets) {
            if (n == name) {
                EXPECT_EQ(e->EffectType(), EffectType::Fire) << name;
            }
        }
    }
    for (const auto& [n, e] : assets) {
        if (n == "freeze") {
            EXPECT_EQ(static_cast<FreezeEffect&>(*e).SlowDown(), 1.0f);
        }
        if (n == "slow") {
            EXPECT_LT(static_cast<FreezeEffect&>(*e).SlowDown(), 1.0f);
        }
    }
}

TEST(EffectAssets, PlayChangesCopiesNeverTheAsset) {
    EffectsWorld w;
    SpeedEnemy* e = w.Enemy(1000);
    w.Begin();
    Assets assets = LoadShipped();
    std::vector<nlohmann::json> before;
    for (auto& [name, asset] : assets) {
        before.push_back({asset->Ticks(), asset->Intensity(), asset->Icon, asset->EffectName});
        e->EffectController.AddEffect(asset->Clone(), e);
    }
    w.Tick(3);
    e->EffectController.RemoveEffectsOfType(EffectType::Freeze);
    for (size_t i = 0; i < assets.size(); ++i) {
        const Effect& asset = *assets[i].second;
        EXPECT_EQ(before[i], (nlohmann::json{asset.Ticks(), asset.Intensity(), asset.Icon, asset.EffectName}))
            << assets[i].first;
        EXPECT_EQ(asset.Bearer(), nullptr);
    }
}

struct BadAsset {
    std::string json;
    std::string fault;
    friend void PrintTo(const BadAsset& c, std::ostream* os) { *os << c.fault; }
};

class BadAssets : public ::testing::TestWithParam<BadAsset> {};

TEST_P(BadAssets, AreRefusedNamingTheFileAndField) {
    const auto dir = engine::TestPaths::MakeTempDir("eh-effects");
    const auto file = dir / "broken.json";
    std::ofstream(file) << GetParam().json;
    std::string error;
    EXPECT_EQ(EffectAssetLoader::LoadFile(file, error), nullptr);
    EXPECT_NE(error.find(file.string() + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;

    Assets assets;
    EXPECT_FALSE(EffectAssetLoader::LoadFolder(dir, assets, error));
    EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadAssets,
    ::testing::Values(BadAsset{R"({"kind": "PoisonEffect", "EffectName": "p", "_ticks": -2})", "/_ticks: -2"},
                      BadAsset{R"({"kind": "PoisonEffect", "_chance": 1.5})", "/_chance"},
                      BadAsset{R"({"kind": "FreezeEffect", "_slowDown": 2})", "/_slowDown"},
                      BadAsset{R"({"kind": "PoisonEffect", "_tick": 3})", "/_tick: unknown field"},
                      BadAsset{R"({"kind": "PoisonEffect", "_ticks": "three"})",
                               "/_ticks: expected an integer"},
                      BadAsset{R"({"kind": "PoisonEffect", "_effectType": "Acid"})", "/_effectType"},
                      BadAsset{R"({"kind": "VenomEffect"})", "/kind: unknown effect kind 'VenomEffect'"},
                      BadAsset{R"({"EffectName": "p"})", "/kind"},
                      BadAsset{R"({"kind": "PoisonEffect", )", "not valid JSON"}));

struct AssetContext : engine::FieldContext {
    const Assets& assets;
    std::string fault;
    explicit AssetContext(const Assets& a) : assets(a) {}
    void Fail(std::string_view message) override { fault = std::string(message); }
    const void* FindAsset(std::string_view kind, std::string_view name) override {
        if (kind != "effect") return nullptr;
        for (const auto& [n, e] : assets) {
            if (n == name) return e.get();
        }
        return nullptr;
    }
};

struct FieldReader : engine::FieldVisitor {
    const nlohmann::json& in;
    AssetContext& ctx;
    bool ok = true;
    FieldReader(const nlohmann::json& j, AssetContext& c) : in(j), ctx(c) {}
    void Visit(const char* name, const engine::FieldBinding& field) override {
        auto it = in.find(name);
        if (it != in.end() && ok) ok = field.read(*it, field.value, ctx);
    }
};

TEST(EffectAssets, TheGoblinsPoisonIsAnAssetByName) {
    EffectsWorld w;
    const Assets assets = LoadShipped();
    auto* goblin = engine::GameObject::Create("Goblin")->AddComponent<GoblinStat>();
    AssetContext ctx(assets);
    const auto good = nlohmann::json::parse(R"({"PoisonEffect": "goblin_poison"})");
    FieldReader reader(good, ctx);
    goblin->Fields(reader);
    ASSERT_TRUE(reader.ok) << ctx.fault;
    ASSERT_NE(goblin->PoisonEffect, nullptr);
    EXPECT_STREQ(goblin->PoisonEffect->Kind(), "PoisonEffect");

    const auto bad = nlohmann::json::parse(R"({"PoisonEffect": "goblin_venom"})");
    FieldReader badReader(bad, ctx);
    goblin->Fields(badReader);
    EXPECT_FALSE(badReader.ok);
    EXPECT_EQ(ctx.fault, "missing effect 'goblin_venom'");
}

}  // namespace
