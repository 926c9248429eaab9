#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"

/// One door position of a room: shown as a wall until placement joins a neighbour there.
class Door : public engine::Component {
  public:
    EH_COMPONENT(Door)
    enum class Direction : int32_t { None = 0, Top = 1, Right = 2, Bot = 3, Left = 4 };
    enum class State : int32_t { wall = 0, door = 1 };

    /// Top <-> Bot, Right <-> Left; None has none (None).
    static Direction Opposite(Direction d);

    Direction direction = Direction::None;
    engine::Ref<engine::GameObject> wall;
    engine::Ref<engine::GameObject> door;
    /// Just outside the door: where the matching door of a neighbour must come to lie.
    engine::Ref<engine::GameObject> spawnPoint;
    State _state = State::wall;

    /// World position of the spawn point (the door's own when it has none).
    engine::Vec3 GetSpawnPosition() const;
    /// Shows the wall or the passage look.
    void SetState(State state);

    void Fields(engine::FieldVisitor& v) override;
};

template <>
struct engine::EnumNames<Door::Direction> {
    static constexpr std::pair<Door::Direction, std::string_view> values[] = {{Door::Direction::None, "None"},
                                                                            {Door::Direction::Top, "Top"},
                                                                            {Door::Direction::Right, "Right"},
                                                                            {Door::Direction::Bot, "Bot"},
                                                                            {Door::Direction::Left, "Left"}};
};

template <>
struct engine::EnumNames<Door::State> {
    static constexpr std::pair<Door::State, std::string_view> values[] = {{Door::State::wall, "wall"},
                                                                        {Door::State::door, "door"}};
};
