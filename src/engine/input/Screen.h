#pragma once

namespace engine {

/// Size of the drawing surface in pixels (the window's drawable area, or the offscreen image).
/// Set by the active render backend; 1920x1080 until one does.
class Screen {
  public:
    static int width();
    static int height();
    /// Sizes below 1 are refused.
    static void SetSize(int width, int height);
};

}  // namespace engine
