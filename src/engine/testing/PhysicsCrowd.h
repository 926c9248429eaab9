#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"

namespace engine {

class Rigidbody2D;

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
