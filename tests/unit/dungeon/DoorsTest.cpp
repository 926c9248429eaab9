/*
 * Checks door leaves, the two kinds of fight lock, see-through sprites, the level banner and the
 * lighting of a room on entry, in small scenes built by hand. The touch tests call the trigger
 * handlers directly with a body's collider, while the lock tests move, add or destroy bodies and
 * let the world step until the lock notices. Effects that leave the object under test are caught
 * by two helpers: Leaf records the pushes on the player, and CountingMap counts the calls to show
 * and hide the minimap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dungeon/DoorManager.h"
#include "dungeon/DoorVisual.h"
#include "dungeon/DoorsController.h"
#include "dungeon/DungeonName.h"
#include "dungeon/DynamicIcon.h"
#include "dungeon/PhysicalRoom.h"
#include "engine/render/Light2D.h"
#include "dungeon/Transparent.h"
#include "engine/render/SpriteRenderer.h"
#include "dungeon/MinimapLink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Layers.h"
#include "engine/testing/HeadlessWorld.h"
#include "player/PlayerMovement.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Layer and tag are set separately; the player bodies are the ones here that get a tag, and the
// others stay untagged.
GameObject* Body(const char* name, const char* layer, Vec3 at, const char* tag = "Untagged") {
    GameObject* g = GameObject::Create(name);
    g->tag = tag;
    g->SetLayer(engine::Layers::NameToLayer(layer));
    g->transform().SetPosition(at);
    g->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    return g;
}

// A leaf at (0, 0) leading up into a room whose target is (0, 3), with its two looks.
struct Leaf {
    GameObject* object = GameObject::Create("Leaf");
    DoorVisual* leaf;
    GameObject *shut, *open, *target;
    std::vector<std::pair<Vec2, float>> pushes;
    // Kept so that the destructor can take the handler off the static event.
    engine::Event<Vec2, float>::Token token;

    // Passing false keeps the local position, so the leaf lands at the parent's origin until a
    // test moves it.
    explicit Leaf(engine::Transform* parent = nullptr) {
        if (parent) object->transform().SetParent(parent, false);
        object->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        shut = GameObject::Create("Shut", &object->transform());
        open = GameObject::Create("Open", &object->transform());
        target = GameObject::Create("Target", &object->transform());
        target->transform().SetLocalPosition({0, 3, 0});
        // The leaf starts with its shut look, matching a door nobody has touched.
        open->SetActive(false);
        leaf = object->AddComponent<DoorVisual>();
        leaf->ClosedDoor = shut;
        leaf->OpenDoor = open;
        leaf->RoomEnteringTarget = target;
        // The handler holds this pointer, so a Leaf must stay where it was built and unsubscribe
        // before it dies. The event is shared by all leaves, so a Leaf also records pushes caused
        // by another one living at the same time; tests with several leaves check each list before
        // the next leaf pushes.
        token = DoorVisual::playerPushed().Add([this](Vec2 d, float s) { pushes.emplace_back(d, s); });
    }
    ~Leaf() { DoorVisual::playerPushed().Remove(token); }
    // True when the open look has fully replaced the shut one; with both showing or both hidden it
    // is false.
    bool looksOpen() const { return open->activeSelf() && !shut->activeSelf(); }
};

// Registers for as long as it lives, so the counts cover exactly the test that declares it.
struct CountingMap : MinimapLink {
    int shown = 0, hidden = 0;
    CountingMap() { Register(this); }
    ~CountingMap() { Unregister(this); }
    void ShowMap() override { ++shown; }
    void HideMap() override { ++hidden; }
};

}  // namespace

TEST(DoorLeaf, OpensOnTouchAndCarriesThePlayerIn) {
    engine::HeadlessWorld hw;
    Leaf l;
    // Stands below the leaf while the target lies above it, so the player is coming in and gets
    // carried.
    GameObject* player = Body("Player", "Player", {0, -1, 0}, "Player");
    player->AddComponent<PlayerMovement>();
    l.leaf->OnTriggerEnter2D(*player->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(l.looksOpen());
    EXPECT_TRUE(l.leaf->_isOpen);
    ASSERT_EQ(l.pushes.size(), 1u);
    // From (0, -1) towards the target at (0, 3) the way is straight up, and the push has length 1,
    // so it is a direction and not the distance of 4.
    EXPECT_NEAR(l.pushes[0].first.x, 0.0f, 1e-5f);
    EXPECT_NEAR(l.pushes[0].first.y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(l.pushes[0].second, 1.1f);
    // The adventurer's own movement takes the walk.
    ASSERT_NE(player->GetComponent<PlayerMovement>(), nullptr);
    EXPECT_TRUE(player->GetComponent<PlayerMovement>()->IsLockPlayerControll());
    // Touching an open leaf again does nothing more.
    l.leaf->OnTriggerEnter2D(*player->GetComponent<engine::Collider2D>());
    EXPECT_EQ(l.pushes.size(), 1u);
    // Something that is not the player opens nothing.
    Leaf other;
    GameObject* rat = Body("Rat", "Enemy", {0, -1, 0});
    other.leaf->OnTriggerEnter2D(*rat->GetComponent<engine::Collider2D>());
    EXPECT_FALSE(other.leaf->_isOpen);
}

TEST(DoorLeaf, TouchedFromTheRoomItLeadsToItOpensWithoutCarryingBack) {
    engine::HeadlessWorld hw;
    Leaf l;
    // At y = 1 the player is already on the target's side of the leaf, so the door opens but there
    // is nowhere to carry to.
    GameObject* player = Body("Player", "Player", {0, 1, 0}, "Player");
    l.leaf->OnTriggerEnter2D(*player->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(l.looksOpen());
    EXPECT_TRUE(l.pushes.empty());
}

TEST(DoorLeaf, FollowsItsStateTable) {
    engine::HeadlessWorld hw;
    GameObject* player = Body("Player", "Player", {0, -1, 0}, "Player");
    // One collider serves both leaves, since the handler is called directly and the body never has
    // to move.
    auto& touch = *player->GetComponent<engine::Collider2D>();

    // Never opened: shut while blocked, shut but usable after Restore.
    Leaf never;
    never.leaf->Close();
    // A blocked leaf ignores the touch altogether: no open look and no push.
    never.leaf->OnTriggerEnter2D(touch);
    EXPECT_FALSE(never.looksOpen());
    EXPECT_TRUE(never.pushes.empty());
    never.leaf->Restore();
    // A frame passes so that a component removed by Restore would really be gone at the next
    // check; an unopened leaf has to keep its own.
    hw.Step();
    ASSERT_NE(never.object->GetComponent<DoorVisual>(), nullptr);
    EXPECT_FALSE(never.looksOpen());
    never.leaf->OnTriggerEnter2D(touch);
    EXPECT_TRUE(never.looksOpen());
    EXPECT_EQ(never.pushes.size(), 1u);

    // Opened before the fight: shut by Close, open for good after Restore.
    Leaf opened;
    opened.leaf->OnTriggerEnter2D(touch);
    // Close hides the open look, but the leaf must still remember that it was opened, since
    // Restore acts on that.
    opened.leaf->Close();
    EXPECT_FALSE(opened.looksOpen());
    EXPECT_TRUE(opened.leaf->_isBlocked);
    opened.leaf->Restore();
    hw.Step();
    EXPECT_TRUE(opened.looksOpen());
    EXPECT_FALSE(opened.object->GetComponent<engine::Collider2D>()->enabled());
    // Looked up through the object, because the leaf pointer is no longer valid once Restore has
    // removed the component. With the collider off as well, the door can't be touched or blocked
    // again.
    EXPECT_EQ(opened.object->GetComponent<DoorVisual>(), nullptr);
}

TEST(FightLock, ShutsOnlyWithPlayerAndEnemyInsideAndOpensTheStepAfterTheLastEnemy) {
    engine::HeadlessWorld hw;
    CountingMap map;
    GameObject* room = GameObject::Create("Room");
    auto* manager = room->AddComponent<DoorManager>();
    // Within this area (2, 1) and (0, 0) count as inside the room, and the player's first place at
    // (0, -20) as outside.
    manager->width = 10;
    manager->height = 8;
    Leaf l(&room->transform());
    l.object->transform().SetLocalPosition({0, -4, 0});

    GameObject* enemy = Body("Rat", "Enemy", {2, 1, 0});
    GameObject* player = Body("Player", "Player", {0, -20, 0}, "Player");
    hw.StepSeconds(0.1f);
    EXPECT_FALSE(l.leaf->_isBlocked);  // an enemy alone shuts nothing

    player->transform().SetPosition({0, 0, 0});
    hw.StepSeconds(0.1f);
    EXPECT_TRUE(l.leaf->_isBlocked);
    EXPECT_FALSE(l.looksOpen());
    // Several frames have passed since the room shut, so a count of 1 shows that the map is hidden
    // on the change and not on each step.
    EXPECT_EQ(map.hidden, 1);
    EXPECT_EQ(map.shown, 0);

    // Removed at once, so the enemy is already gone when the next step looks for it.
    engine::DestroyImmediate(enemy);
    hw.StepSeconds(0.1f);
    EXPECT_FALSE(l.leaf->_isBlocked);
    EXPECT_EQ(map.shown, 1);
    EXPECT_EQ(room->GetComponent<DoorManager>(), nullptr);  // its work is done
}

TEST(FightLock, KeepsWatchingAnEmptyRoomUntilEnemiesAppear) {
    engine::HeadlessWorld hw;
    GameObject* room = GameObject::Create("Room");
    auto* manager = room->AddComponent<DoorManager>();
    manager->width = 10;
    manager->height = 8;
    Leaf l(&room->transform());
    Body("Player", "Player", {0, 0, 0}, "Player");
    hw.StepSeconds(0.2f);
    EXPECT_FALSE(l.leaf->_isBlocked);
    // An empty room isn't a finished fight: the manager removes itself after the enemies have been
    // beaten, not while none have come yet.
    ASSERT_NE(room->GetComponent<DoorManager>(), nullptr);
    Body("Spawned", "Enemy", {-3, 2, 0});
    hw.StepSeconds(0.1f);
    EXPECT_TRUE(l.leaf->_isBlocked);
}

TEST(BarrierDoors, StandWhileEnemiesAreNearAndTouchTheMinimapOnlyOnChanges) {
    engine::HeadlessWorld hw;
    CountingMap map;
    GameObject* room = GameObject::Create("Room");
    GameObject* barrier = Body("Barrier", "Wall", {0, -4, 0});
    auto* lock = room->AddComponent<DoorsController>();
    lock->doors = {barrier};
    // The barrier itself is on the Wall layer and so isn't taken for an enemy.
    lock->whatIsEnemy = engine::Layers::GetMask({"Enemy"});
    lock->width = 5.0f;
    int changes = 0;
    lock->onDoorChanged.Add([&](DoorsController& sender) {
        EXPECT_EQ(&sender, lock);
        ++changes;
    });
    auto* collider = barrier->GetComponent<engine::BoxCollider2D>();
    auto* look = barrier->AddComponent<engine::SpriteRenderer>();

    // The barrier was built with its collider on. The controller's first look turns it off without
    // reporting a change, so the count starts with the first real fight.
    hw.StepSeconds(0.1f);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(look->enabled()) << "an open barrier is not drawn";
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(map.shown, 0) << "a quiet room leaves the minimap to others";

    GameObject* enemy = Body("Rat", "Enemy", {1, 1, 0});
    hw.StepSeconds(0.2f);
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(look->enabled());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(map.hidden, 1);

    engine::DestroyImmediate(enemy);
    hw.StepSeconds(0.2f);
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(map.shown, 1);
}

TEST(SeeThrough, ThePlayerBehindAnObjectFadesItsSpriteOnly) {
    engine::HeadlessWorld hw;
    GameObject* pillar = GameObject::Create("Pillar");
    auto* sprite = pillar->AddComponent<engine::SpriteRenderer>();
    // The component sits on a child area, while the sprite that fades belongs to the parent.
    GameObject* area = GameObject::Create("Area", &pillar->transform());
    auto* see = area->AddComponent<Transparent>();
    hw.Step();
    GameObject* player = Body("Player", "Player", {0, 0, 0}, "Player");
    GameObject* rat = Body("Rat", "Enemy", {0, 0, 0});
    see->OnTriggerEnter2D(*rat->GetComponent<engine::Collider2D>());
    // The enemy overlaps in the same way as the player, yet the sprite stays opaque.
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
    see->OnTriggerEnter2D(*player->GetComponent<engine::Collider2D>());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
    see->OnTriggerExit2D(*player->GetComponent<engine::Collider2D>());
    EXPECT_EQ(sprite->color, engine::Color(1, 1, 1, 1));
}

TEST(LevelBanner, ShowsForItsTimeThenGoes) {
    engine::HeadlessWorld hw;
    GameObject* banner = GameObject::Create("Banner");
    GameObject* tab = GameObject::Create("Tab", &banner->transform());
    tab->SetActive(false);
    auto* name = banner->AddComponent<DungeonName>();
    name->DisplayTab = tab;
    name->DisplayName();
    EXPECT_TRUE(tab->activeSelf());
    // The banner must last beyond 1.5 s and be gone by about 2.1 s.
    hw.StepSeconds(1.5f);
    EXPECT_TRUE(tab->activeSelf());
    // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
    engine::Ref<GameObject> gone = banner;
    hw.StepSeconds(0.6f);
    EXPECT_FALSE(gone) << "the banner's object is removed";
}

TEST(RoomEntry, WakesTheRoomsAroundAndFadesTheLightUpThenDown) {
    engine::HeadlessWorld hw;
    auto* parent = GameObject::Create("Parent")->AddComponent<PhysicalRoom>();
    parent->roomType = RoomType::Start;  // so the room beside it stays awake
    auto* room = GameObject::Create("Room")->AddComponent<PhysicalRoom>();
    auto* child = GameObject::Create("Child")->AddComponent<PhysicalRoom>();
    // Links the rooms in a row, Parent to Room to Child, in both directions, so that entering the
    // middle one can find its neighbours either way.
    room->SetPreviousRoom(parent);
    parent->SetNextRoom(room);
    child->SetPreviousRoom(room);
    room->SetNextRoom(child);
    // Put to sleep so that being awake after the entry can be credited to the trigger.
    child->gameObject().SetActive(false);
    GameObject* entry = GameObject::Create("Entry", &room->transform());
    auto* light = GameObject::Create("Light", &room->transform())->AddComponent<engine::Light2D>();
    auto* icon = entry->AddComponent<DynamicIcon>();
    icon->_roomLight = light;
    hw.Step();
    EXPECT_FLOAT_EQ(light->intensity, 0.0f);

    GameObject* player = Body("Player", "Player", {0, 0, 0}, "Player");
    icon->OnTriggerEnter2D(*player->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(child->gameObject().activeSelf());
    icon->OnTriggerExit2D(*player->GetComponent<engine::Collider2D>());  // waits for the fade up
    // The exit came in the same frame as the entry, yet the light still has to climb to 1.4 within
    // 14 frames. Ten frames later it has to be between 0.55 and 0.7, so the fade down follows the
    // fade up and doesn't cut it short.
    hw.Step(14);
    EXPECT_GE(light->intensity, 1.4f - 1e-4f);
    hw.Step(10);
    EXPECT_LE(light->intensity, 0.7f + 1e-4f);
    EXPECT_GT(light->intensity, 0.55f);
}
