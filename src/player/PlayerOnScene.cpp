#include "player/PlayerOnScene.h"

#include "engine/core/FieldIO.h"
#include "engine/core/World.h"
#include "items/CharacterManager.h"
#include "items/Equipment.h"
#include "items/EquipmentItem.h"
#include "player/EquipmentAnimationHandler.h"
#include "player/PlayerAttack.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerFX.h"
#include "player/PlayerMovement.h"
#include "player/PlayerSkin.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(PlayerOnScene);

engine::Ref<PlayerOnScene> PlayerOnScene::Instance;

engine::Event<PlayerStat*>& PlayerOnScene::StatsHandedOver() {
    static engine::Event<PlayerStat*> event;
    return event;
}

engine::Event<PlayerSkin*>& PlayerOnScene::SkinHandedOver() {
    static engine::Event<PlayerSkin*> event;
    return event;
}

void PlayerOnScene::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    PlayerLocator::Register(this);
    engine::GameObject& go = gameObject();
    if (!stats) stats = go.GetComponent<PlayerStat>();
    if (!skin) skin = go.GetComponent<PlayerSkin>();
    if (!rb) rb = go.GetComponent<engine::Rigidbody2D>();
    if (!spriteRenderer) spriteRenderer = go.GetComponent<engine::SpriteRenderer>();
    if (!playerAttack) playerAttack = go.GetComponentInChildren<PlayerAttack>(true);
    if (!playerFX) playerFX = go.GetComponentInChildren<PlayerFX>(true);
    if (!equipmentAnimationHandler)
        equipmentAnimationHandler = go.GetComponentInChildren<EquipmentAnimationHandler>(true);
    if (!playerMovement) playerMovement = go.GetComponent<PlayerMovement>();
    const auto channels = go.GetComponents<engine::AudioSource>();
    if (!audioSource && !channels.empty()) audioSource = channels[0];
    if (!dialogueAudioSource && channels.size() > 1) dialogueAudioSource = channels[1];
}

void PlayerOnScene::Start() {
    if (Instance.Get() != this) return;
    SetStats();
    SetSkin();
    HearEquipment();
}

// The character manager's equipment panel is the weapon slot the player's parts follow, and its changes
// reach them as the training rack's do.
void PlayerOnScene::HearEquipment() {
    CharacterManager* manager = CharacterManager::Instance.Get();
    if (!manager) return;
    Listen(manager->onEquipmentChanged,
           [](EquipmentItem* newItem, EquipmentItem* oldItem) { PlayerEquipment::Changed(newItem, oldItem); });
    PlayerEquipment::weaponSlot() = [] () -> Item* {
        CharacterManager* live = CharacterManager::Instance.Get();
        ::Equipment* equipment = live ? live->Equipment() : nullptr;
        return equipment ? equipment->GetWeaponItem() : nullptr;
    };
    if (EquipmentItem* weapon = manager->Equipment() ? manager->Equipment()->GetWeaponItem() : nullptr)
        PlayerEquipment::Changed(weapon, nullptr);
}

void PlayerOnScene::OnDestroy() {
    PlayerLocator::Unregister(this);
}

PlayerStat* PlayerOnScene::Player() {
    return stats.Get();
}

void PlayerOnScene::SetStats() {
    StatsHandedOver().Invoke(stats.Get());
    if (CharacterManager::Instance) CharacterManager::Instance->SetStats(stats.Get());
}
void PlayerOnScene::SetSkin() {
    SkinHandedOver().Invoke(skin.Get());
    if (CharacterManager::Instance) CharacterManager::Instance->SetSkin(skin.Get());
}

void PlayerOnScene::HidePlayer() {
    if (equipmentAnimationHandler) equipmentAnimationHandler->gameObject().SetActive(false);
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

void PlayerOnScene::ShowPlayer() {
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    if (equipmentAnimationHandler) equipmentAnimationHandler->gameObject().SetActive(true);
}

const engine::Sprite* PlayerOnScene::PlayerSprite() const {
    return spriteRenderer ? spriteRenderer->sprite : nullptr;
}

const engine::Sprite* PlayerOnScene::ArmorSprite() const {
    if (!equipmentAnimationHandler) return nullptr;
    const auto& frames = equipmentAnimationHandler->ArmorAnimationSprites();
    return frames.empty() ? nullptr : frames.front();
}

void PlayerOnScene::Fields(engine::FieldVisitor& v) {
    v("interactDetaction", interactDetaction);
    v("surroundPositions", surroundPositions);
}
