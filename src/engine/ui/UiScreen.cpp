#include "engine/ui/UiScreen.h"

namespace engine::ui {

bool UiScreen::ScreenToWorld(Vec2, Vec2&) {
    return false;
}

bool UiScreen::WorldToScreen(Vec2, Vec2&) {
    return false;
}

}  // namespace engine::ui
