/*
 * Sets a goblin's base values and poison chance for its level, and adds its two poison fields to
 * those EnemyStat visits.
 */
#include "stats/GoblinStat.h"

#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "stats/Effect.h"

REGISTER_COMPONENT(GoblinStat);

void GoblinStat::SetLevel(int newLevel) {
    ApplyScaling(newLevel, LevelScaling::Goblin(newLevel, HealthBonus, DamageBonus));
    PoisonChance = LevelScaling::GoblinPoisonChance(newLevel);
}

void GoblinStat::Fields(engine::FieldVisitor& v) {
    EnemyStat::Fields(v);
    v("PoisonChance", PoisonChance);
    v("PoisonEffect", PoisonEffect);
}
