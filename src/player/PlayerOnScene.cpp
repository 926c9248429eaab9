/*
 * Awake claims the shared instance, registers it as the player locator and fills the part
 * references that are still empty. Start then hands the statistics and the skin to listeners
 * through two events, once those references are in place. A later copy leaves Awake before doing
 * any of this.
 */
#include "player/PlayerOnScene.h"

#include "engine/core/FieldIO.h"
#include "engine/core/World.h"
#include "player/EquipmentAnimationHandler.h"
#include "player/PlayerAttack.h"
#include "player/PlayerFX.h"
#include "player/PlayerMovement.h"
#include "player/PlayerSkin.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(PlayerOnScene);

engine::Ref<PlayerOnScene> PlayerOnScene::Instance;

// The function-local static is built on first use, so listeners can subscribe whatever the order
// of static initialisation.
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
        // Returning here keeps the copy from replacing Instance or registering as the locator.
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
    // The order of the audio sources on the object matters: the first plays general sound, the
    // second dialogue. With a single source, `dialogueAudioSource` stays empty.
    const auto channels = go.GetComponents<engine::AudioSource>();
    if (!audioSource && !channels.empty()) audioSource = channels[0];
    if (!dialogueAudioSource && channels.size() > 1) dialogueAudioSource = channels[1];
}

void PlayerOnScene::Start() {
    // Keeps a copy marked for removal from handing over its own parts, should its Start still run.
    if (Instance.Get() != this) return;
    SetStats();
    SetSkin();
}

void PlayerOnScene::OnDestroy() {
    PlayerLocator::Unregister(this);
}

PlayerStat* PlayerOnScene::Player() {
    return stats.Get();
}

void PlayerOnScene::SetStats() {
    // Passes null when the object has no PlayerStat.
    StatsHandedOver().Invoke(stats.Get());
}
void PlayerOnScene::SetSkin() {
    SkinHandedOver().Invoke(skin.Get());
}

// For the body only the renderer is switched off, so this object stays active and its components
// keep running.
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
    // The other references are not listed; Awake looks them up on the object.
    v("interactDetaction", interactDetaction);
    v("surroundPositions", surroundPositions);
}
