#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace engine {

/// Which devices a binding belongs to; each action has a list of bindings per scheme.
enum class InputScheme { KeyboardMouse = 0, Gamepad = 1, Count };

/// "keyboard" or "gamepad" (the names used in the bindings file and the settings keys).
std::string_view InputSchemeName(InputScheme scheme);
bool InputSchemeFromName(std::string_view name, InputScheme& out);

/// One control an action listens to, written as text in data and in the settings store:
///   buttons: "Keyboard/Space", "Mouse/Left" (Left, Right, Middle), "Gamepad/A" (any GamepadButtonName),
///            "Gamepad/LeftTrigger", "Gamepad/RightTrigger" (down past half way);
///   2D values: "Keyboard/W,S,A,D" (up, down, left, right keys), "GamepadStick/Left",
///            "GamepadStick/Right", "GamepadStick/DPad".
struct InputBinding {
    enum class Kind { Key, Mouse, PadButton, PadTrigger, KeyQuad, Stick, DPad };
    Kind kind = Kind::Key;
    Key keys[4] = {Key::Unknown, Key::Unknown, Key::Unknown,
                   Key::Unknown};  ///< KeyQuad: up, down, left, right
    int mouseButton = 0;
    GamepadButton padButton = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftTrigger;  ///< PadTrigger; Stick: LeftX or RightX

    /// The binding written in `text`, or none with the reason in `error`.
    static std::optional<InputBinding> Parse(std::string_view text, std::string& error);
    /// The text form (Parse(ToString()) gives the same binding).
    std::string ToString() const;

    /// A 2D value control (KeyQuad, Stick, DPad) rather than a button.
    bool isValue() const { return kind == Kind::KeyQuad || kind == Kind::Stick || kind == Kind::DPad; }
    InputScheme scheme() const;
    bool operator==(const InputBinding&) const = default;
    /// True when the two listen to a control in common (a key inside a W,S,A,D quad counts; the D-pad
    /// value is its four buttons).
    bool Overlaps(const InputBinding& other) const;

    // Readings of the current input frame (Input's state after BeginFrame).
    bool Held() const;
    bool PressedThisFrame() const;
    /// Value controls: raw key axes (-1/0/1 each) or the stick after its dead zone; buttons: (1, 0) held.
    Vec2 Value() const;
};

}  // namespace engine
