#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Effect;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// One icon of the effects row: the effect's icon in an image and its ticks left, as a decimal number, in
/// a text element.
class EffectSlot : public engine::Component {
  public:
    EH_COMPONENT(EffectSlot)

    void Fields(engine::FieldVisitor& v) override;

    /// Shows the effect: its icon, its ticks, and its name for matching.
    void Show(::Effect& shown);
    /// The ticks left, written as a decimal integer.
    void SetTicks(int ticks);

    /// Name of the effect the slot was made for; slots are matched by it.
    const std::string& EffectName() const { return _effectName; }

    /// The icon's image; when not wired, the first image on or under the slot.
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<::Effect> Effect;
    /// The ticks' text; when not wired, the first text on or under the slot.
    engine::Ref<engine::ui::Text> Ticks;

  private:
    void FindParts();

    std::string _effectName;
};
