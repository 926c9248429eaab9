/*
 * Plans a walk through a level's tree of rooms and tells which neighbour to enter next. Setting
 * the rooms builds the whole visiting order at once; after that, marking rooms as visited moves
 * the goal along that order. Finding the next hop uses only the parent links, so it works from
 * whichever known room the bot stands in.
 */
#include "autoplay/BotExplorer.h"

#include <algorithm>

void BotExplorer::SetRooms(std::vector<Room> rooms) {
    _rooms.clear();
    _order.clear();
    _visited.clear();
    for (Room& r : rooms) _rooms[r.id] = std::move(r);
    // A room whose parent is not in the level starts a tree of its own. Roots are planned by
    // ascending id, since the map is sorted.
    for (const auto& [id, room] : _rooms) {
        if (!room.parent || !_rooms.count(*room.parent)) Plan(id);
    }
}

bool BotExplorer::HoldsBoss(uint64_t id) const {
    auto it = _rooms.find(id);
    if (it == _rooms.end()) return false;
    if (it->second.boss) return true;
    for (uint64_t child : it->second.children)
        if (HoldsBoss(child)) return true;
    return false;
}

// With room 1 holding 2 (boss) and 3, and 3 holding 4, the order becomes 1, 3, 4, 2.
void BotExplorer::Plan(uint64_t id) {
    if (std::find(_order.begin(), _order.end(), id) != _order.end()) return;  // a malformed tree
    _order.push_back(id);
    const Room& room = _rooms.at(id);
    std::vector<uint64_t> children, bossBranch;
    for (uint64_t child : room.children) {
        if (!_rooms.count(child)) continue;
        (HoldsBoss(child) ? bossBranch : children).push_back(child);
    }
    for (uint64_t child : children) Plan(child);
    for (uint64_t child : bossBranch) Plan(child);
}

std::optional<uint64_t> BotExplorer::Goal() const {
    for (uint64_t id : _order)
        if (!_visited.count(id)) return id;
    return std::nullopt;
}

std::optional<uint64_t> BotExplorer::NextHop(uint64_t current, uint64_t goal) const {
    if (current == goal || !_rooms.count(current) || !_rooms.count(goal)) return std::nullopt;
    // Each room's line of ancestors (a loop in a malformed tree ends the line).
    auto ancestry = [this](uint64_t from) {
        std::vector<uint64_t> line;
        for (std::optional<uint64_t> at = from; at && _rooms.count(*at); at = _rooms.at(*at).parent) {
            if (std::find(line.begin(), line.end(), *at) != line.end()) break;
            line.push_back(*at);
        }
        return line;
    };
    // In that tree, going from 4 to 2 gives up = 4, 3, 1 and down = 2, 1. They share 1, so the
    // answer is 3, then 1, and from 1 the first loop gives 2.
    const std::vector<uint64_t> up = ancestry(current), down = ancestry(goal);
    // Down toward the goal when current is one of its ancestors, else up toward the nearest shared one.
    for (size_t i = 1; i < down.size(); ++i)
        if (down[i] == current) return down[i - 1];
    for (size_t i = 1; i < up.size(); ++i)
        if (std::find(down.begin(), down.end(), up[i]) != down.end()) return up[1];
    return std::nullopt;  // not in one tree
}
