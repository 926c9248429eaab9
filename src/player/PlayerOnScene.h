#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "stats/PlayerLocator.h"

class EquipmentAnimationHandler;
class PlayerAttack;
class PlayerFX;
class PlayerMovement;
class PlayerSkin;
class PlayerStat;

/// The handle to the adventurer's scene object and its parts, reached through `Instance` by every other
/// part of the game. The first one becomes the instance and survives scene loads; a later one removes
/// its own object.
class PlayerOnScene : public engine::Component, public PlayerLocator {
  public:
    EH_COMPONENT(PlayerOnScene)
    static engine::Ref<PlayerOnScene> Instance;

    engine::Ref<PlayerStat> stats;
    engine::Ref<PlayerSkin> skin;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<PlayerAttack> playerAttack;
    engine::Ref<PlayerFX> playerFX;
    engine::Ref<EquipmentAnimationHandler> equipmentAnimationHandler;
    engine::Ref<PlayerMovement> playerMovement;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> dialogueAudioSource;
    engine::Ref<engine::GameObject> interactDetaction;
    std::vector<engine::Ref<engine::Transform>> surroundPositions;

    /// Heard by the character manager: the adventurer's statistics and look are handed over.
    static engine::Event<PlayerStat*>& StatsHandedOver();
    static engine::Event<PlayerSkin*>& SkinHandedOver();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The adventurer for effects and enemies, past any other object tagged "Player".
    PlayerStat* Player() override;
    void Fields(engine::FieldVisitor& v) override;

    void SetStats();
    void SetSkin();
    /// The equipment drawing, then the body, hidden.
    void HidePlayer();
    /// The body, then the equipment drawing, shown.
    void ShowPlayer();
    /// The body sprite's current sprite.
    const engine::Sprite* PlayerSprite() const;
    /// The first frame of the worn armour, or none.
    const engine::Sprite* ArmorSprite() const;
};
