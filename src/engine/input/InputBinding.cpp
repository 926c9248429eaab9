/*
 * Translates between binding texts and controls, and reads the current state of a control from
 * Input. Parse turns a "Device/Control" text into a kind plus the fields this kind uses, and
 * ToString goes the other way, so bindings can be kept as text. Held and Value each handle some
 * kinds directly and pass the rest to each other, which lets a caller ask either question of any
 * binding. Overlaps compares the physical keys and buttons behind two bindings, so a clash is
 * found even between different kinds. Bindings keep no frame state of their own.
 */
#include "engine/input/InputBinding.h"

#include <array>

#include "engine/input/Input.h"

namespace engine {
namespace {

// The index is the mouse button number given to Input, so the order is part of the meaning.
constexpr std::array<std::string_view, 3> kMouseButtons = {"Left", "Right", "Middle"};
constexpr float kTriggerPress = 0.5f;

// Opposite keys held together cancel out: 1 - 1 = 0.
float KeyAxis(Key negative, Key positive) {
    return (Input::GetKey(positive) ? 1.0f : 0.0f) - (Input::GetKey(negative) ? 1.0f : 0.0f);
}

// On failure `out` is left as Key::Unknown, so the caller has to drop the binding.
bool ParseKey(std::string_view name, Key& out, std::string& error) {
    out = KeyFromName(name);
    if (out == Key::Unknown) {
        error = "unknown key '" + std::string(name) + "'";
        return false;
    }
    return true;
}

}  // namespace

std::string_view InputSchemeName(InputScheme scheme) {
    return scheme == InputScheme::Gamepad ? "gamepad" : "keyboard";
}

// `out` is written only when the name is known.
bool InputSchemeFromName(std::string_view name, InputScheme& out) {
    if (name == "keyboard")
        out = InputScheme::KeyboardMouse;
    else if (name == "gamepad")
        out = InputScheme::Gamepad;
    else
        return false;
    return true;
}

// `error` is set on each failing path and left alone on success, so callers should go by the
// result, not by the text.
std::optional<InputBinding> InputBinding::Parse(std::string_view text, std::string& error) {
    // Only the first slash splits; any later one belongs to the control name.
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        error = "'" + std::string(text) + "' is not a binding such as \"Keyboard/Space\" or \"Gamepad/A\"";
        return std::nullopt;
    }
    const std::string_view device = text.substr(0, slash);
    const std::string_view control = text.substr(slash + 1);
    InputBinding b;
    if (device == "Keyboard") {
        // A comma alone decides between a single key and a set of four.
        if (control.find(',') == std::string_view::npos) {
            b.kind = Kind::Key;
            if (!ParseKey(control, b.keys[0], error)) return std::nullopt;
            return b;
        }
        b.kind = Kind::KeyQuad;
        std::string_view rest = control;
        // The order is up, down, left, right: "W,S,A,D" fills keys[0] to keys[3] with W, S, A and
        // D. Value relies on these positions. Each name is checked before the count, so an unknown
        // key is reported ahead of a missing one.
        for (int i = 0; i < 4; ++i) {
            const size_t comma = rest.find(',');
            const std::string_view name = rest.substr(0, comma);
            if (!ParseKey(name, b.keys[i], error)) return std::nullopt;
            // "W,S" stops here at i = 1: S is the last name, but two more are needed.
            if (i < 3 && comma == std::string_view::npos) {
                error = "'" + std::string(text) + "' needs four keys: up, down, left, right";
                return std::nullopt;
            }
            // "W,S,A,D,E" stops here at i = 3, because a comma still follows D.
            if (i == 3 && comma != std::string_view::npos) {
                error = "'" + std::string(text) + "' has more than four keys";
                return std::nullopt;
            }
            if (comma != std::string_view::npos) rest = rest.substr(comma + 1);
        }
        return b;
    }
    if (device == "Mouse") {
        for (size_t i = 0; i < kMouseButtons.size(); ++i) {
            if (kMouseButtons[i] == control) {
                b.kind = Kind::Mouse;
                b.mouseButton = static_cast<int>(i);
                return b;
            }
        }
        error = "unknown mouse button '" + std::string(control) + "' (Left, Right or Middle)";
        return std::nullopt;
    }
    if (device == "Gamepad") {
        // Triggers share the "Gamepad" prefix with the buttons but are read as axes, so they are
        // picked out before the button lookup.
        if (control == "LeftTrigger" || control == "RightTrigger") {
            b.kind = Kind::PadTrigger;
            b.axis = control == "LeftTrigger" ? GamepadAxis::LeftTrigger : GamepadAxis::RightTrigger;
            return b;
        }
        if (!GamepadButtonFromName(control, b.padButton)) {
            error = "unknown gamepad button '" + std::string(control) + "'";
            return std::nullopt;
        }
        b.kind = Kind::PadButton;
        return b;
    }
    if (device == "GamepadStick") {
        if (control == "Left" || control == "Right") {
            b.kind = Kind::Stick;
            // The X axis stands for the whole stick; Value finds the matching Y axis from it.
            b.axis = control == "Left" ? GamepadAxis::LeftX : GamepadAxis::RightX;
            return b;
        }
        if (control == "DPad") {
            b.kind = Kind::DPad;
            return b;
        }
        error = "unknown gamepad stick '" + std::string(control) + "' (Left, Right or DPad)";
        return std::nullopt;
    }
    error = "unknown device '" + std::string(device) + "' (Keyboard, Mouse, Gamepad or GamepadStick)";
    return std::nullopt;
}

// Has to produce what Parse accepts, since stored rebindings are written with it and read back by
// Parse. Rows are also compared by these texts to tell whether they differ from the defaults.
std::string InputBinding::ToString() const {
    switch (kind) {
        case Kind::Key:
            return "Keyboard/" + std::string(KeyName(keys[0]));
        case Kind::KeyQuad: {
            std::string s = "Keyboard/";
            for (int i = 0; i < 4; ++i) s += (i ? "," : "") + std::string(KeyName(keys[i]));
            return s;
        }
        case Kind::Mouse:
            return "Mouse/" + std::string(kMouseButtons[static_cast<size_t>(mouseButton)]);
        case Kind::PadButton:
            return "Gamepad/" + std::string(GamepadButtonName(padButton));
        case Kind::PadTrigger:
            return axis == GamepadAxis::LeftTrigger ? "Gamepad/LeftTrigger" : "Gamepad/RightTrigger";
        case Kind::Stick:
            return axis == GamepadAxis::LeftX ? "GamepadStick/Left" : "GamepadStick/Right";
        case Kind::DPad:
            return "GamepadStick/DPad";
    }
    return {};
}

InputScheme InputBinding::scheme() const {
    switch (kind) {
        case Kind::Key:
        case Kind::KeyQuad:
        case Kind::Mouse:
            return InputScheme::KeyboardMouse;
        default:
            return InputScheme::Gamepad;
    }
}

// Single controls are answered here and directional ones through Value, whose default case calls
// back into Held. A new kind needs its own case in at least one of the two, or they would call
// each other without end.
bool InputBinding::Held() const {
    switch (kind) {
        case Kind::Key:
            return Input::GetKey(keys[0]);
        case Kind::Mouse:
            return Input::GetMouseButton(mouseButton);
        case Kind::PadButton:
            return Input::gamepadConnected() && Input::GetGamepadButton(padButton);
        case Kind::PadTrigger:
            // Half a pull or more counts as held, which makes an analog trigger usable for a
            // button action.
            return Input::gamepadConnected() && Input::GetGamepadAxis(axis) >= kTriggerPress;
        default:
            return Value() != Vec2{};
    }
}

bool InputBinding::PressedThisFrame() const {
    switch (kind) {
        case Kind::Key:
            return Input::GetKeyDown(keys[0]);
        case Kind::Mouse:
            return Input::GetMouseButtonDown(mouseButton);
        case Kind::PadButton:
            return Input::gamepadConnected() && Input::GetGamepadButtonDown(padButton);
        // A further key of the set counts as a press even while another is down; Update still
        // reports no new press for an action that is already held.
        case Kind::KeyQuad:
            for (Key k : keys) {
                if (Input::GetKeyDown(k)) return true;
            }
            return false;
        default:
            return false;  // analog controls: the action sees the change of its held state
    }
}

Vec2 InputBinding::Value() const {
    switch (kind) {
        case Kind::KeyQuad:
            // Left and right make x, down and up make y, with up positive: W and D together give
            // (1, 1).
            return {KeyAxis(keys[2], keys[3]), KeyAxis(keys[1], keys[0])};
        case Kind::Stick: {
            if (!Input::gamepadConnected()) return {};
            const bool left = axis == GamepadAxis::LeftX;
            return {Input::GetGamepadAxis(left ? GamepadAxis::LeftX : GamepadAxis::RightX),
                    Input::GetGamepadAxis(left ? GamepadAxis::LeftY : GamepadAxis::RightY)};
        }
        case Kind::DPad: {
            if (!Input::gamepadConnected()) return {};
            auto b = [](GamepadButton g) { return Input::GetGamepadButton(g) ? 1.0f : 0.0f; };
            return {b(GamepadButton::DPadRight) - b(GamepadButton::DPadLeft),
                    b(GamepadButton::DPadUp) - b(GamepadButton::DPadDown)};
        }
        default:
            // For single controls, so a held button or trigger reads as (1, 0) whatever the depth
            // of the pull.
            return Held() ? Vec2{1.0f, 0.0f} : Vec2{};
    }
}

namespace {

// The keys a keyboard binding presses, the pad buttons a pad binding presses (the D-pad value: all four).
int KeysOf(const InputBinding& b, Key out[4]) {
    if (b.kind == InputBinding::Kind::Key) {
        out[0] = b.keys[0];
        return 1;
    }
    if (b.kind != InputBinding::Kind::KeyQuad) return 0;
    for (int i = 0; i < 4; ++i) out[i] = b.keys[i];
    return 4;
}

int PadButtonsOf(const InputBinding& b, GamepadButton out[4]) {
    if (b.kind == InputBinding::Kind::PadButton) {
        out[0] = b.padButton;
        return 1;
    }
    if (b.kind != InputBinding::Kind::DPad) return 0;
    out[0] = GamepadButton::DPadUp, out[1] = GamepadButton::DPadDown;
    out[2] = GamepadButton::DPadLeft, out[3] = GamepadButton::DPadRight;
    return 4;
}

}  // namespace

// Keys and pad buttons are compared one by one across kinds: "Keyboard/W" overlaps
// "Keyboard/W,S,A,D", and the D-pad overlaps a binding to one of its four buttons. The remaining
// kinds can only clash with their own kind.
bool InputBinding::Overlaps(const InputBinding& other) const {
    Key a[4], b[4];
    const int na = KeysOf(*this, a), nb = KeysOf(other, b);
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j)
            if (a[i] == b[j]) return true;
    GamepadButton pa[4], pb[4];
    const int ma = PadButtonsOf(*this, pa), mb = PadButtonsOf(other, pb);
    for (int i = 0; i < ma; ++i)
        for (int j = 0; j < mb; ++j)
            if (pa[i] == pb[j]) return true;
    // Key and pad button matches have returned already, so from here on just mouse buttons,
    // triggers and sticks can still overlap.
    if (kind != other.kind) return false;
    switch (kind) {
        case Kind::Mouse:
            return mouseButton == other.mouseButton;
        case Kind::PadTrigger:
        case Kind::Stick:
            return axis == other.axis;
        // Keys and pad buttons of equal kind arrive here only after the loops found nothing in
        // common.
        default:
            return false;
    }
}

}  // namespace engine
