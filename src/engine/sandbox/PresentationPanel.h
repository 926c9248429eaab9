#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace ui {
class Button;
class InputField;
class Slider;
class Text;
}  // namespace ui
class AudioSource;

/// Sandbox: puts the UI panel to work. The button counts its presses, the slider's value and the name
/// typed into the field show in the status line, and a click plays the source's clip when it has one.
class PresentationPanel : public Component {
  public:
    EH_COMPONENT(PresentationPanel)
    Ref<ui::Button> button;
    Ref<ui::Slider> slider;
    Ref<ui::InputField> nameField;
    Ref<ui::Text> status;
    Ref<AudioSource> clickSound;

    int presses() const { return _presses; }
    void Start() override;
    void Fields(FieldVisitor& v) override;

  private:
    void Refresh();
    int _presses = 0;
    EventSubscription _onClick, _onSlide, _onName;
};

}  // namespace engine
