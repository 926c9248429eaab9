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
