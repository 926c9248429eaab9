/*
 * Runs the settings panel as a modal layer over the game. Awake stops time, Start moves the focus
 * into the panel, and Update waits for Cancel. The panel ends either through Close or by being
 * destroyed with its scene, and the _open flag makes sure that time is restored and the table
 * saved just once.
 */
#include "core/SettingsPanel.h"

#include "core/BindingRow.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputActions.h"
#include "engine/platform/SettingsTable.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

REGISTER_COMPONENT(SettingsPanel);

void SettingsPanel::Awake() {
    engine::AnimationEvents::Register(*this, "Close", [this] { Close(); });
    engine::AnimationEvents::Register(*this, "ResetBindings", [this] { ResetBindings(); });
    // The earlier scale is kept instead of assuming 1: opened over a game already paused at 0, the
    // panel gives back 0.
    _timeScaleBefore = engine::Time::timeScale;
    engine::Time::timeScale = 0.0f;
    _open = true;
}

void SettingsPanel::Start() {
    // Keyboard and gamepad focus starts on the panel's first row, not on a button behind it.
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return;
    _selectedBefore = events->currentSelectedGameObject();
    if (auto* first = gameObject().GetComponentInChildren<engine::ui::Selectable>())
        events->SetSelectedGameObject(&first->gameObject());
}

void SettingsPanel::GiveBackSelection() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (events) events->SetSelectedGameObject(_selectedBefore.Get());
}

void SettingsPanel::Update() {
    // While a binding row is capturing input, Cancel must not close the panel under it.
    if (_open && !BindingRow::AnyCapturing() && engine::InputActions::WasPressed("Cancel")) Close();
}

void SettingsPanel::Close() {
    if (!_open) return;
    // Cleared before Destroy, so that OnDestroy finds the work done and does not set the time
    // scale a second time.
    _open = false;
    engine::Time::timeScale = _timeScaleBefore;
    engine::SettingsTable::Main().Save();
    GiveBackSelection();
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
