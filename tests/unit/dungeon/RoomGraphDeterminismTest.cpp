// A seeded room graph is pinned: a change that alters seeded generation fails here, and the value is
// updated on purpose.
#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <memory>

#include "dungeon/RoomGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SeededRandom.h"
#include "engine/core/World.h"

namespace {

// Folds v into h one byte at a time from the lowest, xor before multiply, so the result depends on
// the order of the values but not on the host's byte order.
uint64_t Mix(uint64_t h, uint64_t v) {
    for (int i = 0; i < 8; ++i) h = (h ^ ((v >> (8 * i)) & 0xffu)) * 1099511628211ull;
    return h;
}

// Every record's type and children, in creation order.
uint64_t GraphHash(uint64_t seed, int roomNum) {
    // The random source is shared by the whole process, so the previous one is kept and put back
    // before returning; otherwise later tests would go on drawing from this seed.
    auto previous = engine::Random::SetSource(std::make_unique<engine::SeededRandom>(seed));
    engine::World world;
    auto* graph = engine::GameObject::Create("Graph")->AddComponent<RoomGraph>();
    graph->RoomNum = roomNum;
    graph->GenerateGraph();
    uint64_t h = 1469598103934665603ull;
    for (const Room& r : graph->rooms) {
        h = Mix(Mix(h, static_cast<uint64_t>(r._type)), static_cast<uint64_t>(r.count));
        // Children are hashed by index, not by pointer, since addresses differ from run to run.
        for (int i = 0; i < r.count; ++i) h = Mix(h, static_cast<uint64_t>(r._nextRoom[i]->index));
    }
    h = Mix(Mix(h, graph->rooms.size()), static_cast<uint64_t>(graph->hubCount));
    engine::Random::SetSource(std::move(previous));
    return h;
}

TEST(RoomGraphDeterminism, ASeededGraphHashesToItsPinnedValue) {
    struct Case {
        uint64_t seed;
        int roomNum;
        uint64_t pinned;
    };
    for (const Case c : {Case{7, 12, 0xab8e18f33e2f3751ull}, Case{2026, 30, 0xd7a32388ea87a925ull}}) {
        const uint64_t h = GraphHash(c.seed, c.roomNum);
        EXPECT_EQ(h, c.pinned) << "seed " << c.seed << ": 0x" << std::hex << h;
        // A second run in the same process must match too, which shows that no state leaks from
        // one graph into the next.
        EXPECT_EQ(GraphHash(c.seed, c.roomNum), h) << "seed " << c.seed;
    }
    EXPECT_NE(GraphHash(7, 12), GraphHash(8, 12)) << "the hash follows the draws";
}

}  // namespace
