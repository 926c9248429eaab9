#pragma once
// A stepped world for the effect tests: characters that record their speed changes, effects made from
// inline data the way assets are, and a helper that runs exactly one bearer tick.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataContext.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/ScriptedDraws.h"
#include "stats/Effect.h"
#include "stats/EffectController.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"

// Movement speed as the intensities of ModifyMovementSpeed change it.
struct SpeedModel {
    float base = 4.0f;
    float current = 4.0f;
    bool stopped = false;
    std::vector<float> calls;
    void Apply(float v) {
        calls.push_back(v);
        if (v == 1.0f) {
            stopped = true;
        } else if (v == 0.0f) {
            stopped = false;
        } else if (v < 0.0f) {
            current += -v * base;
        } else {
            current *= 1.0f - v;
        }
    }
};

// The models belong to the fixture, so a test can still read them once a dead enemy's statistics are gone.
class SpeedEnemy : public EnemyStat {
  public:
    SpeedModel* speed = nullptr;
    void ModifyMovementSpeed(float v) override { speed->Apply(v); }
};

class SpeedPlayer : public PlayerStat {
  public:
    SpeedModel* speed = nullptr;
    void ModifyMovementSpeed(float v) override { speed->Apply(v); }
};

// What a controller announced, in order: "+name", "-name", "tick name ticks".
struct ControllerLog {
    std::vector<std::string> lines;
    void Watch(EffectController& c) {
        c.OnEffectStateChanged.Add(
            [this](Effect* e, bool added) { lines.push_back((added ? "+" : "-") + e->EffectName); });
        c.OnEffectTicksChanged.Add([this](Effect* e) {
            lines.push_back("tick " + e->EffectName + " " + std::to_string(e->Ticks()));
        });
    }
};

class EffectsWorld {
  public:
    explicit EffectsWorld(std::initializer_list<double> draws = {0.9, 0.9, 0.9, 0.9}) : _draws(draws) {}
    ~EffectsWorld() { engine::Time::timeScale = 1.0f; }

    SpeedEnemy* Enemy(float health = 100.0f) {
        auto* e = engine::GameObject::Create("Enemy")->AddComponent<SpeedEnemy>();
        e->gameObject().tag = "Enemy";
        e->maxHealth = health;
        e->speed = _speeds.emplace_back(std::make_unique<SpeedModel>()).get();
        return e;
    }
    // An adventurer with Strength, Agility and Intelligence points; health, stamina and mana full.
    SpeedPlayer* Player(float strength = 10, float agility = 10, float intelligence = 10) {
        auto* p = engine::GameObject::Create("Player")->AddComponent<SpeedPlayer>();
        p->gameObject().tag = "Player";
        p->Strength.ModifyAttribute(StatModifier(strength, StatModifierType::Flat));
        p->Agility.ModifyAttribute(StatModifier(agility, StatModifierType::Flat));
        p->Intelligence.ModifyAttribute(StatModifier(intelligence, StatModifierType::Flat));
        p->SetUpPlayerInfo();
        p->speed = _speeds.emplace_back(std::make_unique<SpeedModel>()).get();
        return p;
    }

    /// Brings every character spawned so far to the edge of its first tick.
    void Begin() { Frames(4); }
    /// Exactly one tick of every character that Begin prepared (four frames of a quarter second).
    void Tick(int count = 1) { Frames(4 * count); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.25f);
    }

    engine::World world;

  private:
    engine::ScriptedDraws _draws;
    std::vector<std::unique_ptr<SpeedModel>> _speeds;
};

// An effect built from inline data the way the asset database builds one: {"kind": ..., other fields}.
// The test fails when the data is refused.
inline std::unique_ptr<Effect> MakeEffect(const std::string& json) {
    nlohmann::json fields = nlohmann::json::parse(json);
    const std::string kind = fields.at("kind").get<std::string>();
    fields.erase("kind");
    std::unique_ptr<engine::DataAsset> asset = engine::AssetDatabase::CreateKind(kind);
    auto* effect = dynamic_cast<Effect*>(asset.get());
    EXPECT_NE(effect, nullptr) << kind;
    if (!effect) return nullptr;
    engine::DataContext ctx("test", "$.fields");
    EXPECT_TRUE(engine::JsonFieldReader::Read(*effect, fields, ctx)) << ctx.error().ToString();
    asset.release();
    return std::unique_ptr<Effect>(effect);
}

inline std::unique_ptr<Effect> Poison(int ticks = 3, float intensity = 5,
                                      const std::string& name = "poison") {
    return MakeEffect(R"({"kind": "PoisonEffect", "EffectName": ")" + name + R"(", "_effectType": "Poison",
        "_intensity": )" +
                      std::to_string(intensity) + R"(, "_ticks": )" + std::to_string(ticks) + "}");
}
inline std::unique_ptr<Effect> Burning(const std::string& name, int ticks = 3, float intensity = 4) {
    return MakeEffect(R"({"kind": "FireEffect", "EffectName": ")" + name + R"(", "_effectType": "Fire",
        "_intensity": )" +
                      std::to_string(intensity) + R"(, "_ticks": )" + std::to_string(ticks) + "}");
}
inline std::unique_ptr<Effect> Kind(const std::string& kind, ::EffectType type, int ticks,
                                    const std::string& extra = "") {
    std::string typeName;
    for (auto& [value, name] : engine::EnumNames<::EffectType>::values) {
        if (value == type) typeName = name;
    }
    return MakeEffect(R"({"kind": ")" + kind + R"(", "EffectName": ")" + kind + R"(", "_effectType": ")" +
                      typeName + R"(", "_ticks": )" + std::to_string(ticks) + extra + "}");
}
