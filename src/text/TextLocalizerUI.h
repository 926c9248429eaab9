#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

/// Fills a fixed label from the localization table when the label is first shown: its text becomes
/// the text of `key` in the player's language (empty when the key is missing), and again whenever the
/// player picks another language.
class TextLocalizerUI : public engine::Component {
  public:
    EH_COMPONENT(TextLocalizerUI)

    /// The label to fill; when not set, the Text on this object.
    engine::Ref<engine::ui::Text> textField;
    std::string key;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

  private:
    void Fill();
};
