#pragma once

namespace engine {

/// An engine service run by the world at fixed points of the frame (input, physics, navigation,
/// animation, rendering). Systems register with World::AddSystem and are called in `order`.
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    /// Lower runs first within a phase.
    virtual int order() const { return 0; }

    /// Phase 1: read input, dispatch pointer events.
    virtual void OnInput() {}
    /// Phase 2, once per fixed step after every FixedUpdate: step the simulation, deliver its callbacks.
    virtual void OnFixedStep(float /*dt*/) {}
    /// Phase 3, after every Update (answers requests made during Update "later in the frame").
    virtual void OnAfterUpdate() {}
    /// Phase 5, before LateUpdate: advance animators, fire animation events.
    virtual void OnAnimate(float /*dt*/, float /*unscaledDt*/) {}
    /// Phase 6, after pending destructions.
    virtual void OnEndOfFrame() {}
    /// Phase 7: draw (only when a backend is drawing).
    virtual void OnRender() {}
    /// The world is going: drop references to its objects.
    virtual void OnWorldTeardown() {}
};

}  // namespace engine
