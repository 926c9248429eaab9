#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Trait;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// A slot of the player panel's traits panel. Each time the panel shows, slot i (counted among its
/// sibling slots in child order) shows the adventurer's i-th trait: icon, name and brief description.
class TraitSlotUI : public engine::Component {
  public:
    EH_COMPONENT(TraitSlotUI)
    void OnEnable() override;
    void Fields(engine::FieldVisitor& v) override;
    /// This slot's place among its sibling slots.
    int SlotIndex() const;
    /// Shows the trait; none empties the slot.
    void Show(const Trait* trait);

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> traitName;
    engine::Ref<engine::ui::Text> briefDescription;
};
