#pragma once
#include <deque>

#include "dungeon/Room.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// Builds the abstract room tree of a dungeon level: a main path from the start record to the shop and
/// the boss, a reward room branching off every few rooms, hubs along the way and at most two event rooms.
/// The room placer reads `rooms` once and then calls DeleteGraph().
class RoomGraph : public engine::Component {
  public:
    EH_COMPONENT(RoomGraph)

    /// Largest RoomNum a level may ask for; values outside 0..ROOM_NUM_MAX are brought back into it.
    static constexpr int ROOM_NUM_MAX = 500;

    void Fields(engine::FieldVisitor& v) override;
    /// Checks the loaded RoomNum.
    void Awake() override;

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
    /// Drops the records and removes this component from its object (at the end of the frame); the
    /// graph exists only while the rooms are being placed.
    void DeleteGraph();

    int RewardTotal() const { return _rewardTotal; }
    /// The most event rooms one graph holds.
    static constexpr int EventNumbers() { return _eventNumbers; }

  private:
    // Fixed rather than editor values: a coefficient below 2 would attach a branch before record 0.
    static constexpr int _rewardCoeficient = 4;
    static constexpr int _eventNumbers = 2;

    int _rewardCount = 0;
    int _rewardTotal = 0;

    void BoundRoomNum();
    Room& AddRoom(RoomType type);
    RoomType GenerateType();
};
