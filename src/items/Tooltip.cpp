/*
 * Fills an item card from a slot and carries out its buttons, checking before it acts that the
 * slot still holds the same item. Awake wires the buttons and the character manager's listeners,
 * and Init binds the slot and its item and lays out the parts. Use, Drop and Update all lead to
 * CloseSelf, which raises CloseTooltip, hands the focus back and destroys the card. The _closing
 * flag set there turns later calls into no-ops.
 */
#include "items/Tooltip.h"

#include "stats/Effect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "items/CharacterManager.h"
#include "items/Equipment.h"
#include "items/EquipmentItem.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/UsableItem.h"
#include "stats/PlayerStat.h"
#include "text/LocalizationSystem.h"

REGISTER_COMPONENT(Tooltip);

namespace {

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Walks up through the parents, so root counts as inside itself, and a null object, as when
// nothing is selected, gives false.
bool IsInside(const engine::GameObject* go, const engine::GameObject& root) {
    for (; go; go = go->parent()) {
        if (go == &root) return true;
    }
    return false;
}

}  // namespace

void Tooltip::Init(ItemSlot& slot) {
    _itemSlot = &slot;
    // The slot is marked even when it is empty; the next Update then finds no item to hold, and
    // CloseSelf clears the mark again.
    slot.TooltipIsOpened(true);
    _item = slot.Item();
    if (!_item) return;

    if (itemName) itemName->text = _item->ItemName();
    if (itemDescription) itemDescription->text = _item->Description();
    if (image) {
        image->SetSprite(_item->sprite);
        image->color = {1, 1, 1, 1};
    }
    // The parts that depend on the kind of item are hidden first and shown again only where this
    // item needs them, so nothing left visible in the layout shows through.
    if (effectImage) Show(&effectImage->gameObject(), false);
    if (_req) Show(_req.Get(), false);
    for (const auto* label : {_strength.Get(), _agility.Get(), _int.Get()}) {
        if (label) Show(&label->gameObject(), false);
    }
    if (optionalButton) {
        // This hides the optional button for equipment as well; the equipment branch below turns
        // it on again with its own label.
        const bool usable = dynamic_cast<UsableItem*>(_item) != nullptr;
        Show(&optionalButton->gameObject(), usable);
        if (usable) SetOptionalLabel(useLabelKey);
    }

    if (auto* piece = dynamic_cast<EquipmentItem*>(_item)) {
        if (piece->_effect && effectImage) {
            effectImage->SetSprite(piece->_effect->Icon);
            Show(&effectImage->gameObject(), true);
        }
        // Requirements are measured against base values. Without a manager or its statistics the
        // adventurer counts as having 0, so every requirement shown takes the unmet colour.
        const CharacterManager* owner = CharacterManager::Instance.Get();
        const PlayerStat* stats = owner ? owner->Stats() : nullptr;
        ShowRequirement(_agility, piece->requiredAgility, stats ? stats->Agility.GetBaseValue() : 0.0f);
        ShowRequirement(_strength, piece->requiredStrength, stats ? stats->Strength.GetBaseValue() : 0.0f);
        ShowRequirement(_int, piece->requiredIntelligence, stats ? stats->Intelligence.GetBaseValue() : 0.0f);
        if (optionalButton) {
            Show(&optionalButton->gameObject(), true);
            const CharacterManager* manager = CharacterManager::Instance.Get();
            // Worn or not is judged by the slot the card came from, the same test that Use makes,
            // so the label and the action agree.
            const bool worn = manager && manager->Equipment() && manager->Equipment()->IsEquipmentSlot(slot);
            SetOptionalLabel(worn ? "inventory_unequip_btn" : "inventory_equip_btn");
        }
    }
    FocusFirstButton();
}

// A requirement of 0 or less leaves its label hidden, and the _req block appears with the first
// positive one. With strength 5 required and the others 0, the block and the strength label show;
// a base strength of 5 is already enough for the met colour.
void Tooltip::ShowRequirement(const engine::Ref<engine::ui::Text>& label, int requirement, float has) {
    if (requirement <= 0) return;
    if (_req) Show(_req.Get(), true);
    if (label) {
        label->text = std::to_string(requirement);
        // What the adventurer does not reach yet stands out.
        label->color = has >= static_cast<float>(requirement) ? metColor : unmetColor;
        Show(&label->gameObject(), true);
    }
}

void Tooltip::SetOptionalLabel(const std::string& key) {
    // A label found here is kept in optionalLabel, so later calls skip the search.
    if (!optionalLabel && optionalButton)
        optionalLabel = optionalButton->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    if (optionalLabel) optionalLabel->text = LocalizationSystem::GetLocalisedValue(key);
}

// A player on keys or a gamepad who opened the card from a slot carries on inside it.
void Tooltip::FocusFirstButton() {
    auto* events = engine::ui::EventSystem::current();
    ItemSlot* slot = _itemSlot.Get();
    // The focus moves only if the selection is on this card's own slot; a selection elsewhere is
    // left alone.
    if (!events || !slot || events->currentSelectedGameObject() != &slot->gameObject()) return;
    // The order is the priority: the first button active in the hierarchy takes the focus, so a
    // hidden optional button passes it to drop.
    for (const auto* button : {optionalButton.Get(), dropButton.Get(), closeButton.Get()}) {
        if (button && button->gameObject().activeInHierarchy()) {
            events->SetSelectedGameObject(&button->gameObject());
            return;
        }
    }
}

// Compares the slot's item by pointer with the one taken in Init. A missing slot, an empty one or
// a different item all give false, and a changed amount of the same item does not matter.
bool Tooltip::SlotStillHolds() const {
    const ItemSlot* slot = _itemSlot.Get();
    return slot && _item && slot->Item() == _item;
}

void Tooltip::Use() {
    if (_closing) return;
    if (!SlotStillHolds()) {
        CloseSelf();
        return;
    }
    ItemSlot* slot = _itemSlot.Get();
    CharacterManager* manager = CharacterManager::Instance.Get();
    // Equipment never reaches the unit removal further down: the manager moves the piece, and the
    // card closes even when there is no manager.
    if (dynamic_cast<EquipmentItem*>(_item)) {
        if (manager) {
            if (manager->Equipment() && manager->Equipment()->IsEquipmentSlot(*slot)) {
                manager->Unequip(slot);
            } else {
                manager->Equip(slot);
            }
        }
        CloseSelf();
        return;
    }
    _item->Use();
    // The use may have moved units about (a stone put back): one unit leaves this slot if it still
    // holds the item.
    if (SlotStillHolds()) {
        if (manager && manager->Inventory()) {
            manager->Inventory()->TakeOne(*slot);
        } else {
            slot->Amount(slot->Amount() - 1);
        }
    }
    // A stack with units left keeps the card open for another use.
    if (!SlotStillHolds()) CloseSelf();
}

void Tooltip::Drop() {
    if (_closing) return;
    // If the slot has changed, the card closes without raising DropItem, so whatever replaced the
    // item is not dropped in its place.
    if (SlotStillHolds()) DropItem(_itemSlot.Get());
    CloseSelf();
}

void Tooltip::CloseSelf() {
    if (_closing) return;
    // Set before CloseTooltip is raised, so a listener that calls back into CloseSelf, Use or Drop
    // returns at once and the card is destroyed only once.
    _closing = true;
    CloseTooltip(this);
    ItemSlot* slot = _itemSlot.Get();
    if (slot) slot->TooltipIsOpened(false);
    // Keys and gamepads go back to the slot the card came from.
    auto* events = engine::ui::EventSystem::current();
    // The selection is handed back only when it lies within this card, and before the card is
    // destroyed; a player who has already moved on to something else keeps that selection.
    if (events && slot && slot->isActiveAndEnabled() && IsInside(events->currentSelectedGameObject(), gameObject()))
        events->SetSelectedGameObject(&slot->gameObject());
    engine::Destroy(&gameObject());
}

// There is nothing to prepare, as OnDrag works from each event's delta and needs no starting
// point.
void Tooltip::OnBeginDrag(engine::ui::PointerEventData&) {}

void Tooltip::OnDrag(engine::ui::PointerEventData& eventData) {
    const engine::Vec3 at = transform().position();
    transform().SetPosition(engine::Vec3{at.x + eventData.delta.x, at.y + eventData.delta.y, at.z});
}

void Tooltip::Awake() {
    // Connected at once, not on the first frame, so a card closed before then still leaves the list.
    if (CharacterManager* manager = CharacterManager::Instance.Get()) {
        // The listeners hold a Ref and test it on each call, so an event raised after the manager
        // has gone does nothing.
        engine::Ref<CharacterManager> ref = manager;
        Listen(CloseTooltip, [ref](Tooltip* t) {
            if (ref) ref->RemoveTooltip(t);
        });
        Listen(DropItem, [ref](ItemSlot* s) {
            if (ref) ref->DropFromInventory(s);
        });
    }
    if (optionalButton) Listen(optionalButton->onClick, [this] { Use(); });
    if (dropButton) Listen(dropButton->onClick, [this] { Drop(); });
    if (closeButton) Listen(closeButton->onClick, [this] { CloseSelf(); });
}

void Tooltip::Update() {
    // Catches changes made from outside the card, such as the slot being emptied or refilled by
    // something else.
    if (!_closing && !SlotStillHolds()) CloseSelf();
}

void Tooltip::Fields(engine::FieldVisitor& v) {
    v("image", image);
    // In data "itemName" is an item's authored name (a text key), so the labels go by other names.
    v("nameLabel", itemName);
    v("descriptionLabel", itemDescription);
    v("optionalButton", optionalButton);
    v("closeButton", closeButton);
    v("dropButton", dropButton);
    v("effectImage", effectImage);
    v("_req", _req);
    v("_strength", _strength);
    v("_agility", _agility);
    v("_int", _int);
    v("optionalLabel", optionalLabel);
    v("useLabelKey", useLabelKey);
    v("metColor", metColor);
    v("unmetColor", unmetColor);
}
