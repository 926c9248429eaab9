#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/LoadError.h"

namespace engine {

/// Turns a room written as a text map (data/rooms/<theme>/<name>.json) and the shared legend
/// (data/rooms/legend.json) into the JSON of an object template, known as "rooms/<theme>/<name>".
///
/// Map file: {"map": [rows, top first], "components": {"<type>": {fields}} (merged into the legend's
/// root components), "signs": {extra signs for this map only}}. Legend: "cellSize", "themes"
/// {"<theme>": {"floor": [sprites], "wall": sprite, "wallFace": [sprites]}}, "room" {"components",
/// "children"} (string values "$innerWidth", "$innerHeight", "$innerSize", "$innerCentre" become the
/// measures of the floor inside the walls, here and in the map's components),
/// "bounds" {"name", "layer"} (the box sized from the map), "door" {"sign", "width", "corridor",
/// "components", "directionField": [type, field], "leaf"?}, "signs" {"<char>": {"floor": bool,
/// "wall": bool, "template": name, "overrides": {...}, "name": prefix}}.
///
/// More of the legend:
/// - "onlyWith": "<signs>" on a "room" component or child keeps it only in maps that use one of the signs
///   (the fight lock and the entry trigger only in rooms with spawn points).
/// - A sign's "under": "<child>/<child>" places its objects inside that object of the room (spawn points
///   beneath the entry trigger, torches beneath the entry's lights).
/// - Strings "$<key>" take the theme's value of that key ("$enemies", "$spawner"), "$<key>/rest" a
///   sprite of the theme's sheet ("$sheet/wall_top"), "$mapIcon" the "mapIcons" entry of the room's kind,
///   "$triggerSize" the floor less the "fight" margin on each side, "$lightRadius" and "$iconScale" the
///   room light's reach and the map icon's scale ("mapIconSize" across at scale 1).
/// - "door" "icon" {"ns", "ew", "layer"}: a map mark in each passage; "leaf" "nsOverrides",
///   "ewOverrides": overrides for that kind of leaf.
/// - "fight" {"spawnSigns", "trigger", "watch", "grid", "doorClearance", "oneSpawn"}: checks of the
///   spawn points (on the floor, in the watch component's box, on the path grid centred on the
///   trigger), the trigger's clearance from every door, and one spawn point in the kinds of "oneSpawn".
///   A map whose objects put a second object into the box's layer is refused as well.
///
/// Doors: runs of the door sign on the outer edge of the map, each exactly "width" cells long, facing
/// away from the room ("Top" on the top row, ...). Each becomes an object with the legend's door
/// components, a child "Wall" (shown: wall tiles and collider over the run), "Passage" (hidden: floor
/// over the run and half the corridor outward, with side walls) and "SpawnPoint" ("corridor" + 1 cells
/// out: where a neighbour's matching door must lie).
class RoomBuilder {
  public:
    /// The template document of one map; none with the fault (file and cell, or JSON path) in `error`.
    static std::optional<nlohmann::json> Build(const nlohmann::json& legend, const std::string& legendFile,
                                               const nlohmann::json& room, const std::string& roomFile,
                                               std::string_view theme, LoadError& error);
    /// Reads the legend and the map of "rooms/<theme>/<name>" from the content folders and builds it.
    static std::optional<nlohmann::json> BuildNamed(std::string_view templateName, std::string& file,
                                                    LoadError& error);
    static constexpr const char* kLegendFile = "rooms/legend.json";
};

}  // namespace engine
