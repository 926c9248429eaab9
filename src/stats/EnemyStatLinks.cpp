// Where enemy statistics meet the engine and the folders above them. Each function is the one place its
// call goes; calls upward go through the behaviour and sound found on the enemy's object or the links
// registered by the folders above (see src/README.md), and do nothing without them.
#include "audio/CharacterAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "stats/BossStats.h"
#include "stats/ContractLink.h"
#include "stats/EnemyBehaviour.h"
#include "stats/EnemyStat.h"
#include "stats/PickupLink.h"
#include "stats/PortalLink.h"

// When first active: the body, the capsule collider, the sprite renderer with its material values, the
// behaviour and the character's sounds (any may be absent). Damage numbers listen to onReceivedDamage.
void EnemyStat::FindSceneParts() {
    _body = gameObject().GetComponent<engine::Rigidbody2D>();
    _capsule = gameObject().GetComponent<engine::CapsuleCollider2D>();
    // Enemy drawings may sit on a child below the body.
    _materialInfo = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    _behaviour = gameObject().GetComponent<EnemyBehaviour>();
    _audio = gameObject().GetComponent<CharacterAudio>();
}

bool EnemyStat::HasBehaviour() const {
    return _behaviour.Get() != nullptr;
}
void EnemyStat::BehaviourStopControl() {
    if (EnemyBehaviour* b = _behaviour.Get()) b->BehaviourStopControl();
}
void EnemyStat::BehaviourGiveControl() {
    if (EnemyBehaviour* b = _behaviour.Get()) b->BehaviourGiveControl();
}
void EnemyStat::BehaviourTrigger() {
    if (EnemyBehaviour* b = _behaviour.Get()) b->BehaviourTrigger();
}
void EnemyStat::BehaviourStopAttack() {
    if (EnemyBehaviour* b = _behaviour.Get()) b->BehaviourStopAttack();
}
void EnemyStat::BehaviourStopMoving() {
    if (EnemyBehaviour* b = _behaviour.Get()) b->BehaviourStopMoving();
}
void EnemyStat::BehaviourStartMoving() {
    if (EnemyBehaviour* b = _behaviour.Get()) b->BehaviourStartMoving();
}
void EnemyStat::BehaviourIncreaseSpeed(float percent) {
    if (EnemyBehaviour* b = _behaviour.Get()) b->BehaviourIncreaseSpeed(percent);
}
void EnemyStat::BehaviourDecreaseSpeed(float percent) {
    if (EnemyBehaviour* b = _behaviour.Get()) b->BehaviourDecreaseSpeed(percent);
}

// The sprite's material value "Damaged", set through the renderer's property block so other values
// on it stay.
void EnemyStat::SetFlash(float value) {
    if (!_materialInfo) return;
    _materialInfo->GetPropertyBlock(_collideMaterial);
    _collideMaterial.SetFloat("Damaged", value);
    _materialInfo->SetPropertyBlock(_collideMaterial);
}

void EnemyStat::PlayDamageSound() {
    if (CharacterAudio* audio = _audio.Get()) audio->DamageSound();
}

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

void EnemyStat::SetPickupAmounts(engine::GameObject* gold, engine::GameObject* orb) {
    if (auto* link = PickupLink::Current()) link->SetPickupAmounts(gold, orb, gainedGold, gainedXP);
}

void EnemyStat::DropItem(int playerLevel) {
    if (auto* link = PickupLink::Current()) link->DropItem(transform().position(), playerLevel);
}

// The body stopped and asleep, the capsule collider off (damage numbers hear onDie).
void EnemyStat::StopBody() {
    if (_body) {
        _body->SetVelocity(engine::Vec2{});
        _body->Sleep();
    }
    if (_capsule) _capsule->SetEnabled(false);
}

void BossStats::CountBossContract() {
    if (auto* link = ContractLink::Current()) link->CountBossContract();
}

void BossStats::OpenPortal() {
    if (auto* link = PortalLink::Current()) link->OpenPortal();
}

void BossStats::ShowBossBar() {
    if (auto* link = PortalLink::Current()) link->BossAppeared(*this);
}
