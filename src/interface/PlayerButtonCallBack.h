#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

class InterfaceManager;

/// The button that opens the player panel; its outline pulses once something new waits in the panel.
class PlayerButtonCallBack : public engine::Component {
  public:
    EH_COMPONENT(PlayerButtonCallBack)

    engine::Event<> onStateChanged;
    engine::Ref<InterfaceManager> _interfaceManager;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ui::Image> _outline;

    /// Registers ChangeState and ShowPanel for the button's calls; a missing outline is a load error.
    void Awake() override;
    /// Hides the outline (when there is an animator) and listens to the display's HighlightNavButton.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Pressed: onStateChanged, then the outline off.
    void ChangeState();
    /// Opens the panel directly.
    void ShowPanel();
    void SetOutline(bool on);
    bool OutlineShown() const;
};
