#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/EventSubscription.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/core/Component.h"

class AbilitySlot;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

/// The skill window's detail panel: the shown slot's ability name, description and icon, and the learn
/// button, usable exactly when the slot is neither locked nor learned.
class AbilityTooltip : public engine::Component {
  public:
    EH_COMPONENT(AbilityTooltip)
    using AbillityUnlocked = engine::Event<AbilitySlot*>;

    void OpenTooltip(AbilitySlot* abilitySlot, bool Islocked, bool IsUpgraded);
    /// The learn button's action: OnAbbilityUnlocked with the shown slot, while the button is usable.
    void UnlockAbillity();
    /// The learn button unusable (the node was just learned).
    void DisableUnlock();
    bool CanUnlock() const;
    AbilitySlot* SelectedAbility() const { return _selectedAbility.Get(); }

    /// Listens to the learn button; shows nothing until a slot is chosen.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::ui::Text> _abilityName;
    engine::Ref<engine::ui::Text> _abilityDescription;
    engine::Ref<engine::ui::Image> _abilityIcon;
    engine::Ref<engine::ui::Button> _unlock_btn;
    engine::Ref<AbilitySlot> _selectedAbility;
    AbillityUnlocked OnAbbilityUnlocked;

  private:
    engine::EventSubscription _click;
};
