/*
 * Places a room against its parent and decides which rooms near the adventurer are awake. A parent
 * draws a door with GenerateNextDoor and gives its spawn position; the child made there aligns
 * itself with MatchTheDoor and is tested with CheckOverlapping. The prevRoom and NextRooms links
 * form the tree that Start and ActivateRooms read, so prevRoom has to be set before Start runs.
 */
#include "dungeon/PhysicalRoom.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include <string>
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layers.h"

REGISTER_COMPONENT(PhysicalRoom);

void PhysicalRoom::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("roomType", roomType);
    v("layerMask", layerMask);
    v("boxCollider", boxCollider);
}

void PhysicalRoom::CollectDoors() {
    doors = gameObject().GetComponentsInChildren<Door>(true);
}

void PhysicalRoom::Awake() {
    if (layerMask.value == 0) layerMask = engine::Layers::GetMask({"Door"});
    if (!boxCollider) boxCollider = gameObject().GetComponentInChildren<engine::BoxCollider2D>(true);
    // Doors collected earlier are kept, so CollectDoors may be called before Awake.
    if (doors.empty()) CollectDoors();
}

void PhysicalRoom::Start() {
    // Only the start room and the rooms joined to it are awake when play begins.
    PhysicalRoom* parent = prevRoom.Get();
    if (roomType != RoomType::Start && (!parent || parent->roomType != RoomType::Start))
        gameObject().SetActive(false);
}

bool PhysicalRoom::GenerateNextDoor() {
    if (doors.empty()) return false;
    const int n = static_cast<int>(doors.size());
    // No parent door to avoid, so every door is equally likely.
    if (PrevDoorDir == Door::Direction::None) {
        doorIndex = engine::Random::Range(0, n);
        NextDoorDir = doors[doorIndex]->direction;
        return true;
    }
    std::vector<int> copy(n);
    for (int i = 0; i < n; ++i) copy[i] = i;
    // Makes up to n draws with replacement, refusing the direction back to the parent and the one
    // chosen last time, so a repeated call tends to turn elsewhere. Refused indices leave copy.
    // With 4 doors and refused draws 0, 0, 2, 2, copy still holds 1 and 3; if all four were
    // refused it is empty and the call fails.
    for (int k = 0; k < n; ++k) {
        const int i = engine::Random::Range(0, n);
        const Door::Direction d = doors[i]->direction;
        if (d != PrevDoorDir && d != NextDoorDir) {
            doorIndex = i;
            NextDoorDir = d;
            return true;
        }
        copy.erase(std::remove(copy.begin(), copy.end(), i), copy.end());
    }
    if (copy.empty()) return false;
    // Taken without the direction test: it may face the parent.
    doorIndex = copy[engine::Random::Range(0, static_cast<int>(copy.size()))];
    NextDoorDir = doors[doorIndex]->direction;
    return true;
}

engine::Vec3 PhysicalRoom::GetNextRoomSpawnPosition() const {
    if (Door* d = GetnextDoor()) return d->GetSpawnPosition();
    return transform().position();
}

Door* PhysicalRoom::GetnextDoor() const {
    // doorIndex starts at 0, so before any draw this gives the first door; a room without doors
    // gives null.
    if (doorIndex < 0 || doorIndex >= static_cast<int>(doors.size())) return nullptr;
    return doors[doorIndex];
}

bool PhysicalRoom::MatchTheDoor(Door::Direction direction) {
    // A child joined through its parent's door needs a door facing the opposite way. PrevDoorDir
    // is set even when no such door exists and the call returns false.
    PrevDoorDir = Door::Opposite(direction);
    std::vector<Door*> facing;
    for (Door* d : doors)
        if (d->direction == PrevDoorDir) facing.push_back(d);
    if (facing.empty()) return false;
    Door* chosen = facing[engine::Random::Range(0, static_cast<int>(facing.size()))];
    chosen->SetState(Door::State::door);
    _prevDoor = chosen;
    const engine::Vec3 room = transform().position();
    const engine::Vec3 door = chosen->transform().position();
    // Moves the room back by the door's offset, so the door lands where the room's origin was.
    // Room at x 10 with its door at x 14: the room goes to 6 and the door to 10.
    transform().SetPosition(room - (door - room));
    return true;
}

void PhysicalRoom::ConnectNextDoor() {
    if (Door* d = GetnextDoor()) d->SetState(Door::State::door);
}

bool PhysicalRoom::CheckOverlapping() const {
    engine::BoxCollider2D* box = boxCollider.Get();
    if (!box) return true;
    const engine::Vec2 scale = transform().lossyScale();
    const engine::Vec3 p = transform().position();
    const engine::Vec2 offset = box->offset();
    // The collider's offset and size are local, so both are scaled to world units; the query angle
    // is 0, which takes the room as unrotated.
    const engine::Vec2 centre{p.x + offset.x * scale.x, p.y + offset.y * scale.y};
    const engine::Vec2 size{box->size().x * scale.x * 1.3f, box->size().y * scale.y * 1.3f};
    // The room's own box lies in the mask and is found too, so one result means free. The factor
    // 1.3 adds 15 % on each side: a width of 10 is tested as 13, 1.5 more at either end.
    return engine::Physics2D::OverlapBoxAll(centre, size, 0.0f, layerMask).size() < 2;
}

void PhysicalRoom::DestroyRoom() {
    // Removed immediately instead of at the end of the frame, so a discarded room does not linger
    // while another is tried.
    engine::DestroyImmediate(&gameObject());
}

void PhysicalRoom::ActivateRooms() {
    std::string awake;
    const auto name = [](PhysicalRoom& r) {
        const engine::Vec3 p = r.transform().position();
        return r.gameObject().name + " (" + std::to_string(static_cast<int>(p.x)) + ", " +
               std::to_string(static_cast<int>(p.y)) + ")";
    };
    // The start room has no parent and goes straight to its children. This room is not woken here;
    // it is expected to be awake when entered.
    if (PhysicalRoom* parent = prevRoom.Get()) {
        for (auto& r : parent->NextRooms)
            if (r.Get() && r.Get() != this) r->gameObject().SetActive(false);
        if (PhysicalRoom* grand = parent->prevRoom.Get()) grand->gameObject().SetActive(false);
        parent->gameObject().SetActive(true);
        awake += " " + name(*parent);
    }
    for (auto& r : NextRooms)
        if (r.Get()) {
            r->gameObject().SetActive(true);
            awake += " " + name(*r);
        }
    engine::Log::Trace("PhysicalRoom: entered " + name(*this) + "; awake around it:" + (awake.empty() ? " none" : awake));
}
