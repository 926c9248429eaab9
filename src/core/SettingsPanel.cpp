#include "core/SettingsPanel.h"

#include "core/BindingRow.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputActions.h"
#include "engine/platform/SettingsTable.h"

REGISTER_COMPONENT(SettingsPanel);

void SettingsPanel::Awake() {
    engine::AnimationEvents::Register(*this, "Close", [this] { Close(); });
    engine::AnimationEvents::Register(*this, "ResetBindings", [this] { ResetBindings(); });
    _timeScaleBefore = engine::Time::timeScale;
    engine::Time::timeScale = 0.0f;
    _open = true;
}

void SettingsPanel::Update() {
    if (_open && !BindingRow::AnyCapturing() && engine::InputActions::WasPressed("Cancel")) Close();
}

void SettingsPanel::Close() {
    if (!_open) return;
    _open = false;
    engine::Time::timeScale = _timeScaleBefore;
    engine::SettingsTable::Main().Save();
    engine::Destroy(&gameObject());
}

void SettingsPanel::OnDestroy() {
    // Gone with its scene (an exit to the menu): time runs again as it did.
    if (_open) {
        _open = false;
        engine::Time::timeScale = _timeScaleBefore;
        engine::SettingsTable::Main().Save();
    }
}

void SettingsPanel::ResetBindings() {
    engine::InputActions::ResetBindings();
    for (BindingRow* row : gameObject().GetComponentsInChildren<BindingRow>(true)) row->Show();
}
