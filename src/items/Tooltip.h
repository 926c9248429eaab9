#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "items/ItemSlot.h"

class Item;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

/// The card a click on a slot opens: the item's name, description, icon, its effect's icon and its
/// requirements, with buttons to use, equip or unequip (optional), drop and close. It belongs to its
/// slot and closes as soon as the slot no longer holds its item, so it never acts on what replaced it.
/// Dragging it moves it.
class Tooltip : public engine::Component, public engine::ui::IBeginDragHandler, public engine::ui::IDragHandler {
  public:
    EH_COMPONENT(Tooltip)

    /// Shows the slot's item and marks the slot as having a tooltip.
    void Init(ItemSlot& slot);
    /// Equip or unequip a piece of equipment (then close), or use one unit of anything else (closing with
    /// the last).
    void Use();
    /// Raises DropItem for the slot, then closes.
    void Drop();
    /// Raises CloseTooltip, clears the slot's mark and goes.
    void CloseSelf();

    ItemSlot* Slot() const { return _itemSlot.Get(); }
    ::Item* Item() const { return _item; }

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;

    /// Connects the buttons and the character manager.
    void Awake() override;
    /// Closes once its slot changed.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> itemName;
    engine::Ref<engine::ui::Text> itemDescription;
    engine::Ref<engine::ui::Button> optionalButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> dropButton;
    engine::Ref<engine::ui::Image> effectImage;
    engine::Ref<engine::GameObject> _req;
    engine::Ref<engine::ui::Text> _strength;
    engine::Ref<engine::ui::Text> _agility;
    engine::Ref<engine::ui::Text> _int;
    /// The optional button's label; the first text under the button when not set.
    engine::Ref<engine::ui::Text> optionalLabel;
    /// The optional button's label for consumables.
    std::string useLabelKey = "inventory_use_btn";
    /// A requirement's number when the adventurer reaches it, and when not.
    engine::Color metColor{1, 0.78f, 0.45f, 1};
    engine::Color unmetColor{1, 0.36f, 0.3f, 1};

    engine::Event<ItemSlot*> DropItem;
    engine::Event<Tooltip*> CloseTooltip;

  private:
    bool SlotStillHolds() const;
    void ShowRequirement(const engine::Ref<engine::ui::Text>& label, int requirement, float has);
    void SetOptionalLabel(const std::string& key);
    void FocusFirstButton();

    ::Item* _item = nullptr;
    engine::Ref<ItemSlot> _itemSlot;
    bool _closing = false;
};
