/*
 * Converts points between bottom-left-origin screen pixels and the main camera's world through the
 * camera's matrix, whose y runs the other way, so both directions flip y.
 */
#include "engine/ui/UiScreen.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace engine::ui {
namespace {
Vec2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
}  // namespace

bool UiScreen::ScreenToWorld(Vec2 screen, Vec2& world) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    const Vec2 size = ScreenSize();
    // On a 600 pixel high screen, y 100 becomes 500 before the inverse matrix applies.
    world = cam->WorldToScreenMatrix(size).Inverse().Apply({screen.x, size.y - screen.y});
    return true;
}

bool UiScreen::WorldToScreen(Vec2 world, Vec2& screen) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    const Vec2 size = ScreenSize();
    const Vec2 p = cam->WorldToScreenMatrix(size).Apply(world);
    screen = {p.x, size.y - p.y};
    return true;
}

}  // namespace engine::ui
