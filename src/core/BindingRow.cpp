/*
 * Runs one rebinding row: Rebind opens a wait, Update polls for a control from the next frame on,
 * and StopCapture closes the wait whether it ended by a new key, a refusal, Cancel, a reset or
 * disabling. The static count and last stop frame are shared by the rows, so that one wait runs at
 * a time and other code can ask AnyCapturing before it reacts to the same press. Show redraws the
 * row from InputActions, which holds the bindings.
 */
#include "core/BindingRow.h"

#include <utility>

#include "core/TextLookup.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputActions.h"

REGISTER_COMPONENT(BindingRow);

namespace {

// "F is already used by Interact" for a key another action of the context holds; else a plain refusal.
std::string RefusalText(const std::string& control, const std::string& other) {
    if (other.empty()) return TextLookup::Get("ui_settings_key_refused");
    std::string text = TextLookup::Get("ui_settings_key_taken");
    const std::string shown = BindingRow::ControlName(control);
    const std::string name = TextLookup::Get("ui_action_" + other);
    // Only the first occurrence of each slot is filled, and a text without the slot stays as it
    // is.
    for (auto [slot, value] : {std::pair<std::string, std::string>{"{0}", shown}, {"{1}", name}})
        if (const size_t p = text.find(slot); p != std::string::npos) text.replace(p, slot.size(), value);
    return text;
}

}  // namespace

int BindingRow::_capturingRows = 0;
// -1 keeps frame 0 from passing for the end of a wait.
int64_t BindingRow::_lastStopFrame = -1;

bool BindingRow::AnyCapturing() {
    return _capturingRows > 0 || _lastStopFrame == engine::Time::frameCount;
}

void BindingRow::Fields(engine::FieldVisitor& v) {
    v("action", action);
    v("scheme", scheme);
    v("valueText", valueText);
    v("waiting", waiting);
    v("notice", notice);
}

engine::InputScheme BindingRow::Scheme() const {
    // Text other than the gamepad name, a misspelt one included, means keyboard and mouse.
    return scheme == engine::InputSchemeName(engine::InputScheme::Gamepad) ? engine::InputScheme::Gamepad
                                                                            : engine::InputScheme::KeyboardMouse;
}

void BindingRow::Awake() {
    engine::AnimationEvents::Register(*this, "Rebind", [this] { Rebind(); });
    engine::AnimationEvents::Register(*this, "ResetRow", [this] { ResetRow(); });
}

void BindingRow::Start() {
    if (!engine::InputActions::Exists(action)) engine::Log::Warning("Binding row for unknown action '" + action + "'");
    Show();
}

void BindingRow::Show() {
    const auto bindings = engine::InputActions::Bindings(action, Scheme());
    if (valueText) {
        valueText->text = bindings.empty() ? std::string("-") : ControlName(bindings.front());
        valueText->gameObject().SetActive(!_capturing);
    }
    if (waiting) waiting->SetActive(_capturing);
}

std::string BindingRow::ControlName(std::string text) {
    // "Keyboard/F" reads as "F", "Mouse/Left" as "Mouse Left".
    if (text.rfind("Keyboard/", 0) == 0) return text.substr(9);
    if (const size_t slash = text.find('/'); slash != std::string::npos) text[slash] = ' ';
    return text;
}

void BindingRow::Rebind() {
    if (_capturing || AnyCapturing()) return;
    _capturing = true;
    ++_capturingRows;
    _startFrame = engine::Time::frameCount;  // the press that chose the row is not the new key
    engine::Log::Trace("Settings: press a key for " + action);
    Show();
}

void BindingRow::ResetRow() {
    if (_capturing) StopCapture();
    engine::InputActions::ResetBindings(action);
    if (notice) notice->text.clear();
    Show();
}

void BindingRow::StopCapture() {
    // OnDisable also comes here for rows that were not waiting; without this test the shared count
    // would drop below zero and hide another row's wait.
    if (!_capturing) return;
    _capturing = false;
    --_capturingRows;
    _lastStopFrame = engine::Time::frameCount;
    Show();
}

void BindingRow::OnDisable() {
    StopCapture();
}

void BindingRow::Update() {
    // A wait opened in frame 100 first reads input in frame 101.
    if (!_capturing || engine::Time::frameCount <= _startFrame) return;
    // Checked before the capture, so a control bound to Cancel ends the wait instead of becoming
    // the new binding.
    if (engine::InputActions::WasPressed("Cancel")) {
        StopCapture();
        return;
    }
    const auto control = engine::InputActions::CapturePressedControl(Scheme());
    if (!control) return;
    std::string error;
    // Index 0 is the binding that Show displays.
    if (engine::InputActions::Rebind(action, Scheme(), 0, *control, &error)) {
        engine::Log::Trace("Settings: " + action + " bound to " + *control);
        if (notice) notice->text.clear();
    } else {
        engine::Log::Warning("Could not bind " + *control + " to " + action + ": " + error);
        if (notice) notice->text = RefusalText(*control, engine::InputActions::ClashingAction(action, Scheme(), *control));
    }
    StopCapture();
}
