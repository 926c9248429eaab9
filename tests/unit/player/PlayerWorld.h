/*
 * Sets up and tears down the surroundings of a player test. Constructing a PlayerWorld starts the
 * headless engine and puts static state that outlives a world back to known values; its destructor
 * lets go of injected input and clears the equipment. A test then spawns templates or dummies,
 * changes input, settings or equipment, and moves time on with Steps or Seconds. TestWeapon
 * records the blows it is asked to strike, so attack timing can be read from its fields.
 */
#pragma once
// A headless world with the real adventurer template, dummies and walls, for the player tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/SettingsTable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventSystem.h"
#include "items/EquipmentItem.h"
#include "items/ItemLinks.h"
#include "player/EquipmentAnimationHandler.h"
#include "player/PlayerAttack.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerFX.h"
#include "player/PlayerMovement.h"
#include "player/PlayerOnScene.h"
#include "player/PlayerSkin.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"

// A weapon for the tests: its kind, its layer, and a count of its strikes.
class TestWeapon : public EquipmentItem {
  public:
    explicit TestWeapon(AttackType kind = AttackType::Melee,
                        EAttackAnimationType layer = EAttackAnimationType::MeleOneHand)
        : _kind(kind) {
        equipmentType = EquipmentType::Weapon;
        AttackAnimationType = layer;
        itemName = "Test weapon";
    }
    // The kind given at construction is reported unchanged; the attack tests use it to choose
    // between attack and cast speed, and None to have the attack refused.
    AttackType Echo() override { return _kind; }
    // Deals no damage, just notes the call. The game time is stored so that a test can subtract
    // its own start time and get the delay of the blow.
    void Attack(float physical, float magic) override {
        ++strikes;
        strikeTime = engine::Time::time;
        lastPhysical = physical;
        lastMagic = magic;
    }
    int strikes = 0;
    // Stays at -1 until the first strike; later strikes overwrite it, as they do the damage values
    // below.
    float strikeTime = -1.0f;
    float lastPhysical = 0.0f, lastMagic = 0.0f;

  private:
    AttackType _kind;
};

class PlayerWorld {
  public:
    /// With `assets`, the catalogue's data assets too.
    explicit PlayerWorld(bool assets = false) : headless(Options(assets)) {
        // Equipment, collision matrix and settings are reached through static calls, so without
        // these lines a test could begin with an earlier test's weapon, passable enemies or
        // keyboard mode. The engine is already running here, since members are built before the
        // body.
        PlayerEquipment::Reset();
        engine::Physics2D::ResetLayerCollisionMatrix();
        Keyboard(false);
    }
    ~PlayerWorld() {
        engine::Input::InjectReleaseAll();
        PlayerEquipment::Reset();
    }

    // Static because it runs in the constructor's initialiser list, before the world's own member
    // exists.
    static engine::HeadlessWorld::Options Options(bool assets) {
        engine::HeadlessWorld::Options o;
        o.loadAssets = assets;
        o.frameTime = 0.02f;  // one physics step a frame keeps the arithmetic of the tests plain
        return o;
    }

    static void Keyboard(bool on) { engine::SettingsTable::Main().Set("isKeyboardAllowed", on); }

    // An unknown template is recorded as a test failure and gives null; it does not end the test,
    // so callers have to cope with the null.
    engine::GameObject* Spawn(const char* templateName, engine::Vec2 at) {
        const engine::Template* t = engine::TemplateLibrary::Get(templateName);
        EXPECT_NE(t, nullptr) << templateName;
        return t ? engine::Instantiate(t, engine::Vec3(at), engine::Vec3{}) : nullptr;
    }

    /// The adventurer at `at` with its vitals full (attribute points 3 each: 25 stamina).
    PlayerOnScene* Adventurer(engine::Vec2 at = {}) {
        engine::GameObject* go = Spawn("player/Adventurer", at);
        auto* player = go ? go->GetComponent<PlayerOnScene>() : nullptr;
        if (!player) return nullptr;
        PlayerStat& s = *player->stats;
        s.Strength.ModifyAttribute(StatModifier(3, StatModifierType::Flat));
        s.Agility.ModifyAttribute(StatModifier(3, StatModifierType::Flat));
        s.Intelligence.ModifyAttribute(StatModifier(3, StatModifierType::Flat));
        // Comes after the three attribute changes, so that the vitals are filled to the raised
        // maximums.
        s.SetUpPlayerInfo();
        // One frame has already run when the test receives the adventurer.
        headless.Step(1);
        return player;
    }

    /// An enemy dummy: kinematic, tagged "Enemy" on the Enemy layer, with statistics.
    EnemyStat* Dummy(engine::Vec2 at, const char* name = "Dummy") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag = "Enemy";
        go->SetLayer(engine::Layers::NameToLayer("Enemy"));
        go->transform().SetPosition(engine::Vec3(at));
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.6f});
        auto* stat = go->AddComponent<EnemyStat>();
        // High enough to survive a test's blows, and a round number to compare health with.
        stat->MaxHealth(1000.0f);
        return stat;
    }

    /// A wall box centred at `at`.
    engine::GameObject* Wall(engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* go = engine::GameObject::Create("Wall");
        go->SetLayer(engine::Layers::NameToLayer("Wall"));
        go->transform().SetPosition(engine::Vec3(at));
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    // At 0.02 s a frame, 0.1 s is about five steps.
    void Seconds(float s) { headless.StepSeconds(s); }
    void Steps(int n) { headless.Step(n); }

    // Public so that tests can also read its log and feed its random source.
    engine::HeadlessWorld headless;
};

// Returns a copy without z, so a position saved before a walk stays as it was while the adventurer
// moves on.
inline engine::Vec2 At(const engine::Component& c) {
    const engine::Vec3 p = c.transform().position();
    return {p.x, p.y};
}
