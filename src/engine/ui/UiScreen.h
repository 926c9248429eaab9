#pragma once
#include "engine/core/Vec2.h"

namespace engine::ui {

/// Between UI screen points (pixels, origin bottom left) and the world through the main camera, for
/// world-space canvases.
struct UiScreen {
    /// False when there is no camera.
    static bool ScreenToWorld(Vec2 screen, Vec2& world);
    static bool WorldToScreen(Vec2 world, Vec2& screen);
};

}  // namespace engine::ui
