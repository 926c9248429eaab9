#pragma once

union SDL_Event;

namespace engine {

/// Turns SDL events into Input feeds: keyboard by scancode, text, the mouse as pointer 0 (window
/// coordinates scaled to Screen pixels, y flipped), fingers as touches, and the first game controller.
/// Mouse events SDL synthesises from touches and touches synthesised from the mouse are skipped, so
/// each contact counts once.
class SdlInput {
  public:
    /// Starts the game-controller subsystem and opens a controller that is already plugged in.
    static void Open();
    static void Close();
    /// Feeds one event; true when it was an input event.
    static bool Feed(const SDL_Event& event);
    /// Once per frame before the world steps: follows Input::RequestTextInput.
    static void Update();
};

}  // namespace engine
