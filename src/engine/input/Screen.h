#pragma once

namespace engine {

/// Pixel margins the platform keeps clear of content: a notch, rounded corners, system bars.
struct ScreenInsets {
    int left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const ScreenInsets&) const = default;
};

/// A rectangle of the screen in pixels, x and y of its lower-left corner (y up, as pointer positions).
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const ScreenRect&) const = default;
};

/// Size of the drawing surface in pixels (the window's drawable area, or the offscreen image).
/// Set by the active render backend; 1920x1080 until one does.
class Screen {
  public:
    static int width();
    static int height();
    /// Sizes below 1 are refused.
    static void SetSize(int width, int height);

    /// The part of the screen clear of the platform's insets; the whole screen unless a backend (or a
    /// test) set insets. Insets larger than the screen leave an empty rectangle, never a negative one.
    static ScreenRect safeArea();
    static ScreenInsets safeInsets();
    /// Set by the platform backend when the cutout or bars change. Insets are kept across size changes
    /// (they are margins, not a rectangle); negative ones count as 0.
    static void SetSafeArea(ScreenInsets insets);
};

}  // namespace engine
