#pragma once
// A headless world with the shipped data and managers, an adventurer whose statistics and purse are
// real, a camera that records its shakes, a recording sound backend, and helpers to make the dungeon's
// objects from their templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"
#include "stats/CameraLink.h"
#include "stats/CharacterStat.h"
#include "stats/IDamaged.h"
#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"

namespace objects_test {

/// Something hittable that counts what hits it.
class Target : public CharacterStat, public IDamaged {
  public:
    bool TakeDamage(float phy, float mag) override {
        hits.push_back(phy + mag);
        return true;
    }
    bool TakeDamage(float phy, float mag, bool) override { return TakeDamage(phy, mag); }
    using CharacterStat::TakeDamage;
    std::vector<float> hits;
};

struct ObjectsWorld : CameraLink {
    static engine::HeadlessWorld::Options Shipped() {
        engine::HeadlessWorld::Options o;
        o.loadAssets = true;
        o.freshAssets = true;
        return o;
    }

    ObjectsWorld() : headless(Shipped()) {
        EXPECT_TRUE(headless.Boot());
        CameraLink::Register(this);
    }
    ~ObjectsWorld() override { CameraLink::Unregister(this); }

    void ShakeScreen(float length, float power) override { shakes.push_back({length, power}); }
    void ZoomCameraIn() override {}

    /// The adventurer: tagged "Player", on its layer, a body and a circle; attributes of 0 so its maxima
    /// stand (health raised by 100); its purse the character manager's inventory (100 gold).
    PlayerStat* Adventurer(engine::Vec2 at = {0, 0}) {
        engine::GameObject* go = engine::GameObject::Create("Adventurer");
        go->tag = "Player";
        go->SetLayer(engine::Layers::NameToLayer("Player"));
        go->transform().SetPosition({at.x, at.y, 0});
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        player = go->AddComponent<PlayerStat>();
        for (CharacterAttribute* a : std::initializer_list<CharacterAttribute*>{
                 &player->Strength, &player->Agility, &player->Intelligence})
            a->ModifyAttribute(StatModifier(0.0f, StatModifierType::Flat));
        player->Strength.MaxHealth.AddModifier(StatModifier(100.0f, StatModifierType::Flat));  // outlives a trap
        player->SetUpPlayerInfo();
        engine::GameObject* ui = engine::GameObject::Create("PlayerInterface");
        inventory = ui->AddComponent<Inventory>();
        auto* manager = ui->AddComponent<CharacterManager>();
        manager->inventory = inventory;
        return player;
    }

    /// Something hittable on a layer, with a circle of that radius.
    Target* Hittable(engine::Vec2 at, const char* layer, const char* name = "Target", float radius = 0.3f) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(engine::Layers::NameToLayer(layer));
        go->transform().SetPosition({at.x, at.y, 0});
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        return go->AddComponent<Target>();
    }

    engine::GameObject* Make(const std::string& name, engine::Vec2 at = {0, 0}) {
        const engine::Template* t = engine::TemplateLibrary::Get(name);
        EXPECT_NE(t, nullptr) << name << ": " << (headless.lastError() ? headless.lastError()->ToString() : "");
        return t ? engine::Instantiate(t, engine::Vec3{at.x, at.y, 0}, engine::Vec3{}) : nullptr;
    }
    template <typename T>
    T* MakeWith(const std::string& name, engine::Vec2 at = {0, 0}) {
        engine::GameObject* go = Make(name, at);
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }

    /// Live objects holding a T (not being destroyed).
    template <typename T>
    int Count() {
        int n = 0;
        for (T* t : headless.world().FindObjectsOfType<T>()) n += t->gameObject().IsDestroying() ? 0 : 1;
        return n;
    }

    void Seconds(float s) { headless.StepSeconds(s); }

    engine::HeadlessWorld headless;
    engine::NullAudioBackend& heard = engine::Audio::UseNullBackend();
    PlayerStat* player = nullptr;
    Inventory* inventory = nullptr;
    struct Shake {
        float length, power;
    };
    std::vector<Shake> shakes;
};

}  // namespace objects_test
