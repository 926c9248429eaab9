#pragma once
// A headless world with the shipped data, an adventurer stand-in that counts what hits it, and enemies
// assembled part by part or made from their templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/EnemyAI.h"
#include "enemies/EnemyLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "stats/CharacterStat.h"
#include "stats/EnemyStat.h"
#include "stats/IDamaged.h"

namespace enemies_test {

/// Anything that can be hit, counting the hits (the adventurer in most tests, a jar in others).
class Probe : public CharacterStat, public IDamaged {
  public:
    bool TakeDamage(float phy, float mag) override {
        hits.push_back(phy + mag);
        times.push_back(engine::Time::time);
        return true;
    }
    bool TakeDamage(float phy, float mag, bool) override { return TakeDamage(phy, mag); }
    using CharacterStat::TakeDamage;
    std::vector<float> hits;
    std::vector<float> times;
};

class EnemiesWorld : public ::testing::Test {
  protected:
    static engine::HeadlessWorld::Options Options() {
        engine::HeadlessWorld::Options o;
        o.loadAssets = true;   // templates name effects and other assets
        o.freshAssets = true;  // the effects hold templates of the previous world otherwise
        return o;
    }
    engine::HeadlessWorld hw{Options()};

    static engine::Vec2 At(engine::GameObject* go) {
        const engine::Vec3 p = go->transform().position();
        return {p.x, p.y};
    }

    /// The adventurer stand-in: tagged "Player", on its layer, with a body and a circle collider.
    Probe* Player(engine::Vec2 at, const char* name = "Player") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag = "Player";
        go->SetLayer(EnemyLayers::Player());
        go->transform().SetPosition({at.x, at.y, 0});
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        return go->AddComponent<Probe>();
    }

    /// A breakable in "EnvObjects".
    Probe* Jar(engine::Vec2 at) {
        engine::GameObject* go = engine::GameObject::Create("Jar");
        go->SetLayer(EnemyLayers::EnvObjects());
        go->transform().SetPosition({at.x, at.y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return go->AddComponent<Probe>();
    }

    /// A wall box (layer "Wall") centred at `at`.
    engine::GameObject* Wall(engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* go = engine::GameObject::Create("Wall");
        go->SetLayer(EnemyLayers::Wall());
        go->transform().SetPosition({at.x, at.y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    /// An enemy of behaviour T with the parts every kind uses; statistics of kind S.
    template <typename T, typename S = EnemyStat>
    T* Enemy(engine::Vec2 at, const char* name = "Enemy") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag = "Enemy";
        go->SetLayer(EnemyLayers::Enemy());
        go->transform().SetPosition({at.x, at.y, 0});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetFreezeRotation(true);
        go->AddComponent<engine::CapsuleCollider2D>()->SetSize({0.6f, 0.6f});
        go->AddComponent<engine::Seeker>();
        auto* stats = go->AddComponent<S>();
        stats->physicalDamage.baseValue = 5;
        return go->AddComponent<T>();
    }

    /// An open floor for routes: a grid over the area around the origin.
    engine::NavGrid* Floor(int cells = 40) {
        engine::GameObject* go = engine::GameObject::Create("Grid");
        auto* grid = go->AddComponent<engine::NavGrid>();
        grid->graph().SetDimensions(cells, cells, 0.5f);
        grid->graph().SetCollision(0.3f, engine::LayerMask::Bit(EnemyLayers::Wall()));
        grid->graph().Scan();
        return grid;
    }

    engine::GameObject* FromTemplate(const std::string& name, engine::Vec2 at) {
        const engine::Template* t = engine::TemplateLibrary::Get(name);
        EXPECT_NE(t, nullptr) << name << ": " << (hw.lastError() ? hw.lastError()->ToString() : "");
        return t ? engine::Instantiate(t, engine::Vec3{at.x, at.y, 0}, engine::Vec3{}) : nullptr;
    }

    void Seconds(float s) { hw.StepSeconds(s); }
};

}  // namespace enemies_test
