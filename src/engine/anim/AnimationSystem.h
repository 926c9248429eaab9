#pragma once
#include "engine/core/WorldSystem.h"

namespace engine {

class World;

/// Advances animators and timeline directors in the world's animation phase. Installed on a world by
/// the first animator or director created in it (EnsureFor); removed with the world.
class AnimationSystem : public WorldSystem {
  public:
    /// The world's animation system, created and added when missing.
    static AnimationSystem& EnsureFor(World& world);

    int order() const override { return 100; }
    void OnAnimate(float dt, float unscaledDt) override;
    void OnWorldTeardown() override;

  private:
    explicit AnimationSystem(World& world) : _world(world) {}
    World& _world;
};

}  // namespace engine
