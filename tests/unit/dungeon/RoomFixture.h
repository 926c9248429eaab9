#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/scene/RoomBuilder.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"

// A small legend in the dungeon's own form, for rooms written in the tests.
inline nlohmann::json TestLegend() {
    return nlohmann::json::parse(R"({
      "cellSize": 1,
      "themes": {"T": {"floor": ["tiles_db1/floor_0", "tiles_db1/floor_1"], "wall": "tiles_db1/wall_top",
                       "wallFace": ["tiles_db1/wall_0"]}},
      "room": {"components": [{"type": "PhysicalRoom", "fields": {"layerMask": ["Door"], "boxCollider": "Bounds"}}]},
      "bounds": {"name": "Bounds", "layer": "Door"},
      "door": {"sign": "D", "width": 2, "corridor": 6,
               "components": [{"type": "Door", "fields": {"wall": "Wall", "door": "Passage", "spawnPoint": "SpawnPoint"}}],
               "directionField": ["Door", "direction"]},
      "signs": {".": {"floor": true}, "#": {"wall": true}}
    })");
}

// Builds `map` into "rooms/T/<name>" with the given PhysicalRoom fields.
inline const engine::Template* AddRoom(const std::string& name, const std::vector<std::string>& map,
                                       nlohmann::json roomFields = nlohmann::json::object()) {
    nlohmann::json room = {{"map", map}, {"components", {{"PhysicalRoom", roomFields}}}};
    engine::LoadError error;
    auto doc = engine::RoomBuilder::Build(TestLegend(), "legend.json", room, name + ".json", "T", error);
    if (!doc) return nullptr;
    return engine::TemplateLibrary::Add("rooms/T/" + name, *doc, error);
}

// A world with the game's data assets: the rooms' spawners name enemies that carry them (their effects).
inline engine::HeadlessWorld::Options WithAssets() {
    engine::HeadlessWorld::Options o;
    o.loadAssets = true;
    return o;
}
