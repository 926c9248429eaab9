#include "dungeon/Room.h"

#include <string>

#include "engine/core/Log.h"

bool Room::AddNextRoom(Room* next) {
    if (next == nullptr) {
        engine::Log::Warning("Room " + std::to_string(index) + " was given no next room to attach");
        return false;
    }
    if (count >= MAX_NEXT_ROOMS) {
        // A fourth door does not exist on any room template; the placer would lose the child.
        engine::Log::Warning("Room " + std::to_string(index) + " already has " +
                             std::to_string(MAX_NEXT_ROOMS) + " next rooms; room " +
                             std::to_string(next->index) + " is not attached");
        return false;
    }
    _nextRoom[count] = next;
    ++count;
    return true;
}
