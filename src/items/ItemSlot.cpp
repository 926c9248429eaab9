/*
 * Keeps one item and its count, draws them, and tells listeners about changes and pointer actions.
 * Every change made through Item or Amount ends in Set, which settles the pair, redraws and then
 * raises OnChanged. The pointer and submit handlers only unpack their event and pass it to Click,
 * BeginDrag, Drag, EndDrag and Dropped, so other callers can use those directly. Moving items
 * between slots is left to the listeners of these events.
 */
#include "items/ItemSlot.h"

#include <string>

#include "engine/assets/LoadError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/SettingsTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "items/CharacterManager.h"
#include "items/Item.h"

REGISTER_COMPONENT(ItemSlot);

namespace {

// The frame colours by tier: none and Null white, then grey, blue, green, magenta, gold.
engine::Color TierColor(const Item* item) {
    if (!item) return {1, 1, 1, 1};
    switch (item->tier) {
        case Tier::First:
            return {0.5019608f, 0.5019608f, 0.5019608f, 1};
        case Tier::Second:
            return {0.11764706f, 0.5647059f, 1, 1};
        case Tier::Third:
            return {0, 1, 0.08235294f, 1};
        case Tier::Fourth:
            return {1, 0, 1, 1};
        case Tier::Fifth:
            return {1, 0.84313726f, 0, 1};
        default:
            return {1, 1, 1, 1};
    }
}

}  // namespace

void ItemSlot::Item(::Item* value) {
    if (!value) {
        Set(nullptr, 0);
        return;
    }
    // A filled slot keeps its count when the item is replaced: 5 of one item become 5 of the new
    // one, while an empty slot starts at 1. Use Set when the count must change too.
    Set(value, _amount > 0 ? _amount : 1);
}

void ItemSlot::Amount(int value) {
    if (value <= 0) {
        Set(nullptr, 0);
        return;
    }
    // On an empty slot item is null, so Set turns any count back into 0.
    Set(item, value);
}

void ItemSlot::Set(::Item* value, int amount) {
    // Either half missing empties both, which keeps the rule that the count is 0 exactly when
    // there is no item.
    if (!value || amount <= 0) {
        value = nullptr;
        amount = 0;
    }
    // Compared before the fields are overwritten; afterwards the two would always match and
    // OnChanged would never be raised.
    const bool changed = value != item || amount != _amount;
    item = value;
    _amount = amount;
    // Redraws even when nothing changed, and before OnChanged, so listeners find the slot already
    // up to date.
    Refresh();
    if (changed) OnChanged(this);
}

bool ItemSlot::CanAddStack(const ::Item* other, int amount) const {
    // The limit is read from the incoming item. With a stackMaxSize of 10 and 7 in the slot, 3
    // more fit and 4 do not.
    return item && other && item->ID == other->ID && other->stackMaxSize >= amount + _amount;
}

// A plain slot takes anything; a derived slot overrides this to restrict what it holds.
bool ItemSlot::CanReceiveItem(const ::Item*) const {
    return true;
}

// The colour aid: the tier as a numeral in the slot's corner, for players who cannot tell the frames apart.
static std::string TierMark(const ::Item* item) {
    static const char* const numerals[] = {"", "I", "II", "III", "IV", "V"};
    // The setting is read on each call, so a change to it shows the next time SetTier runs.
    if (!item || !engine::SettingsTable::Main().GetBoolOr("ColourAid", false)) return {};
    const int tier = static_cast<int>(item->tier);
    // The range check keeps the index inside the table: tier 3 gives "III", while 0 or anything
    // above 5 gives an empty mark.
    return tier > 0 && tier <= 5 ? numerals[tier] : std::string();
}

void ItemSlot::SetTier(const ::Item* other) {
    // This is the slot's own image, not the icon in `image`. Refresh below does not touch it, so
    // the frame follows the item only when SetTier is called.
    if (auto* frame = gameObject().GetComponent<engine::ui::Image>()) frame->color = TierColor(other);
    if (engine::Transform* mark = transform().Find("TierMark"))
        if (auto* text = mark->gameObject().GetComponent<engine::ui::Text>()) text->text = TierMark(other);
}

void ItemSlot::Click() {
    if (!item) return;
    OnClickEvent(this);
    CharacterManager::PlaySound("Click");
}

void ItemSlot::BeginDrag(engine::Vec2 at) {
    // Recorded even for an empty slot, so PointerPosition is current although no drag event is
    // raised.
    _pointer = at;
    if (!item) return;
    // Refresh reads this flag, so a redraw in the middle of a drag keeps the shadow tint.
    _dragging = true;
    if (image) image->color = _shadowColor;
    OnBeginDragEvent(this);
}

void ItemSlot::Drag(engine::Vec2 at) {
    _pointer = at;
    OnDragEvent(this);
}

void ItemSlot::EndDrag() {
    // Cleared before the event, so a listener that changes the slot through Set gets the normal
    // tint from Refresh.
    _dragging = false;
    OnEndDragEvent(this);
    // Checked after the event because a listener may have emptied the slot, and an empty slot must
    // keep the disabled colour set by Refresh.
    if (item && image) image->color = _normalColor;
}

void ItemSlot::Dropped() {
    OnDropEvent(this);
}

void ItemSlot::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (eventData.button != engine::PointerButton::Left) return;
    Click();
}
void ItemSlot::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    BeginDrag(eventData.position);
}
void ItemSlot::OnDrag(engine::ui::PointerEventData& eventData) {
    Drag(eventData.position);
}
void ItemSlot::OnEndDrag(engine::ui::PointerEventData&) {
    EndDrag();
}
void ItemSlot::OnDrop(engine::ui::PointerEventData&) {
    Dropped();
}
void ItemSlot::OnSubmit() {
    Click();
}

void ItemSlot::Awake() {
    Selectable::Awake();
    // Only the icon is required; without a count label the slot still works and Refresh skips the
    // number.
    if (!FindParts(true)) ReportFault(*this, "a slot needs an icon image among its children");
    Refresh();
}

void ItemSlot::ReportFault(const engine::Component& where, const std::string& message) {
    // The object's path from its root and the scene it is in: what a fix in the data needs.
    std::string path;
    // Walks up from the object and puts each parent's name in front: Slot, then Bag/Slot, then
    // Panel/Bag/Slot.
    for (const engine::GameObject* go = &where.gameObject(); go; go = go->parent())
        path = path.empty() ? go->name : go->name + "/" + path;
    const engine::Scene* scene = where.gameObject().scene();
    engine::LoadErrors::Report({scene ? "data/scenes/" + scene->name() + ".json" : std::string(), path,
                                message});
}

void ItemSlot::Fields(engine::FieldVisitor& v) {
    Selectable::Fields(v);
    v("_normalColor", _normalColor);
    v("_shadowColor", _shadowColor);
    v("_disabledColor", _disabledColor);
}

bool ItemSlot::FindParts(bool withLabel) {
    // The icon is the last image below the slot; the frame is the slot's own image.
    image = nullptr;
    // Each match overwrites the one before, so the order of the children decides which image
    // becomes the icon.
    for (auto* found : gameObject().GetComponentsInChildren<engine::ui::Image>(true)) {
        if (&found->gameObject() != &gameObject()) image = found;
    }
    if (withLabel) _amountText = gameObject().GetComponentInChildren<engine::ui::Text>(true);
    return image != nullptr;
}

void ItemSlot::Refresh() {
    if (image) {
        if (item) {
            image->SetSprite(item->sprite);
            image->color = _dragging ? _shadowColor : _normalColor;
        } else {
            image->SetSprite(nullptr);
            image->color = _disabledColor;
        }
    }
    if (_amountText) {
        // A single unit shows no number: a count of 1 hides the label, a count of 2 shows "2".
        _amountText->gameObject().SetActive(item && _amount > 1);
        _amountText->text = item && _amount > 1 ? std::to_string(_amount) : std::string();
    }
}
