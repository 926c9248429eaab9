/*
 * Turns fed input events into a snapshot that stays fixed for a frame. The Inject functions
 * validate and queue events. BeginFrame clears the per-frame edges, replays the queue through
 * Apply in feeding order, then rebuilds the pointer list, and the getters read the result.
 * Everything except the dead zone and the focus event lives in one State object reached through
 * S(), so all worlds share it and Reset must run to start afresh. A getter called right after an
 * Inject call therefore still sees the old frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// The Count enumerators size the state arrays, so a new gamepad button or axis must be added
// before Count to get a slot.
constexpr size_t kKeys = static_cast<size_t>(Key::Count);
constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);
constexpr size_t kAxes = static_cast<size_t>(GamepadAxis::Count);
constexpr int kMouseButtons = 3;
// Scripted pointer n uses finger key INT64_MIN + n, so pointer 3 is INT64_MIN + 3. InjectPointer
// allows n up to 1024 and InjectTouch moves platform ids out of that range, which keeps the two
// sources apart in the touch map.
constexpr int64_t kScriptedFingerBase = INT64_MIN;  // fingers fed by InjectPointer

struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;
};
struct MouseMoveEvent {
    Vec2 position;
};
struct MouseButtonEvent {
    int button;
    bool down;
    Vec2 position;
};
struct WheelEvent {
    Vec2 delta;
};
struct TouchEvent {
    int64_t finger;
    PointerPhase phase;
    Vec2 position;
    // Only read on Down. Zero means the finger takes the lowest free number.
    int forcedId;  // >0 for scripted pointers
};
struct PadConnectEvent {
    bool connected;
};
struct PadButtonEvent {
    GamepadButton button;
    bool down;
};
struct PadAxisEvent {
    GamepadAxis axis;
    float value;
};
using QueuedEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent,
                           PadConnectEvent, PadButtonEvent, PadAxisEvent>;

// Held arrays persist between frames, while Down and Up arrays hold edges and are cleared by each
// BeginFrame. Both edges can be set in the same frame with held false, when a press and its
// release arrive together.
struct State {
    std::vector<QueuedEvent> queue;

    std::array<bool, kKeys> keyHeld{};
    std::array<bool, kKeys> keyDown{};
    std::array<bool, kKeys> keyUp{};

    std::array<bool, kMouseButtons> mouseHeld{};
    std::array<bool, kMouseButtons> mouseDown{};
    std::array<bool, kMouseButtons> mouseUp{};
    Vec2 mouse{};
    Vec2 mousePrevious{};
    Vec2 wheel{};

    struct Touch {
        int pointerId;
        Vec2 position;
        Vec2 start;  // position at the start of the frame, for delta
    };
    // Keyed by finger, not by pointer number. An entry exists from an accepted Down until Up or
    // Cancel, and no two entries share a pointerId.
    std::map<int64_t, Touch> touches;

    bool padConnected = false;
    std::array<bool, kButtons> padHeld{};
    std::array<bool, kButtons> padDown{};
    std::array<bool, kButtons> padUp{};
    std::array<float, kAxes> padAxis{};

    std::vector<PointerEvent> pointerEvents;
    std::vector<PointerState> pointers;
    std::string text;
    bool textInput = false;
    // Messages already logged, keyed by their full text, so two different unknown names each warn
    // once.
    std::set<std::string, std::less<>> warned;
};

State& S() {
    static State s;
    return s;
}

// Only appends; the readable state changes when BeginFrame applies the queue.
void Queue(QueuedEvent e) {
    InputSystem::InstallOnCurrent();
    S().queue.push_back(std::move(e));
}

void WarnOnce(const std::string& what) {
    if (S().warned.insert(what).second) Log::Warning(what);
}

// Tries 1, 2, 3 and so on against the fingers that are down. With pointers 1 and 3 in use it
// returns 2, so numbers are reused once a finger lifts. Zero is never given out because it is the
// mouse.
int FreePointerId(const State& s) {
    for (int id = 1;; ++id) {
        bool used = false;
        for (auto& [finger, t] : s.touches) used = used || t.pointerId == id;
        if (!used) return id;
    }
}

bool Held(Key k) {
    return S().keyHeld[static_cast<size_t>(k)];
}

// Two keys for the same direction count once: A with the left arrow gives -1, not -2. Opposite
// directions sum to 0.
float KeyAxis(Key negA, Key negB, Key posA, Key posB) {
    float v = 0.0f;
    if (Held(negA) || Held(negB)) v -= 1.0f;
    if (Held(posA) || Held(posB)) v += 1.0f;
    return v;
}

Vec2 Stick(GamepadAxis x, GamepadAxis y) {
    const State& s = S();
    Vec2 v{s.padAxis[static_cast<size_t>(x)], s.padAxis[static_cast<size_t>(y)]};
    // The dead zone tests the length of the whole stick vector, not each axis. At 0.19, (0.15, 0)
    // reads as zero, but (0.15, 0.15) has length about 0.21 and passes unchanged. Values are not
    // rescaled, so a reading jumps from 0 to its raw value at the edge.
    return v.Magnitude() < Input::stickDeadZone ? Vec2{} : v;
}

// Applies one event to the state. Edges are set only when the held flag really changes, so
// repeated presses from key auto-repeat produce no new Down. Since events are applied in order,
// several changes to one control within a frame all leave their edges.
void Apply(State& s, const QueuedEvent& e) {
    if (auto* k = std::get_if<KeyEvent>(&e)) {
        auto i = static_cast<size_t>(k->key);
        // Key index 0 never enters the state, so GetKey on it reads false.
        if (i == 0 || i >= kKeys) return;
        if (k->down && !s.keyHeld[i]) s.keyDown[i] = true;
        if (!k->down && s.keyHeld[i]) s.keyUp[i] = true;
        s.keyHeld[i] = k->down;
    } else if (auto* t = std::get_if<TextEvent>(&e)) {
        s.text += t->text;
    } else if (auto* m = std::get_if<MouseMoveEvent>(&e)) {
        if (m->position == s.mouse) return;
        s.mouse = m->position;
        s.pointerEvents.push_back({0, PointerPhase::Move, s.mouse, PointerButton::Left, false});
    } else if (auto* b = std::get_if<MouseButtonEvent>(&e)) {
        if (b->button < 0 || b->button >= kMouseButtons) return;
        // A click at a new position first emits a Move, so consumers of the pointer events see the
        // pointer arrive before it is pressed or released. The position is updated even when the
        // button change below turns out to be a repeat.
        if (b->position != s.mouse) {
            s.mouse = b->position;
            s.pointerEvents.push_back({0, PointerPhase::Move, s.mouse, PointerButton::Left, false});
        }
        if (b->down == s.mouseHeld[b->button]) return;  // repeated press or release: nothing happens
        (b->down ? s.mouseDown : s.mouseUp)[b->button] = true;
        s.mouseHeld[b->button] = b->down;
        s.pointerEvents.push_back({0, b->down ? PointerPhase::Down : PointerPhase::Up, s.mouse,
                                   static_cast<PointerButton>(b->button), false});
    } else if (auto* w = std::get_if<WheelEvent>(&e)) {
        // Wheel deltas add up over the frame: 1, 1 and -0.5 read as 1.5.
        s.wheel += w->delta;
    } else if (auto* tc = std::get_if<TouchEvent>(&e)) {
        auto it = s.touches.find(tc->finger);
        if (tc->phase == PointerPhase::Down) {
            if (it != s.touches.end()) return;  // already down: ignore the repeat
            int id = tc->forcedId > 0 ? tc->forcedId : FreePointerId(s);
            // Can only match for a scripted id, for example pointer 1 while a real finger already
            // holds number 1. The refused finger is not stored, so its later moves and release are
            // dropped by the unknown finger check below.
            for (auto& [f, t] : s.touches) {
                if (t.pointerId == id) {
                    WarnOnce("Pointer " + std::to_string(id) + " is already down; the press is ignored");
                    return;
                }
            }
            s.touches[tc->finger] = {id, tc->position, tc->position};
            s.pointerEvents.push_back({id, PointerPhase::Down, tc->position, PointerButton::Left, true});
            return;
        }
        if (it == s.touches.end()) return;  // moves and releases of an unknown finger
        it->second.position = tc->position;
        s.pointerEvents.push_back({it->second.pointerId, tc->phase, tc->position, PointerButton::Left, true});
        // Erasing after the event is recorded frees the pointer number. A later Down in the same
        // batch may already reuse it.
        if (tc->phase == PointerPhase::Up || tc->phase == PointerPhase::Cancel) s.touches.erase(it);
    } else if (auto* pc = std::get_if<PadConnectEvent>(&e)) {
        s.padConnected = pc->connected;
        // A pad that vanishes sends no releases of its own, so held buttons get an Up edge here
        // and the axes return to 0. Otherwise they would stay held.
        if (!pc->connected) {
            for (size_t i = 0; i < kButtons; ++i) {
                if (s.padHeld[i]) s.padUp[i] = true;
                s.padHeld[i] = false;
            }
            s.padAxis = {};
        }
    } else if (auto* pb = std::get_if<PadButtonEvent>(&e)) {
        auto i = static_cast<size_t>(pb->button);
        if (i >= kButtons) return;
        if (pb->down && !s.padHeld[i]) s.padDown[i] = true;
        if (!pb->down && s.padHeld[i]) s.padUp[i] = true;
        s.padHeld[i] = pb->down;
    } else if (auto* pa = std::get_if<PadAxisEvent>(&e)) {
        auto i = static_cast<size_t>(pa->axis);
        if (i >= kAxes) return;
        const bool trigger = pa->axis == GamepadAxis::LeftTrigger || pa->axis == GamepadAxis::RightTrigger;
        // A NaN would pass through std::clamp, so non-finite values become 0 first.
        float v = std::isfinite(pa->value) ? pa->value : 0.0f;
        s.padAxis[i] = std::clamp(v, trigger ? 0.0f : -1.0f, 1.0f);
    }
}

}  // namespace

float Input::stickDeadZone = 0.19f;

// The order matters: last frame's edges and events go first, then the starting positions are
// saved, and only then is the queue applied. Saving positions after the queue would make every
// delta 0.
void Input::BeginFrame() {
    State& s = S();
    s.keyDown = {};
    s.keyUp = {};
    s.mouseDown = {};
    s.mouseUp = {};
    s.padDown = {};
    s.padUp = {};
    s.wheel = {};
    s.text.clear();
    s.pointerEvents.clear();
    s.mousePrevious = s.mouse;
    // A finger that lands during this frame sets its own start in Apply, so its delta counts from
    // where it touched down.
    for (auto& [f, t] : s.touches) t.start = t.position;
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (const QueuedEvent& e : queue) Apply(s, e);

    s.pointers.clear();
    // The delta covers the whole frame. A mouse that goes from x 100 to 104 and then 110 gives two
    // Move events but one delta of 10. A finger pressed and lifted within the batch appears in
    // pointerEvents but not in this list.
    s.pointers.push_back({0, s.mouse, s.mouse - s.mousePrevious, s.mouseHeld[0], false});
    for (auto& [f, t] : s.touches)
        s.pointers.push_back({t.pointerId, t.position, t.position - t.start, true, true});
    // The touch map is ordered by finger key, so sorting is what puts the mouse first and the
    // touches in pointer number order.
    std::sort(s.pointers.begin(), s.pointers.end(),
              [](const PointerState& a, const PointerState& b) { return a.pointerId < b.pointerId; });
}

void Input::Reset() {
    State& s = S();
    // The text input request is carried across the reset, so it stays as last set by
    // RequestTextInput.
    bool textInput = s.textInput;
    s = State{};  // the warn-once set too: each world warns afresh
    s.textInput = textInput;
    s.pointers.push_back({0, {}, {}, false, false});
}

float Input::GetAxisRaw(std::string_view axis) {
    const State& s = S();
    float keys, stick, pad;
    auto held = [&](GamepadButton b) { return s.padHeld[static_cast<size_t>(b)]; };
    if (axis == "Horizontal") {
        keys = KeyAxis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
        stick = Stick(GamepadAxis::LeftX, GamepadAxis::LeftY).x;
        pad = (held(GamepadButton::DPadRight) ? 1.0f : 0.0f) - (held(GamepadButton::DPadLeft) ? 1.0f : 0.0f);
    } else if (axis == "Vertical") {
        keys = KeyAxis(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
        stick = Stick(GamepadAxis::LeftX, GamepadAxis::LeftY).y;
        pad = (held(GamepadButton::DPadUp) ? 1.0f : 0.0f) - (held(GamepadButton::DPadDown) ? 1.0f : 0.0f);
    } else {
        WarnOnce("Unknown input axis '" + std::string(axis) + "'");
        return 0.0f;
    }
    // Several devices on one axis: the one pushed furthest wins.
    float v = keys;
    // The comparisons are strict, so on a tie the keys beat the d-pad and the d-pad beats the
    // stick. With D held and the stick at -1 the result is 1. With A and D cancelling to 0, a
    // stick at -0.4 gives -0.4.
    if (std::fabs(pad) > std::fabs(v)) v = pad;
    if (std::fabs(stick) > std::fabs(v)) v = stick;
    return v;
}

bool Input::GetKey(Key key) {
    auto i = static_cast<size_t>(key);
    return i < kKeys && S().keyHeld[i];
}
bool Input::GetKeyDown(Key key) {
    auto i = static_cast<size_t>(key);
    return i < kKeys && S().keyDown[i];
}
bool Input::GetKeyUp(Key key) {
    auto i = static_cast<size_t>(key);
    return i < kKeys && S().keyUp[i];
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtons && S().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtons && S().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons && S().mouseUp[button];
}
Vec2 Input::mousePosition() {
    return S().mouse;
}
Vec2 Input::mouseScrollDelta() {
    return S().wheel;
}

bool Input::gamepadConnected() {
    return S().padConnected;
}
bool Input::GetGamepadButton(GamepadButton b) {
    auto i = static_cast<size_t>(b);
    return i < kButtons && S().padHeld[i];
}
bool Input::GetGamepadButtonDown(GamepadButton b) {
    auto i = static_cast<size_t>(b);
    return i < kButtons && S().padDown[i];
}
bool Input::GetGamepadButtonUp(GamepadButton b) {
    auto i = static_cast<size_t>(b);
    return i < kButtons && S().padUp[i];
}

namespace {
// Resolves the name and hands the button to fn. The callers' lambdas take a GamepadButton, which
// selects the enum overloads rather than calling the name versions again.
template <typename Fn>
bool ByName(std::string_view name, Fn fn) {
    GamepadButton b;
    if (!GamepadButtonFromName(name, b)) {
        WarnOnce("Unknown gamepad button '" + std::string(name) + "'");
        return false;
    }
    return fn(b);
}
}  // namespace

bool Input::GetGamepadButton(std::string_view name) {
    return ByName(name, [](GamepadButton b) { return GetGamepadButton(b); });
}
bool Input::GetGamepadButtonDown(std::string_view name) {
    return ByName(name, [](GamepadButton b) { return GetGamepadButtonDown(b); });
}
bool Input::GetGamepadButtonUp(std::string_view name) {
    return ByName(name, [](GamepadButton b) { return GetGamepadButtonUp(b); });
}

// Sticks go through Stick with both of their axes, because the dead zone depends on the pair.
// Triggers skip the dead zone and return the clamped value.
float Input::GetGamepadAxis(GamepadAxis axis) {
    switch (axis) {
        case GamepadAxis::LeftX:
            return Stick(GamepadAxis::LeftX, GamepadAxis::LeftY).x;
        case GamepadAxis::LeftY:
            return Stick(GamepadAxis::LeftX, GamepadAxis::LeftY).y;
        case GamepadAxis::RightX:
            return Stick(GamepadAxis::RightX, GamepadAxis::RightY).x;
        case GamepadAxis::RightY:
            return Stick(GamepadAxis::RightX, GamepadAxis::RightY).y;
        case GamepadAxis::LeftTrigger:
        case GamepadAxis::RightTrigger:
            return S().padAxis[static_cast<size_t>(axis)];
        default:
            return 0.0f;
    }
}

const std::vector<PointerEvent>& Input::pointerEvents() {
    return S().pointerEvents;
}
const std::vector<PointerState>& Input::pointers() {
    State& s = S();
    // Before the first BeginFrame or Reset the list is empty, so the mouse is added here to keep
    // pointer 0 present.
    if (s.pointers.empty()) s.pointers.push_back({0, s.mouse, {}, s.mouseHeld[0], false});
    return s.pointers;
}
int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
const std::string& Input::inputString() {
    return S().text;
}

void Input::RequestTextInput(bool on) {
    S().textInput = on;
}
bool Input::textInputRequested() {
    return S().textInput;
}

void Input::InjectKey(Key key, bool down) {
    Queue(KeyEvent{key, down});
}
void Input::InjectText(std::string_view utf8) {
    // The recorder receives the text as passed in, before cleaning, even if nothing is left to
    // queue.
    InputRecorder::Text(utf8);
    std::string clean = Utf8::SanitizeTyped(utf8);
    if (!clean.empty()) Queue(TextEvent{std::move(clean)});
}
void Input::InjectMouseMove(Vec2 position) {
    // NaN and infinite positions are dropped before queueing, so they never reach the stored mouse
    // position.
    if (position.IsFinite()) Queue(MouseMoveEvent{position});
}
void Input::InjectMouseButton(int button, bool down, Vec2 position) {
    if (position.IsFinite()) Queue(MouseButtonEvent{button, down, position});
}
void Input::InjectMouseWheel(Vec2 delta) {
    if (delta.IsFinite()) Queue(WheelEvent{delta});
}
void Input::InjectTouch(int64_t fingerId, PointerPhase phase, Vec2 position) {
    if (fingerId <= kScriptedFingerBase + 1024)
        fingerId = kScriptedFingerBase + 1025;  // keep clear of scripts
    if (position.IsFinite()) Queue(TouchEvent{fingerId, phase, position, 0});
}
// Validation comes before recording, so a rejected call leaves no trace in the recorder. For
// pointer 0, Up and Cancel both become a release of the left button, since the mouse has no
// cancel.
void Input::InjectPointer(int pointerId, PointerPhase phase, Vec2 position) {
    if (!position.IsFinite() || pointerId < 0 || pointerId > 1024) return;
    InputRecorder::Pointer(pointerId, phase, position);
    if (pointerId == 0) {
        if (phase == PointerPhase::Move) {
            Queue(MouseMoveEvent{position});
        } else {
            Queue(MouseButtonEvent{0, phase == PointerPhase::Down, position});
        }
        return;
    }
    Queue(TouchEvent{kScriptedFingerBase + pointerId, phase, position, pointerId});
}
// Queues the releases instead of clearing the state, so the next frame reports normal Up edges and
// Cancel events. Keys and buttons are released whether held or not: Apply ignores the ones that
// are up, and a press still waiting in the queue is undone too.
void Input::InjectReleaseAll() {
    // Uses the stored finger key directly. Going through InjectTouch would shift a scripted finger
    // to another key, and the cancel would find no touch.
    for (auto& [finger, t] : S().touches) Queue(TouchEvent{finger, PointerPhase::Cancel, t.position, 0});
    for (size_t i = 1; i < kKeys; ++i) Queue(KeyEvent{static_cast<Key>(i), false});
    for (int b = 0; b < kMouseButtons; ++b) Queue(MouseButtonEvent{b, false, S().mouse});
    for (size_t i = 0; i < kButtons; ++i) Queue(PadButtonEvent{static_cast<GamepadButton>(i), false});
}

// The releases wait for the next BeginFrame while the event fires immediately, so listeners may
// still read keys as held.
void Input::InjectFocus(bool focused) {
    if (!focused) InjectReleaseAll();
    focusChanged().Invoke(focused);
}

// Kept outside State, so subscriptions survive Reset.
engine::Event<bool>& Input::focusChanged() {
    static engine::Event<bool> event;
    return event;
}

void Input::InjectGamepadConnected(bool connected) {
    Queue(PadConnectEvent{connected});
}
void Input::InjectGamepadButton(GamepadButton button, bool down) {
    Queue(PadButtonEvent{button, down});
}
// The value is queued unchecked; Apply replaces non-finite values and clamps the range.
void Input::InjectGamepadAxis(GamepadAxis axis, float value) {
    Queue(PadAxisEvent{axis, value});
}

}  // namespace engine
