/*
 * Implements a melee blow as one circle hit against the player and breakable layers; Attack then
 * clears isAttack, ending the attack.
 */
#include "enemies/Warrior.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Layers.h"

REGISTER_COMPONENT(Warrior);

void Warrior::Start() {
    EnemyAI::Start();
    _whatIsEnemy = engine::Layers::GetMask({"Player", "EnvObjects"});
}

void Warrior::Attack() {
    Strike();
    isAttack = false;
}

int Warrior::Strike() {
    return HitCircle(_attackPosition, attackRadius, _whatIsEnemy.value);
}

void Warrior::Die() {
    ShedBodyParts();
    AI::Die();
}
