/*
 * Builds a small physics scene for ability tests and gives short calls to fill it, advance it and
 * read positions. A test usually adds the adventurer first, turns him with Face, places enemies,
 * jars or walls, casts an ability fetched by name and then steps time before checking the results.
 * Equipment, input, settings and the layer matrix are shared by the whole process, so the
 * constructor sets what the tests rely on and the destructor clears input and equipment for the
 * next test.
 */
#pragma once
// A headless world with the shipped data: the real adventurer, enemies with statistics, breakables, walls,
// and the skill window with its head-up bar when a test asks for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/Ability.h"
#include "abilities/ActiveAbility.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/SettingsTable.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerMovement.h"
#include "player/PlayerOnScene.h"
#include "stats/EnemyStat.h"
#include "stats/IDamaged.h"
#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"

namespace abilitytest {

// A breakable that counts what hits it.
class Breakable : public engine::Component, public IDamaged {
  public:
    // The short form goes through the full one, so a blow is recorded once whichever overload the
    // ability calls. Physical and magic damage are stored as one sum.
    bool TakeDamage(float phy, float mag) override { return TakeDamage(phy, mag, false); }
    bool TakeDamage(float phy, float mag, bool) override {
        hits.push_back(phy + mag);
        return true;
    }
    std::vector<float> hits;
};

// The damage each enemy received, in order.
struct DamageLog {
    std::vector<float> amounts;
    void Watch(EnemyStat& e) {
        // The handler holds this log's address, so the log must stay where it is for as long as
        // the enemy can be hurt.
        e.onReceivedDamage.Add([this](float amount, bool) { amounts.push_back(amount); });
    }
};

class AbilityWorld {
  public:
    AbilityWorld() : headless(Options()) {
        PlayerEquipment::Reset();
        // The game's layer matrix, whatever an earlier test did to it.
        engine::Physics2D::ResetLayerCollisionMatrix();
        engine::LoadError error;
        EXPECT_TRUE(engine::Physics2D::LoadLayerCollisionSettings(error)) << error.ToString();
        engine::SettingsTable::Main().Set("isKeyboardAllowed", true);
        engine::Log::SetLevel(engine::LogLevel::Debug);  // the cast lines
    }
    ~AbilityWorld() {
        engine::Input::InjectReleaseAll();
        PlayerEquipment::Reset();
    }

    // Static, because the constructor calls it while the headless world is still to be built.
    static engine::HeadlessWorld::Options Options() {
        engine::HeadlessWorld::Options o;
        o.loadAssets = true;
        // Steps(3) is therefore 0.06 s, and Seconds(0.3f) is about 15 frames.
        o.frameTime = 0.02f;  // one physics step a frame
        return o;
    }

    engine::GameObject* Spawn(const std::string& templateName, engine::Vec2 at) {
        const engine::Template* t = engine::TemplateLibrary::Get(templateName);
        EXPECT_NE(t, nullptr) << templateName;
        // A missing template fails the test without stopping it, so the caller gets null and has
        // to check for it.
        return t ? engine::Instantiate(t, engine::Vec3(at), engine::Vec3{}) : nullptr;
    }

    /// The adventurer with these attribute base values (strength, agility, intelligence).
    PlayerOnScene* Adventurer(engine::Vec2 at = {}, float strength = 7, float agility = 3, float intelligence = 6) {
        engine::GameObject* go = Spawn("player/Adventurer", at);
        auto* player = go ? go->GetComponent<PlayerOnScene>() : nullptr;
        if (!player) return nullptr;
        PlayerStat& s = *player->stats;
        s.Strength.ModifyAttribute(StatModifier(strength, StatModifierType::Flat));
        s.Agility.ModifyAttribute(StatModifier(agility, StatModifierType::Flat));
        s.Intelligence.ModifyAttribute(StatModifier(intelligence, StatModifierType::Flat));
        // Runs after the three modifiers, so that the values it sets up already include them.
        s.SetUpPlayerInfo();
        headless.Step(1);
        return player;
    }

    /// An enemy tagged "Enemy" on the Enemy layer with 1000 health and no protection; dynamic bodies
    /// (mass, damping) can be pushed.
    EnemyStat* Enemy(engine::Vec2 at, bool dynamic = false, float mass = 60.0f, float drag = 8.0f,
                     const char* name = "Enemy") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag = "Enemy";
        go->SetLayer(engine::Layers::NameToLayer("Enemy"));
        go->transform().SetPosition(engine::Vec3(at));
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        // Forces do not move a kinematic body, so such an enemy stays where the test put it; tests
        // about pushes must ask for a dynamic one.
        body->SetBodyType(dynamic ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Kinematic);
        if (dynamic) {
            body->SetMass(mass);
            body->SetDrag(drag);
            // A push that is off centre would otherwise turn the box and change its reach.
            body->SetFreezeRotation(true);
        }
        // Reach is met by the edge and not the centre: an enemy at x = 1.0 begins at 0.75.
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.6f});
        auto* stat = go->AddComponent<EnemyStat>();
        // The maximum is raised first, so that the current value of 1000 is within it when set.
        stat->MaxHealth(1000.0f);
        stat->CurrentHealth(1000.0f);
        return stat;
    }

    Breakable* Jar(engine::Vec2 at) {
        engine::GameObject* go = engine::GameObject::Create("Jar");
        go->SetLayer(engine::Layers::NameToLayer("EnvObjects"));
        go->transform().SetPosition(engine::Vec3(at));
        // The jar gets a collider but no rigid body, so nothing pushes it away.
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.5f});
        return go->AddComponent<Breakable>();
    }

    // The position is the centre and the size is the full extent, so a wall 0.4 wide reaches 0.2
    // to each side.
    engine::GameObject* Wall(engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* go = engine::GameObject::Create("Wall");
        go->SetLayer(engine::Layers::NameToLayer("Wall"));
        go->transform().SetPosition(engine::Vec3(at));
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    /// Turns the adventurer to face `dir` (a short keyboard walk), then stands still.
    void Face(engine::Vec2 dir) {
        // Two steps of input set the facing and the empty value then stops the walk. The
        // adventurer ends slightly away from where he was, so read At after this call when
        // distances matter.
        engine::InputActions::InjectValue("Move", dir);
        headless.Step(2);
        engine::InputActions::InjectValue("Move", {});
        headless.Step(1);
    }

    template <typename T = ActiveAbility>
    static T* Get(const std::string& name) {
        // The pointer is to the database's own asset, shared by later lookups, and not a copy for
        // this test.
        T* found = engine::AssetDatabase::Get<T>("abilities/" + name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void Seconds(float s) { headless.StepSeconds(s); }
    void Steps(int n) { headless.Step(n); }

    engine::HeadlessWorld headless;
};

// Drops z, since the tests compare positions in the plane only.
inline engine::Vec2 At(const engine::Component& c) {
    const engine::Vec3 p = c.transform().position();
    return {p.x, p.y};
}

}  // namespace abilitytest
