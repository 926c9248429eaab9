/*
 * Turns the room tree into placed rooms. Start checks the pools and runs Generate, which has the
 * RoomGraph build its records, puts the start room at the origin and walks the rest through Visit.
 * Each visit picks a template, and SpawnedRoom tries it against the parent's doors and then
 * further back. The results collect in three parallel vectors, where one index means the same
 * room. Listeners of levelPlaced that need the graph's records must read them during the call,
 * since they are dropped right after it.
 */
#include "dungeon/SpawnLogic.h"

#include <algorithm>
#include <string>

#include "dungeon/LevelCheck.h"
#include "dungeon/PhysicalRoom.h"
#include "dungeon/RoomGraph.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"

REGISTER_COMPONENT(SpawnLogic);

namespace {

// Reads the template's data without instantiating it. The result points into the template, and is
// null when the root has no PhysicalRoom with an object for its fields.
const nlohmann::json* RoomFields(const engine::Template* t) {
    if (!t) return nullptr;
    for (const auto& c : t->root().components)
        if (c.type == "PhysicalRoom" && c.fields.is_object()) return &c.fields;
    return nullptr;
}

}  // namespace

engine::Event<const SpawnLogic&>& SpawnLogic::levelPlaced() {
    // Allocated once and never deleted, so the event outlives static destruction at program exit.
    static auto* e = new engine::Event<const SpawnLogic&>();
    return *e;
}

void SpawnLogic::Fields(engine::FieldVisitor& v) {
    v("PossibleStartRooms", PossibleStartRooms);
    v("PossibleNormalRooms", PossibleNormalRooms);
    v("PossibleHubRooms", PossibleHubRooms);
    v("PossibleRewardRooms", PossibleRewardRooms);
    v("PossibleShopRooms", PossibleShopRooms);
    v("PossibleEventRooms", PossibleEventRooms);
    v("PossibleBossRooms", PossibleBossRooms);
    v("roomGraph", roomGraph);
    v("dungeonName", dungeonName);
    v("_iterationlimit", _iterationlimit);
}

// Event templates need distinct ids: a missing or non-integer id reads as 0, and two events
// sharing an id count as one in ChooseTemplate.
int SpawnLogic::TemplateId(const engine::Template* t) {
    const nlohmann::json* f = RoomFields(t);
    if (!f || !f->contains("id") || !(*f)["id"].is_number_integer()) return 0;
    return (*f)["id"].get<int>();
}

// The kind may be stored as a number or a name, so 5 and "Event" give the same result. An integer
// is cast as it is; a missing or unknown name gives Normal.
RoomType SpawnLogic::TemplateType(const engine::Template* t) {
    const nlohmann::json* f = RoomFields(t);
    if (!f || !f->contains("roomType")) return RoomType::Normal;
    const nlohmann::json& v = (*f)["roomType"];
    if (v.is_number_integer()) return static_cast<RoomType>(v.get<int>());
    if (v.is_string())
        for (const auto& [value, name] : engine::EnumNames<RoomType>::values)
            if (name == v.get<std::string>()) return value;
    return RoomType::Normal;
}

void SpawnLogic::Awake() {
    if (!roomGraph) roomGraph = gameObject().GetComponent<RoomGraph>();
}

void SpawnLogic::Start() {
    engine::LoadError error;
    // A failed check leaves the component in place, with nothing generated and levelPlaced not
    // raised.
    if (!LevelCheck::Pools(*this, RoomGraph::EventNumbers(), error)) {
        engine::LoadErrors::Report(error);
        return;
    }
    Generate();
}

// Draws until a template is acceptable. Every chosen id is recorded, but only events are refused
// for a repeat, so other rooms can recur. With events 7 and 8 in the pool and 7 used, draws go on
// until 8 comes up. An id is spent when chosen, even if the room then fits nowhere.
const engine::Template* SpawnLogic::ChooseTemplate(const Pool& pool) {
    if (pool.empty()) return nullptr;
    for (;;) {
        // Every template left is an event already used: drawing again would never end.
        const bool usedUp = std::all_of(pool.begin(), pool.end(), [&](const engine::Template* t) {
            return TemplateType(t) == RoomType::Event &&
                   std::find(_exisitingId.begin(), _exisitingId.end(), TemplateId(t)) != _exisitingId.end();
        });
        if (usedUp) {
            engine::Log::Warning("SpawnLogic: every event room of the pool is used; the room is left out");
            return nullptr;
        }
        const engine::Template* t = pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
        const int id = TemplateId(t);
        if (TemplateType(t) == RoomType::Event &&
            std::find(_exisitingId.begin(), _exisitingId.end(), id) != _exisitingId.end())
            continue;
        _exisitingId.push_back(id);
        return t;
    }
}

const engine::Template* SpawnLogic::TemplateFor(RoomType type) {
    switch (type) {
        case RoomType::Hub: return ChooseTemplate(PossibleHubRooms);
        case RoomType::Reward: return ChooseTemplate(PossibleRewardRooms);
        case RoomType::Shop: return ChooseTemplate(PossibleShopRooms);
        case RoomType::Event: return ChooseTemplate(PossibleEventRooms);
        // The boss is the pool's first entry, with no random draw and no id recorded.
        case RoomType::Boss: return PossibleBossRooms.empty() ? nullptr : PossibleBossRooms.front();
        default: return ChooseTemplate(PossibleNormalRooms);
    }
}

PhysicalRoom* SpawnLogic::SpawnRoom(const engine::Template* t, engine::Vec3 point, Door::Direction direction) {
    engine::GameObject* object = engine::Instantiate(t, point, engine::Vec3{});
    if (!object) return nullptr;
    auto* room = object->GetComponent<PhysicalRoom>();
    if (!room) {
        engine::Log::Error("SpawnLogic: room template '" + t->name() + "' has no PhysicalRoom");
        engine::DestroyImmediate(object);
        return nullptr;
    }
    if (room->doors.empty()) room->CollectDoors();
    // A point at exactly (0, 0) skips the door match, which the start room relies on because it is
    // passed Direction::None. Elsewhere the overlap test runs only after a door has matched.
    const bool origin = point.x == 0.0f && point.y == 0.0f;
    if ((!origin && !room->MatchTheDoor(direction)) || !room->CheckOverlapping()) {
        // Gone at once, so that no later overlap test sees it.
        room->DestroyRoom();
        return nullptr;
    }
    return room;
}

// With _iterationlimit 4, each room from parent upwards gets at most four placements: one at its
// current door and one after each of three door changes. GenerateNextDoor returning false moves
// the search to the previous room sooner.
PhysicalRoom* SpawnLogic::SpawnedRoom(const engine::Template* t, PhysicalRoom* parent) {
    for (PhysicalRoom* p = parent; p; p = p->GetPreviousRoom()) {
        int attempts = 0;
        for (;;) {
            if (PhysicalRoom* room = SpawnRoom(t, p->GetNextRoomSpawnPosition(), p->NextDoorDir)) {
                // The new room picks its own next door now, because its children will read that
                // door's position and direction when Visit descends.
                room->GenerateNextDoor();
                p->ConnectNextDoor();
                p->SetNextRoom(room);
                // The link goes to p, the room that took this one, which may be an ancestor of the
                // record's parent; later climbs follow it.
                room->SetPreviousRoom(p);
                return room;
            }
            if (!p->GenerateNextDoor()) break;
            if (++attempts >= _iterationlimit) break;
        }
    }
    return nullptr;
}

void SpawnLogic::Visit(const Room& record, PhysicalRoom* parent) {
    const engine::Template* t = TemplateFor(record._type);
    PhysicalRoom* placed = t ? SpawnedRoom(t, parent) : nullptr;
    if (!placed) {
        engine::Log::Warning("SpawnLogic: no room fits record " + std::to_string(record.index) + " (" +
                             RoomTypeName(record._type) + "); it is left out with the records behind it");
        return;
    }
    engine::Log::Trace("SpawnLogic: record " + std::to_string(record.index) + " (" + RoomTypeName(record._type) +
                       ") is " + t->name());
    _placed.push_back(placed);
    _placedRecords.push_back(record.index);
    _placedTemplates.push_back(t);
    // Each child's whole subtree is placed before the next child, so earlier branches get first
    // claim on doors and space.
    for (int k = 0; k < record.count; ++k)
        if (record._nextRoom[k]) Visit(*record._nextRoom[k], placed);
}

void SpawnLogic::Generate() {
    if (_done) return;
    // Set before any work, so a repeated or nested call returns at once and keeps the first
    // results.
    _done = true;
    _exisitingId.clear();
    _placed.clear();
    _placedRecords.clear();
    _placedTemplates.clear();
    RoomGraph* graph = roomGraph.Get();
    if (!graph) {
        engine::Log::Error("SpawnLogic: no RoomGraph beside it; no rooms are placed");
        return;
    }
    graph->GenerateGraph();
    _recordCount = static_cast<int>(graph->rooms.size());
    // Record 1 is the start record's only child, so visiting it reaches all the others.
    if (graph->rooms.size() > 1) _roopPointer = &graph->rooms[1];
    const engine::Template* startT = PossibleStartRooms.empty()
                                         ? nullptr
                                         : PossibleStartRooms[engine::Random::Range(
                                               0, static_cast<int>(PossibleStartRooms.size()))];
    PhysicalRoom* start = startT ? SpawnRoom(startT, engine::Vec3{}, Door::Direction::None) : nullptr;
    if (!start) {
        engine::Log::Error("SpawnLogic: no start room could be placed");
    } else {
        _placed.push_back(start);
        _placedRecords.push_back(0);
        _placedTemplates.push_back(startT);
        start->GenerateNextDoor();
        if (_roopPointer) Visit(*_roopPointer, start);
    }
    // Cleared before DeleteGraph empties the list it points into.
    _roopPointer = nullptr;
    // Raised even when no start room stood; placed() is then empty.
    levelPlaced().Invoke(*this);
    graph->DeleteGraph();
    engine::Destroy(this);
    // The component goes only at the end of the frame, so its fields can still be read here.
    if (auto* banner = dungeonName.Get()) banner->DisplayName();
}
