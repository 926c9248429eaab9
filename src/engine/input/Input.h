#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/input/Pointer.h"

namespace engine {

/// The input state of the current frame: keyboard, mouse (pointer 0), touches (pointers 1..), one gamepad
/// and typed text. Fed by the window backend (SdlInput) or injected by tests and scripted runs; what is
/// fed between two frames becomes visible at the start of the next frame (InputSystem calls BeginFrame),
/// so a press and a release fed together still read as "down" and "up" for that one frame.
class Input {
  public:
    // --- reading ---------------------------------------------------------------------------------------
    /// "Horizontal" (A/D, left/right arrows) or "Vertical" (S/W, down/up arrows): -1, 0 or 1 from the keys
    /// (opposite keys cancel), or the gamepad's left stick / d-pad when that is further from 0.
    /// Unknown names read 0 (warned once).
    static float GetAxisRaw(std::string_view axis);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// Mouse buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Screen pixels, origin bottom left.
    static Vec2 mousePosition();
    static Vec2 mouseScrollDelta();

    static bool gamepadConnected();
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    /// By name (GamepadButtonName); unknown names read false (warned once).
    static bool GetGamepadButton(std::string_view name);
    static bool GetGamepadButtonDown(std::string_view name);
    static bool GetGamepadButtonUp(std::string_view name);
    /// Left/right stick after the dead zone; triggers 0..1.
    static float GetGamepadAxis(GamepadAxis axis);
    /// Stick readings below this length read 0 (default 0.19).
    static float stickDeadZone;

    /// Pointer happenings of this frame, in the order they were fed (the UI event system consumes them).
    static const std::vector<PointerEvent>& pointerEvents();
    /// The mouse (always listed, pointer 0) and every finger down, after this frame's events.
    static const std::vector<PointerState>& pointers();
    /// Fingers down now.
    static int touchCount();
    /// UTF-8 text typed during this frame (already validated: no control characters).
    static const std::string& inputString();

    /// Asks the platform to deliver text input (on phones: show the keyboard). The SDL backend follows it.
    static void RequestTextInput(bool on);
    static bool textInputRequested();

    // --- feeding -----------------------------------------------------------------------------------------
    static void InjectKey(Key key, bool down);
    /// Typed text; invalid UTF-8 and control characters are dropped.
    static void InjectText(std::string_view utf8);
    static void InjectMouseMove(Vec2 position);
    /// button 0 left, 1 right, 2 middle; moves the mouse to `position` first.
    static void InjectMouseButton(int button, bool down, Vec2 position);
    static void InjectMouseWheel(Vec2 delta);
    /// A finger by the platform's id; it gets the lowest free pointer number (1, 2, ...) while down.
    static void InjectTouch(int64_t fingerId, PointerPhase phase, Vec2 position);
    /// Scripted pointers: 0 drives the mouse's left button, n >= 1 a touch that is pointer n.
    static void InjectPointer(int pointerId, PointerPhase phase, Vec2 position);
    static void InjectGamepadConnected(bool connected);
    static void InjectGamepadButton(GamepadButton button, bool down);
    /// Y axes with up positive; values are clamped to -1..1 (triggers 0..1).
    static void InjectGamepadAxis(GamepadAxis axis, float value);

    /// Releases every held key, mouse button and gamepad button and cancels every touch (the window lost
    /// the focus, the app went to the background).
    static void InjectReleaseAll();
    /// The window gained (true) or lost (false) the keyboard focus: losing it lets go of everything held,
    /// and either way focusChanged is raised at once.
    static void InjectFocus(bool focused);
    static Event<bool>& focusChanged();

    /// Applies what was fed since the last frame. Called once per frame by InputSystem.
    static void BeginFrame();
    /// Forgets every key, pointer, queued event and the gamepad (a new world starts clean).
    static void Reset();
};

}  // namespace engine
