/*
 * Checks how SpawnLogic joins rooms into a level: which door a child takes, where it lands, when a
 * spot is refused and what happens when no door fits. The joining tests build small templates from
 * text maps, place a start room with SpawnRoom, pick its next door with GenerateNextDoor and hand
 * child templates to SpawnedRoom, which also leaves a next door chosen on the child. Where the
 * outcome depends on chance the draws are scripted, so changing the number or order of draws can
 * break a test even if the layout stays valid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomFixture.h"
#include "dungeon/Door.h"
#include "dungeon/PhysicalRoom.h"
#include "dungeon/SpawnLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Layers.h"
#include "engine/testing/HeadlessWorld.h"

using engine::Vec3;
using Dir = Door::Direction;

namespace {

// Maps named after the walls their doors are in.
const std::vector<std::string> kRight = {"######", "#....#", "#....D", "#....D", "#....#", "######"};
// Like kRight, these maps are 6 by 6 with each door in the middle of its wall, so rooms joined by
// opposite doors line up on one axis.
const std::vector<std::string> kLeft = {"######", "#....#", "D....#", "D....#", "#....#", "######"};
const std::vector<std::string> kTopRight = {"##DD##", "#....#", "#....D", "#....D", "#....#", "######"};
const std::vector<std::string> kLeftBot = {"######", "#....#", "D....#", "D....#", "#....#", "##DD##"};
const std::vector<std::string> kRightBot = {"######", "#....#", "#....D", "#....D", "#....#", "##DD##"};
const std::vector<std::string> kTopLeftRight = {"##DD##", "#....#", "D....D", "D....D", "#....#", "######"};
const std::vector<std::string> kTop = {"##DD##", "#....#", "#....#", "#....#", "#....#", "######"};

// Members are initialised in the order they are declared, so object must stay above logic, which
// is added to it.
struct Placer {
    engine::GameObject* object = engine::GameObject::Create("Generator");
    SpawnLogic* logic = object->AddComponent<SpawnLogic>();
};

int LiveRooms() {
    int n = 0;
    for (auto* g : engine::GameObject::FindGameObjectsWithTag("Untagged"))
        if (g->GetComponent<PhysicalRoom>() && !g->IsDestroying()) ++n;
    return n;
}

// Only x and y are compared; a difference in z goes unnoticed.
void ExpectAt(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

}  // namespace

TEST(Placement, RoomJoinsARightDoorByItsLeftDoorOnTheSpawnPoint) {
    engine::HeadlessWorld hw;
    Placer p;
    PhysicalRoom* parent = p.logic->SpawnRoom(AddRoom("R", kRight), Vec3{}, Dir::None);
    ASSERT_NE(parent, nullptr);
    ASSERT_TRUE(parent->GenerateNextDoor());
    EXPECT_EQ(parent->NextDoorDir, Dir::Right);
    const Vec3 spawn = parent->GetNextRoomSpawnPosition();

    PhysicalRoom* child = p.logic->SpawnedRoom(AddRoom("L", kLeft), parent);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->PrevDoorDir, Dir::Left);
    ASSERT_NE(child->PrevDoor(), nullptr);
    ExpectAt(child->PrevDoor()->transform().position(), spawn);
    EXPECT_EQ(child->PrevDoor()->_state, Door::State::door);
    EXPECT_EQ(parent->GetnextDoor()->_state, Door::State::door);
    EXPECT_EQ(child->GetPreviousRoom(), parent);
    ASSERT_EQ(parent->NextRooms.size(), 1u);
    EXPECT_EQ(parent->NextRooms[0].Get(), child);
    // The parent's door centre is 2.5 from its middle, the spawn point 7 beyond that at 9.5, and
    // the child's left door 2.5 from the child's middle, so the child stands at 9.5 + 2.5 = 12.
    ExpectAt(child->transform().position(), Vec3{12, 0, 0});
}

TEST(Placement, ClearanceIsFifteenPercentOfTheRoomsSize) {
    engine::HeadlessWorld hw;
    struct Case {
        float gap;
        bool fits;
    };
    // Fifteen percent of the width of 10 is 1.5, so a gap of 1.4 is refused and one of 1.6
    // accepted.
    for (const Case& c : {Case{1.4f, false}, Case{1.6f, true}}) {
        std::vector<PhysicalRoom*> rooms;
        for (float x : {0.0f, 10.0f + c.gap}) {
            engine::GameObject* g = engine::GameObject::Create("Box");
            g->transform().SetPosition(Vec3{x, 0, 0});
            g->SetLayer(engine::Layers::NameToLayer("Door"));
            auto* box = g->AddComponent<engine::BoxCollider2D>();
            box->SetSize({10, 8});
            box->SetIsTrigger(true);
            auto* room = g->AddComponent<PhysicalRoom>();
            room->boxCollider = box;
            rooms.push_back(room);
        }
        // CheckOverlapping answers true when the room is clear of others, the reverse of what its
        // name suggests.
        EXPECT_EQ(rooms[1]->CheckOverlapping(), c.fits) << c.gap;
        // Both boxes go at once, or the first pair would still stand where the second pair is put.
        for (auto* r : rooms) engine::DestroyImmediate(&r->gameObject());
    }
}

TEST(Placement, SecondChildRetriesTheTakenDoorThenTakesAnother) {
    engine::HeadlessWorld hw;
    // Start: Right; first child joins by Left and keeps Bot; second child fails at Right (overlap),
    // the start takes Top, the child joins by Bot and keeps Left.
    hw.random().Push({1, 0, 1, 0, 0, 0, 0});
    Placer p;
    PhysicalRoom* start = p.logic->SpawnRoom(AddRoom("TR", kTopRight), Vec3{}, Dir::None);
    ASSERT_NE(start, nullptr);
    start->GenerateNextDoor();
    const engine::Template* child = AddRoom("LB", kLeftBot);
    PhysicalRoom* first = p.logic->SpawnedRoom(child, start);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->NextDoorDir, Dir::Bot);
    // Through Right this copy would land at (12, 0), on top of the first child; through Top it
    // lands at (0, 12) instead.
    PhysicalRoom* second = p.logic->SpawnedRoom(child, start);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->PrevDoorDir, Dir::Bot);
    EXPECT_EQ(second->NextDoorDir, Dir::Left);
    EXPECT_EQ(start->NextDoorDir, Dir::Top);
    ASSERT_EQ(start->NextRooms.size(), 2u);
    EXPECT_EQ(LiveRooms(), 3);  // the rejected copy is gone at once
    // Nothing left and nothing overdrawn together mean that exactly the seven scripted draws were
    // made.
    EXPECT_EQ(hw.random().Remaining(), 0u);
    EXPECT_EQ(hw.random().Overdrawn(), 0);
}

TEST(Placement, ARoomOutOfAttemptsPassesTheTemplateToItsParent) {
    engine::HeadlessWorld hw;
    // The middle room alternates Top and Right for four attempts, none of which a Top-only room can
    // take; the start then turns to its Bot door.
    hw.random().Push({0, 0, 2, 0, 2, 0, 2, 1, 0, 0});
    Placer p;
    PhysicalRoom* start = p.logic->SpawnRoom(AddRoom("RB", kRightBot), Vec3{}, Dir::None);
    ASSERT_NE(start, nullptr);
    start->GenerateNextDoor();
    PhysicalRoom* middle = p.logic->SpawnedRoom(AddRoom("TLR", kTopLeftRight), start);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->NextDoorDir, Dir::Right);
    // A room whose one door is at the top can join only a Bot door. The middle room has none, but
    // the start does.
    PhysicalRoom* last = p.logic->SpawnedRoom(AddRoom("Top", kTop), middle);
    ASSERT_NE(last, nullptr);
    // The parent can differ from the room passed in, so a caller must read it from the child.
    EXPECT_EQ(last->GetPreviousRoom(), start);
    EXPECT_EQ(start->NextDoorDir, Dir::Bot);
    EXPECT_TRUE(middle->NextRooms.empty());
    EXPECT_EQ(LiveRooms(), 3);
    EXPECT_EQ(hw.random().Remaining(), 0u);
    EXPECT_EQ(hw.random().Overdrawn(), 0);
}

TEST(Placement, NoAncestorTakingTheTemplateGivesNoRoom) {
    engine::HeadlessWorld hw;
    Placer p;
    PhysicalRoom* start = p.logic->SpawnRoom(AddRoom("R", kRight), Vec3{}, Dir::None);
    ASSERT_NE(start, nullptr);
    start->GenerateNextDoor();
    // The start has only a Right door and no previous room to pass the template on to, so the
    // search ends in null and must leave neither a room nor a link behind.
    EXPECT_EQ(p.logic->SpawnedRoom(AddRoom("Top", kTop), start), nullptr);
    EXPECT_EQ(LiveRooms(), 1);
    EXPECT_TRUE(start->NextRooms.empty());
}

TEST(Placement, EnteringARoomWakesItsParentAndChildrenOnly) {
    engine::HeadlessWorld hw;
    auto make = [](const char* name, PhysicalRoom* parent) {
        auto* room = engine::GameObject::Create(name)->AddComponent<PhysicalRoom>();
        if (parent) {
            room->SetPreviousRoom(parent);
            parent->SetNextRoom(room);
        }
        return room;
    };
    // The tree is A-B, B-C, B-D and C-E. Entering C keeps its parent B, C itself and its child E
    // on, and turns the grandparent A and the sibling D off.
    PhysicalRoom* a = make("A", nullptr);
    PhysicalRoom* b = make("B", a);
    PhysicalRoom* c = make("C", b);
    PhysicalRoom* d = make("D", b);
    PhysicalRoom* e = make("E", c);
    // B and E start off while A and D are left as created, so the call has to switch rooms on as
    // well as off.
    for (auto* r : {b, e}) r->gameObject().SetActive(false);
    c->ActivateRooms();
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_TRUE(c->gameObject().activeSelf());
    EXPECT_FALSE(d->gameObject().activeSelf());
    EXPECT_TRUE(e->gameObject().activeSelf());
}

TEST(Placement, EventTemplatesAreNeverUsedTwiceInALevel) {
    engine::HeadlessWorld hw;
    hw.log().Clear();
    const engine::Template* e5 = AddRoom("E5", kLeft, {{"id", 5}, {"roomType", "Event"}});
    const engine::Template* e6 = AddRoom("E6", kLeft, {{"id", 6}, {"roomType", "Event"}});
    const engine::Template* n7 = AddRoom("N7", kLeft, {{"id", 7}});
    Placer p;
    // An ordinary template may repeat.
    hw.random().Push({0, 0});
    EXPECT_EQ(p.logic->ChooseTemplate({n7}), n7);
    EXPECT_EQ(p.logic->ChooseTemplate({n7}), n7);
    // The second event draw lands on the used one and draws again.
    hw.random().Push({0, 0, 1});
    // The first call draws 0 and takes E5; the second draws 0, finds E5 used, then draws 1 and
    // takes E6.
    EXPECT_EQ(p.logic->ChooseTemplate({e5, e6}), e5);
    EXPECT_EQ(p.logic->ChooseTemplate({e5, e6}), e6);
    // A used-up pool gives up with a warning instead of drawing for ever.
    EXPECT_EQ(p.logic->ChooseTemplate({e5, e6}), nullptr);
    EXPECT_TRUE(hw.log().Contains("every event room of the pool is used"));
}
