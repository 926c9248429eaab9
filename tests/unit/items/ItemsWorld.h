#pragma once
// A headless world with the shipped data, an adventurer, and stand-ins for what the player, the inventory,
// the screen shaker and the sounds give the items.
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Layers.h"
#include "engine/testing/HeadlessWorld.h"
#include "items/Item.h"
#include "items/ItemLinks.h"
#include "stats/CharacterStat.h"
#include "stats/IDamaged.h"
#include "stats/PlayerStat.h"

// Something weapons can hit: records each hit and takes no damage itself unless asked.
class Dummy : public CharacterStat, public IDamaged {
  public:
    struct Hit {
        float physical, magic;
        bool crit;
    };
    bool TakeDamage(float phy, float mag) override { return TakeDamage(phy, mag, false); }
    bool TakeDamage(float phy, float mag, bool crit) override {
        hits.push_back({phy, mag, crit});
        return true;
    }
    using CharacterStat::TakeDamage;
    std::vector<Hit> hits;
};

class ItemsWorld {
  public:
    static engine::HeadlessWorld::Options Shipped() {
        engine::HeadlessWorld::Options o;
        o.loadAssets = true;
        o.freshAssets = true;
        return o;
    }

    ItemsWorld() : headless(Shipped()) {
        ItemLinks::Reset();
        auto& h = ItemLinks::hooks();
        h.player = [this] { return player; };
        h.addToInventory = [this](Item* item) {
            if (static_cast<int>(inventory.size()) >= inventorySize) return false;
            inventory.push_back(item);
            return true;
        };
        h.facing = [this] { return facing; };
        h.colliderCenter = [this] {
            const engine::Vec3 p = player->transform().position();
            return engine::Vec2{p.x, p.y};
        };
        h.lockMovement = [this] { return locked; };
        h.lockDirection = [this] { return lockDirection; };
        h.lockDistance = [this] { return lockDistance; };
        h.previousSwingIndex = [this] { return swingIndex; };
        h.shake = [this](float time, float power) { shakes.push_back({time, power}); };
        h.hideHud = [this] { ++hudHidden; };
        h.playSound = [this](const std::string& name) { sounds.push_back(name); };

        engine::GameObject* go = engine::GameObject::Create("Player");
        go->tag = "Player";
        go->SetLayer(engine::Layers::Player);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        player = go->AddComponent<PlayerStat>();
        player->SetUpPlayerInfo();
    }
    ~ItemsWorld() { ItemLinks::Reset(); }

    template <typename T>
    T* Asset(const std::string& name) {
        T* found = engine::AssetDatabase::Get<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A target at (x, y) on the layer, with a collider of that radius; a body when asked.
    Dummy* Target(float x, float y, int layer = engine::Layers::Enemy, bool body = false, float radius = 0.3f) {
        engine::GameObject* go = engine::GameObject::Create("Target");
        go->SetLayer(layer);
        go->transform().SetPosition(engine::Vec3{x, y, 0.0f});
        if (body) go->AddComponent<engine::Rigidbody2D>();
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        return go->AddComponent<Dummy>();
    }

    engine::HeadlessWorld headless;
    PlayerStat* player = nullptr;
    std::vector<Item*> inventory;
    int inventorySize = 30;
    engine::Vec2 facing{1.0f, 0.0f};
    bool locked = false;
    engine::Vec2 lockDirection;
    float lockDistance = 0.0f;
    int swingIndex = 0;
    struct Shake {
        float time, power;
    };
    std::vector<Shake> shakes;
    int hudHidden = 0;
    std::vector<std::string> sounds;
};
