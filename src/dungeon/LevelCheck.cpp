/*
 * Tests the level's data before it is used. Pools looks at the room templates of a SpawnLogic,
 * Spawner at the weights and tiers of an EnemySpawner. Both stop at the first fault, which Fail
 * writes into the caller's error, and return true with the error untouched when nothing is wrong.
 */
#include "dungeon/LevelCheck.h"

#include <map>
#include <set>
#include <string>

#include "dungeon/EnemySpawner.h"
#include "dungeon/PhysicalRoom.h"
#include "dungeon/SpawnLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace {

// An object that belongs to no scene gives an empty file name.
std::string FileOf(const engine::Component& c) {
    const engine::Scene* scene = c.gameObject().scene();
    return scene ? "scenes/" + scene->name() + ".json" : std::string();
}

// Walks up the parents and puts each name in front, so the path reads from the root down: a
// spawner S in a room R gives "R/S/EnemySpawner._enemyList".
std::string PathOf(const engine::Component& c, const char* type, const std::string& field) {
    std::string path = c.gameObject().name;
    for (const engine::Transform* t = c.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path + "/" + type + "." + field;
}

// Always returns false, so a check can report and leave in one return statement.
bool Fail(engine::LoadError& error, const engine::Component& c, const char* type, const std::string& field,
          const std::string& message) {
    error = engine::LoadError{FileOf(c), PathOf(c, type, field), message};
    return false;
}

}  // namespace

bool LevelCheck::Pools(const SpawnLogic& logic, int eventRooms, engine::LoadError& error) {
    struct PoolOf {
        const char* field;
        const SpawnLogic::Pool* pool;
        RoomType kind;
    };
    const PoolOf pools[] = {{"PossibleStartRooms", &logic.PossibleStartRooms, RoomType::Start},
                            {"PossibleNormalRooms", &logic.PossibleNormalRooms, RoomType::Normal},
                            {"PossibleHubRooms", &logic.PossibleHubRooms, RoomType::Hub},
                            {"PossibleRewardRooms", &logic.PossibleRewardRooms, RoomType::Reward},
                            {"PossibleShopRooms", &logic.PossibleShopRooms, RoomType::Shop},
                            {"PossibleEventRooms", &logic.PossibleEventRooms, RoomType::Event},
                            {"PossibleBossRooms", &logic.PossibleBossRooms, RoomType::Boss}};
    // Shared by the seven pools, so an id is compared across all of them and not just within one.
    std::map<int, std::string> ids;  // id -> the template that has it
    for (const PoolOf& p : pools) {
        if (p.pool->empty()) return Fail(error, logic, "SpawnLogic", p.field, "an empty pool");
        for (size_t i = 0; i < p.pool->size(); ++i) {
            const engine::Template* t = (*p.pool)[i];
            const std::string at = std::string(p.field) + "[" + std::to_string(i) + "]";
            // Must come before the type and id are read from the template.
            if (!t) return Fail(error, logic, "SpawnLogic", at, "no template");
            const RoomType kind = SpawnLogic::TemplateType(t);
            if (kind != p.kind)
                return Fail(error, logic, "SpawnLogic", at,
                            t->name() + " is a " + RoomTypeName(kind) + " room, not " + RoomTypeName(p.kind));
            const int id = SpawnLogic::TemplateId(t);
            // emplace keeps the first owner of an id. If A has id 7 and is listed twice, the
            // second emplace adds nothing but finds the same name and passes; if B also has id 7,
            // the names differ and the check fails.
            auto [it, added] = ids.emplace(id, t->name());
            // One template may stand in a pool more than once (a heavier draw); two templates may not share an id.
            if (!added && it->second != t->name())
                return Fail(error, logic, "SpawnLogic", at,
                            "id " + std::to_string(id) + " of " + t->name() + " is also " + it->second + "'s");
        }
    }
    // Counted by id, not by entry: a pool of A, A and B offers 2 event rooms, which is too few
    // when eventRooms is 3.
    std::set<int> eventIds;
    for (const engine::Template* t : logic.PossibleEventRooms) eventIds.insert(SpawnLogic::TemplateId(t));
    if (static_cast<int>(eventIds.size()) < eventRooms)
        return Fail(error, logic, "SpawnLogic", "PossibleEventRooms",
                    std::to_string(eventIds.size()) + " event rooms of distinct ids for up to " +
                        std::to_string(eventRooms) + " events a level");
    return true;
}

bool LevelCheck::Spawner(const EnemySpawner& spawner, engine::LoadError& error) {
    const float p1 = spawner.firstTierSpawnProbability, p2 = spawner.secondTierSpawnProbability,
                p3 = spawner.thirdTierSpawnProbability;
    // Written as a negated comparison so that a sum that is not a number fails as well.
    if (!(p1 + p2 + p3 > 0.0f))
        return Fail(error, spawner, "EnemySpawner", "firstTierSpawnProbability", "the three weights add up to 0");
    const EnemyList* list = spawner._enemyList.Get();
    if (!list) return Fail(error, spawner, "EnemySpawner", "_enemyList", "no EnemyList beneath the spawner");
    // Tier 1 takes every locked share, so it can always be drawn.
    if (list->firstTierEnemies.empty())
        return Fail(error, *list, "EnemyList", "firstTierEnemies", "an empty tier that can be drawn");
    // A tier of weight 0 may be empty. The unlock state is not consulted: a tier that is still
    // locked but has weight must already be filled, as it can be drawn later.
    if (p2 > 0.0f && list->secondTierEnemies.empty())
        return Fail(error, *list, "EnemyList", "secondTierEnemies", "an empty tier that can be drawn");
    if (p3 > 0.0f && list->thirdTierEnemies.empty())
        return Fail(error, *list, "EnemyList", "thirdTierEnemies", "an empty tier that can be drawn");
    // Covers all three tiers whatever their weights, so a null entry is a fault even in a tier of
    // weight 0.
    for (const auto* tier : {&list->firstTierEnemies, &list->secondTierEnemies, &list->thirdTierEnemies})
        for (const engine::Template* t : *tier)
            if (!t) return Fail(error, *list, "EnemyList", "tiers", "a tier holds no template");
    // A boss is asked for only when the spawner stands in a boss room; a spawner with no room
    // above it passes.
    const PhysicalRoom* room = spawner.gameObject().GetComponentInParent<PhysicalRoom>();
    if (room && room->roomType == RoomType::Boss && !list->boss)
        return Fail(error, *list, "EnemyList", "boss", "no boss for the boss room");
    return true;
}
