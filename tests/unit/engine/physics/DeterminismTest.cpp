// The same scene stepped the same way twice ends the same, bit for bit: seeded runs replay.
#include <bit>
#include <cstring>

#include "PhysicsFixture.h"
#include "engine/testing/PhysicsCrowd.h"

using namespace phys;

namespace {

// Kicks whatever enters it back the way it came, so callbacks feed into the simulation.
class Bumper : public Component {
  public:
    void OnTriggerEnter2D(Collider2D& other) override {
        if (Rigidbody2D* rb = other.attachedRigidbody())
            rb->AddForce(-rb->velocity() * 0.5f, ForceMode2D::Impulse);
    }
};

uint64_t Mix(uint64_t h, float f) {
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xffu)) * 1099511628211ull;
    return h;
}

// Builds the crowd with a few bumpers and loose crates, steps it frame by frame and hashes every
// body's position and velocity after each frame.
uint64_t RunAndHash(uint32_t seed, bool mergedWalls, int frames) {
    World world;
    PhysicsCrowd crowd = PhysicsCrowd::Build(60, 300, mergedWalls, seed);
    for (int i = 0; i < 6; ++i) {
        GameObject* bumper = GameObject::Create("bumper");
        bumper->transform().SetPosition({10.0f + 9.0f * i, 35.0f, 0});
        auto* area = bumper->AddComponent<CircleCollider2D>();
        area->SetRadius(2.0f);
        area->SetIsTrigger(true);
        bumper->AddComponent<Bumper>();
    }
    std::vector<Rigidbody2D*> loose;
    for (int i = 0; i < 20; ++i) {
        GameObject* crate = GameObject::Create("crate");
        crate->transform().SetPosition({12.0f + 2.3f * i, 20.0f + (i % 3), 0});
        crate->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.6f});
        auto* rb = crate->AddComponent<Rigidbody2D>();
        rb->SetMass(3.0f);
        rb->SetDrag(0.5f);
        loose.push_back(rb);
    }
    uint64_t h = 1469598103934665603ull;
    for (int f = 0; f < frames; ++f) {
        crowd.Drive(0.02f);
        world.Step(0.02f);
        for (auto* list : {&crowd.bodies, &loose})
            for (Rigidbody2D* rb : *list) {
                const Vec2 p = rb->position(), v = rb->velocity();
                h = Mix(Mix(Mix(Mix(Mix(h, p.x), p.y), v.x), v.y), rb->rotation());
            }
    }
    return h;
}

}  // namespace

TEST_F(PhysicsTest, TheSameSceneSteppedTwiceHashesTheSame) {
    // Pinned: a change that alters a seeded run fails here and the value is updated on purpose.
    struct Case {
        bool merged;
        uint64_t pinned;
    };
    for (const Case c : {Case{true, 0x6bcb7cb323a60e9aull}, Case{false, 0x6bcb7cb323a60e9aull}}) {
        const uint64_t first = RunAndHash(7, c.merged, 150);
        EXPECT_EQ(first, c.pinned) << std::hex << "0x" << first
                                   << (c.merged ? " merged walls" : " tile boxes");
        EXPECT_EQ(RunAndHash(7, c.merged, 150), first) << (c.merged ? "merged walls" : "tile boxes");
        EXPECT_NE(RunAndHash(8, c.merged, 150), first) << "the hash follows the motion";
    }
}
