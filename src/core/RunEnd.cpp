/*
 * Holds at most one claimed run end per world, in a state object that the first claim creates.
 * Reading and resetting only look the state up, so they never create it, and a missing state or
 * world reads as no claim.
 */
#include "core/RunEnd.h"

#include "engine/core/PerWorld.h"
#include "engine/core/WorldSystem.h"

namespace {
// The claim lives with its world, so a new world (a later test, a restarted game) starts unclaimed.
class RunEndState : public engine::WorldSystem {
  public:
    explicit RunEndState(engine::World& world) : _world(world) {}
    // Drops the entry along with its world, so no state is left holding a reference to a world
    // that is gone.
    void OnWorldTeardown() override { engine::PerWorld<RunEndState>::Forget(_world); }
    RunEnd::Kind kind = RunEnd::Kind::None;
    std::string cause;

  private:
    engine::World& _world;
};

RunEndState* State(bool make) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    return make ? &engine::PerWorld<RunEndState>::For(*world) : engine::PerWorld<RunEndState>::Find(world);
}
}  // namespace

bool RunEnd::Claim(Kind kind, std::string cause) {
    // A claim of None is refused because it would look the same as no claim.
    if (kind == Kind::None || Current() != Kind::None) return false;
    RunEndState* state = State(true);
    if (!state) return false;
    state->kind = kind;
    state->cause = std::move(cause);
    return true;
}

std::string RunEnd::Cause() {
    RunEndState* state = State(false);
    return state && state->kind != Kind::None ? state->cause : std::string();
}

RunEnd::Kind RunEnd::Current() {
    RunEndState* state = State(false);
    return state ? state->kind : Kind::None;
}

void RunEnd::Reset() {
    if (RunEndState* state = State(false)) {
        state->kind = Kind::None;
        state->cause.clear();
    }
}
