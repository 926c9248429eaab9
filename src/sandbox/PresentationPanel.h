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
}  // namespace engine

namespace sandbox {

/// Sandbox: puts the UI panel to work. The button counts its presses, the slider's value and the name
/// typed into the field show in the status line, and a click plays the source's clip when it has one.
class PresentationPanel : public engine::Component {
  public:
    EH_COMPONENT(PresentationPanel)
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::InputField> nameField;
    engine::Ref<engine::ui::Text> status;
    engine::Ref<engine::AudioSource> clickSound;

    int presses() const { return _presses; }
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void Refresh();
    int _presses = 0;
    engine::EventSubscription _onClick, _onSlide, _onName;
};

}  // namespace sandbox
