/*
 * Keeps the portrait's three layers in step with the worn equipment. Start draws the present state
 * and then subscribes, after which each equipment change updates just the layers it concerns. An
 * empty layer loses its sprite and also takes the disabled colour, while a filled one gets the
 * normal colour back. Images that are not set are skipped, so a partly wired portrait still works.
 */
#include "items/PlayerImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "items/CharacterManager.h"
#include "items/Equipment.h"
#include "items/EquipmentItem.h"
#include "items/EquipmentSlot.h"

REGISTER_COMPONENT(PlayerImage);

namespace {

constexpr float kBodyDelay = 0.5f;

bool IsOfType(const EquipmentItem* item, EquipmentType type) {
    return item && item->equipmentType == type;
}

}  // namespace

// Without a manager, or without equipment, armour and weapon are cleared and the body still
// appears later.
void PlayerImage::Start() {
    CharacterManager* manager = CharacterManager::Instance.Get();
    const ::Equipment* worn = manager ? manager->Equipment() : nullptr;
    const EquipmentItem* armor = nullptr;
    if (worn) {
        // Has no early exit, so with several armour slots the last one decides. An empty slot
        // yields null from the cast, which ends as a cleared image.
        for (const auto& slot : worn->EquipmentSlots()) {
            if (slot && slot->equipmentType == EquipmentType::Armor)
                armor = dynamic_cast<const EquipmentItem*>(slot->Item());
        }
    }
    if (const engine::Sprite* drawn = ArmorSprite(armor)) {
        ShowImage(_armorImage.Get(), drawn);
    } else {
        ClearImage(_armorImage.Get());
    }
    if (const EquipmentItem* weapon = worn ? worn->GetWeaponItem() : nullptr) {
        ShowImage(_weaponImage.Get(), weapon->sprite);
    } else {
        ClearImage(_weaponImage.Get());
    }
    if (manager) {
        // The event reports changes and not the current state, which is why the images are filled
        // by hand above.
        Listen(manager->onEquipmentChanged,
               [this](EquipmentItem* newItem, EquipmentItem* oldItem) { OnEquipmentChanged(newItem, oldItem); });
    }
    Invoke([this] { ShowBody(); }, kBodyDelay);
}

// Either item may be null, as when a piece is put on an empty slot or taken off; IsOfType answers
// false for null.
void PlayerImage::OnEquipmentChanged(EquipmentItem* newItem, EquipmentItem* oldItem) {
    const bool weaponOut = IsOfType(oldItem, EquipmentType::Weapon);
    const bool armorOut = IsOfType(oldItem, EquipmentType::Armor);
    const bool weaponIn = IsOfType(newItem, EquipmentType::Weapon);
    const bool armorIn = IsOfType(newItem, EquipmentType::Armor);
    // Other pieces leave the portrait untouched, including the body's colour.
    if (!weaponOut && !armorOut && !weaponIn && !armorIn) return;
    // Clearing comes before showing: in a swap of one weapon for another both flags are true, and
    // the reverse order would wipe the new icon.
    if (weaponOut) ClearImage(_weaponImage.Get());
    if (armorOut) ClearImage(_armorImage.Get());
    if (weaponIn) ShowImage(_weaponImage.Get(), newItem->sprite);
    // The new piece's own drawing, so the portrait does not depend on whether the adventurer's drawing
    // heard of the change first.
    if (armorIn) {
        // Armour without a drawing clears the layer, so the previous piece does not stay visible.
        if (const engine::Sprite* drawn = ArmorSprite(newItem)) {
            ShowImage(_armorImage.Get(), drawn);
        } else {
            ClearImage(_armorImage.Get());
        }
    }
    if (auto* body = _playerImage.Get()) body->color = _normalColor;
}

void PlayerImage::ShowImage(engine::ui::Image* target, const engine::Sprite* sprite) {
    if (!target) return;
    target->SetSprite(sprite);
    target->color = _normalColor;
}

// The colour matters as well as the sprite, since an image without a sprite may still be drawn as
// a plain rectangle.
void PlayerImage::ClearImage(engine::ui::Image* target) {
    if (!target) return;
    target->SetSprite(nullptr);
    target->color = _disabledColor;
}

// Restores the colour even when the skin has no frame, so the body the portrait was made with
// becomes visible.
void PlayerImage::ShowBody() {
    auto* body = _playerImage.Get();
    if (!body) return;
    if (const engine::Sprite* current = CurrentSkinSprite()) body->SetSprite(current);
    body->color = _normalColor;
}

const engine::Sprite* PlayerImage::ArmorSprite(const EquipmentItem* armor) {
    // The empty check guards the index below; callers treat null as nothing to draw.
    if (!armor || armor->Animation().empty()) return nullptr;
    return armor->Animation()[0];
}

void PlayerImage::Fields(engine::FieldVisitor& v) {
    v("_playerImage", _playerImage);
    v("_armorImage", _armorImage);
    v("_weaponImage", _weaponImage);
    v("_disabledColor", _disabledColor);
    v("_normalColor", _normalColor);
}
