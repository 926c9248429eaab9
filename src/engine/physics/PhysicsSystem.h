#pragma once
#include <memory>

#include "engine/core/WorldSystem.h"

namespace engine {

class PhysicsWorld;
class World;

/// The physics of one world: created when the first collider or body of that world is enabled (or
/// asked for), stepped in the fixed-step phase, gone with the world.
class PhysicsSystem : public WorldSystem {
  public:
    /// The world's physics, created and registered on first use.
    static PhysicsSystem& For(World& world);
    /// The world's physics if it exists.
    static PhysicsSystem* Find(const World* world);
    /// Find for the current world.
    static PhysicsSystem* Current();

    /// Every world refilters its contacts at its next step (the layer matrix changed).
    static void LayerMatrixChangedEverywhere();

    ~PhysicsSystem() override;
    int order() const override { return -100; }
    void OnFixedStep(float dt) override;
    void OnWorldTeardown() override;

    PhysicsWorld& physics() { return *_physics; }

  private:
    template <typename T>
    friend class PerWorld;
    explicit PhysicsSystem(World& world);
    World* _owner;
    std::unique_ptr<PhysicsWorld> _physics;
};

}  // namespace engine
