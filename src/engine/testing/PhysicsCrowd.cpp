/*
 * Builds a repeatable crowd of circles in a 70 x 70 tile room and steers it, for measuring
 * physics. Build marks the solid tiles in one array, turns that array into colliders and uses it
 * again to keep body centres off the walls. Drive then moves the bodies towards the goals that
 * Build drew. Both take their numbers from the crowd's own generator, so the order of the draws is
 * part of the result.
 */
#include "engine/testing/PhysicsCrowd.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WallGridCollider2D.h"
#include "engine/scene/Layers.h"

namespace engine {

namespace {
// Layer numbers of their own: the crowd must be the same whatever names a game gives its layers.
constexpr int kWallLayer = 9;
constexpr int kBodyLayer = 12;

GameObject* Make(const std::string& name, Vec2 at, int layer = Layers::Default) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    go->SetLayer(layer);
    return go;
}
}  // namespace

// The unsigned state wraps at 32 bits. Its top 24 bits, divided by 2^24, fit a float exactly, so
// the result is at least 0 and below 1.
float PhysicsCrowd::NextUnit() {
    // A small generator of its own keeps the scene the same whatever else draws numbers.
    _state = _state * 1664525u + 1013904223u;
    return static_cast<float>(_state >> 8) / 16777216.0f;
}

PhysicsCrowd PhysicsCrowd::Build(int bodies, int wallTiles, bool mergedWalls, uint32_t seed) {
    PhysicsCrowd c;
    // Seeds 0 and 1 give the same crowd.
    c._state = seed ? seed : 1;
    // Outline of an n x n room: 4n - 4 tiles; the rest become 2 x 2 pillars.
    const int n = 70;
    c.size = static_cast<float>(n);
    std::vector<uint8_t> solid(static_cast<size_t>(n) * n, 0);
    int placed = 0;
    // The outline takes 276 tiles. With fewer wallTiles it is filled from the bottom row up and
    // stays open.
    for (int y = 0; y < n && placed < wallTiles; ++y)
        for (int x = 0; x < n && placed < wallTiles; ++x)
            if (x == 0 || y == 0 || x == n - 1 || y == n - 1) {
                solid[y * n + x] = 1;
                ++placed;
            }
    // Pillars come in fours: 300 tiles give the outline and 6 pillars, and a remainder of 1 to 3
    // is left out.
    while (placed + 4 <= wallTiles) {
        // Corners fall in 3 to 64, so the search from -1 to 2 below stays within 2 to 66, inside
        // the array and off the outline.
        const int x = 3 + static_cast<int>(c.NextUnit() * (n - 8)),
                  y = 3 + static_cast<int>(c.NextUnit() * (n - 8));
        bool free = true;
        // Looks at the pillar and a ring of one tile round it, so pillars keep at least one free
        // tile between them.
        for (int j = -1; j <= 2 && free; ++j)
            for (int i = -1; i <= 2 && free; ++i) free = !solid[(y + j) * n + x + i];
        if (!free) continue;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) solid[(y + j) * n + x + i] = 1;
        placed += 4;
    }
    if (mergedWalls) {
        GameObject* walls = Make("walls", {0, 0}, kWallLayer);
        walls->AddComponent<WallGridCollider2D>()->SetCells(n, n, solid);
    } else {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (solid[y * n + x])
                    Make("tile", {x + 0.5f, y + 0.5f}, kWallLayer)
                        ->AddComponent<BoxCollider2D>()
                        ->SetSize({1, 1});
    }
    while (static_cast<int>(c.bodies.size()) < bodies) {
        const Vec2 p{1.5f + c.NextUnit() * (n - 3), 1.5f + c.NextUnit() * (n - 3)};
        const int cx = static_cast<int>(p.x), cy = static_cast<int>(p.y);
        if (solid[cy * n + cx]) continue;
        GameObject* go = Make("body", p, kBodyLayer);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetFreezeRotation(true);
        c.bodies.push_back(rb);
        // Pushed together with the body, because Drive pairs bodies and goals by index. The goal
        // is not tested against the walls.
        c._goals.push_back({1.5f + c.NextUnit() * (n - 3), 1.5f + c.NextUnit() * (n - 3)});
    }
    return c;
}

void PhysicsCrowd::Drive(float dt) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        const Vec2 here = bodies[i]->position();
        // The rare redraw, about once in 200 calls, frees a body whose goal it cannot reach. It
        // draws a number only when the body is still far from its goal, so later draws depend on
        // how the bodies moved.
        if (Vec2::Distance(here, _goals[i]) < 0.5f || NextUnit() < 0.005f)
            _goals[i] = {1.5f + NextUnit() * (size - 3), 1.5f + NextUnit() * (size - 3)};
        // The speed is 3 units a second: a dt of 0.02 gives a step of 0.06.
        bodies[i]->MovePosition(here + (_goals[i] - here).Normalized() * (3.0f * dt));
    }
}

}  // namespace engine
