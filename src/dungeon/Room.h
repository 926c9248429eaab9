#pragma once
#include <array>

#include "dungeon/RoomType.h"

/// One record of the room tree: its kind and up to three child rooms in the order they were attached.
/// Records are owned by the graph's list; the child pointers stay valid as long as that list does.
class Room {
  public:
    static constexpr int MAX_NEXT_ROOMS = 3;

    explicit Room(RoomType type) : _type(type) {}

    int index = 0;
    RoomType _type;
    std::array<Room*, MAX_NEXT_ROOMS> _nextRoom{};
    int count = 0;

    /// Attaches `next` as child number `count`. A record that already has three children (or a null
    /// child) refuses, logs why and returns false.
    bool AddNextRoom(Room* next);
};
