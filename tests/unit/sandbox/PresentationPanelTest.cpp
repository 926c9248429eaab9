/*
 * Drives the interface of the Sandbox scene with injected input: a button press, a slider drag, a
 * typed name and a joystick push, and then checks the panel, the hero and a rendered image.
 * Injected input is taken up by the next step, so results are read after one. The parts share one
 * world and build on each other: the status line shows the press, the volume and the name
 * together, and the hero's second walk starts where the first ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "sandbox/PresentationPanel.h"

using namespace engine;

namespace {
// The centre of an element on the screen.
Vec2 Centre(GameObject* go) {
    Vec2 c[4];
    go->GetComponent<ui::RectTransform>()->GetWorldCorners(c);
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre. For the same
    // reason area[0].x and area[2].x serve as the left and right edges further down.
    return (c[0] + c[2]) * 0.5f;
}
}  // namespace

// The sandbox's UI panel, as the scene file builds it: pressed, slid, typed into and drawn.
TEST(PresentationPanel, TheSandboxPanelTakesPointersAndTypingAndDraws) {
    // Set before the scene loads, so that the layout, the pointer positions and the rendered image
    // share one size. The size is shared state, so the end of the test sets it to 1920 by 1080 for
    // whatever runs next.
    Screen::SetSize(1280, 720);
    HeadlessWorld headless;
    World& world = headless.world();
    ASSERT_TRUE(headless.LoadScene("Sandbox"))
        << (headless.lastError() ? headless.lastError()->ToString() : "");
    auto* panel = world.FindObjectOfType<sandbox::PresentationPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->button && panel->slider && panel->nameField && panel->status);
    world.Step(1.0f / 60);

    const Vec2 button = Centre(&panel->button->gameObject());
    Input::InjectPointer(1, PointerPhase::Down, button);
    world.Step(1.0f / 60);
    Input::InjectPointer(1, PointerPhase::Up, button);
    world.Step(1.0f / 60);
    EXPECT_EQ(panel->presses(), 1);

    // Drag the slider's handle past the left end, then back to a quarter.
    GameObject* handle = &panel->slider->handleRect->gameObject();
    Vec2 area[4];
    // The handle's parent is the area it slides in. A pointer 50 pixels left of that area must
    // give exactly 0 and no negative value.
    panel->slider->handleRect->parentRect()->GetWorldCorners(area);
    const float y = Centre(handle).y;
    Input::InjectPointer(0, PointerPhase::Down, Centre(handle));
    Input::InjectPointer(0, PointerPhase::Move, {area[0].x - 50, y});
    world.Step(1.0f / 60);
    EXPECT_EQ(panel->slider->value(), 0.0f);
    // The left edge plus a quarter of the width. Move and Up arrive in the same frame, so the
    // slider must take the last position before it lets go.
    Input::InjectPointer(0, PointerPhase::Move, {area[0].x + (area[2].x - area[0].x) * 0.25f, y});
    Input::InjectPointer(0, PointerPhase::Up, {area[0].x + (area[2].x - area[0].x) * 0.25f, y});
    world.Step(1.0f / 60);
    EXPECT_NEAR(panel->slider->value(), 0.25f, 1e-4f);

    // The press puts the field in focus, without which the typed text would have nowhere to go.
    Input::InjectPointer(0, PointerPhase::Down, Centre(&panel->nameField->gameObject()));
    Input::InjectPointer(0, PointerPhase::Up, Centre(&panel->nameField->gameObject()));
    world.Step(1.0f / 60);
    // These letters take two bytes each in UTF-8, so text handled byte by byte would come out
    // damaged.
    Input::InjectText("Алёна");
    world.Step(1.0f / 60);
    Input::InjectKey(Key::Return, true);
    world.Step(1.0f / 60);
    Input::InjectKey(Key::Return, false);
    world.Step(1.0f / 60);
    EXPECT_EQ(panel->nameField->text(), "Алёна");
    EXPECT_EQ(panel->status->text, "Presses: 1   Volume: 25%   Hello, Алёна!");

    auto* stick = world.FindObjectOfType<ui::Joystick>();
    ASSERT_NE(stick, nullptr);
    const Vec2 at = Centre(&stick->background->gameObject());
    Input::InjectPointer(2, PointerPhase::Down, at);
    // A pull of 500 pixels still reads as (1, 0), because the direction is limited to length 1.
    Input::InjectPointer(2, PointerPhase::Move, at + Vec2{500, 0});
    world.Step(1.0f / 60);
    EXPECT_EQ(stick->Direction(), Vec2(1, 0));

    // The hero walks by the joystick, then by the keys; the patrol waits meanwhile.
    GameObject* hero = world.Find("Hero");
    ASSERT_NE(hero, nullptr);
    const float x0 = hero->transform().position().x;
    headless.Step(30);
    // Thirty steps carry the hero 1.5 units to the right unless -3.5 stops it: from -4.5 it would
    // end at -3.5 and not at -3.
    EXPECT_NEAR(hero->transform().position().x, std::min(x0 + 1.5f, -3.5f), 0.1f);
    // The stick is released before the key goes down, otherwise it would go on pushing to the
    // right against A.
    Input::InjectPointer(2, PointerPhase::Up, at + Vec2{500, 0});
    Input::InjectKey(Key::A, true);
    headless.Step(30);
    Input::InjectKey(Key::A, false);
    EXPECT_NEAR(hero->transform().position().x, std::min(x0 + 1.5f, -3.5f) - 1.5f, 0.1f);
    EXPECT_EQ(hero->transform().localEulerAngles().y, 180.0f);  // facing left

    Image shot;
    ASSERT_TRUE(Renderer::RenderToImage(1280, 720, shot));
    int lit = 0;
    // The mask drops the top byte of a pixel, so opaque black does not count as lit. The threshold
    // is a twentieth of 921600 pixels, 46080.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) lit += (shot.At(x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 1280 * 720 / 20);  // the panel covers a good part of the screen
    if (const char* out = std::getenv("EH_UI_SHOT")) {
        EXPECT_TRUE(shot.SavePng(out));  // to look at
    }
    Screen::SetSize(1920, 1080);
}
