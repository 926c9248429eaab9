/*
 * Marks the adventurer with an effect and shoves the enemies around him. The direction is read
 * once and shared by all of them, unlike Windblow, which works out one for each enemy.
 */
#include "abilities/RepulsiveFeintAbility.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "player/PlayerMovement.h"
#include "player/PlayerOnScene.h"
#include "stats/Effect.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(RepulsiveFeintAbility);

void RepulsiveFeintAbility::Fields(engine::FieldVisitor& v) {
    ActiveAbility::Fields(v);
    v("_effect", _effect);
}

void RepulsiveFeintAbility::Validate(engine::AssetCheck& check) const {
    ActiveAbility::Validate(check);
    if (!_effect) check.Fail(*this, "_effect", "names no effect");
}

void RepulsiveFeintAbility::Activate() {
    PlayerOnScene* player = Adventurer();
    if (!player) return;
    Apply(_effect, player->stats.Get());
    // The facing as the movement gives it, not normalised.
    const engine::Vec2 d = player->playerMovement ? engine::Vec2(player->playerMovement->GetDirection()) : engine::Vec2{};
    const auto enemies = EnemiesAround(player->transform().position(), kReach);
    // Both damage values are 0, so the call is made for its push alone. With the adventurer facing
    // right, an enemy on his left is also pushed right, toward him.
    for (EnemyStat* enemy : enemies) enemy->TakeDamage(0.0f, 0.0f, d, kPower);
    // Counts the enemies found in reach, whether or not they moved.
    const auto pushed = enemies.size();
    Announce("targets " + std::to_string(pushed) + ", damage 0, effects [" + _effect->EffectName +
            " on the adventurer], push " + std::to_string(static_cast<int>(kPower)));
}
