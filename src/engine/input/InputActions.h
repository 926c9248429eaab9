#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/input/InputBinding.h"

namespace engine {

class Camera;

/// Game code reads input as named actions, never raw keys. Actions come from data/input/bindings.json:
///   {"actions": {"Attack": {"type": "button", "keyboard": ["Mouse/Left"], "gamepad": ["Gamepad/X"]},
///                "Move": {"type": "value", "keyboard": ["Keyboard/W,S,A,D"], "gamepad":
///                ["GamepadStick/Left"]}}}
/// (binding texts: InputBinding). Bindings the player changed are kept in the settings store under
/// "input.<action>.<scheme>" as the binding texts joined by ';' and override the file's defaults.
/// States are those of the current input frame: updated right after Input::BeginFrame.
class InputActions {
  public:
    enum class Type { Button, Value };

    // --- reading ---------------------------------------------------------------------------------------
    /// Became held this frame (a press and release within one frame reads pressed and released).
    static bool WasPressed(std::string_view action);
    static bool IsHeld(std::string_view action);
    static bool WasReleased(std::string_view action);
    /// Value actions: the bound control furthest from zero (keys raw -1/0/1 per axis, sticks after their
    /// dead zone); buttons: (1, 0) while held. Unknown actions read nothing (warned once).
    static Vec2 ReadValue(std::string_view action);
    static bool Exists(std::string_view action);
    static std::vector<std::string> Names();
    static std::optional<Type> TypeOf(std::string_view action);

    /// The scheme of the device used last (for button prompts); keyboard until a gamepad is used.
    static InputScheme lastUsedScheme();
    /// Raised with true when a gamepad is plugged in and false when it goes (its held buttons are released).
    static Event<bool>& gamepadConnectionChanged();

    /// The mouse as a world point through `camera` (the main camera when null; the screen point as is when
    /// there is no camera). Screen pixels are Input's (origin bottom left).
    static Vec3 PointerWorldPosition(const Camera* camera = nullptr);
    static Vec3 ScreenToWorld(Vec2 screen, const Camera* camera = nullptr);

    // --- bindings --------------------------------------------------------------------------------------
    /// The bindings of an action for one scheme, as texts (empty for an unknown action).
    static std::vector<std::string> Bindings(std::string_view action, InputScheme scheme);
    /// Replaces binding `index` of the scheme (index == count appends). The binding must be of the
    /// action's type and of the scheme's devices. The change is stored in the settings store and saved
    /// at once. False, with the reason in `error`, when refused (nothing changes).
    static bool Rebind(std::string_view action, InputScheme scheme, size_t index, std::string_view binding,
                       std::string* error = nullptr);
    /// The other action of `action`'s context that already listens to a control of `binding` (what makes
    /// Rebind refuse it); empty when none does or the binding does not parse.
    static std::string ClashingAction(std::string_view action, InputScheme scheme, std::string_view binding);
    /// Removes binding `index` (stored like Rebind).
    static bool RemoveBinding(std::string_view action, InputScheme scheme, size_t index);
    /// Back to the file's bindings for one action (every action when empty); the stored changes go.
    static void ResetBindings(std::string_view action = {});
    /// The first button, key or gamepad control pressed this frame on the scheme's devices, as a binding
    /// text, for "press a key" rebinding screens. Escape is never captured (it cancels such a screen).
    static std::optional<std::string> CapturePressedControl(InputScheme scheme);

    // --- set-up ----------------------------------------------------------------------------------------
    /// Loads the bindings from a file, then applies the stored changes. A bad file (unknown action type,
    /// key, button, or a binding of the wrong kind) reports a load error naming the file and JSON path;
    /// false then, and the actions are left as they were. A stored change that does not parse logs its
    /// key and the file's bindings stay.
    static bool Load(const std::filesystem::path& file);
    /// Loads "input/bindings.json" from the content folders unless loaded already (done on first use).
    static void EnsureLoaded();
    /// Forgets the actions and their states (the next use loads again).
    static void Unload();

    // --- feeding ---------------------------------------------------------------------------------------
    /// Scripted input: holds or lets go of an action whatever its bindings (applied at the next frame).
    static void InjectHeld(std::string_view action, bool held);
    /// Scripted input: a press and release within the next frame.
    static void InjectTap(std::string_view action);
    /// Scripted input: a value held until changed; zero lets go.
    static void InjectValue(std::string_view action, Vec2 value);

    /// Recomputes every action from Input's frame. Called by InputSystem after Input::BeginFrame.
    static void Update();
    /// Lets go of every action and scripted input (a fresh world).
    static void Reset();
};

}  // namespace engine
