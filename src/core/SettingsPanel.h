#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// The settings panel, opened from the main menu and the pause menu: game time stands still while it
/// is shown and comes back as it was when it closes (Close, or Cancel). Changes are kept in the
/// settings store and saved at the latest when it closes.
class SettingsPanel : public engine::Component {
  public:
    EH_COMPONENT(SettingsPanel)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Close();
    /// Every action back to the bindings file's keys; the rows show them.
    void ResetBindings();

  private:
    void GiveBackSelection();
    float _timeScaleBefore = 1.0f;
    // What had the keyboard focus before the panel took it (a menu or pause button).
    engine::Ref<engine::GameObject> _selectedBefore;
    bool _open = false;
};
