/*
 * An enemy that shoots from a distance and then changes place. Update keeps _shootDir aimed at the
 * player's collider; StateChasing walks until the player is in range and CheckTarget's ray hits,
 * then switches to Attacking. Attack launches the arrow and calls MoveRandomly, which may pick a
 * spot near the player and set Hanging, and MoveWait returns the state to Chasing.
 */
#include "enemies/Archer.h"

#include "enemies/EnemyLayers.h"

#include <cmath>

#include "enemies/Heading.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layers.h"
#include "items/FlyingObject.h"
#include "stats/EnemyStat.h"

REGISTER_COMPONENT(Archer);

void Archer::Fields(engine::FieldVisitor& v) {
    EnemyAI::Fields(v);
    v("arrow", arrow);
}

void Archer::Start() {
    EnemyAI::Start();
    // Looked up once; without a target here the aim stays unset.
    if (engine::GameObject* t = target.Get()) _playerCollider = t->GetComponent<engine::Collider2D>();
}

void Archer::Update() {
    if (IsDead()) return;
    // Calls the walker's waypoint step directly, not EnemyAI's Update.
    AI::Update();
    const engine::Collider2D* player = _playerCollider.Get();
    if (!player) return;
    const engine::Vec3 from{ColliderCentre().x, ColliderCentre().y, transform().position().z};
    const engine::Vec3 to = player->bounds().center;
    const engine::Vec3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    const float m = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Unit length in three dimensions, or zero when the two centres coincide, which CheckTarget
    // treats as no shot.
    _shootDir = m > 0.00001f ? engine::Vec3{d.x / m, d.y / m, d.z / m} : engine::Vec3{};
}

void Archer::StateChasing() {
    if (!HasPath() || !target) return;
    // A stopped archer does not walk but can still go over to attacking.
    if (!isStopped) Walk(direction, movementSpeed);
    if (engine::Vec2::Distance(Position(), TargetPosition()) <= attackRange && CheckTarget())
        state = NPCstate::Attacking;
}

bool Archer::CheckTarget() const {
    const engine::Vec2 dir = heading::Flat(_shootDir);
    if (dir.SqrMagnitude() == 0.0f) return false;
    // Only the layer given by EnemyLayers::Player() is tested, so objects on other layers do not
    // block the ray.
    const uint32_t mask = engine::LayerMask::Bit(EnemyLayers::Player());
    return static_cast<bool>(
        engine::Physics2D::Raycast(ColliderCentre(), dir, attackRange, mask, _collider.Get()));
}

void Archer::Attack() {
    // The shot starts up to one unit from the archer's centre, towards the player.
    const engine::Vec2 at = ColliderCentre() + heading::Flat(_shootDir);
    if (arrow) {
        const float phy = stats ? stats->physicalDamage.Value() : 0.0f;
        const float mag = stats ? stats->magicDamage.Value() : 0.0f;
        FlyingObject* shot = FlyingObject::Launch(arrow, at, phy, mag, heading::Flat(_shootDir), false, 0.0f, nullptr, false);
        // The shooter is named as the cause of what the shot does.
        if (shot) shot->source = DamageSource{"projectile", stats ? stats->characterName : std::string(TypeName())};
        Say("shoots");
    }
    // Runs without an arrow too, so the attack still ends and the archer still moves.
    isAttack = false;
    MoveRandomly();
}

void Archer::MoveRandomly() {
    const int angle = engine::Random::Range(-90, 90);
    // Points from the player towards the archer, turned by up to 90 degrees either way, so the new
    // spot stays on the archer's side.
    const engine::Vec2 v =
        heading::Unit(heading::Rotate(Position() - TargetPosition(), static_cast<float>(angle)));
    const float r = engine::Random::Range(0.0f, attackRange * 0.5f);
    // Between half and the full attack range from the player: with a range of 8, r is 0 to 4 and
    // the distance 4 to 8.
    const engine::Vec2 candidate = TargetPosition() + v * (attackRange - r);
    // There is no second try: an unavailable spot leaves the state as it was and starts no wait.
    if (!IsPositionAvailable(candidate)) return;
    state = NPCstate::Hanging;
    followPosition = engine::Vec3{candidate.x, candidate.y, 0};
    Say("repositions");
    StartCoroutine(MoveWait(2.0f));
}

engine::Coroutine Archer::MoveWait(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The archer may have died during the wait, and a dead one must not go back to chasing.
    if (IsDead()) co_return;
    state = NPCstate::Chasing;
}
