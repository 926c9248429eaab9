#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"

namespace engine {

class NavGrid;
class Rigidbody2D;
class SandboxTriggerLog;
class SandboxWalker;

/// The physics corner of the sandbox, built in code: a walled room split by a wall with a gap, crates
/// pushed about, a trigger in the gap that logs who passes, and a walker routing round the wall to a
/// goal on the other side. Until the sandbox scene file exists, tests and benchmarks build it here.
struct PhysicsSandbox {
    GameObject* room = nullptr;
    NavGrid* grid = nullptr;
    SandboxWalker* walker = nullptr;
    GameObject* goal = nullptr;
    SandboxTriggerLog* gap = nullptr;
    std::vector<Rigidbody2D*> crates;

    /// Builds the corner in the active scene with the room's lower-left corner at `origin`.
    static PhysicsSandbox Build(Vec2 origin = {});
};

/// The physics benchmark's scene: `bodies` dynamic circles among `wallTiles` wall tiles (a square
/// room's outline plus 2 x 2 pillars), as one merged tile collider or as one box per tile.
struct PhysicsCrowd {
    std::vector<Rigidbody2D*> bodies;
    float size = 0.0f;  ///< side of the room in units (lower-left corner at the origin)

    static PhysicsCrowd Build(int bodies, int wallTiles, bool mergedWalls, uint32_t seed);
    /// Moves every body a step towards its own wandering goal, as chasing characters do.
    void Drive(float dt);

private:
    std::vector<Vec2> _goals;
    uint32_t _state = 1;
    float NextUnit();
};

}  // namespace engine
