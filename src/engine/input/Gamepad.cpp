/*
 * Converts gamepad buttons to names and back through one table indexed by the enum value, so both
 * directions agree.
 */
#include "engine/input/Gamepad.h"

#include <array>

namespace engine {
namespace {
// The order must follow GamepadButton, because the enum value is the index: Back has value 4 and
// finds "Back" at kNames[4]. A new button needs its name at the same position.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> kNames = {"A",
                                                                                            "B",
                                                                                            "X",
                                                                                            "Y",
                                                                                            "Back",
                                                                                            "Guide",
                                                                                            "Start",
                                                                                            "LeftStick",
                                                                                            "RightStick",
                                                                                            "LeftShoulder",
                                                                                            "RightShoulder",
                                                                                            "DPadUp",
                                                                                            "DPadDown",
                                                                                            "DPadLeft",
                                                                                            "DPadRight"};
}  // namespace

std::string_view GamepadButtonName(GamepadButton button) {
    auto i = static_cast<size_t>(button);
    // Count and out-of-range values give an empty view; a negative value becomes a huge size_t and
    // fails the same test.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

bool GamepadButtonFromName(std::string_view name, GamepadButton& out) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact and case-sensitive, so "a" or "dpadup" is not found. On failure out
        // is left untouched, so callers must check the result before using it.
        if (kNames[i] == name) {
            out = static_cast<GamepadButton>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
