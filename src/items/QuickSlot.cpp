/*
 * Ties an inventory slot to its head-up button in both directions: slot changes are pushed to the
 * button, and the button's taps come back as UseItem.
 */
#include "items/QuickSlot.h"

#include "items/CharacterManager.h"
#include "items/Item.h"
#include "items/QuickSlotOnScene.h"
#include "items/UsableItem.h"

REGISTER_COMPONENT(QuickSlot);

bool QuickSlot::CanReceiveItem(const ::Item* other) const {
    return !other || dynamic_cast<const UsableItem*>(other) != nullptr;
}

void QuickSlot::Dropped() {
    // Raised before the refresh, so the mirror shows what the handlers made of the drop.
    OnQuickDropEvent(this);
    RefreshMirror();
    CharacterManager::PlaySound("QuickSlot");
}

void QuickSlot::UseItem() {
    if (!item) return;
    ::Item* used = item;
    used->Use();
    // The use may have changed the slot (a stone put back); one unit goes from what is there now.
    if (item == used) Amount(_amount - 1);
    RefreshMirror();
}

void QuickSlot::RefreshMirror() {
    if (quickSlotOnScene) quickSlotOnScene->SetItem(*this);
}

void QuickSlot::SetMirror(QuickSlotOnScene* mirror) {
    quickSlotOnScene = mirror;
    // Drops the old subscription first; otherwise a former button would go on using this slot's
    // item. A null mirror stops here, unsubscribed.
    _mirrorTap = {};
    if (mirror) _mirrorTap = mirror->OnClickEvent.Subscribe([this](QuickSlotOnScene*) { UseItem(); });
    RefreshMirror();
}

void QuickSlot::Start() {
    // The button may have bound itself already in its own Start; an active tap means there is
    // nothing left to connect.
    if (quickSlotOnScene && !_mirrorTap.Active()) SetMirror(quickSlotOnScene.Get());
}

void QuickSlot::Fields(engine::FieldVisitor& v) {
    ItemSlot::Fields(v);
    v("quickSlotOnScene", quickSlotOnScene);
}

void QuickSlot::Refresh() {
    ItemSlot::Refresh();
    RefreshMirror();
}
