/*
 * Drives an input-controlled fighter: Update reads the "Move" action into _move and _facing and
 * may call Swing, while FixedUpdate moves the body by the latest _move. Once health is gone or
 * control is withheld, _move becomes zero and attacks are ignored, so both walking and swinging
 * stop. Start looks up the components once, and their uses test them for null.
 */
#include "enemies/ArenaAdventurer.h"

#include <string>
#include "enemies/EnemyEvents.h"
#include "enemies/EnemyFields.h"
#include "enemies/Heading.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldRules.h"
#include "engine/scene/Layers.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(ArenaAdventurer);

void ArenaAdventurer::Fields(engine::FieldVisitor& v) {
    PositiveField(v, "speed", speed);
    PositiveField(v, "reach", reach);
    PositiveField(v, "damage", damage);
    v("body", body);
}

void ArenaAdventurer::Start() {
    _stats = gameObject().GetComponent<PlayerStat>();
    _rb = gameObject().GetComponent<engine::Rigidbody2D>();
    _animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (PlayerStat* s = _stats.Get()) s->SetUpPlayerInfo();
}

void ArenaAdventurer::Update() {
    PlayerStat* s = _stats.Get();
    const bool alive = s && s->currentHealth > 0.0f && s->AllowControll;
    _move = alive ? engine::InputActions::ReadValue("Move") : engine::Vec2{};
    // Only input longer than 1 is shortened: (1, 1) becomes about (0.71, 0.71), so diagonals are
    // no faster, while a half-tilted stick still walks slowly.
    if (_move.SqrMagnitude() > 1.0f) _move = _move.Normalized();
    // Input of length 0.1 or less leaves _facing as it was, so a swing while standing still goes
    // the way of the last walk.
    if (_move.SqrMagnitude() > 0.01f) _facing = heading::Unit(_move);
    // Facing straight up or down keeps the earlier mirroring.
    if (engine::Transform* b = body.Get(); b && _facing.x != 0.0f)
        b->SetLocalScale({_facing.x < 0 ? -1.0f : 1.0f, 1, 1});
    if (engine::Animator* a = _animator.Get()) a->SetFloat("Speed", _move.Magnitude());
    if (alive && engine::InputActions::WasPressed("Attack")) Swing();
}

void ArenaAdventurer::FixedUpdate() {
    if (engine::Rigidbody2D* rb = _rb.Get())
        rb->MovePosition(rb->position() + _move * (speed * engine::Time::fixedDeltaTime));
}

void ArenaAdventurer::Swing() {
    if (engine::Animator* a = _animator.Get()) a->SetTrigger("isAttack");
    const engine::Vec3 p = transform().position();
    // A wide swing around the stand-in, leaning the way it faces.
    const engine::Vec2 centre = engine::Vec2{p.x, p.y + 0.3f} + _facing * (reach * 0.3f);
    const uint32_t mask = engine::Layers::GetMask({"Enemy", "EnvObjects"});
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(centre, reach, mask)) {
        if (c->isTrigger()) continue;
        if (auto* victim = c->gameObject().GetComponentInParent<IDamaged>()) {
            victim->TakeDamage(damage, 0.0f, false);
            // Victims that are not an EnemyStat, such as ArenaJar, take the damage without this
            // log line.
            if (auto* enemy = dynamic_cast<EnemyStat*>(victim))
                EnemyEvents::Log(gameObject().name.c_str(),
                                 "strikes " + c->gameObject().name + ", " +
                                     std::to_string(static_cast<int>(enemy->currentHealth)) + " left");
        }
    }
}
