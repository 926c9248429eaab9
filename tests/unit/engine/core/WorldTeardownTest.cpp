/*
 * Checks that objects created in OnDestroy while the World is being destructed are destroyed too,
 * by comparing live counts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
int g_made = 0;
/// Leaves something behind when it goes, as loot droppers do.
class Dropper : public Component {
  public:
    void OnDestroy() override {
        // Four droppers make 256 objects while the World is already taking its objects down.
        for (int i = 0; i < 64; ++i) GameObject::Create("Loot");
        ++g_made;
    }
};
}  // namespace

TEST(World, ObjectsMadeWhileTheWorldGoesAreTakenToo) {
    // Counted before the World exists.
    const size_t live = Object::LiveCount();
    g_made = 0;
    {
        World world;
        for (int i = 0; i < 4; ++i) GameObject::Create("D")->AddComponent<Dropper>();
        world.Step(0.02f);
    }
    EXPECT_EQ(g_made, 4);
    EXPECT_EQ(Object::LiveCount(), live);
}
