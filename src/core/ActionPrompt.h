#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputBinding.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A button prompt: shows how to press an action with the device used last, the key's name in
/// `keyText` for the keyboard, the button's glyph (the "prompts" sheet) in `glyph` for a gamepad. It
/// follows a rebinding and a switch of device on the next frame.
class ActionPrompt : public engine::Component {
  public:
    EH_COMPONENT(ActionPrompt)

    std::string action;
    engine::Ref<engine::ui::Text> keyText;
    /// Shown with the key's name (a key cap behind it), hidden with it.
    engine::Ref<engine::GameObject> keyCap;
    engine::Ref<engine::ui::Image> glyph;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void Refresh();

    /// The glyph's frame for a gamepad binding text ("Gamepad/A" is "prompts/A", "GamepadStick/Left"
    /// "prompts/LeftStick"); empty for a keyboard one.
    static std::string GlyphFor(const std::string& binding);
    /// A key's name short enough for a key cap ("Escape" is "Esc").
    static std::string ShortName(const std::string& name);

  private:
    std::string _shown;
    engine::InputScheme _scheme = engine::InputScheme::Count;
};
