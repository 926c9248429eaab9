// Where enemy statistics meet the engine and the other parts of the game. Each function is the one place
// its call goes; where the other side is not built yet it finds nothing and does nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "stats/BossStats.h"
#include "stats/EnemyStat.h"

// When first active: the body, the capsule collider and the sprite renderer with its material values.
// Still to come: FloatingNumber, CharacterAudio and the EnemyAI (may be absent) on the same object.
void EnemyStat::FindSceneParts() {
    _body = gameObject().GetComponent<engine::Rigidbody2D>();
    _capsule = gameObject().GetComponent<engine::CapsuleCollider2D>();
    // Enemy drawings may sit on a child below the body.
    _materialInfo = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

// EnemyAI on the same object.
bool EnemyStat::HasBehaviour() const {
    return false;
}
// EnemyAI: StopMoving() then DisableControll().
void EnemyStat::BehaviourStopControl() {}
// EnemyAI: StartMoving() then EnableControll().
void EnemyStat::BehaviourGiveControl() {}
// EnemyAI: TriggerEnemy().
void EnemyStat::BehaviourTrigger() {}
// EnemyAI: StopEnemyAttack().
void EnemyStat::BehaviourStopAttack() {}
// EnemyAI: StopMoving(), StartMoving(), IncreaseMovementSpeed(p), DecreaseMovementSpeed(p).
void EnemyStat::BehaviourStopMoving() {}
void EnemyStat::BehaviourStartMoving() {}
void EnemyStat::BehaviourIncreaseSpeed(float) {}
void EnemyStat::BehaviourDecreaseSpeed(float) {}

// The sprite's material value "Damaged", set through the renderer's property block so other values
// on it stay.
void EnemyStat::SetFlash(float value) {
    if (!_materialInfo) return;
    _materialInfo->GetPropertyBlock(_collideMaterial);
    _collideMaterial.SetFloat("Damaged", value);
    _materialInfo->SetPropertyBlock(_collideMaterial);
}

// CharacterAudio: DamageSound().
void EnemyStat::PlayDamageSound() {}

// A continuous force over the next physics step, as pushes from weapons are.
void EnemyStat::PushBody(engine::Vec2 force) {
    if (_body) _body->AddForce(force);
}

// The coin and XPOrb templates at the enemy's position.
void EnemyStat::DropPickups() {
    const engine::Vec3 at = transform().position();
    engine::GameObject* gold = coin ? engine::Instantiate(coin, at, engine::Vec3{}) : nullptr;
    engine::GameObject* orb = XPOrb ? engine::Instantiate(XPOrb, at, engine::Vec3{}) : nullptr;
    SetPickupAmounts(gold, orb);
}

// The pickups' Gold.GoldAmount = gainedGold and XP.XPAmount = gainedXP.
void EnemyStat::SetPickupAmounts(engine::GameObject*, engine::GameObject*) {}

// ItemScene::SpawnItemScene(position, ItemsAsset::instance->GenerateItemBasedLevel(playerLevel)).
void EnemyStat::DropItem(int) {}

// The body stopped and asleep, the capsule collider off. Still to come: the FloatingNumber disabled.
void EnemyStat::StopBody() {
    if (_body) {
        _body->SetVelocity(engine::Vec2{});
        _body->Sleep();
    }
    if (_capsule) _capsule->SetEnabled(false);
}

// The adventurer's PlayerContracts: FindContract(3), and when held, its _currentScore += 1.
void BossStats::CountBossContract() {}

// BossFightPortal::Instance: TurnThePortal(), HealthBar(false).
void BossStats::OpenPortal() {}
