#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputBinding.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

/// A rebinding row of the settings panel: shows an action's first binding of a scheme; Rebind waits for
/// the next key or button pressed and binds it (Escape, or Cancel, leaves the binding as it was).
class BindingRow : public engine::Component {
  public:
    EH_COMPONENT(BindingRow)

    std::string action;
    /// "keyboard" or "gamepad".
    std::string scheme = "keyboard";
    engine::Ref<engine::ui::Text> valueText;
    /// Shown instead of the value while waiting for a key.
    engine::Ref<engine::GameObject> waiting;
    /// Where a refused key says which action holds it (shared by the panel's rows).
    engine::Ref<engine::ui::Text> notice;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

    void Rebind();
    /// This row's action back to the file's bindings.
    void ResetRow();
    void Show();
    bool capturing() const { return _capturing; }
    /// True while any row waits for a key (the panel's Cancel then ends the wait, not the panel).
    /// A wait that ended this frame still counts, so the key that ended it closes nothing else.
    static bool AnyCapturing();
    /// A binding text as the player reads it: "F", "Mouse Left", "Gamepad A".
    static std::string ControlName(std::string binding);

  private:
    engine::InputScheme Scheme() const;
    void StopCapture();
    bool _capturing = false;
    int64_t _startFrame = 0;
    static int _capturingRows;
    static int64_t _lastStopFrame;
};
