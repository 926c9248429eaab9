/*
 * Gives item tests one object that builds the world, puts a player in it and answers the links
 * through which items reach the rest of the game. The constructor registers the object with each
 * link and the destructor removes it, so the links hold only during its lifetime. A test steers
 * the answers by writing plain fields such as facing, locked or inventorySize, runs the item code,
 * and then reads what happened from inventory, shakes, sounds or the hits stored in each Dummy.
 */
#pragma once
// A headless world with the shipped data, an adventurer, and stand-ins for what the player, the inventory,
// the screen shaker and the sounds give the items.
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Layers.h"
#include "engine/testing/HeadlessWorld.h"
#include "items/FacingLink.h"
#include "items/HudLink.h"
#include "items/InventoryLink.h"
#include "items/Item.h"
#include "items/ItemSoundLink.h"
#include "items/TargetLockLink.h"
#include "items/WeaponDrawingLink.h"
#include "stats/CameraLink.h"
#include "stats/CharacterStat.h"
#include "stats/IDamaged.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

// Something weapons can hit: records each hit and takes no damage itself unless asked.
class Dummy : public CharacterStat, public IDamaged {
  public:
    struct Hit {
        float physical, magic;
        bool crit;
    };
    // Passes on as a hit that is not critical, so both forms end up in the same record.
    bool TakeDamage(float phy, float mag) override { return TakeDamage(phy, mag, false); }
    // Stores the amounts as they arrive and reports true each time, without touching health.
    // Declaring these two overrides hides the other TakeDamage overloads of CharacterStat, which
    // the using line below makes visible again.
    bool TakeDamage(float phy, float mag, bool crit) override {
        hits.push_back({phy, mag, crit});
        return true;
    }
    using CharacterStat::TakeDamage;
    std::vector<Hit> hits;
};

// Stands in for the adventurer's parts, the inventory, the camera, the display and the sounds, registered as
// their links while the world lives.
class ItemsWorld : public PlayerLocator,
                   public InventoryLink,
                   public FacingLink,
                   public TargetLockLink,
                   public WeaponDrawingLink,
                   public CameraLink,
                   public HudLink,
                   public ItemSoundLink {
  public:
    // Static because the constructor calls it to build headless, before the other members of the
    // object have been initialised.
    static engine::HeadlessWorld::Options Shipped() {
        engine::HeadlessWorld::Options o;
        o.loadAssets = true;
        o.freshAssets = true;
        return o;
    }

    ItemsWorld() : headless(Shipped()) {
        // The links are registered before the player is created. Until player is assigned further
        // down, Player() returns null, so code that runs during creation can meet a world without
        // an adventurer.
        PlayerLocator::Register(this);
        InventoryLink::Register(this);
        FacingLink::Register(this);
        TargetLockLink::Register(this);
        WeaponDrawingLink::Register(this);
        CameraLink::Register(this);
        HudLink::Register(this);
        ItemSoundLink::Register(this);

        engine::GameObject* go = engine::GameObject::Create("Player");
        go->tag = "Player";
        go->SetLayer(engine::Layers::NameToLayer("Player"));
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        player = go->AddComponent<PlayerStat>();
        // Derived maxima from attributes of 0 (without a first recalculation they are 0 and the adventurer
        // dies).
        for (CharacterAttribute* a : std::initializer_list<CharacterAttribute*>{
                 &player->Strength, &player->Agility, &player->Intelligence})
            a->ModifyAttribute(StatModifier(0.0f, StatModifierType::Flat));
        // Has to follow the recalculation above, so that the player is set up from the derived
        // maxima and not from zeros.
        player->SetUpPlayerInfo();
    }
    ~ItemsWorld() override {
        // A destructor's body runs before its members are destroyed, so the links are already
        // removed when headless takes the world down.
        PlayerLocator::Unregister(this);
        InventoryLink::Unregister(this);
        FacingLink::Unregister(this);
        TargetLockLink::Unregister(this);
        WeaponDrawingLink::Unregister(this);
        CameraLink::Unregister(this);
        HudLink::Unregister(this);
        ItemSoundLink::Unregister(this);
    }

    // Clearing hasPlayer lets a test act as if there were no adventurer, while its own player
    // pointer stays usable.
    PlayerStat* Player() override { return hasPlayer ? player : nullptr; }
    bool AddItem(Item* item) override {
        // A full inventory refuses the item and leaves the list unchanged: with the default size
        // of 30, the 31st item returns false. Setting the size to 0 makes every call fail.
        if (static_cast<int>(inventory.size()) >= inventorySize) return false;
        inventory.push_back(item);
        return true;
    }
    engine::Vec2 GetDirection() override { return facing; }
    // The collider is added above with a radius and no offset, so the object's position serves as
    // its centre.
    engine::Vec2 GetPlayerColliderCenter() override {
        const engine::Vec3 p = player->transform().position();
        return engine::Vec2{p.x, p.y};
    }
    bool IsLocked() override { return locked; }
    engine::Vec2 Direction() override { return lockDirection; }
    float Distance() override { return lockDistance; }
    int PreviousSwingIndex() override { return swingIndex; }
    void ShakeScreen(float time, float power) override { shakes.push_back({time, power}); }
    void ZoomCameraIn() override {}
    void HideHud() override { ++hudHidden; }
    void Play(const std::string& name) override { sounds.push_back(name); }

    template <typename T>
    T* Asset(const std::string& name) {
        T* found = engine::AssetDatabase::Get<T>(name);
        // gtest's ASSERT macros work only in functions returning void, so a missing asset is
        // recorded as a failure here and null still goes back to the caller.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A target at (x, y) on the layer, with a collider of that radius; a body when asked.
    Dummy* Target(float x, float y, int layer = engine::Layers::NameToLayer("Enemy"), bool body = false,
                  float radius = 0.3f) {
        engine::GameObject* go = engine::GameObject::Create("Target");
        go->SetLayer(layer);
        go->transform().SetPosition(engine::Vec3{x, y, 0.0f});
        if (body) go->AddComponent<engine::Rigidbody2D>();
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        // Returned as a plain pointer to a component of the new object; the caller does not delete
        // it.
        return go->AddComponent<Dummy>();
    }

    // First among the members, so it is built before the others and destroyed after them. The
    // player and the targets live in this world, and pointers to them must not be used once it is
    // gone.
    engine::HeadlessWorld headless;
    PlayerStat* player = nullptr;
    bool hasPlayer = true;
    std::vector<Item*> inventory;
    int inventorySize = 30;
    engine::Vec2 facing{1.0f, 0.0f};
    // The three lock values are simply what the test sets. They are not worked out from any target
    // in the world, so a test that wants them to agree with a Dummy's position has to fill them in
    // itself.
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
