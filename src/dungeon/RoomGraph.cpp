#include "dungeon/RoomGraph.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(RoomGraph);

void RoomGraph::Fields(engine::FieldVisitor& v) {
    v("RoomNum", RoomNum);
}

void RoomGraph::Awake() {
    BoundRoomNum();
}

void RoomGraph::BoundRoomNum() {
    // A level asking for millions of rooms would exhaust memory before anything is placed.
    if (RoomNum >= 0 && RoomNum <= ROOM_NUM_MAX) return;
    const int bounded = std::clamp(RoomNum, 0, ROOM_NUM_MAX);
    engine::Log::Warning("RoomGraph: RoomNum " + std::to_string(RoomNum) + " is outside 0.." +
                         std::to_string(ROOM_NUM_MAX) + "; using " + std::to_string(bounded));
    RoomNum = bounded;
}

Room& RoomGraph::AddRoom(RoomType type) {
    Room& room = rooms.emplace_back(type);
    room.index = static_cast<int>(rooms.size()) - 1;
    ++_rewardCount;
    return room;
}

RoomType RoomGraph::GenerateType() {
    if (engine::Random::Range(0, 2) == 0) return RoomType::Normal;
    // A further hub only once the reward rooms have caught up with the hubs.
    if (hubCount > 0 && hubCount > _rewardTotal) return RoomType::Normal;
    ++hubCount;
    return RoomType::Hub;
}

void RoomGraph::GenerateGraph() {
    // A second call must not graft a new tree onto the old one.
    rooms.clear();
    hubCount = 0;
    _rewardCount = 0;
    _rewardTotal = 0;

    BoundRoomNum();

    AddRoom(RoomType::Start);
    int i = 1;
    while (i < RoomNum) {
        if (_rewardCount == _rewardCoeficient) {
            Room& reward = AddRoom(RoomType::Reward);
            rooms[i - 1].AddNextRoom(&reward);
            _rewardCount = 0;
            ++_rewardTotal;
            const int b = engine::Random::Range(1, 3);
            Room& branch = AddRoom(GenerateType());
            rooms[i - b].AddNextRoom(&branch);
            i += 2;
        } else {
            Room& next = AddRoom(GenerateType());
            rooms[i - 1].AddNextRoom(&next);
            i += 1;
        }
    }
    Room& before = rooms.back();
    Room& shop = AddRoom(RoomType::Shop);
    before.AddNextRoom(&shop);
    Room& boss = AddRoom(RoomType::Boss);
    shop.AddNextRoom(&boss);

    InjectEvents();
}

void RoomGraph::InjectEvents() {
    int n = 0;
    // The records visited all exist after GenerateGraph(); the bound only matters for a bare call.
    const int last = std::min(RoomNum, static_cast<int>(rooms.size()));
    for (int i = 2; i < last; ++i) {
        const float v = engine::Random::Range(0.0f, 1.0f);
        // A full record gets no event: the event room would be left without a parent.
        if (n < _eventNumbers && (v > 0.8f || rooms[i].count == 0) && rooms[i].count < Room::MAX_NEXT_ROOMS) {
            Room& event = AddRoom(RoomType::Event);
            rooms[i].AddNextRoom(&event);
            ++n;
            ++i;  // the record after an event's parent never gets one
        }
    }
}

void RoomGraph::DeleteGraph() {
    rooms.clear();
    hubCount = 0;
    _rewardCount = 0;
    _rewardTotal = 0;
    engine::Destroy(this);
}
