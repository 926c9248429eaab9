#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
std::vector<std::pair<const World*, std::unique_ptr<PhysicsSystem>>>& Systems() {
    static std::vector<std::pair<const World*, std::unique_ptr<PhysicsSystem>>> systems;
    return systems;
}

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
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::For(World& world) {
    if (PhysicsSystem* s = Find(&world)) return *s;
    auto& all = Systems();
    all.emplace_back(&world, std::unique_ptr<PhysicsSystem>(new PhysicsSystem(world)));
    PhysicsSystem& s = *all.back().second;
    world.AddSystem(&s);
    return s;
}

PhysicsSystem* PhysicsSystem::Find(const World* world) {
    if (!world) return nullptr;
    for (auto& [w, s] : Systems())
        if (w == world) return s.get();
    return nullptr;
}

PhysicsSystem* PhysicsSystem::Current() {
    return Find(World::Current());
}

void PhysicsSystem::LayerMatrixChangedEverywhere() {
    for (auto& entry : Systems()) entry.second->_physics->LayerMatrixChanged();
}

void PhysicsSystem::OnFixedStep(float dt) {
    _physics->Step(dt);
}

void PhysicsSystem::OnWorldTeardown() {
    _physics->Detach();
    World* owner = _owner;
    owner->RemoveSystem(this);
    auto& all = Systems();
    auto it = std::find_if(all.begin(), all.end(), [&](auto& e) { return e.first == owner; });
    if (it == all.end()) return;
    std::unique_ptr<PhysicsSystem> self = std::move(it->second);
    all.erase(it);
    // `self` goes out of scope last: nothing of this object is touched after it.
}

}  // namespace engine
