#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

/// The bot's plan through a level's room tree: every room once, depth first, the boss room's branch
/// last, then the way out. It answers which neighbouring room to walk into next.
class BotExplorer {
  public:
    struct Room {
        uint64_t id = 0;
        std::optional<uint64_t> parent;
        std::vector<uint64_t> children;  ///< in the level's order
        bool boss = false;
    };

    /// A new level's tree (rooms not in it are unknown); forgets the rooms visited.
    void SetRooms(std::vector<Room> rooms);
    bool empty() const { return _rooms.empty(); }
    bool Knows(uint64_t id) const { return _rooms.count(id) != 0; }
    void Visit(uint64_t id) { _visited.insert(id); }
    bool Visited(uint64_t id) const { return _visited.count(id) != 0; }

    /// The room to go to first among those not visited, in the plan's order; none when all are visited.
    std::optional<uint64_t> Goal() const;
    /// The neighbour of `current` on the way to `goal` (the goal itself when next door); none when
    /// they are the same room or not joined.
    std::optional<uint64_t> NextHop(uint64_t current, uint64_t goal) const;
    /// The plan's order.
    const std::vector<uint64_t>& order() const { return _order; }

  private:
    bool HoldsBoss(uint64_t id) const;
    void Plan(uint64_t id);

    std::map<uint64_t, Room> _rooms;
    std::vector<uint64_t> _order;
    std::set<uint64_t> _visited;
};
