/*
 * Holds the surface size and the safe margins as process-wide values, and works out the safe
 * rectangle afresh on each call, so it follows a change of either.
 */
#include "engine/input/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int g_width = 1920;
int g_height = 1080;
ScreenInsets g_insets;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
void Screen::SetSize(int width, int height) {
    // One bad side refuses both, so the stored size stays at least 1x1.
    if (width < 1 || height < 1) return;
    g_width = width;
    g_height = height;
}

ScreenInsets Screen::safeInsets() {
    return g_insets;
}

void Screen::SetSafeArea(ScreenInsets insets) {
    g_insets = {std::max(0, insets.left), std::max(0, insets.bottom), std::max(0, insets.right),
                std::max(0, insets.top)};
}

ScreenRect Screen::safeArea() {
    // Margins wider than the screen are cut so the rectangle never turns inside out.
    const int left = std::min(g_insets.left, g_width), right = std::min(g_insets.right, g_width - left);
    const int bottom = std::min(g_insets.bottom, g_height), top = std::min(g_insets.top, g_height - bottom);
    // With width 100, left 80 and right 50, right is cut to 20 and the width is 0.
    return {left, bottom, g_width - left - right, g_height - bottom - top};
}

}  // namespace engine
