/*
 * Keeps the held weapon's two clip names and plays them on the attack events. Awake subscribes to
 * equipment changes, which refresh the names through OnEquipmentChanged; Start subscribes to the
 * attack's start and end.
 */
#include "player/WeaponAudioHandle.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "items/EquipmentItem.h"
#include "player/PlayerAttack.h"
#include "player/PlayerEquipment.h"
#include "player/WeaponProfile.h"

REGISTER_COMPONENT(WeaponAudioHandle);

void WeaponAudioHandle::Awake() {
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
    Listen(PlayerEquipment::onEquipmentChanged(), [this](Item* n, Item* o) { OnEquipmentChanged(n, o); });
}

void WeaponAudioHandle::Start() {
    if (!playerAttack) playerAttack = gameObject().GetComponentInParent<PlayerAttack>();
    if (PlayerAttack* attack = playerAttack.Get()) {
        // The clip name is read when the event fires, so a weapon changed later is heard without
        // subscribing again.
        Listen(attack->onAttacked, [this](AttackType) { Play(_startAudio); });
        Listen(attack->EndAttack, [this](AttackType) { Play(_endAudio); });
    }
    // A weapon put on before Awake subscribed raised no change here, so it is passed through the
    // same handler.
    if (EquipmentItem* weapon = PlayerEquipment::Weapon()) OnEquipmentChanged(weapon, nullptr);
}

void WeaponAudioHandle::OnEquipmentChanged(Item* newItem, Item* oldItem) {
    auto* weapon = dynamic_cast<EquipmentItem*>(newItem);
    if (weapon && weapon->EquipmentType() == EquipmentType::Weapon) {
        WeaponProfile profile = WeaponProfile::Of(*weapon);
        _startAudio = std::move(profile.startSound);
        _endAudio = std::move(profile.endSound);
    } else if (!newItem && PlayerEquipment::IsWeapon(oldItem)) {
        _startAudio.clear();
        _endAudio.clear();
    }
}

void WeaponAudioHandle::Play(const std::string& clip) {
    if (clip.empty() || !audioSource) return;
    // A name with no clip behind it is passed over silently.
    if (const engine::AudioClip* sound = engine::AudioClips::Find(clip)) audioSource->PlayOneShot(sound);
}

void WeaponAudioHandle::Fields(engine::FieldVisitor& v) {
    v("playerAttack", playerAttack);
    v("audioSource", audioSource);
}
