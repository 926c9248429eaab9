/*
 * Chooses the form of a hit by the struck object's tag: for "Player" the event is raised before
 * the damage is dealt.
 */
#include "dungeon/HarmSource.h"

#include "enemies/EnemyEvents.h"
#include "engine/core/GameObject.h"
#include "stats/IDamaged.h"

bool HarmSource::Hit(IDamaged& target, const engine::GameObject& object, float physical,
                     const DamageSource& source) {
    if (!object.CompareTag("Player")) return target.TakeDamage(physical, 0.0f);
    EnemyEvents::playerHit()(source.kind, source.name);
    return target.TakeDamage(physical, 0.0f, false, source);
}
