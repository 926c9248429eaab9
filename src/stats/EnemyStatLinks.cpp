// Where enemy statistics meet parts of the game that are not built yet. Each function is the one place
// its call goes; until the other side exists it finds nothing and does nothing.
#include "stats/BossStats.h"
#include "stats/EnemyStat.h"

// When first active: the Rigidbody2D, CapsuleCollider2D, FloatingNumber, CharacterAudio, the sprite
// renderer with its material values, and the EnemyAI (may be absent) on the same object.
void EnemyStat::FindSceneParts() {}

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

// The sprite's material value "Damaged".
void EnemyStat::SetFlash(float) {}

// CharacterAudio: DamageSound().
void EnemyStat::PlayDamageSound() {}

// Rigidbody2D: AddForce(force).
void EnemyStat::PushBody(engine::Vec2) {}

// The coin and XPOrb templates at the enemy's position, their Gold.GoldAmount = gainedGold and
// XP.XPAmount = gainedXP.
void EnemyStat::DropPickups() {}

// ItemScene::SpawnItemScene(position, ItemsAsset::instance->GenerateItemBasedLevel(playerLevel)).
void EnemyStat::DropItem(int) {}

// Rigidbody2D: velocity 0 and Sleep(); the capsule collider and the FloatingNumber disabled.
void EnemyStat::StopBody() {}

// The adventurer's PlayerContracts: FindContract(3), and when held, its _currentScore += 1.
void BossStats::CountBossContract() {}

// BossFightPortal::Instance: TurnThePortal(), HealthBar(false).
void BossStats::OpenPortal() {}
