#pragma once
#include <deque>

#include "dungeon/Room.h"

/// Builds the abstract room tree of a dungeon level: a main path from the start record to the shop and
/// the boss, a reward room branching off every few rooms, hubs along the way and at most two event rooms.
/// The room placer reads `rooms` once and then calls DeleteGraph().
class RoomGraph {
  public:
    /// Largest RoomNum a level may ask for; larger values are cut down to it.
    static constexpr int ROOM_NUM_MAX = 500;

    RoomGraph() = default;
    // Records point at each other inside `rooms`; a copy would point into the original.
    RoomGraph(const RoomGraph&) = delete;
    RoomGraph& operator=(const RoomGraph&) = delete;

    /// Target length of the list before the shop and the boss (set on the level's scene).
    int RoomNum = 0;
    /// Every record in creation order; rooms[i].index == i. References stay valid until the next
    /// GenerateGraph() or DeleteGraph().
    std::deque<Room> rooms;
    int hubCount = 0;

    /// Builds the tree afresh (any earlier tree is discarded), drawing from engine::Random in a fixed
    /// order: one type draw per ordinary pass; a branch draw then a type draw in a reward pass; then
    /// one event draw per record visited by InjectEvents().
    void GenerateGraph();
    /// Hangs at most `_eventNumbers` event rooms behind records 2 .. RoomNum-1: behind every dead end,
    /// and behind any other record with chance 0.2. Called by GenerateGraph().
    void InjectEvents();
    /// Drops the records; they exist only while the rooms are being placed.
    void DeleteGraph();

    int RewardTotal() const { return _rewardTotal; }

  private:
    // Fixed rather than editor values: a coefficient below 2 would attach a branch before record 0.
    static constexpr int _rewardCoeficient = 4;
    static constexpr int _eventNumbers = 2;

    int _rewardCount = 0;
    int _rewardTotal = 0;

    Room& AddRoom(RoomType type);
    RoomType GenerateType();
};
