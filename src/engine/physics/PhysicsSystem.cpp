/*
 * Keeps one physics simulation per engine world and passes the fixed step and teardown on to it.
 * Static initialisation also hands grid graphs three functions that look up the current world's
 * physics each time they run, so a node counts as unblocked while that world has none. On teardown
 * the simulation lets go of its components before the system leaves the per-world registry.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/PerWorld.h"
#include "engine/core/World.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Grid graphs scan against physics: a node is blocked by a solid collider of the obstacle layers.
const bool kProbeInstalled = [] {
    GridGraph::SetDefaultObstacleProbe(
        [](Vec2 p, float r, uint32_t mask) {
            PhysicsSystem* s = PhysicsSystem::Current();
            return s && s->physics().ScanBlocked(p, r, mask);
        },
        [](const GridGraph::ScanArea& a) {
            if (PhysicsSystem* s = PhysicsSystem::Current())
                s->physics().BeginScan(a.min, a.max, a.radius, a.layerMask);
        },
        [] {
            if (PhysicsSystem* s = PhysicsSystem::Current()) s->physics().EndScan();
        });
    return true;
}();
}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : _owner(&world), _physics(std::make_unique<PhysicsWorld>()) {}
// Defined here because the header only forward-declares PhysicsWorld, and unique_ptr needs the
// complete type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::For(World& world) {
    return PerWorld<PhysicsSystem>::For(world);
}
PhysicsSystem* PhysicsSystem::Find(const World* world) {
    return PerWorld<PhysicsSystem>::Find(world);
}
PhysicsSystem* PhysicsSystem::Current() {
    return Find(World::Current());
}

// This only raises a flag in each world, so several matrix changes before the next Sync cost one
// refilter.
void PhysicsSystem::LayerMatrixChangedEverywhere() {
    PerWorld<PhysicsSystem>::ForEach([](PhysicsSystem& s) { s._physics->LayerMatrixChanged(); });
}

void PhysicsSystem::OnFixedStep(float dt) {
    _physics->Step(dt);
}

void PhysicsSystem::OnWorldTeardown() {
    _physics->Detach();
    PerWorld<PhysicsSystem>::Forget(*_owner);
}

}  // namespace engine
