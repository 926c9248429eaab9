/*
 * Switches a door position between its wall and its passage, and gives placement the direction and
 * point a neighbour has to match.
 */
#include "dungeon/Door.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(Door);

Door::Direction Door::Opposite(Direction d) {
    switch (d) {
        case Direction::Top: return Direction::Bot;
        case Direction::Right: return Direction::Left;
        case Direction::Bot: return Direction::Top;
        case Direction::Left: return Direction::Right;
        default: return Direction::None;
    }
}

engine::Vec3 Door::GetSpawnPosition() const {
    if (auto* p = spawnPoint.Get()) return p->transform().position();
    return transform().position();
}

// The state is recorded even when an object is missing; with both present exactly one is active,
// since each is compared with the same value.
void Door::SetState(State state) {
    _state = state;
    if (auto* w = wall.Get()) w->SetActive(state == State::wall);
    if (auto* d = door.Get()) d->SetActive(state == State::door);
}

void Door::Fields(engine::FieldVisitor& v) {
    v("direction", direction);
    v("wall", wall);
    v("door", door);
    v("spawnPoint", spawnPoint);
    v("_state", _state);
}
