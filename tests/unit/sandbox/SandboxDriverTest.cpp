// The sandbox's driven walker goes where the "Move" action points, whatever keys it is bound to.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/Key.h"
#include "engine/testing/HeadlessWorld.h"
#include "sandbox/SandboxDriver.h"

namespace {

using namespace engine;

TEST(SandboxDriver, WalksByTheMoveActionAndFollowsARebinding) {
    HeadlessWorld hw;
    GameObject* go = GameObject::Create("Walker");
    auto* driver = go->AddComponent<sandbox::SandboxDriver>();
    // Wide limits, so that the edge of the box cannot stop the walk and pass for a key that does
    // nothing.
    driver->boxMin = {-100, -100};
    driver->boxMax = {100, 100};
    hw.Step();

    Input::InjectKey(Key::D, true);
    hw.Step(10);
    Input::InjectKey(Key::D, false);
    const float afterD = go->transform().position().x;
    EXPECT_GT(afterD, 0.0f);
    // No step has run since the release, so the driver still holds the direction of its last
    // frame.
    EXPECT_EQ(driver->input(), Vec2(1, 0));

    std::string error;
    ASSERT_TRUE(InputActions::Rebind("Move", InputScheme::KeyboardMouse, 0,
                                     "Keyboard/Y,H,G,K", &error))
        << error;
    Input::InjectKey(Key::D, true);
    hw.Step(10);
    Input::InjectKey(Key::D, false);
    // Exact equality: ten frames with the old key must not move the walker at all.
    EXPECT_EQ(go->transform().position().x, afterD) << "D is no longer bound";

    Input::InjectKey(Key::G, true);
    hw.Step(10);
    Input::InjectKey(Key::G, false);
    EXPECT_LT(go->transform().position().x, afterD);
    // The bindings are shared by the whole process, so later tests would otherwise find "Move" on
    // the new keys.
    InputActions::ResetBindings();
}

}  // namespace
