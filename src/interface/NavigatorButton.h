#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "interface/WindowType.h"

/// A button of the player panel's column: pressed, it asks for its window. Lit (scale 1.1, selected
/// colour) while its window shows; its outline pulses while something new waits behind it.
class NavigatorButton : public engine::Component {
  public:
    EH_COMPONENT(NavigatorButton)

    engine::Ref<engine::ui::Image> _image;
    engine::Color _unselectedColor{0.8f, 0.8f, 0.8f, 1.0f};
    engine::Color _selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::ui::Image> outline;
    engine::Ref<engine::Animator> animator;
    WindowType windowType = WindowType::Inventory;
    engine::Event<WindowType, NavigatorButton*> onWindowChanged;

    /// Registers Press and ClickSound for the button's calls; a missing outline is a load error.
    void Awake() override;
    /// A missing required reference is a load error naming the object.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The outline off, then onWindowChanged(windowType, this), then the click sound.
    void Press();
    void SetOutline(bool on);
    bool OutlineShown() const;
    /// Restarts the outline's pulse when the outline is on (its animation stopped while hidden).
    void CheckAnimator();
    void Highlight(bool on);
    bool highlighted() const { return _highlighted; }

  private:
    bool _highlighted = false;
};
