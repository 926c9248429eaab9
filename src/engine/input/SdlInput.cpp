/*
 * Translates SDL events into Input calls and holds file-wide state for the one open game
 * controller and for whether text input is on. Feed takes each event, maps its codes through the
 * small lookup helpers and its positions through ToScreen or FingerToScreen, then passes the
 * result to Input. Open and the device-added event both go through OpenPad, which fills the pad
 * state; device removal and Close clear it. Update works apart from the events and switches SDL
 * text input when the wanted state changes.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {
// Owned here and null while no controller is open. OpenPad does nothing while it is set, so at
// most one pad is held at a time.
SDL_GameController* g_pad = nullptr;
// SDL's instance id of the open pad, or -1 for none. Feed compares it with the id in button, axis
// and removal events, so other controllers are ignored.
SDL_JoystickID g_padId = -1;
// The state last passed on to SDL, so Update calls SDL only when the request changes.
bool g_textOn = false;

// Scancodes name key positions, so the result does not depend on the keyboard layout. The three
// ranges are mapped by offset, which needs A to Z, Alpha1 to Alpha9 and F1 to F12 to be
// consecutive in Key. For example SDL_SCANCODE_C lies 2 past A and becomes Key::A + 2. Codes
// without an entry give Key::Unknown, which Feed drops.
Key FromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    // SDL places 0 after 9, not before 1, so 0 is left to the switch below.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        case SDL_SCANCODE_0:
            return Key::Alpha0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_KP_ENTER:
            return Key::KeypadEnter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;  // the phone's back button
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        default:
            return Key::Unknown;
    }
}

// Writes `out` only when it returns true; callers must not read it after false.
bool FromControllerButton(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            out = GamepadButton::Guide;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStick;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStick;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DPadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DPadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DPadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DPadRight;
            return true;
        default:
            return false;
    }
}

// Sets `flip` for the vertical stick axes, because SDL counts down as positive while Feed passes
// up as positive. Like the button lookup, it leaves `out` untouched when it returns false.
bool FromControllerAxis(Uint8 a, GamepadAxis& out, bool& flip) {
    flip = false;
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = GamepadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            out = GamepadAxis::LeftY;
            flip = true;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = GamepadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = GamepadAxis::RightY;
            flip = true;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            out = GamepadAxis::LeftTrigger;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            out = GamepadAxis::RightTrigger;
            return true;
        default:
            return false;
    }
}

// Window coordinates to Screen pixels with the origin at the bottom left.
Vec2 ToScreen(Uint32 windowId, float x, float y) {
    // The size stays 0 when the id no longer names a window, and the scales below then fall back
    // to 1 instead of dividing by zero.
    int w = 0, h = 0;
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    // Window units and Screen pixels can differ, for instance on high-density displays. With an
    // 800 x 600 window and a 1600 x 1200 Screen both scales are 2, so the point (100, 150) becomes
    // (200, 1200 - 300) = (200, 900).
    const float sx = w > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(h) : 1.0f;
    return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

// SDL gives finger positions as fractions of the window, so no window size is needed. With a
// Screen height of 1000, y = 0.25 from the top becomes 750 from the bottom.
Vec2 FingerToScreen(float x, float y) {
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

// `index` is a position in SDL's current device list, not an instance id. The early return lets
// callers offer every device without checking first: a plain joystick or a second pad changes
// nothing.
void OpenPad(int index) {
    if (g_pad || !SDL_IsGameController(index)) return;
    g_pad = SDL_GameControllerOpen(index);
    if (!g_pad) {
        Log::Warning(std::string("Could not open the game controller: ") + SDL_GetError());
        return;
    }
    // Device indices can shift as devices come and go, while the instance id stays with this
    // connection, so the id is what later events are matched against.
    g_padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(g_pad));
    Input::InjectGamepadConnected(true);
    // SDL may have no name for the pad, and appending a null pointer to a string is undefined,
    // hence the "?".
    Log::Info(std::string("Game controller: ") +
              (SDL_GameControllerName(g_pad) ? SDL_GameControllerName(g_pad) : "?"));
}

// Gives -1 for buttons beyond these three, and Feed then injects nothing.
int MouseButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

// A failure here costs only the controller: g_pad stays null and Feed goes on serving keyboard,
// mouse and touch.
void SdlInput::Open() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("No game-controller support: ") + SDL_GetError());
        return;
    }
    // A device that fails to open leaves g_pad null, so the loop moves on to the next one and
    // stops at the first success.
    for (int i = 0; i < SDL_NumJoysticks() && !g_pad; ++i) OpenPad(i);
}

// Resetting the state along with the handles makes a second Close harmless and lets a later Open
// pick a pad again.
void SdlInput::Close() {
    if (g_pad) SDL_GameControllerClose(g_pad);
    g_pad = nullptr;
    g_padId = -1;
    if (g_textOn) SDL_StopTextInput();
    g_textOn = false;
}

// The result tells what kind of event it was, not whether anything was injected: repeats, unmapped
// keys and events of other pads are dropped yet still return true.
bool SdlInput::Feed(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system repeats key-down while a key is held. Dropping the repeats gives Input
            // one press and one release per hold.
            if (e.key.repeat) return true;
            Key k = FromScancode(e.key.keysym.scancode);
            if (k != Key::Unknown) Input::InjectKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Input::InjectMouseMove(
                ToScreen(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            int b = MouseButton(e.button.button);
            if (b >= 0)
                Input::InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                                         ToScreen(e.button.windowID, static_cast<float>(e.button.x),
                                                  static_cast<float>(e.button.y)));
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // The precise values keep the fractions that smooth wheels and trackpads report, which
            // the integer fields would lose.
            Input::InjectMouseWheel({e.wheel.preciseX, e.wheel.preciseY});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            // The case labels admit just three types, so what is neither down nor up is motion.
            PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                          : PointerPhase::Move;
            Input::InjectTouch(static_cast<int64_t>(e.tfinger.fingerId), phase,
                               FingerToScreen(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In this event `which` is a device index, as OpenPad expects; in the removal event
            // below it is an instance id.
            OpenPad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (g_pad && e.cdevice.which == g_padId) {
                SDL_GameControllerClose(g_pad);
                // The state must be cleared before the loop, since OpenPad returns at once while
                // g_pad is set. Input hears of the disconnect first, then of the connect if
                // another pad takes over.
                g_pad = nullptr;
                g_padId = -1;
                Input::InjectGamepadConnected(false);
                for (int i = 0; i < SDL_NumJoysticks() && !g_pad; ++i) OpenPad(i);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton b;
            // The lookup runs last and must succeed before `b` is read, as it has no value until
            // then.
            if (e.cbutton.which == g_padId && FromControllerButton(e.cbutton.button, b))
                Input::InjectGamepadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis a;
            bool flip;
            if (e.caxis.which == g_padId && FromControllerAxis(e.caxis.axis, a, flip)) {
                // Scales SDL's 16-bit axis value so that 32767 becomes 1.0 and 16384 about 0.5.
                // Triggers start at 0 and so rest at 0.0.
                float v = static_cast<float>(e.caxis.value) / 32767.0f;
                Input::InjectGamepadAxis(a, flip ? -v : v);
            }
            return true;
        }
        // Focus changes are passed to Input but return false, so the caller can still treat them
        // as window events.
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::InjectFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::InjectFocus(true);
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            Input::InjectFocus(false);
            return false;
        default:
            return false;
    }
}

// Compares the wanted state with the last one applied, so a request that stays the same from frame
// to frame costs no SDL call.
void SdlInput::Update() {
    const bool want = Input::textInputRequested();
    if (want == g_textOn) return;
    g_textOn = want;
    if (want) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace engine
