#pragma once
#include <string_view>

namespace engine {

/// Buttons of a standard gamepad (the SDL game-controller layout).
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

/// Analog axes; sticks in -1..1 with up positive for the Y axes, triggers in 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder",
/// "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight".
std::string_view GamepadButtonName(GamepadButton button);
/// False when the name is none of the above.
bool GamepadButtonFromName(std::string_view name, GamepadButton& out);

}  // namespace engine
