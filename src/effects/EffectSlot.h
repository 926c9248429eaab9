#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Effect;

/// One icon of the effects row: the effect's icon and its ticks left as a decimal number.
class EffectSlot : public engine::Component {
  public:
    EH_COMPONENT(EffectSlot)

    /// Shows the effect: its icon, its ticks, and its name for matching.
    void Show(::Effect& shown);
    /// The ticks left, written as a decimal integer.
    void SetTicks(int ticks);

    /// Sprite name of the icon shown ("icons_effects/<frame>").
    const std::string& Icon() const { return _icon; }
    /// The text shown for the ticks.
    const std::string& Ticks() const { return _ticks; }
    /// Name of the effect the slot was made for; slots are matched by it.
    const std::string& EffectName() const { return _effectName; }

    engine::Ref<::Effect> Effect;

  private:
    // Hands icon and text to the slot's image and text element (EffectSlotLinks.cpp).
    void Present();

    std::string _icon;
    std::string _ticks;
    std::string _effectName;
};
