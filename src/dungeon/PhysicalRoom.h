#pragma once
#include <vector>

#include "dungeon/Door.h"
#include "dungeon/RoomType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayerMask.h"

/// The root of a placed room: its doors, its place in the room tree and its bounding box in "Door".
class PhysicalRoom : public engine::Component {
  public:
    EH_COMPONENT(PhysicalRoom)

    int id = 0;
    RoomType roomType = RoomType::Normal;
    std::vector<Door*> doors;  // every Door below the room, collected when it is created
    std::vector<engine::Ref<PhysicalRoom>> NextRooms;
    Door::Direction NextDoorDir = Door::Direction::None;
    Door::Direction PrevDoorDir = Door::Direction::None;
    int doorIndex = 0;
    engine::LayerMask layerMask;
    engine::Ref<PhysicalRoom> prevRoom;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    /// Chooses the door for the next child; false when none is available.
    bool GenerateNextDoor();
    engine::Vec3 GetNextRoomSpawnPosition() const;
    /// Joins this room, created at a parent's spawn point, by a door facing back along `direction`.
    bool MatchTheDoor(Door::Direction direction);
    void ConnectNextDoor();
    Door* GetnextDoor() const;
    /// True when no other room's box lies within 15 % of this room's size.
    bool CheckOverlapping() const;
    PhysicalRoom* GetPreviousRoom() const { return prevRoom.Get(); }
    void SetPreviousRoom(PhysicalRoom* room) { prevRoom = room; }
    void SetNextRoom(PhysicalRoom* room) { NextRooms.emplace_back(room); }
    void DestroyRoom();
    /// On entry: this room, its parent and its children awake; siblings and grandparent asleep.
    void ActivateRooms();
    /// The door through which this room joins its parent (null for the start room).
    Door* PrevDoor() const { return _prevDoor; }

    void CollectDoors();
    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    Door* _prevDoor = nullptr;
};
