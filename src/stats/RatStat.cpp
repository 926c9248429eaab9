/*
 * Sets a rat's level by handing the LevelScaling::Rat result for it to ApplyScaling.
 */
#include "stats/RatStat.h"

REGISTER_COMPONENT(RatStat);

void RatStat::SetLevel(int newLevel) {
    ApplyScaling(newLevel, LevelScaling::Rat(newLevel, HealthBonus, DamageBonus));
}
