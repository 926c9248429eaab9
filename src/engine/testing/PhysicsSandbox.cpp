/*
 * Builds two physics scenes in code: a small room with navigation, crates and a walker, and a
 * large crowd for benchmarks. The room's parts are laid out in tile units from one origin, so
 * walls, navigation grid, trigger and spawn points have to be changed together. The crowd fills an
 * array of solid tiles, makes colliders from it, and then places bodies on the free tiles. Its
 * later movement goes on drawing from the same generator that placed it.
 */
#include "engine/testing/PhysicsSandbox.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WallGridCollider2D.h"
#include "engine/sandbox/SandboxPusher.h"
#include "engine/sandbox/SandboxTriggerLog.h"
#include "engine/sandbox/SandboxWalker.h"

namespace engine {

namespace {
// Position and layer are set before the caller adds components. Objects that name no layer land on
// the default one.
GameObject* Make(const std::string& name, Vec2 at, int layer = Layers::Default) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    go->SetLayer(layer);
    return go;
}
}  // namespace

// The returned struct holds plain pointers to what was built, so they are good only while those
// objects exist.
PhysicsSandbox PhysicsSandbox::Build(Vec2 origin) {
    PhysicsSandbox s;
    s.room = Make("room", origin, Layers::Wall);
    auto* walls = s.room->AddComponent<WallGridCollider2D>();
    // 20 x 14 tiles; the inner wall at column 9 leaves a gap in rows 1-3 from the bottom.
    std::vector<uint8_t> cells(20 * 14, 0);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool outline = x == 0 || y == 0 || x == 19 || y == 13;
            // Row 0 belongs to the outline, so starting the inner wall at row 4 leaves rows 1 to 3
            // open as the only way between the halves.
            const bool inner = x == 9 && y >= 4;
            cells[y * 20 + x] = outline || inner ? 1 : 0;
        }
    walls->SetCells(20, 14, cells);

    GameObject* gridObject = Make("grid", origin);
    s.grid = gridObject->AddComponent<NavGrid>();
    GridGraph& g = s.grid->graph();
    // 40 x 28 nodes of 0.5 units cover the same 20 x 14 units as the tiles. The centre below is
    // therefore half of that, 10 and 7, from the origin.
    g.SetDimensions(40, 28, 0.5f);
    // The mask holds the wall layer alone; the crates stand on the default layer and are not in
    // it.
    g.SetCollision(0.3f, Layers::Bit(Layers::Wall));
    g.SetCenter({origin.x + 10, origin.y + 7, 0});

    // Centred at 9.5, 2.5 with size 1 x 3, the trigger spans x 9 to 10 and y 1 to 4, which is
    // exactly the opening in column 9.
    GameObject* gap = Make("gap", origin + Vec2{9.5f, 2.5f});
    auto* area = gap->AddComponent<BoxCollider2D>();
    area->SetSize({1, 3});
    area->SetIsTrigger(true);
    s.gap = gap->AddComponent<SandboxTriggerLog>();

    const Vec2 crateSpots[] = {{3, 7}, {5.5f, 9}, {15, 8}};
    for (int i = 0; i < 3; ++i) {
        GameObject* crate = Make("crate" + std::to_string(i), origin + crateSpots[i]);
        crate->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
        auto* rb = crate->AddComponent<Rigidbody2D>();
        rb->SetDrag(2.0f);
        rb->SetFreezeRotation(true);
        auto* pusher = crate->AddComponent<SandboxPusher>();
        pusher->impulse = {1.5f, 0.5f};
        // The intervals are 0.7, 0.9 and 1.1, so the crates are not all pushed in the same rhythm.
        pusher->interval = 0.7f + 0.2f * i;
        s.crates.push_back(rb);
    }

    s.goal = Make("goal", origin + Vec2{16.5f, 11.5f});
    // Walker and goal stand at the same height on either side of column 9. The straight line
    // between them meets the inner wall, so the route must dip to the gap.
    GameObject* walker = Make("walker", origin + Vec2{2.5f, 11.5f}, Layers::Player);
    walker->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* body = walker->AddComponent<Rigidbody2D>();
    body->SetFreezeRotation(true);
    walker->AddComponent<Seeker>();
    s.walker = walker->AddComponent<SandboxWalker>();
    s.walker->target = s.goal;
    return s;
}

float PhysicsCrowd::NextUnit() {
    // A small generator of its own keeps the scene the same whatever else draws numbers.
    _state = _state * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds without rounding, so 1 is never
    // returned.
    return static_cast<float>(_state >> 8) / 16777216.0f;
}

PhysicsCrowd PhysicsCrowd::Build(int bodies, int wallTiles, bool mergedWalls, uint32_t seed) {
    PhysicsCrowd c;
    // A zero seed becomes 1.
    c._state = seed ? seed : 1;
    // Outline of an n x n room: 4n - 4 tiles; the rest become 2 x 2 pillars.
    const int n = 70;
    c.size = static_cast<float>(n);
    std::vector<uint8_t> solid(static_cast<size_t>(n) * n, 0);
    int placed = 0;
    for (int y = 0; y < n && placed < wallTiles; ++y)
        for (int x = 0; x < n && placed < wallTiles; ++x)
            if (x == 0 || y == 0 || x == n - 1 || y == n - 1) {
                solid[y * n + x] = 1;
                ++placed;
            }
    // Stops when fewer than four tiles are left, so up to three of wallTiles may stay unplaced.
    while (placed + 4 <= wallTiles) {
        const int x = 3 + static_cast<int>(c.NextUnit() * (n - 8)), y = 3 + static_cast<int>(c.NextUnit() * (n - 8));
        bool free = true;
        // The 4 x 4 search area includes a margin of one tile, so two pillars never touch, not
        // even at a corner.
        for (int j = -1; j <= 2 && free; ++j)
            for (int i = -1; i <= 2 && free; ++i) free = !solid[(y + j) * n + x + i];
        if (!free) continue;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) solid[(y + j) * n + x + i] = 1;
        placed += 4;
    }
    // Both forms come from the same array and draw no numbers, so for one seed the bodies and
    // goals are the same whichever is chosen.
    if (mergedWalls) {
        GameObject* walls = Make("walls", {0, 0}, Layers::Wall);
        walls->AddComponent<WallGridCollider2D>()->SetCells(n, n, solid);
    } else {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (solid[y * n + x])
                    Make("tile", {x + 0.5f, y + 0.5f}, Layers::Wall)->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    }
    while (static_cast<int>(c.bodies.size()) < bodies) {
        // Braces evaluate from left to right, so x is drawn before y on every compiler. Centres
        // lie between 1.5 and 68.5, inside the outline.
        const Vec2 p{1.5f + c.NextUnit() * (n - 3), 1.5f + c.NextUnit() * (n - 3)};
        const int cx = static_cast<int>(p.x), cy = static_cast<int>(p.y);
        // A rejected spot has already used two draws, so the wall layout also shifts the numbers
        // that later bodies get.
        if (solid[cy * n + cx]) continue;
        GameObject* go = Make("body", p, Layers::Enemy);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetFreezeRotation(true);
        c.bodies.push_back(rb);
        c._goals.push_back({1.5f + c.NextUnit() * (n - 3), 1.5f + c.NextUnit() * (n - 3)});
    }
    return c;
}

void PhysicsCrowd::Drive(float dt) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        const Vec2 here = bodies[i]->position();
        // Choosing a new goal within half a unit keeps a body from stepping back and forth over
        // the old one.
        if (Vec2::Distance(here, _goals[i]) < 0.5f || NextUnit() < 0.005f)
            _goals[i] = {1.5f + NextUnit() * (size - 3), 1.5f + NextUnit() * (size - 3)};
        bodies[i]->MovePosition(here + (_goals[i] - here).Normalized() * (3.0f * dt));
    }
}

}  // namespace engine
