#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class TraitsGenerator;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// One drawn trait on the recruitment book's first page: its name, its description (when the slot has a
/// text for it) and its icon (the first image among the children).
class TraitSlot : public engine::Component {
  public:
    EH_COMPONENT(TraitSlot)
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
    void Show();

    int TradeNum = 0;
    engine::Ref<engine::ui::Text> _name;
    engine::Ref<engine::ui::Text> _description;
    engine::Ref<TraitsGenerator> traitsGenerator;

  private:
    engine::Ref<engine::ui::Image> _traitIcon;
};
