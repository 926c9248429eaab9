#include "core/BindingRow.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputActions.h"

REGISTER_COMPONENT(BindingRow);

int BindingRow::_capturingRows = 0;
int64_t BindingRow::_lastStopFrame = -1;

bool BindingRow::AnyCapturing() {
    return _capturingRows > 0 || _lastStopFrame == engine::Time::frameCount;
}

void BindingRow::Fields(engine::FieldVisitor& v) {
    v("action", action);
    v("scheme", scheme);
    v("valueText", valueText);
    v("waiting", waiting);
}

engine::InputScheme BindingRow::Scheme() const {
    return scheme == engine::InputSchemeName(engine::InputScheme::Gamepad) ? engine::InputScheme::Gamepad
                                                                            : engine::InputScheme::KeyboardMouse;
}

void BindingRow::Awake() {
    engine::AnimationEvents::Register(*this, "Rebind", [this] { Rebind(); });
}

void BindingRow::Start() {
    if (!engine::InputActions::Exists(action)) engine::Log::Warning("Binding row for unknown action '" + action + "'");
    Show();
}

void BindingRow::Show() {
    const auto bindings = engine::InputActions::Bindings(action, Scheme());
    if (valueText) {
        std::string text = bindings.empty() ? std::string("-") : bindings.front();
        // "Keyboard/F" reads as "F", "Mouse/Left" as "Mouse Left".
        if (text.rfind("Keyboard/", 0) == 0) {
            text = text.substr(9);
        } else if (const size_t slash = text.find('/'); slash != std::string::npos) {
            text[slash] = ' ';
        }
        valueText->text = text;
        valueText->gameObject().SetActive(!_capturing);
    }
    if (waiting) waiting->SetActive(_capturing);
}

void BindingRow::Rebind() {
    if (_capturing || AnyCapturing()) return;
    _capturing = true;
    ++_capturingRows;
    _startFrame = engine::Time::frameCount;  // the press that chose the row is not the new key
    Show();
}

void BindingRow::StopCapture() {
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
    if (!_capturing || engine::Time::frameCount <= _startFrame) return;
    if (engine::InputActions::WasPressed("Cancel")) {
        StopCapture();
        return;
    }
    const auto control = engine::InputActions::CapturePressedControl(Scheme());
    if (!control) return;
    std::string error;
    if (!engine::InputActions::Rebind(action, Scheme(), 0, *control, &error))
        engine::Log::Warning("Could not bind " + *control + " to " + action + ": " + error);
    StopCapture();
}
